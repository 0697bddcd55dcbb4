#pragma once
// One loaded asset of any kind: what catalogue loads and archives hold before a caller asks for
// it as a C++ type.

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/async/Task.h"
#include "engine/content/AssetType.h"
#include "engine/content/DataObject.h"

namespace engine {

class Asset {
public:
    Asset() = default;
    template <typename T>
    static Asset Of(AssetPtr<T> object) {
        Asset a;
        a.type_ = AssetTypeOf<T>();
        if constexpr (AssetTypeOf<T>() == AssetType::DataObject) {
            a.object_ = std::static_pointer_cast<const DataObject>(std::move(object));
        } else {
            a.object_ = std::move(object);
        }
        return a;
    }

    bool empty() const { return object_ == nullptr; }
    // How many holders share the object (this asset included); 0 when empty.
    long useCount() const { return object_.use_count(); }
    AssetType type() const { return type_; }

    // Whether the asset can be taken as T: the same kind, and for config objects an object of
    // class T (or derived from it).
    template <typename T>
    bool Is() const {
        return As<T>() != nullptr;
    }
    // The asset as T; null when empty or of another kind or class.
    template <typename T>
    AssetPtr<T> As() const {
        if (object_ == nullptr || type_ != AssetTypeOf<T>()) return nullptr;
        if constexpr (AssetTypeOf<T>() == AssetType::DataObject) {
            return std::dynamic_pointer_cast<const T>(std::static_pointer_cast<const DataObject>(object_));
        } else if constexpr (AssetTypeOf<T>() == AssetType::Texture) {
            return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(object_));
        } else {
            return std::static_pointer_cast<const T>(object_);
        }
    }
    // What the asset is, for messages: its kind, and for config objects its class ("DataObject
    // PackagePictureConfig").
    std::string Describe() const;

private:
    AssetType type_ = AssetType::TextAsset;
    std::shared_ptr<const void> object_;
};

// Raised when an asset is asked for as a type it is not.
class InvalidAssetCast : public std::bad_cast {
public:
    explicit InvalidAssetCast(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The asset of a task as T (null when empty or not a T); the task's failure passes through. The
// typed task completes on the main thread after the asset task. (Not a coroutine: clang 14 cannot
// build inline coroutines with the dev preset's sanitizers.)
template <typename T>
Task<AssetPtr<T>> TypedTask(const Task<Asset>& load) {
    TaskCompletionSource<AssetPtr<T>> result;
    load.ContinueWith([result](const Task<Asset>& done) mutable {
        if (done.IsFaulted()) {
            result.TrySetException(done.Exception());
        } else {
            result.TrySetResult(done.Result().template As<T>());
        }
    });
    return result.task();
}

}  // namespace engine
