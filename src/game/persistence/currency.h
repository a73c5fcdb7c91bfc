#pragma once

#include "engine/engine.h"

namespace tide {

/// What a cost or a reward is counted in. Saved as its number; 5 is reserved.
ENUM(CurrencyType, None, Gem, Coin, StoryToken, CharacterPoint, Gacha = 6, Powerup, Stamina, IdleToken, EventToken,
     CharacterExp, LimitBreakToken, RewardPass);

/// An amount of one currency.
struct Currency {
  REFLECTED_STRUCT(Currency)

  bool operator==(const Currency&) const = default;

  CurrencyType currencyType = CurrencyType::None;
  int value = 0;
};

/// Stops at the limits of an int, so that a balance never wraps round.
constexpr int SaturatedSum(int balance, int64_t change) {
  return static_cast<int>(Clamp<int64_t>(balance + change, kMinInt, kMaxInt));
}

}  // namespace tide
