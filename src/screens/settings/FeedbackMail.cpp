/*
 * Builds the text of a feedback mail and hands it over as one "mailto:" URL. A caller fills the
 * details with CurrentDevice, renders them with DeviceBlock, joins that to its own text and passes
 * the plain result to SendMailByMailApp. Escaping happens once, in MailtoUrl, so callers must not
 * escape beforehand.
 */
#include "screens/settings/FeedbackMail.h"

#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Sha256.h"
#include "engine/core/SystemLanguage.h"
#include "framework/localization/ILLanguage.h"
#include "framework/localization/ILUtil.h"
#include "sdk/web/UrlOpener.h"
#include "services/backend/KVAConfig.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

// 16 of the 64 hex digits, which is the first 8 bytes of the hash.
constexpr std::size_t kDigestDigits = 16;

}  // namespace

FeedbackMail::DeviceDetails FeedbackMail::CurrentDevice() {
    DeviceDetails d;
    d.userId = FirebaseUtil::CurrentUserId();
    d.version = engine::Application::version();
    d.deviceId = KVAConfig::KVA_DEVICE_ID;
    d.country = engine::SystemLocale::regionCode();
    d.language = ILLanguageName(ILUtil::CurrentLanguage());
    d.brand = KVAConfig::KVA_BRAND;
    d.model = KVAConfig::KVA_MODEL;
    return d;
}

std::string FeedbackMail::DeviceIdDigest(std::string_view deviceId) {
    // Hashing an empty string would still give a normal-looking digest, so a missing id is kept
    // apart here.
    if (deviceId.empty()) return {};
    return engine::Sha256::HexDigest(deviceId).substr(0, kDigestDigits);
}

std::string FeedbackMail::DeviceBlock(const DeviceDetails& d) {
    std::string block = "--------------------\n";
    block += "USER_ID:" + d.userId.value_or("null") + "\n";
    block += "VERSION:" + d.version + "\n";
    block += "DEVICEID:" + DeviceIdDigest(d.deviceId) + "\n";
    block += "COUNTRY:" + d.country + "\n";
    block += "LANGUAGE:" + d.language + "\n";
    block += "BRAND:" + d.brand + " ";
    block += "MODEL:" + d.model;
    return block;
}

std::string FeedbackMail::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Plain char may be signed: a negative value is undefined for std::isalnum and would index
        // outside kHex. The byte 0xC2 gives digits 12 and 2, so "%C2".
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) != 0 || c == '*' || c == '-' || c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            // In a "mailto:" URL a "+" stands for itself, so a space must be "%20".
            out += "%20";
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

std::string FeedbackMail::MailtoUrl(const std::vector<std::string>& toEmails, std::string_view subject,
                                    std::string_view body) {
    std::string url = "mailto:";
    for (std::size_t i = 0; i < toEmails.size(); ++i) {
        if (i > 0) url += ",";
        // Addresses go in unescaped and must already be valid in a URL.
        url += toEmails[i];
    }
    // Escape turns "&" into "%26" and a line break into "%0A", so neither can cut the body short.
    url += "?subject=" + Escape(subject) + "&body=" + Escape(body);
    return url;
}

void FeedbackMail::SendMailByMailApp(const std::vector<std::string>& toEmails, std::string_view subject,
                                     std::string_view body) {
    sdk::UrlOpener::OpenURL(MailtoUrl(toEmails, subject, body));
}

}  // namespace ph
