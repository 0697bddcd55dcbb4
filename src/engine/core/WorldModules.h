#pragma once
// The state of engine modules that lives as long as one world: the scene list's sources, input,
// frame time, sprite lookups, tweens, canvases, ... Each module keeps its state as one value type
// here instead of a static, so a new world starts from fresh state and the end of a world frees
// all of it; nothing is reset by hand. The world's Runtime owns one WorldModules and binds it as
// current for its lifetime; modules above the objects layer reach it as
// `Runtime::ModuleState<T>()`, modules below (core) as `WorldModules::Current()`. Main thread.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class WorldModules {
public:
    WorldModules() = default;
    ~WorldModules();
    WorldModules(const WorldModules&) = delete;
    WorldModules& operator=(const WorldModules&) = delete;

    // The modules of the current world; null while no world is current.
    static WorldModules* Current();
    // Makes `modules` the current world's (null: none).
    static void Bind(WorldModules* modules);

    // The state of type T (a default-constructible type private to its module): made on first use.
    template <typename T>
    T& Get();
    // Frees every state, oldest first. States reached while freeing are made again, fresh, and
    // freed with this object.
    void Clear();

private:
    // A distinct small number for each state type, handed out on first use.
    static std::size_t NextId();
    template <typename T>
    static std::size_t IdOf() {
        static const std::size_t id = NextId();
        return id;
    }
    void* Make(std::size_t id, std::shared_ptr<void> state);

    // The states by type id (null where a type has no state yet).
    std::vector<std::shared_ptr<void>> byId_;
    // The type ids of the states in the order they were made (the order they are freed).
    std::vector<std::size_t> made_;
};

template <typename T>
T& WorldModules::Get() {
    const std::size_t id = IdOf<T>();
    if (id < byId_.size() && byId_[id]) return *static_cast<T*>(byId_[id].get());
    return *static_cast<T*>(Make(id, std::make_shared<T>()));
}

}  // namespace engine
