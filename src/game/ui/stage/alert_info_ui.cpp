/*
 * Keeps a short feed of messages on a fixed pool of line widgets that is built on waking. Messages
 * live in a map by id, and entry i is shown by line i, so a removal refills the lines below it.
 * ShowMessage filters repeats and makes room, while FadeOutLines holds, fades and drops the top
 * entry until the map is empty. A line can also send the camera to the entity in its message.
 */
#include "game/ui/stage/alert_info_ui.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(AlertInfoUI) {
  FIELD(alertBoxTemplate);
  FIELD(textBgImage);
  FIELD(maxLogTextCount);
  FIELD(logTextDefaultAntiSpamInterval);
  FIELD(logTextWaitDuration);
  FIELD(logTextFadeDuration);
}

Handle<AlertInfoUI> AlertInfoUI::instance() { return RunState<Handle<AlertInfoUI>>(); }

void AlertInfoUI::OnWake() {
  RunState<Handle<AlertInfoUI>>() = this;
  if (!alertBoxTemplate) return;
  for (int i = 0; i < maxLogTextCount; ++i) {
    const Handle<AlertInfoBox> line = Instantiate(alertBoxTemplate, alertBoxTemplate->object()->parent());
    // Switched on for a moment so that the line wakes and gathers the graphics that FadeTo needs,
    // then hidden until it has an entry.
    line->object()->SetActive(true);
    alertInfoBoxList_.Add(line);
    line->object()->SetActive(false);
  }
}

void AlertInfoUI::ShowMessage(const std::string& msg, const std::string& id, float interval,
                              AlertInfoBoxButtonType buttonType, Handle<Entity> target) {
  if (alertInfoBoxList_.empty()) return;
  // Without an id the key is made unique, so equal texts are not taken for repeats.
  const std::string key = id.empty() ? msg + Random::NewGuid() : id;
  const float now = SurvivalTimeManager::Instance()->ElapsedUnscaledRealTime();

  int dropped = alertInfoBoxData_.count() >= maxLogTextCount ? 0 : -1;
  if (const AlertInfoBoxData* listed = alertInfoBoxData_.Find(key)) {
    // Measured with the interval stored by the earlier post, not the one passed now.
    if (now - listed->time < listed->antiSpamInterval) return;
    dropped = alertInfoBoxData_.Keys().IndexOf(key);
  }
  // Decided before the drop changes the map. A post further down leaves the top line's running
  // wait alone.
  const bool newTopLine = dropped == 0 || alertInfoBoxData_.empty();
  if (dropped >= 0) DropEntry(dropped);

  if (interval <= 0) interval = static_cast<float>(logTextDefaultAntiSpamInterval);
  const AlertInfoBoxData& entry = alertInfoBoxData_[key] = {msg, now, interval, buttonType, target};
  // Relies on the map keeping insertion order, so that the newest entry is the last.
  const Handle<AlertInfoBox> line = alertInfoBoxList_[alertInfoBoxData_.count() - 1];
  line->SetData(entry);
  line->object()->SetActive(true);
  if (newTopLine) fadeOutRoutine_.StartRoutine();
}

void AlertInfoUI::RemoveMessage(int index) {
  if (index < 0 || index >= alertInfoBoxData_.count()) return;
  DropEntry(index);
  fadeOutRoutine_.StopRoutine();
}

void AlertInfoUI::DropEntry(int index) {
  alertInfoBoxData_.Remove(alertInfoBoxData_.Keys()[index]);
  const List<AlertInfoBoxData> entries = alertInfoBoxData_.Values();
  for (int i = index; i < alertInfoBoxList_.count(); ++i) {
    alertInfoBoxList_[i]->SetData(entries.ElementAtSafe(i));
    alertInfoBoxList_[i]->object()->SetActive(entries.HasIndex(i));
  }
}

void AlertInfoUI::ClearMessage() {
  alertInfoBoxData_.clear();
  for (Handle<AlertInfoBox> line : alertInfoBoxList_) line->infoText->SetText("");
}

Routine AlertInfoUI::FadeOutLines() {
  const auto fadeTime = static_cast<float>(logTextFadeDuration);
  while (!alertInfoBoxData_.empty()) {
    textBgImage->CrossFadeAlpha(1, 0);
    // The widget at the top is reused, so it is still transparent from the last fade when the next
    // entry moves into it.
    alertInfoBoxList_[0]->FadeTo(1, 0);
    co_await WaitRealSeconds(logTextWaitDuration);

    alertInfoBoxList_[0]->FadeTo(0, fadeTime);
    // The background fades only along with the last entry.
    if (alertInfoBoxData_.count() < 2) textBgImage->CrossFadeAlpha(0, fadeTime);
    co_await WaitRealSeconds(fadeTime);
    // ClearMessage may have emptied the map during the waits, leaving no key at 0.
    if (!alertInfoBoxData_.empty()) DropEntry(0);
  }
  if (textBgImage) textBgImage->CrossFadeAlpha(0, 0);
}

REFLECT(AlertInfoBox) {
  FIELD(infoText);
  FIELD(button);
  FIELD(cameraFlyingDuration);
}

void AlertInfoBox::OnWake() { graphics_ = GetComponentsInChildren<Graphic>(true); }

void AlertInfoBox::SetData(const AlertInfoUI::AlertInfoBoxData& data) {
  using ButtonType = AlertInfoUI::AlertInfoBoxButtonType;
  data_ = data;
  infoText->SetText(data.msg);
  button->object()->SetActive(data.buttonType != ButtonType::None);
  // Lines are reused for other entries, so old click handlers would pile up.
  button->onClick.Clear();
  if (data.buttonType == ButtonType::BeingAttacked) button->onClick.Add(this, &Self::MoveCameraToTargetEntity);
  cameraFlying_ = false;
}

void AlertInfoBox::MoveCameraToTargetEntity() {
  if (!data_.target) return;
  const Handle<CameraGestureControl> camera = CameraGestureControl::Instance();
  camera->StopAllRoutines();
  // The first click on an entry flies there; later clicks jump with a duration of 0, until SetData
  // resets the flag.
  camera->StartRoutine(camera->FlyToPosition(data_.target->position(), cameraFlying_ ? 0 : cameraFlyingDuration));
  cameraFlying_ = true;
}

void AlertInfoBox::FadeTo(float alpha, float duration) {
  for (Handle<Graphic> graphic : graphics_) graphic->CrossFadeAlpha(alpha, duration);
}

}  // namespace tide
