#pragma once
// Readable class names without reflection: demangled, with "::" kept or reduced to the last name.

#include <string>
#include <typeinfo>

namespace engine {

// The full demangled name of a type, "ns::Class".
std::string DemangledName(const std::type_info& info);
// The simple class name, without namespaces or template arguments' namespaces stripped: "Class".
std::string SimpleName(const std::type_info& info);

template <typename T>
std::string TypeName() {
    return SimpleName(typeid(T));
}

}  // namespace engine
