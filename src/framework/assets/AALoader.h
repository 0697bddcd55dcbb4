#pragma once
// Loads single addressable assets without keeping them in a table (GameAssetMgr keeps its own).

#include <functional>
#include <string>

#include "engine/content/Addressables.h"

namespace ph {

class AALoader {
public:
    // Starts loading; when the load ends the callback (if any) gets the asset, or none when the
    // load failed. The load's handle lives until then, so the asset stays loaded only as long as
    // the callback keeps it.
    template <typename T>
    static void LoadAssetAsync(const std::string& address,
                               std::function<void(engine::AssetPtr<T>)> callback) {
        LoadAssetTask<T>(address).Completed(
            [callback = std::move(callback)](const engine::AsyncOperationHandle<T>& h) {
                if (callback)
                    callback(h.Status() == engine::AsyncOperationStatus::Succeeded ? h.Result() : nullptr);
            });
    }
    // Starts loading and returns the handle.
    template <typename T>
    static engine::AsyncOperationHandle<T> LoadAssetTask(const std::string& address) {
        return engine::Addressables::LoadAssetAsync<T>(address);
    }
};

}  // namespace ph
