#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
class SpriteSwitch;
class Text;

/// A title whose description can be folded out. Its owner answers `onFoldout` with `SetState`.
class TextFoldoutBox : public Component {
  REFLECTED(TextFoldoutBox, Component)

 public:
  Event<> onFoldout;
  Handle<SpriteSwitch> foldoutLableSwitch;
  Handle<Text> titleText;
  Handle<Button> titleButton;
  Handle<Text> descText;
  Handle<SceneObject> descContent;
  Handle<Button> descButton;

  bool isFoldout() const { return descContent->activeSelf(); }
  void SetText(const std::string& title, const std::string& desc, List<FormatArg> parameters = {});
  /// The option of the arrow; 0 hides the description.
  void SetState(int state);

 protected:
  void OnWake() override;
};

}  // namespace tide
