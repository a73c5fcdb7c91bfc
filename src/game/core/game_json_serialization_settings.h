#pragma once

#include "engine/reflect/serializer.h"

/// The ways in which the game reads and writes JSON. In each, a fault is logged and skips one member.
namespace tide::GameJsonSerializationSettings {

inline constexpr JsonSettings SaveFileJsonSerializationSettings{};
/// Remote configuration; takes the short forms that the tables use.
inline constexpr JsonSettings GameConfigJsonSerializationSettings{.indented = true, .shorthands = true};
/// The typed parameters of table rows.
inline constexpr JsonSettings GameConfigParametersSerializationSettings{};
inline constexpr JsonSettings StageSettingsJsonSerializationSettings{.indented = true};

}  // namespace tide::GameJsonSerializationSettings

namespace tide::JsonUtil {

/// Takes no class names, and lets every fault reach the caller.
template <class T>
T JsonObjectToType(const Json& json) {
  return FromJsonTree<T>(json, {.typeNames = false, .onError = nullptr});
}

}  // namespace tide::JsonUtil
