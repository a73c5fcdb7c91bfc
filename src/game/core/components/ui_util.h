#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
class Image;

namespace ImageUtil {
/// The image keeps its alpha, whatever `ignoreAlpha` says.
void SetColor(Handle<Image> image, Color color, bool ignoreAlpha = true);
}  // namespace ImageUtil

namespace ButtonUtil {
/// Shows or hides the button while its object stays active, and so keeps its place.
void SetButtonActiveWithoutAffectLayout(Handle<Button> button, bool active);
}  // namespace ButtonUtil

}  // namespace tide
