/*
 * Names the fields by which reflection handles a Currency.
 */
#include "game/persistence/currency.h"

namespace tide {

REFLECT(Currency) {
  FIELD(currencyType);
  FIELD(value);
}

}  // namespace tide
