#pragma once
// Config objects: authored data records shipped as JSON (the catalogue type "DataObject", also
// written "Json"). Each one is a JSON object; its optional "class" member names a registered
// C++ class that the record is read into with the engine's compact JSON codec:
//
//   class PackagePictureConfig : public engine::DataObject {
//   public:
//       std::vector<std::string> PictureIDs;
//       template <typename V> void Fields(V& v) { v("PictureIDs", PictureIDs); }
//   };
//   engine::DataObject::Register<PackagePictureConfig>("PackagePictureConfig");
//
// A record whose class is not registered (or that names none) loads as a plain DataObject, which
// keeps its JSON for whoever reads it later.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonCodec.h"
#include "engine/data/JsonUtility.h"

namespace engine {

class DataObject {
public:
    virtual ~DataObject() = default;

    std::string name;       // the address or archive name it was loaded under
    std::string className;  // the "class" member; empty when the record names none
    json::Json data;        // the record as authored

    // The record read into a fresh T with the compact codec (members missing keep T's values).
    // Malformed members throw json::ReadError.
    template <typename T>
    T Read() const {
        T value{};
        json::Read(data, value, JsonUtility::options());
        return value;
    }

    // Registers T (a DataObject with a Fields list) under a class name; registering a name again
    // replaces it. Any thread.
    template <typename T>
    static void Register(std::string className) {
        static_assert(std::is_base_of_v<DataObject, T>);
        AddFactory(std::move(className), [](const json::Json& j) -> std::shared_ptr<DataObject> {
            auto object = std::make_shared<T>();
            json::Read(j, *object, JsonUtility::options());
            return object;
        });
    }
    static bool IsRegistered(std::string_view className);

    // A record from its JSON text: the registered class it names, else a plain DataObject. Throws
    // json::ReadError for text that is not a JSON object or members that do not fit the class.
    static std::shared_ptr<const DataObject> FromJson(std::string_view text, std::string name);

private:
    using Factory = std::function<std::shared_ptr<DataObject>(const json::Json&)>;
    static void AddFactory(std::string className, Factory factory);
};

}  // namespace engine
