/*
 * Splits a dotted version into integers and compares them part by part from the left.
 */
#include "game/persistence/game_version.h"

namespace tide {

GameVersion::GameVersion(std::string_view versionStr) {
  if (versionStr.empty()) return;
  // A bad piece keeps its place as 0: "1.x.3" becomes 1, 0, 3.
  for (const std::string& piece : Split(versionStr, ".")) versionIntegers_.Add(TryParseInt(piece).value_or(0));
}

int GameVersion::CompareTo(const GameVersion& other) const {
  // Runs to the longer length, so "1.0.9" against "1.0" compares 9 with 0 and gives 1.
  const int parts = std::max(versionIntegers_.count(), other.versionIntegers_.count());
  for (int i = 0; i < parts; ++i) {
    const int own = versionIntegers_.ElementAtSafe(i);
    const int others = other.versionIntegers_.ElementAtSafe(i);
    if (own != others) return own < others ? -1 : 1;
  }
  return 0;
}

int GameVersion::GetHashCode() const {
  // With no parts the seed comes back unchanged, which is what Valid() tests for. Unsigned
  // arithmetic lets long versions wrap without undefined behaviour.
  uint32_t hash = kInvalid;
  for (int part : versionIntegers_) hash = hash * 31 + static_cast<uint32_t>(part);
  return static_cast<int>(hash);
}

}  // namespace tide
