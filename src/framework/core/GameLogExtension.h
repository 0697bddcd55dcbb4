#pragma once
// Log lines tagged with the class of the object that writes them:
//
//     GameLogExtension::LogError(this, "no level data");   // "> [Map.LevelLoader]::no level data"
//     GAME_LOG_OBJ(this, "loaded {0} items", count);       // info, dev builds only
//
// The tag is the object's full class name (its dynamic class when it is polymorphic) with "::"
// written as "." and the game's own namespace left out.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "framework/core/GameLog.h"

namespace ph {

namespace game_log_detail {
struct ObjectMacroGate;
}

class GameLogExtension {
public:
    // The tag of `obj`, an object or a pointer to one (a null pointer gives its static class).
    template <typename T>
    static std::string GetLogTag(const T& obj) {
        if constexpr (std::is_pointer_v<T>) {
            static_assert(!std::is_void_v<std::remove_cv_t<std::remove_pointer_t<T>>>, "a tag needs a class");
            if (obj == nullptr) return TagOfTypeName(engine::DemangledName(typeid(std::remove_pointer_t<T>)));
            return TagOfTypeName(engine::DemangledName(typeid(*obj)));
        } else {
            return TagOfTypeName(engine::DemangledName(typeid(obj)));
        }
    }

    // Error: always present.
    template <typename T, typename M>
    static void LogError(const T& obj, const M& message) noexcept {
        Tagged(engine::LogLevel::Error, obj, message);
    }
    template <typename T, typename... Args>
    requires(sizeof...(Args) > 0) static void LogError(const T& obj, std::string_view format,
                                                       const Args&... args) noexcept {
        TaggedFormat(engine::LogLevel::Error, obj, format, args...);
    }

    // "ph::Map::LevelData" gives "Map.LevelData"; other namespaces are kept ("engine.Sprite").
    static std::string TagOfTypeName(std::string_view fullName);

private:
    friend struct game_log_detail::ObjectMacroGate;

    // Info and warning: only through GAME_LOG_OBJ / GAME_LOG_WARNING_OBJ, so that a build without
    // ENABLE_LOG has none of them.
    template <typename T, typename M>
    static void Log(const T& obj, const M& message) noexcept {
        Tagged(engine::LogLevel::Info, obj, message);
    }
    template <typename T, typename... Args>
    requires(sizeof...(Args) > 0) static void Log(const T& obj, std::string_view format,
                                                  const Args&... args) noexcept {
        TaggedFormat(engine::LogLevel::Info, obj, format, args...);
    }
    template <typename T, typename M>
    static void LogWarning(const T& obj, const M& message) noexcept {
        Tagged(engine::LogLevel::Warning, obj, message);
    }
    template <typename T, typename... Args>
    requires(sizeof...(Args) > 0) static void LogWarning(const T& obj, std::string_view format,
                                                         const Args&... args) noexcept {
        TaggedFormat(engine::LogLevel::Warning, obj, format, args...);
    }

    template <typename T, typename M>
    static void Tagged(engine::LogLevel level, const T& obj, const M& message) noexcept {
        try {
            GameLog::WriteTagged(level, GetLogTag(obj), ToText(message));
        } catch (...) {
            GameLog::ReportUnwritable();
        }
    }
    template <typename T, typename... Args>
    static void TaggedFormat(engine::LogLevel level, const T& obj, std::string_view format,
                             const Args&... args) noexcept {
        try {
            GameLog::WriteTagged(level, GetLogTag(obj), FormatText(format, args...));
        } catch (...) {
            GameLog::ReportUnwritable();
        }
    }
};

namespace game_log_detail {

// GAME_LOG_OBJ's and GAME_LOG_WARNING_OBJ's way in to GameLogExtension's private info and warning
// operations; only the macros use it.
struct ObjectMacroGate {
    template <typename T, typename... A>
    static void Log(const T& obj, const A&... a) noexcept {
        GameLogExtension::Log(obj, a...);
    }
    template <typename T, typename... A>
    static void LogWarning(const T& obj, const A&... a) noexcept {
        GameLogExtension::LogWarning(obj, a...);
    }
};

}  // namespace game_log_detail
}  // namespace ph

// GAME_LOG_OBJ(obj, message), GAME_LOG_OBJ(obj, format, args...): info tagged with obj's class.
#define GAME_LOG_OBJ(obj, ...) PH_GAME_LOG_CALL(::ph::game_log_detail::ObjectMacroGate::Log(obj, __VA_ARGS__))
// The same at warning level.
#define GAME_LOG_WARNING_OBJ(obj, ...) PH_GAME_LOG_CALL(::ph::game_log_detail::ObjectMacroGate::LogWarning(obj, __VA_ARGS__))
