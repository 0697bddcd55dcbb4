#pragma once
// A fixture for the shared views: the view canvas with its layers, a view manager that loads the
// shipped templates from the resources folder, the translations in English, tweens and input on
// the frame loop, and a loopback content store that the content store's hosts point at, so that
// the files the home screen's galleries fetch for the shipped catalogues (thumbnails, unlocked
// pictures) arrive without errors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ViewLayers.h"
#include "framework/FrameworkComponents.h"
#include "framework/assets/CDNConfig.h"
#include "framework/config/GameConfig.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "game/state/GameQuality.h"
#include "support/ContentStoreServer.h"
#include "support/EngineTest.h"

namespace ph::views_test {

class ViewsFixture : public test_support::EngineTest {
protected:
    ViewsFixture() {
        engine::Screen::SetSize(1080, 1920);
        engine::TweenManager::Install(player);
        input.Install(player, false);
        engine::EventSystem::Install(player);
        RegisterFrameworkComponents();
        ViewMgr::disableBack = false;
        ViewMgr::SetTemplateLoader(
            [](const std::string& key, auto done) { done(engine::Resources::LoadPrefab(key)); });
        GameQuality::SetQuality(EGameQuality::MEDIUM);
        UseLoopbackContentStore();
        EXPECT_TRUE(ILUtil::LoadTranslationSource());
        ILUtil::ChangeLanguage(ILLanguage::English);
        layers = engine::ViewLayers::Build();
        mgr = engine::GameObject::Create("ViewRoot")->AddComponent<ViewMgr>();
        mgr->AttachLayers(*layers);
        mgr->InitViewMgr();
        EXPECT_TRUE(RunUntil([this] { return mgr->IsCacheFinish(); }, 20));
        // The shipped templates build without a complaint.
        EXPECT_EQ(console.Errors(), std::vector<std::string>{});
    }
    ~ViewsFixture() override {
        ILUtil::ChangeLanguage(ILLanguage::English);
        GameQuality::ResetForTests();
    }

    // Points the content store's hosts at the loopback store (again after a GameConfig::Clear).
    void UseLoopbackContentStore() const {
        auto hosts = std::make_shared<CDNConfig>();
        hosts->main = hosts->fallback = contentStore.base();
        GameConfig::RegisterConfig(hosts);
    }
    void Back() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
    // Runs frames of `seconds` each.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) player.Step(seconds);
    }

    test_support::ContentStoreServer contentStore;
    engine::InputSystem input;
    engine::ViewLayers* layers = nullptr;
    ViewMgr* mgr = nullptr;
};

}  // namespace ph::views_test
