#pragma once

#include "engine/engine.h"

namespace tide {

class Button;

/// Shows the page that belongs to the button last clicked, and at first the first.
class TabMenu : public Component {
  REFLECTED(TabMenu, Component)

 public:
  List<Handle<Button>> tabButtonList;
  List<Handle<SceneObject>> tabSceneObjectList;
  int currentTabIndex = 0;

 protected:
  void OnWake() override;

 private:
  void ShowTab(int index);
};

}  // namespace tide
