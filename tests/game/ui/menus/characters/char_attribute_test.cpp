/*
 * Binds two attribute lists, Few and Many, to one hero and checks the text of their rows as the
 * hero changes. The fixture subscribes each list to the hero's events and then fills it, so later
 * changes arrive through the events. The lists show different attributes, so the same one can
 * stand at different rows: upkeep is row 1 in Few and row 3 in Many.
 */
#include "game/ui/menus/characters/char_attribute.h"

#include "engine/ui/text/text.h"
#include "game/combat/active_skill.h"
#include "game/combat/attacker_component.h"
#include "game/data/localization/localization_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/world/entity/hit_point.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class CharAttributeTest : public StageTest {
 protected:
  CharAttributeTest() {
    lists = Instantiate(Assets::LoadTemplate("ui/hero_attributes"));
    hero = SpawnEntity<Unit>("forager", {}, 0);
    for (Handle<CharAttribute> list : {Few(), Many()}) {
      list->RetainEventListener(*hero);
      list->SetChatAttribute(*hero);
    }
  }

  Handle<CharAttribute> Few() const { return lists->Find("Few")->GetComponent<CharAttribute>(); }
  Handle<CharAttribute> Many() const { return lists->Find("Many")->GetComponent<CharAttribute>(); }
  // The row is the position within the given list, not the attribute's own index.
  static std::string ValueOf(const Handle<CharAttribute>& list, int row) {
    return list->GetAttCell(row)->valueText->text();
  }

  Handle<SceneObject> lists;
  Handle<Unit> hero;
};

TEST_F(CharAttributeTest, EachListFollowsOnlyTheAttributesThatItShows) {
  const std::string combat = ValueOf(Few(), 0);
  Hit(hero, 10);
  EXPECT_EQ(ValueOf(Few(), 0), combat);
  // Many shows the hit points in row 0, rounded down to a whole number. Few does not show them, so
  // its row 0 must not react to the hit.
  EXPECT_EQ(ValueOf(Many(), 0), std::to_string(FloorToInt(hero->hitPoint()->value())));
  EXPECT_FALSE(Few()->showAttributeLookup.Contains(CharAttribute::CharAttributeIndex::HP));
}

TEST_F(CharAttributeTest, UpkeepReadsAsAConsumptionWithTheStagesModifier) {
  StageDataManager::Instance()->StageGlobalBuff().upkeepConsumptionModifier = 0.5f;
  hero->SetUpkeep(2);
  // An upkeep of 2 with a modifier of 0.5 gives 2 * (1 + 0.5) = 3, shown negated as a consumption.
  EXPECT_EQ(ValueOf(Few(), 1), "-3");
  hero->SetUpkeep(0);
  EXPECT_EQ(ValueOf(Few(), 1), "0") << "Never -0";
  Many()->ReleaseEventListener(*hero);
  // A list that still followed would now read -6, from 4 * 1.5.
  hero->SetUpkeep(4);
  EXPECT_EQ(ValueOf(Many(), 3), "0") << "A released list no longer follows";
}

TEST_F(CharAttributeTest, TheAttackShowsOneDecimalWhenFilledAndTheGeneralFormAfterAWeaponChange) {
  const Handle<AttackerComponent> weapon = hero->activeWeapon();
  ASSERT_TRUE(weapon);
  const std::string filled = ValueOf(Many(), 1);
  EXPECT_THAT(filled, testing::MatchesRegex("[0-9]+\\.[0-9]"));
  // Taking the weapon off and putting it back raises the change event, whose handler writes the
  // attack in the other number form.
  hero->SetActiveWeapon(nullptr);
  hero->SetActiveWeapon(weapon);
  // The forager's attack, 13.2, is 13.200001 in the shortest form of its single; the general form has seven digits.
  const std::string changed = ValueOf(Many(), 1);
  EXPECT_EQ(changed, filled.ends_with(".0") ? filled.substr(0, filled.size() - 2) : filled)
      << "The general number form, as 12 for 12.0 and 13.2 for 13.2";

  LocalizationManager::Instance()->SetLanguage("es");
  // The list has to be filled again for the new language to reach its text.
  Many()->SetChatAttribute(*hero);
  EXPECT_EQ(ValueOf(Many(), 1), Replace(filled, ".", ",")) << "In Spanish the fraction follows a comma";
  hero->SetActiveWeapon(nullptr);
  hero->SetActiveWeapon(weapon);
  EXPECT_EQ(ValueOf(Many(), 1), Replace(changed, ".", ","));
  LocalizationManager::Instance()->SetLanguage("en");

  // The last check needs a hero with a skill that brings its own weapon and is passed over
  // otherwise.
  const Handle<ActiveSkill> skill = hero->survivalActor ? hero->survivalActor->activeSkill : nullptr;
  if (skill && skill->activeSkillWeapon) {
    const std::string before = ValueOf(Many(), 1);
    hero->SetActiveWeapon(skill->activeSkillWeapon);
    EXPECT_EQ(ValueOf(Many(), 1), before) << "The skill's weapon is only lent";
  }
}

}  // namespace
}  // namespace tide
