#pragma once

#include "game/core/routine_helpers.h"

namespace tide {

class AlertInfoBox;
class Button;
class Entity;
class Graphic;
class Image;
class Text;

/// The feed of event lines at the side of the stage screen. The top line stays a while, fades, and the rest move up.
class AlertInfoUI : public Component {
  REFLECTED(AlertInfoUI, Component)

 public:
  MEMBER_ENUM(AlertInfoBoxButtonType, None, BeingAttacked);

  struct AlertInfoBoxData {
    std::string msg;
    /// The stage's unscaled real time when it was posted.
    float time = 0;
    float antiSpamInterval = 0;
    AlertInfoBoxButtonType buttonType = AlertInfoBoxButtonType::None;
    Handle<Entity> target;
  };

  Handle<AlertInfoBox> alertBoxTemplate;
  Handle<Image> textBgImage;
  int maxLogTextCount = 5;
  /// Real seconds.
  int logTextDefaultAntiSpamInterval = 10;
  int logTextWaitDuration = 5;
  int logTextFadeDuration = 1;

  /// None in a scene without a feed.
  static Handle<AlertInfoUI> instance();
  /// Top first; line i shows entry i.
  const List<Handle<AlertInfoBox>>& alertInfoBoxList() const { return alertInfoBoxList_; }

  /// While a line with the same `id` is listed, a repeat within its `interval` is dropped; 0 takes the default.
  void ShowMessage(const std::string& msg, const std::string& id = {}, float interval = 0,
                   AlertInfoBoxButtonType buttonType = AlertInfoBoxButtonType::None, Handle<Entity> target = nullptr);
  void RemoveMessage(int index);
  void ClearMessage();
  void TestShowMessage() { ShowMessage("MessageMessageMessageMessageMessageMessage"); }

 protected:
  void OnWake() override;
  void OnEnable() override { fadeOutRoutine_.StartRoutine(); }

 private:
  void DropEntry(int index);
  Routine FadeOutLines();

  List<Handle<AlertInfoBox>> alertInfoBoxList_;
  RoutineWrapper fadeOutRoutine_{this, [this] { return FadeOutLines(); }};
  /// By id; entry i is shown by line i.
  Map<std::string, AlertInfoBoxData> alertInfoBoxData_;
};

/// A line of the feed, with a button that flies the camera to whoever is attacked.
class AlertInfoBox : public Component {
  REFLECTED(AlertInfoBox, Component)

 public:
  Handle<Text> infoText;
  Handle<Button> button;
  float cameraFlyingDuration = 0.5f;

  void SetData(const AlertInfoUI::AlertInfoBoxData& data);
  void MoveCameraToTargetEntity();
  void FadeTo(float alpha, float duration);

 protected:
  void OnWake() override;

 private:
  List<Handle<Graphic>> graphics_;
  AlertInfoUI::AlertInfoBoxData data_;
  bool cameraFlying_ = false;
};

}  // namespace tide
