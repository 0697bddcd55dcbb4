/*
 * Keeps the HUD's lives as a row of copied stars and one index, starIndex, that marks the
 * rightmost star still lit. Access goes through Instance(), which fills the row; losing a life
 * moves the index left, refilling moves it right, and falling below 0 opens the out-of-lives
 * popup.
 */
#include "play/feedback/StarTableScreen.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ObjectTree.h"
#include "engine/objects/GameObject.h"
#include "framework/views/ViewMgr.h"
#include "play/level/LevelGameRoot.h"
#include "play/feedback/OutLivesView.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

StarTableScreen* StarTableScreen::Instance() {
    if (instance == nullptr) {
        engine::Console::LogError("StarTableScreen没有实例");
        return nullptr;
    }
    if (!instance->init) {
        instance->InitStarCount();
        // Before the cloud backend is up "max_lives" cannot be known: the row stays empty and is
        // filled on a later access, once it can be.
        instance->init = FirebaseUtil::HasFirebaseInit();
    }
    return instance;
}

void StarTableScreen::Awake() { instance = this; }

void StarTableScreen::OnDestroy() {
    // A newer row may have taken the slot in its own Awake; the old one must not clear it.
    if (instance == this) instance = nullptr;
}

void StarTableScreen::InitStarCount() {
    isOpenThisFunction = Map::LevelGameRoot::IsOpenNewInsertScreen();
    if (!isOpenThisFunction) return;
    const int count = FirebaseUtil::GetMaxLives();
    engine::Console::Log("max_lives " + std::to_string(count));
    if (starOriginal) {
        // Without starBooth the copies become siblings of the template star.
        engine::Transform* parent = starBooth ? starBooth.get() : starOriginal->transform()->parent();
        for (int i = 0; i < count; ++i) {
            Star* star = engine::Instantiate(*starOriginal, parent);
            // A copy that failed is on the console; the row keeps the stars it could make.
            if (star == nullptr) break;
            star->gameObject()->SetActive(true);
            star->Show();
            stars.emplace_back(star);
        }
    }
    // A negative count gives no stars: the row is used up from the start.
    starIndex = static_cast<int>(stars.size()) - 1;
}

void StarTableScreen::ResetStar() {
    if (!isOpenThisFunction) return;
    for (const engine::Ref<Star>& star : stars) {
        if (star) star->Show();
    }
    starIndex = static_cast<int>(stars.size()) - 1;
}

void StarTableScreen::AddStar(int count) {
    if (!isOpenThisFunction) return;
    for (int i = 0; i < count && starIndex + 1 < static_cast<int>(stars.size()); ++i) {
        // The index moves first, so it names the star being lit: with 5 stars and starIndex 2,
        // AddStar(4) lights stars 3 and 4 and stops.
        ++starIndex;
        if (stars[starIndex]) stars[starIndex]->Show();
    }
}

void StarTableScreen::SubtractStar(int count) {
    if (!isOpenThisFunction) return;
    for (int i = 0; i < count; ++i) {
        if (starIndex >= 0) {
            // A star that is already gone still costs a life, since the index steps down outside
            // this check.
            if (starIndex < static_cast<int>(stars.size()) && stars[starIndex]) stars[starIndex]->Close();
            --starIndex;
        }
    }
    // Tested after the loop, so taking several stars opens the popup once: from starIndex 1,
    // SubtractStar(3) hides stars 1 and 0, then opens it. A further call on a used-up row opens it
    // again.
    if (starIndex < 0) OnStarUseUp();
}

void StarTableScreen::OnStarUseUp() {
    if (!isOpenThisFunction) return;
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<OutLivesView>();
}

void StarTableScreen::MaxStar() { ResetStar(); }

int StarTableScreen::ShownCount() const {
    int shown = 0;
    // The stars themselves are counted, not starIndex, and a destroyed star counts as 0.
    for (const engine::Ref<Star>& star : stars) shown += star && star->IsShow() ? 1 : 0;
    return shown;
}

void StarTableScreen::BindFields(StarTableScreen& row, engine::FieldVisitor& fields) {
    fields.Ref("starBooth", row.starBooth);
    fields.Ref("starOriginal", row.starOriginal);
}

void StarTableScreen::Register() {
    engine::ComponentRegistry::Instance().Register<StarTableScreen>("StarTableScreen", &StarTableScreen::BindFields);
    engine::ComponentRegistry::Instance().Register<Star>("Star", &Star::BindFields);
}

}  // namespace ph
