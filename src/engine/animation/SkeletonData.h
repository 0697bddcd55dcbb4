#pragma once
// The shared, read-only description of a 2D skeleton: its bones in setup pose, its skins and its
// animations (keyed bone rotations and positions, and named events). Read from JSON (the format is
// in docs/animation.md); Skeleton poses a copy of the bones, AnimationState plays the animations.
//
// Units are world units and degrees counter-clockwise. Bones come parents first, so a bone's
// parent always has a smaller index. Skins are only names for now; their attachments come later.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Skeleton;

struct BoneData {
    std::string name;
    // Index of the parent bone; -1 for a root bone.
    int parent = -1;
    // Setup pose, relative to the parent bone.
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

struct SkinData {
    std::string name;
};

// An event keyed in an animation, with the values it carries.
struct SkeletonEvent {
    std::string name;
    // Seconds into the animation.
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// Keys of one bone in one animation. Values are added to the bone's setup pose; between keys
// they are interpolated linearly, or held when the earlier key is stepped.
struct BoneTimeline {
    struct RotateKey {
        float time = 0;
        float angle = 0;
        bool stepped = false;
    };
    struct TranslateKey {
        float time = 0;
        float x = 0;
        float y = 0;
        bool stepped = false;
    };
    int bone = 0;
    std::vector<RotateKey> rotate;        // by time
    std::vector<TranslateKey> translate;  // by time
};

// One animation of a skeleton.
struct SkeletonClip {
    std::string name;
    // Seconds of one play.
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SkeletonEvent> events;  // by time

    // Poses the keyed bones of `skeleton` at `time` seconds into the animation (clamped to its
    // keys); bones without keys are left as they are.
    void Apply(Skeleton& skeleton, float time) const;
};

class SkeletonData {
public:
    // The resources path it was read from; empty when made from JSON in code.
    std::string name;
    std::vector<BoneData> bones;
    // Never empty: a skeleton without skins has the skin "default".
    std::vector<SkinData> skins;
    std::vector<SkeletonClip> animations;

    // -1 when there is no such bone.
    int FindBone(std::string_view boneName) const;
    const SkinData* FindSkin(std::string_view skinName) const;
    const SkeletonClip* FindAnimation(std::string_view animationName) const;

    // Reads the JSON form; null (and `error` set) when it is malformed.
    static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& json,
                                                        std::string* error = nullptr);
    // Reads "<resources>/<path>.json", kept for the current runtime so that every animation of
    // the same skeleton shares one; null (logged) when missing or malformed.
    static std::shared_ptr<const SkeletonData> Load(std::string_view resourcesPath);
};

}  // namespace engine
