#pragma once
// The registry of remote-configuration sections: one current object per section class.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ph {

class IRemoteConfig;

class GameConfig {
public:
    // Creates every registered section, runs its InitConfig and stores it. Called once at start,
    // before any scene loads; a second call does nothing.
    static void InitGameConfig();

    // The current object of section T; null when none is registered.
    template <typename T>
    static std::shared_ptr<T> GetConfig() {
        auto it = Map().find(std::type_index(typeid(T)));
        if (it == Map().end()) return nullptr;
        return std::dynamic_pointer_cast<T>(it->second);
    }

    // Stores `instance` under its class, replacing the previous object.
    template <typename T>
    static void RegisterConfig(std::shared_ptr<T> instance) {
        Map()[std::type_index(typeid(T))] = std::move(instance);
    }

    // Creates one section as InitGameConfig does (used by the registration list).
    template <typename T>
    static void CreateSection() {
        auto section = std::make_shared<T>();
        section->InitConfig();
        Subscribers().push_back(section);
        RegisterConfig<T>(section);
    }

    // Forgets every section (tests; the app never does).
    static void Clear();

private:
    static std::unordered_map<std::type_index, std::shared_ptr<IRemoteConfig>>& Map();
    // The objects made at start: they stay subscribed for the whole process.
    static std::vector<std::shared_ptr<IRemoteConfig>>& Subscribers();
    static bool& Initialized();
};

// The one list of sections, in src/game/config/RemoteConfigSections.cpp.
void CreateRemoteConfigSections();

}  // namespace ph
