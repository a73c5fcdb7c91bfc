#pragma once

#include "engine/ui/controls/selectable.h"

namespace tide {

class Text;
class Toggle;

/// Shows one of its options, and when tapped a list of them all, over everything else.
class Dropdown : public Selectable, public IPointerClickHandler {
  REFLECTED(Dropdown, Selectable)

 public:
  Handle<Text> captionText;
  /// An inactive object, copied to open the list. Its one `Toggle` is copied for each option.
  Handle<SceneObject> listTemplate;
  AuthoredEvent<int> onValueChanged;

  const List<std::string>& options() const { return options_; }
  /// Also puts the value back to 0, silently.
  void ClearOptions();
  void AddOptions(const List<std::string>& options);
  int value() const { return value_; }
  /// Clamps, and raises `onValueChanged` if the value then differs.
  void SetValue(int value);

  bool isOpen() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowValue();
  void AddItem(Handle<Toggle> pattern, int index);
  void AddBlocker();
  void KeepListOnScreen();

  List<std::string> options_;
  int value_ = 0;
  Handle<SceneObject> list_;
  Handle<SceneObject> blocker_;
};

}  // namespace tide
