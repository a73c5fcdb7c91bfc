/*
 * Shows the current option as a caption and opens a list copied from a template. Show places a
 * transparent blocker behind the list; tapping it or switching on an item calls Hide, which
 * destroys both. The handle to the list also serves as the open state.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace tide {
namespace {

constexpr int kListOrder = 30000;

void Raise(SceneObject& object, int order) {
  // A canvas with its own order also lifts the object out of any mask above it.
  const Handle<Canvas> canvas = object.AddOrGetComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = order;
}

}  // namespace

REFLECT(Dropdown) {
  FIELD(captionText);
  FIELD(listTemplate);
  FIELD(options_);
  FIELD(value_);
  FIELD(onValueChanged);
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  ShowValue();
}

void Dropdown::AddOptions(const List<std::string>& options) {
  options_.AddRange(options);
  ShowValue();
}

void Dropdown::SetValue(int value) {
  // The test for no options comes first, as the upper bound would otherwise be -1.
  if (options_.empty() || !Assign(value_, Clamp(value, 0, options_.count() - 1))) return;
  ShowValue();
  onValueChanged.Invoke(value_);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) Show();
}

void Dropdown::OnEnable() {
  Super::OnEnable();
  ShowValue();
}

void Dropdown::OnDisable() {
  Super::OnDisable();
  Hide();
}

void Dropdown::ShowValue() {
  // Without options the value is still 0 and has no element, so the lookup has to allow for that.
  if (captionText) captionText->SetText(options_.ElementAtSafe(value_));
}

void Dropdown::Show() {
  if (isOpen() || !isActiveAndEnabled()) return;
  AddBlocker();
  list_ = Instantiate(listTemplate, listTemplate->parent());
  list_->SetName("List");
  list_->AddOrGetComponent<ToggleGroup>();
  const Handle<Toggle> pattern = list_->GetComponentInChildren<Toggle>(true);
  for (int index = 0; index < options_.count(); ++index) AddItem(pattern, index);
  // The pattern has to be gone at once, and the list active, before KeepListOnScreen measures the
  // layout.
  DestroyNow(pattern->object());
  list_->SetActive(true);
  Raise(*list_, kListOrder);
  KeepListOnScreen();
}

void Dropdown::Hide() {
  // Clears each handle before destroying its object, so isOpen is false straight away.
  for (Handle<SceneObject>* part : {&list_, &blocker_}) Destroy(std::exchange(*part, nullptr));
}

void Dropdown::AddItem(Handle<Toggle> pattern, int index) {
  const Handle<Toggle> item = Instantiate(pattern, pattern->object()->parent());
  item->object()->SetName(options_[index]);
  item->GetComponentInChildren<Text>(true)->SetText(options_[index]);
  // The current option is marked silently; otherwise opening the list could count as a choice.
  item->SetIsOnWithoutNotify(index == value_);
  item->onValueChanged.Add(this, [this, index](bool on) {
    if (!on) return;
    // Closes first, so listeners to onValueChanged find the list already shut.
    Hide();
    SetValue(index);
  });
}

void Dropdown::AddBlocker() {
  // Below the drop-down, so that it hides with it, and far larger than any screen.
  blocker_ = SceneObject::Create("Blocker", object());
  blocker_->AddComponent<RectTransform>()->SetSizeDelta({100'000, 100'000});
  blocker_->AddComponent<Image>()->SetColor(Color::clear);
  blocker_->AddComponent<Button>()->onClick.Add(this, &Dropdown::Hide);
  // One below the list, so items get their touches first and the blocker takes those beside them.
  Raise(*blocker_, kListOrder - 1);
}

void Dropdown::KeepListOnScreen() {
  const Handle<RectTransform> rect = list_->GetComponent<RectTransform>();
  // The new items have not been laid out yet, so the rectangle is only right after a rebuild.
  Layout::RebuildNow(rect);
  // With the safe area starting at 40 and the list's lower edge at -60, the list moves up by 100.
  // Only the lower edge is checked.
  const float below = Screen::safeArea().y - rect->worldRect().y;
  if (below > 0) list_->SetPosition(list_->position() + Vec3::up * below);
}

}  // namespace tide
