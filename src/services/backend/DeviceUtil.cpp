/*
 * Turns the plug-in's one text answer into KVAConfig's device fields. GetDeviceInfo guards the
 * read with a flag that is set only after all fields are filled, so a failed read is tried again
 * at the next call.
 */
#include "services/backend/DeviceUtil.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "sdk/device/DeviceInfoPlugin.h"
#include "services/backend/KVAConfig.h"

namespace ph {
namespace {

// The answer's fields in order; "a$$b" has an empty middle field.
std::vector<std::string> SplitFields(const std::string& answer) {
    // Starts with one empty field, so the list is never empty: "" gives one field, "a$b" two, and
    // a trailing '$' adds an empty last one.
    std::vector<std::string> fields(1);
    for (const char c : answer) {
        if (c == '$') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

constexpr std::size_t kFieldCount = 7;

}  // namespace

bool DeviceUtil::GetDeviceInfo() {
    return isGetDeviceInfoSuccess_ || GetAndroidDeviceInfo();
}

bool DeviceUtil::GetAndroidDeviceInfo() {
    const std::string answer = sdk::device::GetDeviceInfo();
    engine::Console::Log("GetDeviceInfo:" + answer);
    if (answer.empty()) return false;
    const std::vector<std::string> fields = SplitFields(answer);
    if (fields.size() < kFieldCount) {
        engine::Console::LogWarning("GetDeviceInfo: the answer has " + std::to_string(fields.size()) +
                                    " fields, " + std::to_string(kFieldCount) + " are needed");
        return false;
    }
    // Reached only after both checks, so KVAConfig is never half filled. Index 3 is skipped on
    // purpose.
    KVAConfig::KVA_BRAND = fields[0];
    KVAConfig::KVA_LANGUAGE = fields[1];
    KVAConfig::KVA_MODEL = fields[2];
    KVAConfig::KVA_TIMEZONE = fields[4];
    KVAConfig::KVA_LOCALE = fields[5];
    KVAConfig::KVA_COUNTRY_CODE = fields[6];
    isGetDeviceInfoSuccess_ = true;
    return true;
}

void DeviceUtil::ResetForTests() {
    isGetDeviceInfoSuccess_ = false;
    // Back to unset, which differs from an empty language text.
    KVAConfig::KVA_LANGUAGE.reset();
    KVAConfig::KVA_BRAND.clear();
    KVAConfig::KVA_MODEL.clear();
    KVAConfig::KVA_TIMEZONE.clear();
    KVAConfig::KVA_LOCALE.clear();
    KVAConfig::KVA_COUNTRY_CODE.clear();
}

}  // namespace ph
