/*
 * Steps through a list of skeleton animations, each completion starting the next. PlaySequence
 * starts the current item and attaches a listener to its track entry; that listener calls
 * OnAnimPlayFinish, which runs the item's callback, advances the index and calls PlaySequence
 * again. At most one listener is attached, and it is removed before the entry is replaced or
 * dropped.
 */
#include "play/effects/SpineSequence.h"

#include <nlohmann/json.hpp>

#include "engine/core/Guard.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"

namespace ph {

void to_json(nlohmann::json& json, const SpineItem& item) {
    json = {{"AnimName", item.AnimName}, {"IsLoop", item.IsLoop}};
}

// Missing keys fall back to an empty name and no loop; a value of the wrong type makes the json
// library throw. CallBack is left untouched.
void from_json(const nlohmann::json& json, SpineItem& item) {
    item.AnimName = json.value("AnimName", std::string());
    item.IsLoop = json.value("IsLoop", false);
}

void SpineSequence::Init(const std::string& skin) {
    if (!skin.empty()) Skin = skin;
    // Must precede the reset below, since the listener can only be removed through the entry it
    // was added to.
    StopListening();
    _trackEntry.reset();
    if (engine::SkeletonAnimation* graphic = SpineGraphic.get()) {
        graphic->initialSkinName = Skin;
        graphic->initialFlipX = IsFlipX;
        graphic->initialFlipY = IsFlipY;
        // Comes after the skin and flips are assigned so that this set-up uses them.
        graphic->Initialize(true);
    }
    _currentSequenceIndex = 0;
}

void SpineSequence::PlaySequence() {
    engine::SkeletonAnimation* graphic = SpineGraphic.get();
    if (graphic == nullptr || _currentSequenceIndex < 0 ||
        _currentSequenceIndex >= static_cast<int>(SequenceAnimList.size())) {
        return;
    }
    const SpineItem& item = SequenceAnimList[static_cast<std::size_t>(_currentSequenceIndex)];
    StopListening();
    _trackEntry = graphic->state.SetAnimation(0, item.AnimName, item.IsLoop);
    if (!_trackEntry) return;
    // The listener holds a weak handle, so a completion arriving after this component is destroyed
    // does nothing.
    const engine::Ref<SpineSequence> self(this);
    listener_ = _trackEntry->Complete.Add([self](engine::TrackEntry& entry) {
        if (self) self->OnAnimPlayFinish(entry);
    });
}

void SpineSequence::OnAnimPlayFinish(engine::TrackEntry& trackEntry) {
    if (&trackEntry != _trackEntry.get()) return;
    const std::size_t index = static_cast<std::size_t>(_currentSequenceIndex);
    if (index >= SequenceAnimList.size()) return;
    if (const std::function<void()>& callback = SequenceAnimList[index].CallBack) {
        engine::Guarded("A skeleton sequence's callback", [&callback] { callback(); });
    }
    // With three items, completions at index 0 and 1 start the next one; at index 2 the listener
    // is removed and the index stays 2.
    if (index + 1 >= SequenceAnimList.size()) {
        StopListening();
        return;
    }
    ++_currentSequenceIndex;
    PlaySequence();
}

// Leaves _currentSequenceIndex alone: a later PlaySequence replays the current item, and Init is
// what returns to the first.
void SpineSequence::ResetToSetupPos() {
    StopListening();
    _trackEntry.reset();
    if (engine::SkeletonAnimation* graphic = SpineGraphic.get()) {
        graphic->state.ClearTracks();
        graphic->state.SetEmptyAnimations(0);
    }
}

// Clearing the id makes a repeated call harmless.
void SpineSequence::StopListening() {
    if (_trackEntry && listener_ != 0) _trackEntry->Complete.Remove(listener_);
    listener_ = 0;
}

void SpineSequence::BindFields(SpineSequence& s, engine::FieldVisitor& f) {
    f.Field("Skin", s.Skin);
    f.Field("IsFlipX", s.IsFlipX);
    f.Field("IsFlipY", s.IsFlipY);
    f.Ref("SpineGraphic", s.SpineGraphic);
    f.Field("SequenceAnimList", s.SequenceAnimList);
}

void SpineSequence::Register() {
    engine::ComponentRegistry::Instance().Register<SpineSequence>("SpineSequence",
                                                                  &SpineSequence::BindFields);
}

}  // namespace ph
