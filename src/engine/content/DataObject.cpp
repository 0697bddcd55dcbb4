/*
 * Builds config objects from JSON text with the help of one process-wide table of factories keyed
 * by class name. FromJson parses the text, looks up the factory for its class and falls back to a
 * plain DataObject when there is none. A mutex guards each use of the table.
 */
#include "engine/content/DataObject.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::function<std::shared_ptr<DataObject>(const json::Json&)>, std::less<>>
        factories;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

void DataObject::AddFactory(std::string className, Factory factory) {
    std::lock_guard lock(R().mutex);
    R().factories[std::move(className)] = std::move(factory);
}

bool DataObject::IsRegistered(std::string_view className) {
    std::lock_guard lock(R().mutex);
    return R().factories.find(className) != R().factories.end();
}

std::shared_ptr<const DataObject> DataObject::FromJson(std::string_view text, std::string name) {
    std::optional<json::Json> parsed = JsonUtility::Parse(text);
    if (!parsed || !parsed->is_object()) throw json::ReadError("a config object must be a JSON object");
    std::string className;
    if (auto it = parsed->find("class"); it != parsed->end() && it->is_string())
        className = it->get<std::string>();

    // The factory is copied out under the lock and called after its release, so a factory that
    // registers or loads another object does not deadlock on the mutex.
    Factory factory;
    if (!className.empty()) {
        std::lock_guard lock(R().mutex);
        if (auto it = R().factories.find(className); it != R().factories.end()) factory = it->second;
    }
    std::shared_ptr<DataObject> object = factory ? factory(*parsed) : std::make_shared<DataObject>();
    object->name = std::move(name);
    object->className = std::move(className);
    // Moved last, because the factory above reads the same JSON.
    object->data = std::move(*parsed);
    return object;
}

}  // namespace engine
