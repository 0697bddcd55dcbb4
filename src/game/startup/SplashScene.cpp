/*
 * Loads the game scene from a coroutine started on the first frame and keeps trying until a load
 * succeeds. Each failure raises a count that sets both the length of the next pause and the moment
 * the status line changes.
 */
#include "game/startup/SplashScene.h"

#include <algorithm>
#include <exception>

#include "engine/content/Addressables.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/GameLog.h"
#include "framework/core/TextFormat.h"
#include "framework/localization/ILUtil.h"

namespace ph {

double SplashScene::RetryPause(int failures) {
    double pause = kFirstRetryPause;
    // Four failures double 0.5 three times to 4 s, and five give 8 s. The loop stops at the
    // longest pause, so a large count costs no extra turns.
    for (int i = 1; i < failures && pause < kLongestRetryPause; ++i) pause *= 2;
    return std::min(pause, kLongestRetryPause);
}

void SplashScene::Register() {
    engine::ComponentRegistry::Instance().Register<SplashScene>(
        "SplashScene", [](SplashScene& splash, engine::FieldVisitor& fields) {
            fields.Ref("_statusText", splash._statusText);
        });
}

void SplashScene::Start() {
    StartCoroutine(LoadGameScene());
}

engine::Routine SplashScene::LoadGameScene() {
    for (;;) {
        std::string failure;
        try {
            // Single mode: the loaded game scene replaces this one, and with it this routine.
            co_await engine::Addressables::LoadSceneAsync(kGameSceneKey, engine::LoadSceneMode::Single);
            co_return;
        } catch (const std::exception& e) {
            // The text is copied out because a coroutine cannot co_await inside a catch handler,
            // and the pause has to follow the handler.
            failure = e.what();
        }
        ++failures_;
        const double pause = RetryPause(failures_);
        GameLog::LogError(
            FormatText("SplashScene: the game scene failed to load (failure {0}): {1}; next attempt in {2} s",
                       failures_, failure, pause));
        if (failures_ >= kShowRetryFromFailure) ShowRetrying();
        co_await engine::WaitForSecondsRealtime(pause);
    }
}

void SplashScene::ShowRetrying() {
    if (!_statusText) return;
    ILUtil::LoadTranslationSource();
    _statusText->text = ILUtil::Translate(kRetryingKey);
    _statusText->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
}

}  // namespace ph
