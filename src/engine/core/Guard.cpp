#include "engine/core/Guard.h"

#include <cxxabi.h>

#include <typeinfo>

#include "engine/core/Console.h"
#include "engine/core/TypeName.h"

namespace engine {

std::string ExceptionText(const std::exception_ptr& error) {
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const char* text) {
        return text != nullptr ? text : "an exception of type char const*";
    } catch (const std::string& text) {
        return text;
    } catch (...) {
        // Not a std::exception: the runtime still knows the type of the thrown value.
        if (const std::type_info* type = abi::__cxa_current_exception_type()) {
            return "an exception of type " + DemangledName(*type);
        }
        return "an unknown exception";
    }
}

void LogGuardFailure(std::string_view what, const std::exception_ptr& error) noexcept {
    try {
        Console::LogError(std::string(what) + " failed: " + ExceptionText(error));
    } catch (...) {
        // Out of memory while logging: nothing sensible is left to do.
    }
}

}  // namespace engine
