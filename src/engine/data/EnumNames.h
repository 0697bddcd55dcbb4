#pragma once
// Names of an enumeration's values for the JSON codec (dictionary keys, names in texts):
//
//   template <> struct engine::json::EnumNames<ELevelType> {
//       static std::string ToName(ELevelType);
//       static std::optional<ELevelType> FromName(std::string_view);
//   };

namespace engine::json {

template <typename E>
struct EnumNames {
    static constexpr bool kUndefined = true;
};

}  // namespace engine::json
