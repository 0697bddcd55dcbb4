#include <charconv>
#include <exception>
#include <random>

#include "framework/storage/SerializeTools.h"
#include "game/content/ContentFileError.h"

#include "game/content/map/LevelData.h"
#include "game/content/map/MapLevelData.h"
#include "game/content/map/MapMainLevelData.h"
#include "game/content/map/MatchLevelData.h"
#include "game/content/map/MatchTreasuresData.h"

namespace ph {
namespace Map {
namespace {

// A positions file read with the general codec; every failure becomes a ContentFileError naming
// the file. The codec's message for a text that holds nothing repeats the whole text, so that
// case gets a short reason of its own.
template <typename T>
T ParsePositions(std::string_view text, const std::string& fileName) {
    try {
        return SerializeTools::JsonConvertStringToObj<T>(text);
    } catch (const NullResultError&) {
        throw ContentFileError(fileName, "the positions file holds nothing");
    } catch (const std::exception& e) {
        throw ContentFileError(fileName, e.what());
    }
}

}  // namespace

LevelData LevelData::Parse(std::string_view text, const std::string& fileName) {
    return ParsePositions<LevelData>(text, fileName);
}

MatchLevelData MatchLevelData::Parse(std::string_view text, const std::string& fileName) {
    return ParsePositions<MatchLevelData>(text, fileName);
}

std::string AnimationTreasuresItem::MakeID(const std::string& name, float x, float y) {
    std::string id = name;
    for (const float value : {x, y}) {
        char buf[32];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        id.append(buf, ec == std::errc() ? end : buf);
    }
    return id;
}

int LevelData::ReturnAllCount() const {
    int sum = 0;
    for (const auto& [name, count] : findItemAndCount) sum += count;
    return sum;
}

int LevelData::AllCount() {
    if (allCount == 0) allCount = ReturnAllCount();
    return allCount;
}

const std::vector<std::string>& MapLevelData::NotNeedCommonAnimation() {
    if (!notNeedCommonAnimation) {
        std::vector<std::string> names = noNeedSyncAnimation;
        for (const auto& group : needSyncAnimation) names.insert(names.end(), group.begin(), group.end());
        notNeedCommonAnimation = std::move(names);
    }
    return *notNeedCommonAnimation;
}

std::string MatchLevelData::GetItemName(const std::string& id) const {
    auto it = nameAndILData.find(id);
    return it == nameAndILData.end() ? id : it->second.GetData();
}

int MapMainLevelData::ReturnPassCount() const {
    int sum = 0;
    for (const auto& [name, count] : findItemAndCount) sum += count;
    return sum;
}

}  // namespace Map

std::optional<std::string> MatchTreasuresData::GetARandomTreasuresName() const {
    std::vector<const std::string*> open;
    for (const auto& t : treasuresStateList) {
        if (!t.haveFind) open.push_back(&t.treasureName);
    }
    if (open.empty()) return std::nullopt;
    // Every treasure not found yet can be drawn, the last one included.
    std::mt19937 gen{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
    return *open[pick(gen)];
}

}  // namespace ph
