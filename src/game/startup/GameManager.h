#pragma once
// The game root: a scene singleton of the game scene, kept across scene loads with the main
// camera's object. It runs the start-up in three steps: when it is created (the asset cache, the
// view manager, the player record, the log, quality, device, language and the services), on its
// first frame (screen kept awake, the cloud backend started) and when the cloud backend has come up
// (the attribution link and the resource-update check). After start-up it holds the main camera and
// the current level HUD for everyone else and answers whether the lives feature is on.
//
// The view manager owns the HUD that `LevelViewBase` refers to (a weak handle: it still refers to
// a closed HUD, and tests false once the HUD is destroyed). Main thread only.

#include <string>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/render/Camera.h"
#include "framework/core/MonoSingleton.h"
#include "game/modes/ChallengeTypeItemData.h"
#include "play/level/TemplateRef.h"

namespace engine {
class Collider2D;
class FieldVisitor;
}

namespace ph {

class LevelViewBase;

class GameManager : public MonoSingleton<GameManager> {
public:
    // In the game scene, kept across scene loads, no resources path, no replacement.
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene, false}; }

    // The file whose presence at creation marks an old player, under the persistent data folder.
    static constexpr const char* kPlayerRecordFile = "/PlayerData/Data.json";

    // The HUD of the level being played: set by every HUD's show (and by the first launch); never
    // cleared.
    engine::Ref<ph::LevelViewBase> LevelViewBase;
    // The main game camera: set in the scene, else the camera tagged "MainCamera" at creation.
    engine::Ref<engine::Camera> mainCamera;
    // Whether the player record existed when the root was created.
    bool IsOldPlayer = false;
    // The template of the balloon burst of challenge levels (BalloonEffect): a resources path in
    // the scene ("Level/BalloonEffect").
    Map::TemplateRef balloonEffect;

    const std::vector<ChallengeTypeItemData>& ChallengeTypeItemDatas() const {
        return challengeTypeItemDatas;
    }

    // Steps 7 to 15 of the creation: the log, quality, device information, language, the legacy
    // config cache, the social-network and advertisement services and, for an old player, consent.
    void GameLaunchInitPreCloud();
    // Once, when the cloud backend is up (later calls do nothing): the attribution link and the
    // resource-update check.
    void GameLaunchInitAfterCloud();
    // The tap handler of the touch manager (added at creation): the InteractionItem on the
    // collider's own object gets ShowEffect; a collider without one is ignored.
    void OnClickCollider(engine::Collider2D* collider);
    // Asks the analytics service for its app-instance id; a non-empty id is handed, on the main
    // thread, to the attribution service as the callback parameter "user_pseudo_id".
    static void LinkCloudIDToAttribution();
    // Asks the consent plug-in for the consent status, at most once per process: later calls are
    // logged and ignored.
    static void RequestConsent();
    static void OnGetConsentStatus(int status);
    // How many times the consent plug-in was asked in this process (0 or 1).
    static int ConsentRequests() { return consentRequests_; }

    // Opens the home screen (no arguments) unless it is shown already: the way back after a level
    // that failed to load, which both the level's failure action and the level loader's own
    // fall-back take.
    static void ShowHomeOnce();

    // The lives switch: whether "max_lives" was non-zero when first asked; the same for the rest
    // of the run.
    bool GetIsOpenNewInsertScreen();

    // Whether the cloud completion has run.
    bool HasRunAfterCloud() const { return afterCloudRan_; }

    // The field list of object trees: mainCamera, balloonEffect.
    static void BindFields(GameManager& root, engine::FieldVisitor& fields);
    // Registers the component type "GameManager"; safe to call again.
    static void Register();
    // For tests: the consent request may be made again.
    static void ResetForTests() { consentRequests_ = 0; }

protected:
    // The creation sequence.
    void Awake() override;
    // The first-frame sequence.
    void Start() override;

private:
    // The display data of the four challenge kinds (set in the scene; empty for now).
    std::vector<ChallengeTypeItemData> challengeTypeItemDatas;
    // The lives switch has been read.
    bool isInitGetIsOpenNewInsertScreenData = false;
    // The lives switch as first read.
    bool isOpenThisFunction = false;
    // Whether GameLaunchInitAfterCloud has run.
    bool afterCloudRan_ = false;
    // Requests made to the consent plug-in in this process.
    static inline int consentRequests_ = 0;
};

}  // namespace ph
