#pragma once

#include "engine/ui/controls/selectable.h"

namespace tide {

/// A control that is clicked.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  REFLECTED(Button, Selectable)

 public:
  AuthoredEvent<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;
};

}  // namespace tide
