#pragma once
// Remote-configuration sections. A section is a record class derived from RemoteConfig<T>: its
// constructor gives every field its default (the same values as OnInitDefaultValue), it publishes
// those defaults as compact JSON under its key, and after every successful fetch a fresh object is
// read from the fetched text over a new T's values and replaces it in GameConfig.
//
//   class ChestConfig : public RemoteConfig<ChestConfig> {
//   public:
//       int period = 3;
//       std::string remoteKey() const override { return "sl_chest_config"; }
//       void OnInitDefaultValue() override { *this = ChestConfig(); }
//       void OnFetchConfigSuccess() override {}
//       template <typename V> void Fields(V& v) { v("period", period); }
//   };
//
// Sections are registered in the one list of RemoteConfigSections.cpp.

#include <exception>
#include <memory>
#include <string>

#include "engine/data/JsonUtility.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameLogExtension.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void InitConfig() = 0;
};

template <typename T>
class RemoteConfig : public IRemoteConfig {
public:
    // Sets the defaults and subscribes this object to the wrapper's two notifications.
    void InitConfig() override {
        OnInitDefaultValue();
        FirebaseUtil::OnSetDefaultParams.Add({this, &RemoteConfig::OnSetDefaultParams});
        FirebaseUtil::OnFetchRemoteSuccess.Add({this, &RemoteConfig::OnFetchRemoteSuccess});
        subscribed_ = true;
    }

    virtual std::string remoteKey() const = 0;
    virtual void OnInitDefaultValue() = 0;
    virtual void OnFetchConfigSuccess() = 0;

    // The entry of remoteKey becomes this object as compact JSON.
    void OnSetDefaultParams(FirebaseUtil::DefaultsMap& defaultParams) {
        defaultParams.insert_or_assign(remoteKey(), engine::JsonUtility::ToJson(static_cast<const T&>(*this)));
    }

    // Reads the fetched value into a fresh object, registers it and runs its OnFetchConfigSuccess.
    void OnFetchRemoteSuccess() {
        try {
            std::optional<T> fetched = FirebaseUtil::GetRemoteConfig<T>(remoteKey());
            if (!fetched) {
                GameLogExtension::LogError(static_cast<const T&>(*this), remoteKey() + " get config is null");
                return;
            }
            auto instance = std::make_shared<T>(std::move(*fetched));
            GameConfig::RegisterConfig<T>(instance);
            instance->OnFetchConfigSuccess();
        } catch (const std::exception& e) {
            FirebaseUtil::LogException(e);
        }
    }

    ~RemoteConfig() override {
        if (subscribed_) {
            FirebaseUtil::OnSetDefaultParams.Remove({this, &RemoteConfig::OnSetDefaultParams});
            FirebaseUtil::OnFetchRemoteSuccess.Remove({this, &RemoteConfig::OnFetchRemoteSuccess});
        }
    }

protected:
    RemoteConfig() = default;
    RemoteConfig(const RemoteConfig&) : IRemoteConfig() {}
    RemoteConfig& operator=(const RemoteConfig&) { return *this; }
    virtual void OnCheatChangeConfig() {}

private:
    // Only the first object of a section subscribes; copies never do.
    bool subscribed_ = false;
};

}  // namespace ph
