/*
 * Keeps states in a table indexed by type id, beside a list of the order they were made; Make
 * fills both and Clear empties both.
 */
#include "engine/core/WorldModules.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {

WorldModules* gCurrent = nullptr;

}  // namespace

WorldModules::~WorldModules() {
    Clear();
}

WorldModules* WorldModules::Current() {
    return gCurrent;
}

void WorldModules::Bind(WorldModules* modules) {
    gCurrent = modules;
}

// One counter serves the whole process, so a type has the same id in every world's table.
std::size_t WorldModules::NextId() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}

void* WorldModules::Make(std::size_t id, std::shared_ptr<void> state) {
    if (id >= byId_.size()) byId_.resize(id + 1);
    void* raw = state.get();
    byId_[id] = std::move(state);
    made_.push_back(id);
    return raw;
}

void WorldModules::Clear() {
    // Moved out first: whatever the states' destructors reach finds an empty table.
    std::vector<std::shared_ptr<void>> states = std::exchange(byId_, {});
    // Ids follow first use in the process, not in this world, so the freeing order needs its own
    // list.
    const std::vector<std::size_t> order = std::exchange(made_, {});
    for (std::size_t id : order) states[id].reset();
}

}  // namespace engine
