/*
 * Registers the fields of the element information, marking both keys as references to "text".
 */
#include "game/ui/framework/attributes/game_element_info.h"

namespace tide {

REFLECT(GameElementInfo) {
  FIELD(titleKey).RefersTo("text");
  FIELD(iconSprite);
  FIELD(descKey).RefersTo("text");
  FIELD(offset);
}

}  // namespace tide
