/*
 * Connects the status bar with the upkeep list, the hunger popup and the food animation. Gained
 * food appears as icons that spread out from a start object, swing up into the food counter
 * through FlyToCounter, and raise the displayed number in Arrive. Each stage starts when the
 * previous tween completes, and the icon's index travels along so that the last one can be told
 * apart.
 */
#include "game/ui/stage/game_info_panel.h"

#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/stage/stage_data_manager.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/status/day_time_ui.h"
#include "game/ui/stage/status/game_profile_ui.h"
#include "game/ui/stage/status/hunger_overview_popup.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

namespace {

constexpr float kSpread = 50;
/// How far below the counter the icons swing in from.
constexpr float kSwing = 200;

}  // namespace

REFLECT(GameInfoPanel) {
  FIELD(gameProfileUI);
  FIELD(dayTimeUI);
  FIELD(charUpkeepList);
  FIELD(charUpkeepButton);
  FIELD(foodImage);
  FIELD(addOnButtons);
  FIELD(msgTexts);
  FIELD(FoodValuePerIcon);
  FIELD(foodAppearDuration);
  FIELD(foodAppearTotalDuration);
  FIELD(foodMoveDuration);
}

void GameInfoPanel::OnWake() {
  Super::OnWake();
  if (charUpkeepButton) charUpkeepButton->onClick.Add(this, &Self::ShowHungerOverview);
}

void GameInfoPanel::OnTeardown() {
  if (charUpkeepButton) charUpkeepButton->onClick.Remove(this, &Self::ShowHungerOverview);
  Super::OnTeardown();
}

void GameInfoPanel::HideSideButtons(bool hide) {
  addOnButtons->SetActive(!hide);
  msgTexts->SetActive(!hide);
}

void GameInfoPanel::UpdataUpkeepList(const List<Ref<Sprite>>& icons, const List<std::string>& texts) {
  // The number of cells follows the icons, so the texts must match them one for one. ReloadCell
  // comes last, once all three values are in place.
  charUpkeepList->numberOfCell = icons.count();
  charUpkeepList->iconSprites = icons;
  charUpkeepList->valueTexts = texts;
  charUpkeepList->ReloadCell();
}

void GameInfoPanel::ShowHungerOverview() {
  const auto info = MakeRef<HungerOverviewPopupInfo>();
  info->characters = CharacterControlManager::Instance()->aliveSurvivalCharacters;
  for (const Handle<Entity> building : EntityManager::Instance()->entityTypeLookup()[EntityType::Building]) {
    // Buildings without upkeep eat nothing and are left out; the lookup's entries are also checked
    // for null.
    if (building && building->upkeep() > 0) info->buildings.Add(building);
  }
  PopupManager::Instance()->ShowPopup<HungerOverviewPopup>("HungerOverviewPopup", info);
}

void GameInfoPanel::PlayAddFoodAnimation(Handle<SceneObject> start, int foodValue) {
  if (FoodValuePerIcon <= 0 || !start) return;
  // Whole icons only: a gain of 25 at 10 per icon makes 2. The remainder is not lost, since the
  // last arrival shows the real total. A gain smaller than one icon plays nothing.
  const int count = foodValue / FoodValuePerIcon;
  if (count <= 0) return;
  // Spreads the starts so that the last icon has faded in before the total duration ends. With a
  // total of 2, a fade of 0.5 and 5 icons, the step is 0.3 and the last fade runs from 1.2 to 1.7.
  const float step = (foodAppearTotalDuration - foodAppearDuration) / static_cast<float>(count);
  float delay = 0;
  for (int i = 0; i < count; ++i, delay += step) {
    const Handle<Image> icon = Instantiate(foodImage, ContentTransform()->object());
    icon->object()->SetPosition(start->position());
    // Starts transparent, because a later icon exists from the first moment but must not be seen
    // until its delay is over.
    icon->SetColor(Color(1, 1, 1, 0));
    icon->object()->SetActive(true);
    Tweens::Fade(icon, 1, foodAppearDuration).SetDelay(delay).SetUnscaled();

    const Vec2 direction = Random::InsideUnitCircle().normalized();
    const Handle<RectTransform> rect = icon->rectTransform();
    // The move has no delay of its own but lasts as long as delay and fade together, so it ends
    // with the fade and the icons leave one after another.
    Tweens::AnchoredMove(rect, rect->anchoredPosition() + direction * kSpread, delay + foodAppearDuration)
        .SetUnscaled()
        .OnComplete({icon, [this, icon, i, count] { FlyToCounter(icon, i, count); }});
  }
}

void GameInfoPanel::FlyToCounter(Handle<Image> icon, int index, int count) {
  const Handle<SceneObject> counter = gameProfileUI->foodValueIcon;
  // The scale turns the swing from the counter's own units into world units: at a scale of 0.5 the
  // point lies 100 below it, along the counter's own up direction.
  const Vec3 below = counter->position() - counter->up() * (kSwing * counter->lossyScale().y);
  Tweens::MoveAlong(icon->object(), {below, counter->position()}, foodMoveDuration)
      .SetUnscaled()
      .OnComplete({icon, [this, icon, index, count] { Arrive(icon, index, count); }});
}

void GameInfoPanel::Arrive(Handle<Image> icon, int index, int count) {
  GameProfileUI& bar = *gameProfileUI;
  const bool last = index + 1 == count;
  // Earlier icons add their share to the number on display, while the last one sets the stage's
  // actual food, which makes up for rounding and for food that changed during the flight.
  bar.PlayFoodChangeTween(last ? StageDataManager::Instance()->Food() : bar.foodValueDisplaying() + FoodValuePerIcon);
  Destroy(icon->object());
}

}  // namespace tide
