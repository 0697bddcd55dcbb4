#pragma once
// Raises GameForegroundEvent whenever the app has focus and is not paused after a change of either.

#include "framework/core/MonoSingleton.h"

namespace ph {

class GameForegroundCheck : public MonoSingleton<GameForegroundCheck> {
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::CreateOnNewObject, false}; }

    bool IsForeground() const { return _hasFocus && !_isPause; }

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void Check();

    bool _hasFocus = false;
    bool _isPause = false;
};

}  // namespace ph
