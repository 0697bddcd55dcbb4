/*
 * Turns type_info names into readable ones with the C++ ABI demangler, then cuts the simple name
 * out of the demangled one.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& info) {
    int status = 0;
    // The demangler allocates its result with malloc, so the owner must release it with std::free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(info.name());
}

std::string SimpleName(const std::type_info& info) {
    std::string full = DemangledName(info);
    // Cut template arguments, then the namespaces.
    std::string base = full.substr(0, full.find('<'));
    // Searching only before the first '<' skips any "::" in template arguments:
    // "ns::Box<ns::Item>" gives "Box<ns::Item>".
    std::size_t pos = base.rfind("::");
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

}  // namespace engine
