#pragma once
// Plays a list of skeleton animations one after another on track 0, with a callback after each
// (the chest popup's opening: shake, open, then the lid kept glowing). The popup calls Init when
// it is built and PlaySequence when it shows.
//
// - Init(skin): a non-empty `skin` replaces `Skin`; the skeleton's initial skin and flips are set
//   from Skin, IsFlipX and IsFlipY and it is set up again from scratch; the sequence goes back to
//   its first item.
// - PlaySequence(): the current item's animation on track 0 with its loop flag, listening for the
//   completion of that track entry.
// - OnAnimPlayFinish(entry): the current item's CallBack (when set; one that throws is logged and
//   the sequence goes on); after the last item it stops listening, so a looping last item keeps
//   looping and its callback runs once, at the end of its first loop; otherwise the next item
//   plays.
// - ResetToSetupPos(): every track cleared, then every track left with an entry plays the empty
//   animation (mix time 0); the next update shows the setup pose.
//
// The skeleton belongs to its object; this holds a weak handle and the running entry. Main thread
// only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

// One step of a sequence. In object trees {"AnimName": ..., "IsLoop": ...}; the callback is set
// in code.
struct SpineItem {
    std::string AnimName;
    bool IsLoop = false;
    // Called when the item's animation completes (its first loop, when looping); may be empty.
    std::function<void()> CallBack;
};

void to_json(nlohmann::json& json, const SpineItem& item);
void from_json(const nlohmann::json& json, SpineItem& item);

class SpineSequence : public engine::Component {
public:
    // The skin set up by Init; empty for the skeleton's "default".
    std::string Skin;
    bool IsFlipX = false;
    bool IsFlipY = false;
    // The skeleton played.
    engine::Ref<engine::SkeletonAnimation> SpineGraphic;
    std::vector<SpineItem> SequenceAnimList;
    // The item playing (or next to play).
    int _currentSequenceIndex = 0;
    // The entry of the item playing; null before the first PlaySequence and after a reset.
    std::shared_ptr<engine::TrackEntry> _trackEntry;

    void Init(const std::string& skin);
    // Nothing when the list has no current item or there is no skeleton.
    void PlaySequence();
    // The completion handler of the running entry (completions of other entries are ignored).
    void OnAnimPlayFinish(engine::TrackEntry& trackEntry);
    void ResetToSetupPos();

    // The field list of object trees: Skin, IsFlipX, IsFlipY, SpineGraphic, SequenceAnimList.
    static void BindFields(SpineSequence& sequence, engine::FieldVisitor& fields);
    // Registers the component type "SpineSequence"; safe to call again.
    static void Register();

private:
    // Stops listening to the running entry's completions.
    void StopListening();

    // The id of the completion listener on _trackEntry (0: none).
    int listener_ = 0;
};

}  // namespace ph
