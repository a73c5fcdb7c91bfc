#include "game/survival/items/survival_main_camp.h"

namespace tide {

namespace {

struct CurrentCamp {
  Handle<SurvivalMainCamp> camp;
};

}  // namespace

REFLECT(SurvivalMainCamp) {}

Handle<SurvivalMainCamp> SurvivalMainCamp::Instance() { return RunState<CurrentCamp>().camp; }

void SurvivalMainCamp::OnWake() { RunState<CurrentCamp>().camp = this; }

}  // namespace tide
