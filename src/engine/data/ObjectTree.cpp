/*
 * Turns a JSON tree into live game objects and a live tree back into JSON; copying a live object
 * is the second followed by the first. Both directions walk the tree recursively and let each
 * registered component type's bind function move the fields through a FieldVisitor. References to
 * objects are the hard part: writing turns them into paths under the root or into indexes in a
 * side list, and reading queues them until the whole tree exists. Building runs inside a
 * Runtime::ConstructionScope, and the queue must be resolved before that scope closes.
 */
#include "engine/data/ObjectTree.h"

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/TypeName.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/JsonNumber.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"

namespace engine {
namespace {

using nlohmann::json;

// Path of `target` relative to `root`, with "#n" segments where a name is not unique among siblings.
bool RelativePath(const GameObject* root, const GameObject* target, std::string& out) {
    // Walks up from the target, so the segments are collected last first and joined in reverse
    // below. Reaching an object without a parent before meeting root means the target lies outside
    // the tree, and out is left untouched.
    std::vector<std::string> segments;
    for (const GameObject* go = target; go != root; go = go->parent()) {
        if (go == nullptr) return false;
        const GameObject* parent = go->parent();
        if (parent == nullptr) return false;
        const auto& siblings = parent->children();
        int index = 0;
        // Only earlier siblings count as a clash. With children A, B, A the first stays "A" and
        // the third becomes "#2", its index in the whole child list, not among the namesakes.
        bool firstOfName = true;
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i] == go) {
                index = static_cast<int>(i);
                break;
            }
            if (siblings[i]->name() == go->name()) firstOfName = false;
        }
        // Names that would be misread as path syntax also fall back to the index: an empty one,
        // one holding the separator '/', one starting with '#', and ".".
        const bool plainName = firstOfName && !go->name().empty() && go->name().find('/') == std::string::npos &&
                               go->name()[0] != '#' && go->name() != ".";
        segments.push_back(plainName ? go->name() : "#" + std::to_string(index));
    }
    out.clear();
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += *it;
    }
    return true;
}

// The writing half of the reference handling. One instance serves a whole WriteNode recursion, so
// external indexes are unique across the tree.
class WriteRefs final : public RefContext {
public:
    WriteRefs(const GameObject& root, std::vector<Ref<Object>>* externals) : root_(root), externals_(externals) {}

    json WriteRef(const Object* object) override {
        if (object == nullptr) return nullptr;
        const auto* go = dynamic_cast<const GameObject*>(object);
        const auto* component = dynamic_cast<const Component*>(object);
        // A component is located through its owning object; its type name is added to the
        // reference afterwards.
        if (component != nullptr) go = component->gameObject();
        std::string path;
        if (go != nullptr && RelativePath(&root_, go, path)) {
            json ref{{"ref", path}};
            if (component != nullptr) {
                std::string type = ComponentRegistry::Instance().NameOf(*component);
                if (!type.empty()) ref["component"] = type;
            }
            return ref;
        }
        // From here the object is outside the tree or is neither a game object nor a component.
        // Without a side list there is nowhere to keep it, so the reference is dropped to null.
        if (externals_ == nullptr) return nullptr;
        // Each outside reference gets its own slot, even for an object already listed. The index
        // is the slot just added: the first gives {"external": 0}, the next {"external": 1}.
        externals_->emplace_back(const_cast<Object*>(object));
        return json{{"external", externals_->size() - 1}};
    }

    void ReadRef(const json&, std::function<void(Object*)>) override {}

private:
    const GameObject& root_;
    std::vector<Ref<Object>>* externals_;
};

// The reading half. It keeps a pointer to the externals list, so the list must outlive it.
class ReadRefs final : public RefContext {
public:
    ReadRefs(const std::vector<Ref<Object>>* externals, std::string source)
        : externals_(externals), source_(std::move(source)) {}

    // Where the tree came from ("template Props/Crate"), for messages; may be empty.
    const std::string& source() const { return source_; }

    json WriteRef(const Object*) override { return nullptr; }

    void ReadRef(const json& ref, std::function<void(Object*)> assign) override {
        // The target may be a node not built yet, such as a later sibling, so only the request is
        // kept. The assign callback runs later, in Resolve, so whatever it writes to must still
        // exist then.
        pending_.push_back({ref, std::move(assign)});
    }

    // Call this once the whole tree under root is built. A reference that fails with a logged
    // error skips assign, so that field keeps the value it had.
    void Resolve(GameObject* root) {
        for (auto& p : pending_) {
            Object* target = nullptr;
            if (p.ref.is_object() && p.ref.contains("external") && externals_ != nullptr) {
                // An index that is not a whole number in range logs nothing: target stays null and
                // null is assigned. With one external, index 1 ends this way.
                std::size_t index = 0;
                if (ReadJsonInteger(p.ref["external"], index) == JsonNumberFit::Fits &&
                    index < externals_->size()) {
                    target = (*externals_)[index].get();
                }
            } else if (p.ref.is_object() && p.ref.contains("ref") && p.ref["ref"].is_string()) {
                const std::string path = p.ref["ref"].get<std::string>();
                Transform* t = root->transform()->Find(path);
                if (t == nullptr) {
                    Console::LogError("Reference to a missing object " + path + " under " + root->name());
                    continue;
                }
                target = t->gameObject();
                if (auto it = p.ref.find("component"); it != p.ref.end() && it->is_string()) {
                    const auto* entry = ComponentRegistry::Instance().Find(it->get<std::string>());
                    // Cleared so that a failed component lookup is not mistaken for the game
                    // object found above.
                    target = nullptr;
                    if (entry != nullptr) {
                        for (const auto& c : t->gameObject()->components()) {
                            const Component& candidate = *c;
                            // Compares the exact dynamic type, so a component of a derived class
                            // does not match an entry for its base.
                            if (std::type_index(typeid(candidate)) == entry->type) {
                                target = c.get();
                                break;
                            }
                        }
                    }
                    if (target == nullptr) {
                        Console::LogError("Reference to a missing component " + it->get<std::string>() + " on " +
                                          path);
                        continue;
                    }
                }
            } else {
                Console::LogError("A reference has the wrong form: " + p.ref.dump());
                continue;
            }
            p.assign(target);
        }
    }

private:
    struct Pending {
        json ref;
        std::function<void(Object*)> assign;
    };
    std::vector<Pending> pending_;
    const std::vector<Ref<Object>>* externals_;
    std::string source_;
};

void BindComponent(Component& c, const ComponentRegistry::Entry& entry, const json& fields, ReadRefs& refs) {
    if (!entry.bind) return;
    // The visitor works on a private copy, so the caller's tree cannot change through it.
    json copy = fields;
    std::string context = entry.name + " on " + c.transform()->GetPath();
    if (!refs.source().empty()) context += " in " + refs.source();
    FieldVisitor visitor(FieldVisitor::Mode::Read, copy, &refs, context);
    try {
        entry.bind(c, visitor);
    } catch (const nlohmann::json::exception& e) {
        // A field list that reads its own JSON (a nested object, say) met the wrong form: the
        // component keeps the fields read so far.
        Console::LogError("The fields of " + context + " have the wrong form: " + e.what());
    }
}

// Only a node that is not a JSON object makes the build fail, and that failure passes up through
// every level. Unknown types are logged and skipped, and a wrongly typed name, tag or layer falls
// back to the default. The made pointer is set before any child is built, so the caller can reach
// a half-built tree after a failure.
GameObject* BuildNode(const json& node, GameObject* parent, ReadRefs& refs, std::string& error,
                      GameObject** made = nullptr) {
    if (!node.is_object()) {
        error = "an object in the tree is not a JSON object";
        return nullptr;
    }
    const std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>()
                                                                               : std::string("GameObject");
    GameObject* go = Runtime::Current().CreateGameObject(name, parent);
    if (made != nullptr) *made = go;
    if (auto it = node.find("active"); it != node.end() && it->is_boolean() && !it->get<bool>()) go->SetActive(false);
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) go->SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end()) {
        int layer = 0;
        // A layer such as 2.5 or 3000000000 does not fit an int, so the object keeps the layer it
        // was created with.
        if (ReadJsonInteger(*it, layer) == JsonNumberFit::Fits) go->SetLayer(layer);
    }

    const auto& registry = ComponentRegistry::Instance();
    if (auto it = node.find("transform"); it != node.end() && it->is_object()) {
        const auto typeIt = it->find("type");
        // A missing type means the plain Transform. A type that is not text is dumped as JSON, so
        // 3 is looked up, and reported, as "3".
        const std::string type = typeIt == it->end()    ? std::string("Transform")
                                 : typeIt->is_string() ? typeIt->get<std::string>()
                                                       : typeIt->dump();
        const auto* entry = registry.Find(type);
        if (entry == nullptr || !entry->isTransform) {
            Console::LogError("Unknown transform type " + type + " on " + name);
        } else {
            Component* t = entry->add(*go);
            if (t != nullptr) BindComponent(*t, *entry, *it, refs);
        }
    }
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const auto& cj : *it) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                Console::LogError("A component of " + name + " has no type");
                continue;
            }
            const std::string type = cj["type"].get<std::string>();
            const auto* entry = registry.Find(type);
            // Transform types are refused here because they belong under the "transform" key, just
            // as that branch refuses ordinary components.
            if (entry == nullptr || entry->isTransform) {
                Console::LogError("Unknown component type " + type + " on " + name);
                continue;
            }
            Component* c = entry->add(*go);
            if (c == nullptr) continue;
            if (auto en = cj.find("enabled"); en != cj.end() && en->is_boolean()) c->SetEnabled(en->get<bool>());
            BindComponent(*c, *entry, cj, refs);
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const auto& child : *it) {
            // The made argument is left out for children: they hang under the root, which is the
            // only object the caller has to take back.
            if (BuildNode(child, go, refs, error) == nullptr) return nullptr;
        }
    }
    return go;
}

// Shared by all the builders. On failure it logs the error and returns null; errorOut is written
// only then, so on success the caller's string keeps its old content.
GameObject* BuildTree(const json& tree, Transform* parent, const std::vector<Ref<Object>>* externals,
                      std::string* errorOut, std::string source = {}) {
    Runtime& runtime = Runtime::Current();
    GameObject* root = nullptr;
    std::string error;
    {
        // Declared before refs so that it closes last: fields and references are in place, and the
        // queued callbacks are gone, by the time the scope ends.
        Runtime::ConstructionScope scope(runtime);
        ReadRefs refs(externals, std::move(source));
        GameObject* made = nullptr;
        root = BuildNode(tree, parent ? parent->gameObject() : nullptr, refs, error, &made);
        if (root != nullptr) {
            refs.Resolve(root);
        } else if (made != nullptr) {
            // Take back whatever was made of a broken tree; nothing of it has woken yet.
            runtime.DestroyImmediate(made);
        }
    }
    if (root == nullptr) {
        Console::LogError("Cannot build an object tree: " + error);
        if (errorOut) *errorOut = error;
    }
    return root;
}

// Values equal to the defaults are left out: active, the tag "Untagged", layer 0, and empty
// component or child lists. BuildNode treats a missing key the same way, so the two must change
// together.
json WriteNode(const GameObject& go, WriteRefs& refs) {
    json node;
    node["name"] = go.name();
    if (!go.activeSelf()) node["active"] = false;
    if (go.tag() != "Untagged") node["tag"] = go.tag();
    if (go.layer() != 0) node["layer"] = go.layer();
    const auto& registry = ComponentRegistry::Instance();
    json components = json::array();
    for (const auto& c : go.components()) {
        const Component& component = *c;
        // Looks up the exact dynamic type. An unregistered component is logged and left out, and
        // the rest of the object is still written.
        const auto* entry = registry.Find(std::type_index(typeid(component)));
        if (entry == nullptr) {
            Console::LogError("Component " + DemangledName(typeid(component)) + " on " + go.name() +
                              " is not registered and cannot be copied");
            continue;
        }
        json fields = json::object();
        fields["type"] = entry->name;
        // No enabled flag is written for a transform, and BuildNode reads none for it.
        if (!entry->isTransform && !c->enabled()) fields["enabled"] = false;
        if (entry->bind) {
            FieldVisitor visitor(FieldVisitor::Mode::Write, fields, &refs);
            entry->bind(*c, visitor);
        }
        if (entry->isTransform) {
            node["transform"] = std::move(fields);
        } else {
            components.push_back(std::move(fields));
        }
    }
    if (!components.empty()) node["components"] = std::move(components);
    if (!go.children().empty()) {
        json children = json::array();
        for (const GameObject* child : go.children()) children.push_back(WriteNode(*child, refs));
        node["children"] = std::move(children);
    }
    return node;
}

}  // namespace

namespace ObjectTree {

// No externals are passed, so an {"external": 0} reference in the tree is logged as having the
// wrong form and its field is left alone.
GameObject* Build(const json& tree, Transform* parent, std::string* error) {
    return BuildTree(tree, parent, nullptr, error);
}

json Write(const GameObject& root) {
    WriteRefs refs(root, nullptr);
    return WriteNode(root, refs);
}

}  // namespace ObjectTree

// Looks only at the root's "components" list, comparing names as text. Children are not searched,
// and the transform, kept under its own key, is not found.
bool Prefab::RootHasComponent(std::string_view typeName) const {
    auto it = tree.find("components");
    if (it == tree.end() || !it->is_array()) return false;
    for (const auto& c : *it) {
        if (!c.is_object()) continue;
        const auto type = c.find("type");
        if (type != c.end() && type->is_string() && type->get<std::string>() == typeName) return true;
    }
    return false;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* go =
        BuildTree(prefab.tree, parent, nullptr, nullptr, prefab.path.empty() ? "" : "template " + prefab.path);
    // The suffix goes on after the build. Reference paths start below the root, so renaming it
    // does not affect them.
    if (go != nullptr) go->SetName(go->name() + "(Clone)");
    return go;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    std::vector<Ref<Object>> externals;
    WriteRefs refs(original, &externals);
    // The tree is written out in full before anything is created, so a parent inside the original
    // does not make the copy include itself.
    json tree = WriteNode(original, refs);
    GameObject* go = BuildTree(tree, parent, &externals, nullptr);
    if (go == nullptr) return nullptr;
    go->SetName(original.name() + "(Clone)");
    // Position and Z angle are also taken from the original when a child is copied to a root, even
    // if worldPositionStays is false, since the copy no longer has the parent its transform was
    // set under.
    if (worldPositionStays || (parent == nullptr && original.parent() != nullptr)) {
        go->transform()->SetPosition(original.transform()->position());
        go->transform()->SetEulerZ(original.transform()->eulerZ());
    }
    return go;
}

}  // namespace engine
