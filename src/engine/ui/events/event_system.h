#pragma once

#include "engine/ui/events/pointer_event.h"

namespace tide {

class Graphic;
class Selectable;

/// Routes touches to the interface.
namespace EventSystem {

/// Every graphic that takes touches at that screen point, the topmost first.
List<Handle<Graphic>> RaycastAll(Vec2 position);

/// The control that was last pressed or selected.
Handle<Selectable> selected();
void SetSelected(Handle<Selectable> control);
/// Confirms the selected control.
void Submit();

}  // namespace EventSystem
}  // namespace tide
