#pragma once
// The match HUD: the find-it HUD's bar, buttons, flights, slides, progress and magnifier (it is a
// LevelView) over a match level, with one cell per pair counted 0/2 or 2/2. The first object of a
// pair that the player selects scrolls the bar to the pair's cell, which pulses until the next
// selection, a match or the close (PauseItemBarZoom). A match flies two icons into the cell; the
// second one completes it and runs the pass when it was the last pair (a pair without a cell runs
// it at once, so a pass is never lost). The title reads the level's name, " - " and "match_mode";
// the progress is the pairs matched of the pairs in the picture. On the first match level the
// rules page (MatchTutorialView) opens 0.5 s after the show, the return button locked until then;
// on later levels the return button is locked for the first second. No next-area hint, no guide.
// Template "Views/Level_MatchView" (the find-it HUD's layout).
//
// The view manager owns the instance; the template owns the referenced parts. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Object.h"
#include "play/feedback/CollectItem.h"
#include "play/hud/LevelView.h"

namespace ph {

namespace Map {
class MapLevelMatch;
}

class Level_MatchView : public LevelView {
public:
    static ViewAttribute GetViewAttribute();

    // Seconds before the rules page opens, and of the return button's lock on later levels.
    static constexpr float kDescriptionDelay = 0.5f;
    static constexpr float kReturnLockSeconds = 1.0f;

    // Pairs in the picture (the record's Allcount), set on each show.
    int AllItemTransformCount() const override { return allItemTransformCount; }
    // Stops the pulse of the cell selected last.
    void PauseItemBarZoom() override;
    // Scrolls to the pair's cell; with IsScale the cell pulses once there and is remembered.
    void MoveItemBanner(const std::string& name, bool IsScale) override;
    // pairs matched / pairs in the picture, on the HUD and on the compact widget.
    void SetCompletemapText() override;
    // The HUD closes first, then the return button's steps (level end, unload, home).
    void Back() override;
    // The find-it HUD's show, then the rules page or the return button's lock, the match title
    // and the pair count.
    void OnShow(const ViewArgs& datas) override;

    // The rules page 0.5 s after the show, the return button locked until it opens.
    void ShowMatchDescriptionPage();
    // The return button locked for 1 s.
    void DisableReturnButton();

    // The cell whose pulse was started last (never cleared).
    engine::Ref<ph::CollectItem> lastCollectItem;

    // The field list of object trees: LevelView's.
    static void BindFields(Level_MatchView& view, engine::FieldVisitor& fields);
    // Registers the component type, the rules page and the view class; safe to call again.
    static void Register();

protected:
    void OnClose() override;

    std::vector<BarKind> BarKinds() const override;
    engine::SpritePtr Thumbnail(const std::string& name) const override;
    // Only the completing icon sets the cell to 2/2 and plays "treasure_collect"; the pass runs
    // then.
    void OnFindLanded(ph::CollectItem* cell, const std::string& name, const std::function<void()>& successAction,
                      bool isShowScaleTipAndPassAction) override;
    bool HasHintTarget() const override;
    void UseHint() override;
    // Matches the first unmatched pair / passes the picture.
    void DebugSearch() override;
    void DebugPass() override;

private:
    // The current level as a match level; null (quietly) when there is none or another kind.
    static Map::MapLevelMatch* MatchLevel();
    // Locks the return button, then unlocks it after `seconds` (running `then` first, if any).
    void LockReturnButton(float seconds, std::function<void()> then);
};

}  // namespace ph
