#include "game/ui/stage/alert_info_ui.h"

namespace tide {

namespace {

struct CurrentFeed {
  Handle<AlertInfoUI> feed;
};

}  // namespace

REFLECT(AlertInfoUI) {}

Handle<AlertInfoUI> AlertInfoUI::instance() { return RunState<CurrentFeed>().feed; }

void AlertInfoUI::OnWake() { RunState<CurrentFeed>().feed = this; }

}  // namespace tide
