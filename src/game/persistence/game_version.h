#pragma once

#include <compare>

#include "engine/engine.h"

namespace tide {

/// A dotted version number such as "1.0.9". Missing parts count as 0, so "1.0" equals "1.0.0".
class GameVersion {
 public:
  GameVersion() = default;
  /// A piece that is no 32-bit number reads as 0.
  explicit GameVersion(std::string_view versionStr);

  /// -1, 0 or 1.
  int CompareTo(const GameVersion& other) const;
  std::weak_ordering operator<=>(const GameVersion& other) const { return CompareTo(other) <=> 0; }
  bool operator==(const GameVersion& other) const { return CompareTo(other) == 0; }

  /// Equal versions may hash differently: compare them, do not use them as keys.
  int GetHashCode() const;
  /// False for the empty version.
  bool Valid() const { return GetHashCode() != kInvalid; }

 private:
  static constexpr int kInvalid = 17;

  List<int> versionIntegers_;
};

}  // namespace tide
