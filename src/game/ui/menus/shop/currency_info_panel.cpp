/*
 * Keeps a bar of currency cells in step with the player's profile. Listen subscribes to the
 * profile's changes; most of them run a counting tween on their cell, while character experience
 * is simply rewritten. Stamina also has a routine that rewrites its text every second for the
 * recovery countdown, which stops for a change and is resumed by the tween's last callback. Other
 * panels choose the visible currency groups through their display type as they are shown and
 * hidden.
 */
#include "game/ui/menus/shop/currency_info_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/core/extensions.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

namespace {

constexpr float kChangeSeconds = 1;
// Five pulses of 0.1 seconds up and 0.1 down last 1 second, exactly as long as the count in
// kChangeSeconds they run beside. Change these values together.
constexpr int kPulses = 5;
constexpr float kPulseHalf = 0.1f;
constexpr float kPulseScale = 1.4f;
// A count passes through fractions, and this format keeps the decimals out of the text.
constexpr const char* kWholeNumber = "{0:0}";

void SetValueText(const Handle<OptionCell>& cell, const std::string& text) {
  if (cell && cell->valueText) cell->valueText->SetText(text);
}

std::string HexOf(Color color) {
  // Clamping keeps each channel at two hex digits: 1.2 would give 306, which needs three, and
  // becomes 255, or FF.
  const auto channel = [](float value) { return std::clamp(RoundToInt(value * 255), 0, 255); };
  return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

int MaxStamina() { return GameConfigManager::Instance()->generalConfig()->defaultMaxStamina; }

}  // namespace

REFLECT(CurrencyInfoPanel) {
  FIELD(allCurrencyGOList);
  FIELD(defaultCurrencyGOList);
  FIELD(charPageCurrencyGOList);
  FIELD(currencyCellContainer);
  FIELD(reductColor);
  FIELD(staminaCell);
  FIELD(coinCell);
  FIELD(gemCell);
  FIELD(idleTokenCell);
  FIELD(eventTokenCell);
  FIELD(limitBreakTokenCell);
  FIELD(charExpCell);
  METHOD(SetAsLastSibling);
  METHOD(RevertSiblingIndex);
}

void CurrencyInfoPanel::OnWake() {
  Super::OnWake();
  if (currencyCellContainer) currencyCellContainer->ReloadCell();
  Listen(true);
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  SetValueText(coinCell, std::to_string(profile->Coin()));
  SetValueText(gemCell, std::to_string(profile->Gem()));
  SetStaminaText();
  Object& sender = *profile;
  // The handlers are called by hand with the old value equal to the new one, which gives each cell
  // its starting text without pulses or sound.
  OnIdleTokenValueChanging(sender, {"IdleToken", profile->IdleToken(), profile->IdleToken()});
  OnEventTokenValueChanging(sender, {"EventToken", profile->EventToken(), profile->EventToken()});
  OnLimitBreakTokenValueChanging(sender, {"LimitBreakToken", profile->LimitBreakToken(), profile->LimitBreakToken()});
  OnCharExpValueChanging(sender, {"CharacterExp", profile->CharacterExp(), profile->CharacterExp()});
  UIPanelManager::Instance()->OnPanelTriggerEvent.Add(this, &CurrencyInfoPanel::OnPanelTriggerEvent);
  if (currencyCellContainer) {
    currencyCellContainer->CellButtonClicked.Add(this, &CurrencyInfoPanel::HandleOnClickAddCurrency);
  }
  HandleDisplayType(CurrencyInfoPanelDisplayType::Default);
  // Taken once on waking, as the place RevertSiblingIndex returns to after SetAsLastSibling has
  // moved the panel.
  siblingIdx = object()->siblingIndex();
}

void CurrencyInfoPanel::OnTeardown() {
  for (const Handle<OptionCell>& cell :
       {staminaCell, coinCell, gemCell, idleTokenCell, eventTokenCell, limitBreakTokenCell, charExpCell}) {
    // The change tweens carry their cell as target, so they can be found and ended by it.
    if (cell) Tweens::Kill(cell);
  }
  Listen(false);
  if (UIPanelManager::Exists()) UIPanelManager::Instance()->OnPanelTriggerEvent.RemoveAll(this);
  if (currencyCellContainer) currencyCellContainer->CellButtonClicked.RemoveAll(this);
  Super::OnTeardown();
}

// One list serves both adding and removing, so a property added here is also released on teardown.
// The strings have to match the names under which the profile announces its changes.
void CurrencyInfoPanel::Listen(bool listen) {
  // On shutdown either singleton may already be gone, and then there is nothing left to
  // unsubscribe from.
  if (!PropertyChangingNotifier::Exists() || !PlayerSaveManager::Exists()) return;
  PropertyChangingNotifier& notifier = *PropertyChangingNotifier::Instance();
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  using Self = CurrencyInfoPanel;
  notifier.ListenToProperty<int>(profile, "Coin", {this, &Self::OnCoinValueChanging}, listen);
  notifier.ListenToProperty<int>(profile, "Gem", {this, &Self::OnGemValueChanging}, listen);
  notifier.ListenToProperty<int>(profile, "Stamina", {this, &Self::OnStaminaValueChanging}, listen);
  notifier.ListenToProperty<int>(profile, "IdleToken", {this, &Self::OnIdleTokenValueChanging}, listen);
  notifier.ListenToProperty<int>(profile, "EventToken", {this, &Self::OnEventTokenValueChanging}, listen);
  notifier.ListenToProperty<int>(profile, "LimitBreakToken", {this, &Self::OnLimitBreakTokenValueChanging}, listen);
  notifier.ListenToProperty<int>(profile, "CharacterExp", {this, &Self::OnCharExpValueChanging}, listen);
}

void CurrencyInfoPanel::HandleDisplayType(CurrencyInfoPanelDisplayType displayType) {
  // Stays null for All, which the loop below reads as every group being shown.
  const List<Handle<SceneObject>>* shown = nullptr;
  switch (displayType) {
    case CurrencyInfoPanelDisplayType::Default: shown = &defaultCurrencyGOList; break;
    case CurrencyInfoPanelDisplayType::CharPage: shown = &charPageCurrencyGOList; break;
    case CurrencyInfoPanelDisplayType::All: break;
    // None hides nothing: the groups stay as the previous panel left them.
    case CurrencyInfoPanelDisplayType::None: return;
  }
  for (const Handle<SceneObject>& group : allCurrencyGOList) {
    if (group) group->SetActive(!shown || shown->Contains(group));
  }
}

void CurrencyInfoPanel::OnPanelTriggerEvent(UIPanel& panel, UIPanelEventType type) {
  // The bar's own showing and hiding must not change which groups it displays.
  if (&panel == this) return;
  if (type == UIPanelEventType::Show) return HandleDisplayType(panel.currencyInfoPaneDisplayType);
  if (type != UIPanelEventType::Hide) return;
  // After a hide, the panel that is now last decides again, and with no panel left the default
  // groups return.
  const Handle<UIPanel> last = UIPanelManager::Instance()->GetLastPanel();
  HandleDisplayType(last ? last->currencyInfoPaneDisplayType : CurrencyInfoPanelDisplayType::Default);
}

void CurrencyInfoPanel::ShowContent() {
  Super::ShowContent();
  StartUpdateStaminaUI();
}

void CurrencyInfoPanel::HandleMoveToTop() {
  Super::HandleMoveToTop();
  const Handle<MessagePopup> dialog = PopupManager::Instance()->FindActivePopup<MessagePopup>();
  for (const Handle<OptionCell>& cell : {coinCell, gemCell, staminaCell}) {
    if (cell) cell->DisableCell(static_cast<bool>(dialog));
  }
  // Runs this method again once the dialog hides. It then looks for another active dialog and,
  // finding none, enables the cells.
  if (dialog) dialog->OnPopupHide({this, &CurrencyInfoPanel::HandleMoveToTop});
}

std::string CurrencyInfoPanel::StaminaTextFormat(bool full) const {
  // This is a format for a later Format call, not finished text. The braces of kWholeNumber come
  // in as an argument, so fmt leaves them alone: a maximum of 60 gives "{0:0}/60".
  const std::string whole = fmt::format("{}/{}", kWholeNumber, MaxStamina());
  if (full) return whole;
  const double recovery = GameConfigManager::Instance()->generalConfig()->staminaRecovery;
  const double last = PlayerSaveManager::Instance()->playerSave()->staminaLastRecoverTime;
  // With the last recovery at 1000 and 300 between recoveries, a clock at 1120 leaves 180. At 1310
  // the result would be -10, so it is held at 0 until the profile records the recovery.
  const double left = std::max(0.0, last + recovery - DeviceTimeManager::Instance()->deviceTimeUnsync());
  return whole + "(" + StringFormat::TimeFormatMinSec(left) + ")";
}

bool CurrencyInfoPanel::SetStaminaText() {
  const int stamina = PlayerSaveManager::Instance()->Stamina();
  const bool full = stamina >= MaxStamina();
  SetValueText(staminaCell, Format(StaminaTextFormat(full), static_cast<float>(stamina)));
  return full;
}

void CurrencyInfoPanel::StartUpdateStaminaUI() {
  // Stopping first means that no two countdowns run side by side, however often this is called.
  StopAllRoutines();
  if (!object()->activeInHierarchy()) return;
  // The text is written in any case, but the countdown starts only below the maximum, where there
  // is time left to show.
  if (!SetStaminaText()) staminaRoutine_ = StartRoutine(UpdateStamina());
}

Routine CurrencyInfoPanel::UpdateStamina() {
  // The loop has no end of its own. A stamina change stops it, and StartUpdateStaminaUI starts a
  // new one if it is still needed.
  while (true) {
    SetStaminaText();
    co_await WaitRealSeconds(1);
  }
}

TweenSequence CurrencyInfoPanel::CreateCurrencyChangeTween(Handle<OptionCell> cell, int oldValue, int newValue,
                                                           const std::string& format, bool playSound) {
  // At most one change animation runs per cell: a new one first ends the old.
  Tweens::Complete(cell);
  Tweens::Kill(cell);
  const Handle<Text> text = cell->valueText;
  // The color tag is wrapped around the format and not the number, so each step of a falling count
  // comes out colored. The closing callback writes the plain format again.
  const std::string stepFormat =
      oldValue < newValue ? format : "<color=#" + HexOf(reductColor) + ">" + format + "</color>";
  const Tween count = Tweens::Value(static_cast<float>(oldValue), static_cast<float>(newValue), kChangeSeconds,
                                    {cell,
                                     [text, stepFormat](float value) {
                                       if (text) text->SetText(Format(stepFormat, value));
                                     }})
                          .SetEase(Ease::Linear);
  TweenSequence sequence = Tweens::Sequence().Append(count);
  if (oldValue < newValue && cell->iconImage) {
    const Handle<SceneObject> icon = cell->iconImage->object();
    // A pulse that was cut short may have left the icon enlarged, so the new ones start from
    // normal size.
    icon->SetLocalScale(Vec3::one);
    TweenSequence pulses = Tweens::Sequence();
    for (int i = 0; i < kPulses; ++i) {
      pulses.AppendCallback({cell, [playSound] {
                               if (playSound) AudioManager::Instance()->PlayUISound(GeneralUISoundsEnum::Counting);
                             }});
      pulses.Append(Tweens::Scale(icon, kPulseScale, kPulseHalf)).Append(Tweens::Scale(icon, 1.0f, kPulseHalf));
    }
    pulses.AppendCallback({cell, [icon] {
                             if (icon) icon->SetLocalScale(Vec3::one);
                           }});
    // Joined, not appended, so that the icon pulses while the number counts.
    sequence.Join(pulses);
  }
  // Ends on the exact value, without the color tag. The count runs in floats, which cannot hold
  // every integer above 16777216: 16777217 would show as 16777216, while here the integer itself
  // is formatted.
  sequence.AppendCallback({cell, [text, format, newValue] {
                             if (text) text->SetText(Format(format, newValue));
                           }});
  // The target is what lets the next change and the teardown find this sequence by its cell.
  // Unscaled time keeps it running while the game's time is slowed or paused.
  sequence.SetTarget(cell).SetUnscaled();
  return sequence;
}

void CurrencyInfoPanel::OnCoinValueChanging(Object&, const PropertyChangingExtendedEventArgs<int>& e) {
  if (coinCell) CreateCurrencyChangeTween(coinCell, e.oldValue, e.newValue, kWholeNumber, true);
}

void CurrencyInfoPanel::OnGemValueChanging(Object&, const PropertyChangingExtendedEventArgs<int>& e) {
  if (gemCell) CreateCurrencyChangeTween(gemCell, e.oldValue, e.newValue, kWholeNumber, true);
}

void CurrencyInfoPanel::OnIdleTokenValueChanging(Object&, const PropertyChangingExtendedEventArgs<int>& e) {
  if (idleTokenCell) CreateCurrencyChangeTween(idleTokenCell, e.oldValue, e.newValue, kWholeNumber, true);
}

void CurrencyInfoPanel::OnEventTokenValueChanging(Object&, const PropertyChangingExtendedEventArgs<int>& e) {
  if (eventTokenCell) CreateCurrencyChangeTween(eventTokenCell, e.oldValue, e.newValue, kWholeNumber, true);
}

void CurrencyInfoPanel::OnLimitBreakTokenValueChanging(Object&, const PropertyChangingExtendedEventArgs<int>& e) {
  if (limitBreakTokenCell) CreateCurrencyChangeTween(limitBreakTokenCell, e.oldValue, e.newValue, kWholeNumber, false);
}

void CurrencyInfoPanel::OnStaminaValueChanging(Object&, const PropertyChangingExtendedEventArgs<int>& e) {
  // The countdown would otherwise write over the counting number every second.
  StopAllRoutines();
  // The profile announces before it stores, so this is the stamina before the change.
  const bool full = PlayerSaveManager::Instance()->Stamina() >= MaxStamina();
  if (!staminaCell) return;
  // The maximum and the countdown stay fixed in the format while the number counts. The callback
  // appended after the closing text then rewrites the cell from the stored stamina and resumes the
  // countdown if needed.
  CreateCurrencyChangeTween(staminaCell, e.oldValue, e.newValue, StaminaTextFormat(full), false)
      .AppendCallback({this, &CurrencyInfoPanel::StartUpdateStaminaUI});
}

void CurrencyInfoPanel::OnCharExpValueChanging(Object&, const PropertyChangingExtendedEventArgs<int>& e) {
  SetValueText(charExpCell, Format("{0}", e.newValue));
}

void CurrencyInfoPanel::HandleOnClickAddCurrency(int cellIdx, int /*btnIdx*/) {
  // The position in this table is the cell's index in the container, so reordering the cells means
  // reordering the table. A click on index 3 or above sends nothing.
  static constexpr CurrencyType kByCell[] = {CurrencyType::Stamina, CurrencyType::Coin, CurrencyType::Gem};
  if (cellIdx < 0 || cellIdx >= static_cast<int>(std::size(kByCell))) return;
  SendRespond(CurrencyInfoEventArgs(kByCell[cellIdx]));
}

Tween CurrencyInfoPanel::CountUp(Handle<OptionCell> cell, int held, int addValue) {
  // Without a cell the caller gets an empty tween and has to allow for that.
  if (!cell) return nullptr;
  const Handle<Text> text = cell->valueText;
  // Only the text counts; the profile is not changed. Both parts are converted before they are
  // added, so a large sum cannot overflow an int.
  const Tween count =
      Tweens::Value(static_cast<float>(held), static_cast<float>(held) + static_cast<float>(addValue), kChangeSeconds,
                    {cell,
                     [text](float value) {
                       // Rounding down shows a number only once it has been reached: 149.9 still
                       // reads 149 on the way to 150.
                       if (text) text->SetText(std::to_string(FloorToInt(value)));
                     }})
          .SetUnscaled();
  // Ties the tween to the cell's object, since the caller may hold it longer than the cell exists.
  return UITweenUtils::SetAutoKillDependency(count, cell->object());
}

Tween CurrencyInfoPanel::GetAddCoinTweener(int addValue) {
  // The starting value is read when the tween is made, so ask for it before the coins are stored.
  // With 100 held and 50 to add it counts from 100 to 150; after storing, it would count from 150
  // to 200.
  return CountUp(coinCell, PlayerSaveManager::Instance()->Coin(), addValue);
}

Tween CurrencyInfoPanel::GetAddGemTweener(int addValue) {
  return CountUp(gemCell, PlayerSaveManager::Instance()->Gem(), addValue);
}

Tween CurrencyInfoPanel::GetAddIdleTokenTweener(int addValue) {
  return CountUp(idleTokenCell, PlayerSaveManager::Instance()->IdleToken(), addValue);
}

void CurrencyInfoPanel::SetAsLastSibling() { object()->SetAsLastSibling(); }

void CurrencyInfoPanel::RevertSiblingIndex() { object()->SetSiblingIndex(siblingIdx); }

REFLECT(CurrencyUI) {
  FIELD(icon);
  FIELD(text);
}

void CurrencyUI::SetCurrency(int value, CurrencyType type) {
  // The number goes through the other overload, so both write it the same way; that one leaves the
  // icon as it was.
  SetCurrency(value);
  if (icon) icon->SetSprite(UIResourceManager::Instance()->GetCurrencyIcon(type));
}

void CurrencyUI::SetCurrency(int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace tide
