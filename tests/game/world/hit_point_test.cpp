/*
 * Records what a HitPoint tells its listeners in one string and compares that string with the
 * expected one. A helper spawns the component, gives it a start value and hooks the listeners; a
 * test then changes the health and reads the string. Order counts as much as amounts, so two
 * swapped events fail just as a wrong number does.
 */
#include "game/world/entity/hit_point.h"

#include "support/runtime_test.h"

namespace tide {
namespace {

class HitPointTest : public RuntimeTest {
 protected:
  Handle<HitPoint> Watched(float value) {
    const Handle<HitPoint> hp = Spawn<HitPoint>();
    hp->SetValue(value);
    hp->OnChangedHealth.Add(this, [this](float now) { heard += fmt::format("value:{} ", now); });
    hp->OnChangedMaxHealth.Add(this, [this](float now) { heard += fmt::format("max:{} ", now); });
    Watch({{"added", &hp->OnHealthAdded},
           {"subtracted", &hp->OnHealthSubtracted},
           {"revived", &hp->OnRevived},
           {"first", &hp->OnFirstDamaged},
           {"heal", &hp->OnHeal},
           {"damage", &hp->OnDamaged},
           {"full", &hp->OnFullyRestored},
           {"death", &hp->OnDeath}});
    // Drops what an earlier round on the same fixture has left, since the table test calls this
    // once for each case.
    heard.clear();
    return hp;
  }

  void Watch(const Map<std::string, HitPoint::EngineHealthEvent*>& events) {
    for (const auto& [name, event] : events) {
      // The name is captured by copy, because the map is a temporary that is gone by the time the
      // event fires.
      event->Add(this, [this, name](const StatChangeEventArgs& change) {
        heard += fmt::format("{}:{} ", name, change.amount);
      });
    }
  }

  std::string heard;
};

TEST_F(HitPointTest, TellsWhatEachChangeDid) {
  // From 40, a change of -60 stops at 0: damage and death tell the -40 that took effect,
  // subtracted the -60 that was asked for.
  const struct {
    float start, change;
    const char* expected;
  } cases[] = {
      {100, 5, "added:5 "},
      {100, -30, "value:70 first:-30 damage:-30 subtracted:-30 "},
      {40, -60, "value:0 damage:-40 death:-40 subtracted:-60 "},
      {0, -5, "death:0 subtracted:-5 "},
      {0, 30, "value:30 revived:30 heal:30 added:30 "},
      {95, 10, "value:100 heal:5 full:5 added:10 "},
  };
  for (const auto& [start, change, expected] : cases) {
    const Handle<HitPoint> hp = Watched(start);
    // The sign of the argument must not matter.
    change > 0 ? hp->Add(-change) : hp->Subtract(change);
    EXPECT_EQ(heard, expected) << start << " by " << change;
  }
}

TEST_F(HitPointTest, SwitchesBlockChanges) {
  const Handle<HitPoint> hp = Watched(50);
  // These two switches still let the asked amount be told, whereas DisableHealthChange below
  // silences the change altogether.
  hp->Invincible = hp->Incurable = true;
  hp->Subtract(10);
  hp->Add(10);
  EXPECT_EQ(heard, "subtracted:-10 added:10 ");

  heard.clear();
  hp->Invincible = hp->Incurable = false;
  hp->DisableHealthChange = true;
  hp->Subtract(10);
  hp->SetValue(1);
  EXPECT_EQ(heard, "");
  EXPECT_EQ(hp->value(), 50);
}

TEST_F(HitPointTest, SettersClampAndNeverKill) {
  const Handle<HitPoint> hp = Watched(80);
  // The value is pulled from 80 to 50 before the new maximum is told. With the clamp off, 70 may
  // stand above that maximum, and a maximum of 0 gives a share of 0.
  hp->SetMaxValue(50);
  hp->SetValue(-3);
  hp->ClampHealth = false;
  hp->SetValue(70);
  hp->SetMaxValue(-1);
  EXPECT_EQ(heard, "value:50 max:50 value:0 value:70 max:0 ");
  EXPECT_EQ(hp->NormalizedValue(), 0);
}

TEST_F(HitPointTest, TellsTheCauserWhatItCaused) {
  const Handle<HitPoint> causer = Spawn<HitPoint>();
  const Handle<HitPoint> hp = Watched(40);
  Watch({{"hurt", &causer->OnCausedDamage}, {"killed", &causer->OnCausedDeath}});
  // The sword hangs under the causer's object, so the causer's HitPoint has to be found from
  // there.
  hp->ChangeHealth({.eventObject = SceneObject::Create("Sword", causer->object()), .amount = -60});
  EXPECT_EQ(heard, "value:0 damage:-40 hurt:-40 death:-40 killed:-40 ");
}

}  // namespace
}  // namespace tide
