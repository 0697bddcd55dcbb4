#pragma once
// Reads a component's fields from JSON, or writes them to it, through one field list per type:
//
//   registry.Register<Mover>("Mover", [](Mover& m, FieldVisitor& f) {
//       f.Field("speed", m.speed);
//       f.Ref("target", m.target);   // a Ref<GameObject> or Ref<SomeComponent>
//   });
//
// Values use their JSON form (numbers, texts, bools, enums as integers, vectors as {x,y,z},
// lists of those). References to objects and components are paths inside the same tree:
// {"ref": "Panel/Button"} or {"ref": "Panel/Button", "component": "Button"}; "" is the root.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/core/MathJson.h"
#include "engine/data/JsonNumber.h"
#include "engine/objects/Object.h"

namespace engine {

class GameObject;
class Component;

// Resolves and records references while one tree is read or written.
class RefContext {
public:
    // Writing: the JSON of a reference to `object` (a GameObject or Component), or null.
    virtual nlohmann::json WriteRef(const Object* object) = 0;
    // Reading: asks for `assign` to be called with the object the JSON names, once the whole
    // tree exists. `wantsComponent` tells a component reference from an object reference.
    virtual void ReadRef(const nlohmann::json& ref, std::function<void(Object*)> assign) = 0;

protected:
    ~RefContext() = default;
};

class FieldVisitor {
public:
    enum class Mode { Read, Write };

    // `context` names what is being read in error messages ("Button on Canvas/Panel/OK in
    // template Screens/Home"); it may be empty.
    FieldVisitor(Mode mode, nlohmann::json& fields, RefContext* refs, std::string context = {})
        : mode_(mode), fields_(fields), refs_(refs), context_(std::move(context)) {}

    Mode mode() const { return mode_; }
    bool reading() const { return mode_ == Mode::Read; }
    const std::string& context() const { return context_; }

    // Reports a field whose value cannot be used: "Field <name> of <context> <problem>".
    void ReportBadField(std::string_view name, std::string_view problem) const {
        std::string text = "Field " + std::string(name);
        if (!context_.empty()) text += " of " + context_;
        Console::LogError(text + " " + std::string(problem));
    }

    template <typename V>
    void Field(std::string_view name, V& value) {
        if (mode_ == Mode::Write) {
            if constexpr (std::is_enum_v<V>) {
                fields_[std::string(name)] = static_cast<std::underlying_type_t<V>>(value);
            } else {
                fields_[std::string(name)] = value;
            }
            return;
        }
        auto it = fields_.find(std::string(name));
        if (it == fields_.end() || it->is_null()) return;
        if constexpr (std::is_enum_v<V> || (std::is_integral_v<V> && !std::is_same_v<V, bool>)) {
            ReadWholeNumber(name, *it, value);
            return;
        }
        try {
            if constexpr (std::is_floating_point_v<V>) {
                ReadFloat(name, *it, value);
            } else {
                value = it->template get<V>();
            }
        } catch (const nlohmann::json::exception& e) {
            ReportBadField(name, std::string("has the wrong form: ") + e.what());
        }
    }

    // A value reached through a getter and a setter.
    template <typename V>
    void Property(std::string_view name, const std::function<V()>& get, const std::function<void(V)>& set) {
        V value = get();
        Field(name, value);
        if (mode_ == Mode::Read) set(value);
    }

    template <typename T>
    void Ref(std::string_view name, engine::Ref<T>& ref) {
        static_assert(std::is_base_of_v<Object, T>, "references name engine objects");
        if (mode_ == Mode::Write) {
            fields_[std::string(name)] = refs_ ? refs_->WriteRef(ref.get()) : nlohmann::json();
            return;
        }
        auto it = fields_.find(std::string(name));
        if (it == fields_.end() || refs_ == nullptr) return;
        if (it->is_null()) {
            ref.reset();
            return;
        }
        engine::Ref<T>* target = &ref;
        refs_->ReadRef(*it, [target](Object* o) { *target = engine::Ref<T>(Resolve<T>(o)); });
    }

    template <typename T>
    void RefList(std::string_view name, std::vector<engine::Ref<T>>& refs) {
        if (mode_ == Mode::Write) {
            nlohmann::json list = nlohmann::json::array();
            for (auto& r : refs) list.push_back(refs_ ? refs_->WriteRef(r.get()) : nlohmann::json());
            fields_[std::string(name)] = std::move(list);
            return;
        }
        auto it = fields_.find(std::string(name));
        if (it == fields_.end() || !it->is_array() || refs_ == nullptr) return;
        refs.assign(it->size(), engine::Ref<T>());
        std::vector<engine::Ref<T>>* target = &refs;
        for (std::size_t i = 0; i < it->size(); ++i) {
            if ((*it)[i].is_null()) continue;
            refs_->ReadRef((*it)[i], [target, i](Object* o) { (*target)[i] = engine::Ref<T>(Resolve<T>(o)); });
        }
    }

private:
    // A floating field: taken when the JSON is a number its type holds; anything else is reported
    // and the field keeps its value.
    template <typename N>
    void ReadFloat(std::string_view name, const nlohmann::json& j, N& out) const {
        switch (ReadJsonFloat(j, out)) {
            case JsonNumberFit::Fits:
                return;
            case JsonNumberFit::NotANumber:
                ReportBadField(name, "is not a number: " + j.dump());
                return;
            case JsonNumberFit::NotWhole:
            case JsonNumberFit::OutOfRange:
                ReportBadField(name, "is out of range: " + j.dump());
                return;
        }
    }

    // An integer or enumeration field: taken only when the JSON is a whole number its type holds;
    // anything else is reported and the field keeps its value.
    template <typename V>
    void ReadWholeNumber(std::string_view name, const nlohmann::json& j, V& value) const {
        using I = typename std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>::type;
        I n{};
        switch (ReadJsonInteger(j, n)) {
            case JsonNumberFit::Fits:
                value = static_cast<V>(n);
                return;
            case JsonNumberFit::NotWhole:
                ReportBadField(name, "is not a whole number: " + j.dump());
                return;
            case JsonNumberFit::OutOfRange:
                ReportBadField(name, "is out of range: " + j.dump());
                return;
            case JsonNumberFit::NotANumber:
                ReportBadField(name, std::string("has the wrong form: expected a number, found ") + j.type_name());
                return;
        }
    }

    // The T an object reference stands for: the object itself, or its component of type T.
    template <typename T>
    static T* Resolve(Object* o);

    // Whether fields are read from or written to `fields_`.
    Mode mode_;
    // The component's field object in the tree; not owned.
    nlohmann::json& fields_;
    // Resolves and records references; not owned, may be null (references are then skipped).
    RefContext* refs_;
    // What is being read, for error messages.
    std::string context_;
};

}  // namespace engine

#include "engine/objects/GameObject.h"

namespace engine {

template <typename T>
T* FieldVisitor::Resolve(Object* o) {
    if (o == nullptr) return nullptr;
    if (auto* t = dynamic_cast<T*>(o)) return t;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<T>();
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    }
    return nullptr;
}

}  // namespace engine
