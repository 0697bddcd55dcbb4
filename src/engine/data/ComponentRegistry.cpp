/*
 * Owns the registered entries and finds them by name or by type through two maps of plain pointers
 * into the same storage.
 */
#include "engine/data/ComponentRegistry.h"

#include <typeinfo>

namespace engine {

ComponentRegistry::ComponentRegistry() = default;

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(Entry entry) {
    // A known name is overwritten in place, so its Entry keeps its address and its position in
    // Names().
    if (auto it = byName_.find(entry.name); it != byName_.end()) {
        // The old type key has to go first; once the entry is overwritten, that type is no longer
        // known.
        byType_.erase(it->second->type);
        *it->second = std::move(entry);
        byType_[it->second->type] = it->second;
        return;
    }
    // Each Entry has its own allocation, so the pointers in both maps survive growth of entries_.
    entries_.push_back(std::make_unique<Entry>(std::move(entry)));
    Entry* e = entries_.back().get();
    byName_[e->name] = e;
    byType_[e->type] = e;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::string ComponentRegistry::NameOf(const Component& component) const {
    const Entry* e = Find(std::type_index(typeid(component)));
    return e ? e->name : std::string();
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e->name);
    return out;
}

}  // namespace engine
