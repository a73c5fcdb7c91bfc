/*
 * Finds what the canvases would draw and touches it as a player would. The lookups walk the same
 * back-to-front list of graphics, so where several match, the last one found is the frontmost.
 * Touches by path or by words end in one helper, which throws for a missing object and otherwise
 * taps and lets the interface settle.
 */
#include "support/screen_test.h"

#include "engine/ui/canvas_system.h"
#include "engine/ui/text/text.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/core/startup/back_button_handler.h"
#include "game/persistence/player_save_manager.h"

namespace tide {
namespace {

/// From the back to the front.
List<Handle<Graphic>> GraphicsOnShow() {
  // Layout is brought up to date first, so that the list reflects changes made since the last
  // frame.
  Layout::UpdateCanvases();
  return RunState<CanvasSystem>().CollectItems().Select([](const CanvasItem& item) { return Handle(item.graphic); });
}

}  // namespace

Handle<SceneObject> ScreenDriver::FindOnScreen(const std::string& path) {
  Handle<SceneObject> found;
  for (Handle<Graphic> graphic : GraphicsOnShow()) {
    for (Handle<SceneObject> object = graphic->object(); object; object = object->parent()) {
      // The added slashes make only whole names match: "Box" finds "Menu/Box" but not
      // "Menu/LootBox". Parents are tried too, as an object without a graphic of its own shows
      // only through its children.
      if (("/" + object->path()).ends_with("/" + path)) found = object;
    }
  }
  return found;
}

List<std::string> ScreenDriver::ShownTexts() {
  List<std::string> texts;
  for (Handle<Graphic> graphic : GraphicsOnShow()) {
    if (const auto label = graphic.As<Text>(); label && !label->text().empty()) texts.Add(label->text());
  }
  return texts;
}

void ScreenDriver::HoldOn(const std::string& path, double seconds) { Touch(FindOnScreen(path), path, seconds); }

void ScreenDriver::TapText(const std::string& words) {
  Handle<SceneObject> found;
  for (Handle<Graphic> graphic : GraphicsOnShow()) {
    if (const auto label = graphic.As<Text>(); label && label->text() == words) found = label->object();
  }
  Touch(found, words, 0.05);
}

void ScreenDriver::Touch(Handle<SceneObject> object, const std::string& description, double seconds) {
  // The texts on show go into the message, so a failed test tells which screen it was really on.
  if (!object)
    throw Error(fmt::format("'{}' is not on the screen, which shows: {}", description, Join(ShownTexts(), " | ")));
  Tap(run_, object, seconds);
  Settle();
}

void ScreenDriver::PressBack() {
  SceneLoadingManager::SetInitSceneUnloaded(true);
  // A handler already in the scene is used; one is spawned only if there is none.
  const Handle<BackButtonHandler> handler = FindComponent<BackButtonHandler>();
  (handler ? handler : run_.Spawn<BackButtonHandler>())->HandleBackButton();
  Settle();
}

void ScreenDriver::SetTutorialPassed(bool passed) { PlayerSaveManager::Instance()->SetTutorialPassed(passed); }

ScreenTest::ScreenTest(const std::string& scene) : ScreenDriver(static_cast<TestRun&>(*this)) {
  SetTutorialPassed(false);
  LoadScene(scene);
  RunFrames();
}

}  // namespace tide
