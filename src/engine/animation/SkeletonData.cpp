/*
 * Turns skeleton JSON into shared data, finds things in it by name and poses bones from its keys.
 * Load looks in the runtime's cache, then reads and parses the text and hands it to FromJson,
 * which reads bones, skins and animations in that order, since timelines store bone indices. The
 * readers report bad input by throwing Malformed, which FromJson turns into a null result and a
 * message. Clips sort their keys while being read, and SkeletonClip::Apply depends on that order
 * when it samples them.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/animation/Skeleton.h"
#include "engine/core/Console.h"
#include "engine/data/Resources.h"
#include "engine/objects/Runtime.h"

namespace engine {
namespace {

using nlohmann::json;

// A reading error, caught by FromJson.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing or null key gives the fallback, but a value of another type throws instead of being
// converted, so "5" in quotes is refused. `where` only serves the message.
float Number(const json& object, const char* key, float fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw Malformed("\"" + std::string(key) + "\" of " + where + " is not a number");
    return it->get<float>();
}

// Missing, null and "" all come back as empty text, so callers treat them alike.
std::string Text(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw Malformed("\"" + std::string(key) + "\" of " + where + " is not a text");
    return it->get<std::string>();
}

const json& List(const json& object, const char* key, const std::string& where) {
    // Static, so that the reference returned for a missing list stays valid after the call.
    static const json kEmpty = json::array();
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return kEmpty;
    if (!it->is_array()) throw Malformed("\"" + std::string(key) + "\" of " + where + " is not a list");
    return *it;
}

// No curve means linear. A curve given as a list or number already throws in Text.
bool Stepped(const json& key, const std::string& where) {
    const std::string curve = Text(key, "curve", where);
    if (curve.empty() || curve == "linear") return false;
    if (curve == "stepped") return true;
    throw Malformed("the curve \"" + curve + "\" of " + where + " is neither linear nor stepped");
}

// The sort is stable, so keys with equal times keep their file order. After an earlier key, two
// keys at 0.5 make a jump: the value moves towards the first until 0.5 and starts from the second
// there.
template <typename Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

void ReadBones(const json& j, float scale, SkeletonData& data) {
    for (const json& b : List(j, "bones", "the skeleton")) {
        if (!b.is_object()) throw Malformed("a bone is not an object");
        BoneData bone;
        bone.name = Text(b, "name", "a bone");
        if (bone.name.empty()) throw Malformed("a bone has no name");
        const std::string where = "the bone " + bone.name;
        if (data.FindBone(bone.name) >= 0) throw Malformed(where + " is named twice");
        const std::string parent = Text(b, "parent", where);
        if (!parent.empty()) {
            // The search sees only the bones read so far, which makes a parent's index smaller
            // than its child's and rules out cycles; a bone naming itself as parent fails here
            // too.
            bone.parent = data.FindBone(parent);
            if (bone.parent < 0)
                throw Malformed(where + " comes before its parent " + parent + ", or it is unknown");
        }
        // The file's scale applies to positions only: with 0.01, an x of 250 becomes 2.5. Angles
        // and bone scales are taken as written.
        bone.x = Number(b, "x", 0, where) * scale;
        bone.y = Number(b, "y", 0, where) * scale;
        bone.rotation = Number(b, "rotation", 0, where);
        bone.scaleX = Number(b, "scaleX", 1, where);
        bone.scaleY = Number(b, "scaleY", 1, where);
        data.bones.push_back(std::move(bone));
    }
}

void ReadSkins(const json& j, SkeletonData& data) {
    for (const json& s : List(j, "skins", "the skeleton")) {
        SkinData skin;
        // A skin is either a plain name or an object with a "name"; anything else leaves the name
        // empty and is refused below.
        if (s.is_string()) {
            skin.name = s.get<std::string>();
        } else if (s.is_object()) {
            skin.name = Text(s, "name", "a skin");
        }
        if (skin.name.empty()) throw Malformed("a skin has no name");
        if (data.FindSkin(skin.name) != nullptr) throw Malformed("the skin " + skin.name + " is named twice");
        data.skins.push_back(std::move(skin));
    }
    if (data.skins.empty()) data.skins.push_back({"default"});
}

// Reads the "rotate" and "translate" lists; other kinds of keys on the bone are ignored. Translate
// offsets get the same scale as the bone positions, so the two can be added when posing.
BoneTimeline ReadTimeline(const std::string& boneName, const json& keys, float scale,
                          const SkeletonData& data, const std::string& where) {
    BoneTimeline timeline;
    timeline.bone = data.FindBone(boneName);
    if (timeline.bone < 0) throw Malformed(where + " keys the unknown bone " + boneName);
    if (!keys.is_object()) throw Malformed("the keys of " + boneName + " in " + where + " are not an object");
    const std::string keyWhere = "a key of " + boneName + " in " + where;
    for (const json& k : List(keys, "rotate", where)) {
        if (!k.is_object()) throw Malformed(keyWhere + " is not an object");
        timeline.rotate.push_back(
            {Number(k, "time", 0, keyWhere), Number(k, "angle", 0, keyWhere), Stepped(k, keyWhere)});
    }
    for (const json& k : List(keys, "translate", where)) {
        if (!k.is_object()) throw Malformed(keyWhere + " is not an object");
        timeline.translate.push_back({Number(k, "time", 0, keyWhere), Number(k, "x", 0, keyWhere) * scale,
                                      Number(k, "y", 0, keyWhere) * scale, Stepped(k, keyWhere)});
    }
    SortKeys(timeline.rotate);
    SortKeys(timeline.translate);
    return timeline;
}

// Needs the bones in `data` already, because each timeline looks up its bone there. Event defaults
// are gathered before the animations, wherever "events" stands in the file.
void ReadAnimations(const json& j, float scale, SkeletonData& data) {
    const auto it = j.find("animations");
    if (it == j.end() || it->is_null()) return;
    if (!it->is_object()) throw Malformed("\"animations\" is not an object of animations by name");
    // Values the events carry when a key does not give them.
    std::map<std::string, SkeletonEvent, std::less<>> defaults;
    if (const auto events = j.find("events"); events != j.end() && !events->is_null()) {
        if (!events->is_object()) throw Malformed("\"events\" is not an object of events by name");
        for (const auto& [name, e] : events->items()) {
            const std::string where = "the event " + name;
            if (!e.is_object()) throw Malformed(where + " is not an object");
            defaults[name] = {name, 0, static_cast<int>(Number(e, "int", 0, where)),
                              Number(e, "float", 0, where), Text(e, "string", where)};
        }
    }
    for (const auto& [name, a] : it->items()) {
        const std::string where = "the animation " + name;
        if (!a.is_object()) throw Malformed(where + " is not an object");
        SkeletonClip clip;
        clip.name = name;
        float lastKey = 0;
        if (const auto bones = a.find("bones"); bones != a.end() && !bones->is_null()) {
            if (!bones->is_object())
                throw Malformed("\"bones\" of " + where + " is not an object of bones by name");
            for (const auto& [boneName, keys] : bones->items()) {
                BoneTimeline timeline = ReadTimeline(boneName, keys, scale, data, where);
                // The keys are sorted by now, so the last one has the latest time.
                if (!timeline.rotate.empty()) lastKey = std::max(lastKey, timeline.rotate.back().time);
                if (!timeline.translate.empty()) lastKey = std::max(lastKey, timeline.translate.back().time);
                clip.bones.push_back(std::move(timeline));
            }
        }
        for (const json& e : List(a, "events", where)) {
            const std::string eventWhere = "an event of " + where;
            if (!e.is_object()) throw Malformed(eventWhere + " is not an object");
            const std::string eventName = Text(e, "name", eventWhere);
            if (eventName.empty()) throw Malformed(eventWhere + " has no name");
            SkeletonEvent event;
            event.name = eventName;
            // Starts from the event's defaults, and the key's own values then replace them: a
            // default int of 3 stays 3 unless the key gives another. An event without defaults is
            // accepted and starts from zeros and empty text.
            if (auto d = defaults.find(eventName); d != defaults.end()) event = d->second;
            event.time = Number(e, "time", 0, eventWhere);
            event.intValue =
                static_cast<int>(Number(e, "int", static_cast<float>(event.intValue), eventWhere));
            event.floatValue = Number(e, "float", event.floatValue, eventWhere);
            // Tests for presence, not for emptiness, so a key can replace a default text with ""
            // or null.
            if (e.contains("string")) event.stringValue = Text(e, "string", eventWhere);
            lastKey = std::max(lastKey, event.time);
            clip.events.push_back(std::move(event));
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
        // A written duration wins even when it is shorter than the keys. Otherwise the latest key
        // or event counts: keys up to 1.2 and an event at 1.5 give 1.5. Negative values become 0.
        clip.duration = std::max(Number(a, "duration", lastKey, where), 0.0f);
        data.animations.push_back(std::move(clip));
    }
}

// Kept as module state of the current runtime, keyed by resources path.
struct SkeletonDataCache {
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
};

// The value of a list of keys at `time`: held before the first and after the last key.
template <typename Key, typename Get>
auto Sample(const std::vector<Key>& keys, float time, Get get) {
    // The list must be sorted and not empty; Apply checks for emptiness before calling.
    if (time <= keys.front().time) return get(keys.front());
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& a = keys[i];
        const Key& b = keys[i + 1];
        if (time >= b.time) continue;
        // Here `a` is the last key at or before `time`. From 10 at 0 s to 30 at 1 s, a time of
        // 0.25 gives 10 + 20 × 0.25 = 15, or 10 when `a` is stepped. Angles are mixed as plain
        // numbers, so 170 to -170 passes through 0.
        if (a.stepped || b.time <= a.time) return get(a);
        const float t = (time - a.time) / (b.time - a.time);
        const auto va = get(a);
        return va + (get(b) - va) * t;
    }
    return get(keys.back());
}

}  // namespace

// Writes setup value plus offset and never adds to the current pose, so applying twice gives the
// same result and a later clip replaces an earlier one where both key the same bone's rotation or
// position.
void SkeletonClip::Apply(Skeleton& skeleton, float time) const {
    std::vector<Bone>& posed = skeleton.Bones();
    for (const BoneTimeline& timeline : bones) {
        // The skeleton may have fewer bones than the clip's data; timelines beyond its list are
        // skipped.
        if (timeline.bone < 0 || static_cast<std::size_t>(timeline.bone) >= posed.size()) continue;
        Bone& bone = posed[static_cast<std::size_t>(timeline.bone)];
        const BoneData& setup = *bone.data;
        if (!timeline.rotate.empty()) {
            bone.rotation =
                setup.rotation + Sample(timeline.rotate, time, [](const auto& k) { return k.angle; });
        }
        if (!timeline.translate.empty()) {
            const Vector2 offset = Sample(timeline.translate, time, [](const auto& k) {
                return Vector2{k.x, k.y};
            });
            bone.x = setup.x + offset.x;
            bone.y = setup.y + offset.y;
        }
    }
}

int SkeletonData::FindBone(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into `skins`, so it is good only while this data lives and the list is
// unchanged.
const SkinData* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const SkinData& s : skins) {
        if (s.name == skinName) return &s;
    }
    return nullptr;
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const SkeletonClip& a : animations) {
        if (a.name == animationName) return &a;
    }
    return nullptr;
}

// A failure drops the partly built data, so callers get a whole skeleton or null. `error` is
// written only on failure and may be null.
std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const json& j, std::string* error) {
    try {
        if (!j.is_object()) throw Malformed("a skeleton is a JSON object");
        auto data = std::make_shared<SkeletonData>();
        const float scale = Number(j, "scale", 1, "the skeleton");
        ReadBones(j, scale, *data);
        ReadSkins(j, *data);
        ReadAnimations(j, scale, *data);
        return data;
    } catch (const Malformed& e) {
        if (error != nullptr) *error = e.what();
        return nullptr;
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resourcesPath) {
    SkeletonDataCache& cache = Runtime::Current().ModuleState<SkeletonDataCache>();
    // Only successes are cached: a missing or malformed file is read and logged again on each
    // call.
    if (auto it = cache.loaded.find(resourcesPath); it != cache.loaded.end()) return it->second;
    const std::optional<std::string> text = Resources::LoadText(resourcesPath);
    if (!text) {
        Console::LogError("No skeleton at " + std::string(resourcesPath));
        return nullptr;
    }
    // With exceptions turned off, bad text yields a discarded value, and the message set below is
    // used; FromJson overwrites it for errors of its own.
    const json j = json::parse(*text, nullptr, false);
    std::string error = "it is not valid JSON";
    std::shared_ptr<const SkeletonData> parsed = j.is_discarded() ? nullptr : FromJson(j, &error);
    if (!parsed) {
        Console::LogError("The skeleton " + std::string(resourcesPath) + " is malformed: " + error);
        return nullptr;
    }
    // The parsed data is const, so the name is set on a copy, and that copy is what the cache and
    // all callers share.
    auto named = std::make_shared<SkeletonData>(*parsed);
    named->name = std::string(resourcesPath);
    cache.loaded.emplace(std::string(resourcesPath), named);
    return named;
}

}  // namespace engine
