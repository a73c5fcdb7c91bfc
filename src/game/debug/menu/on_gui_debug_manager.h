#pragma once

#include "game/core/singleton.h"
#include "game/debug/menu/on_gui_data.h"

namespace tide {

/// The scene's registry of debug actions, in submenus. It is never drawn.
class OnGuiDebugManager : public Singleton<OnGuiDebugManager> {
  REFLECTED(OnGuiDebugManager, Singleton<OnGuiDebugManager>)

 public:
  MEMBER_ENUM(Alignment, Left, Right);

  struct ButtonStyle {
    int fontSize = 0;
    Color textColor = Color::white;
    bool wordWrap = true;
  };

  /// Whether cheat groups register when they start.
  bool enableGUIButtons = true;
  Alignment alignment = Alignment::Left;
  int fontSize = 20;
  /// Of one button, in pixels.
  float width = 0;
  float height = 0;
  /// Across the screen.
  int numberOfButtons = 20;
  /// As they were registered.
  List<Ref<OnGUIData>> OriginalGUIActions;
  /// By priority, with the buttons that enter and leave submenus.
  List<Ref<OnGUIData>> onGUIActions;
  bool collapsed = true;
  /// Newest line first.
  std::string logString;
  int columnCount = 0;
  int buttonCount = 0;
  std::optional<std::string> currentSubmenu;
  List<std::string> submenus;
  Vec2 scrollPos;

  void AddOnGUIButton(Action<> action, StringWrapper label, std::optional<std::string> submenu = std::nullopt);
  void AddOnGUIAction(const Ref<OnGUIData>& data);
  void EnterSubmenu(const std::string& name) { currentSubmenu = name; }
  void ExitSubmenu(const std::string& /*name*/) { currentSubmenu.reset(); }
  void Log(const std::string& text) { logString = text + "\n" + logString; }

  // The layout of the buttons, with y running down the screen.

  const ButtonStyle& buttonStyle();
  Rect GetRowFirstRect(Rect rect) const;
  Rect GetNextRect(Rect rect) const;
  /// The entry that folds and unfolds the menu.
  OnGUIData CollapseButton();

 protected:
  void OnEnable() override;

 private:
  void AddSubmenuIfNeeded(const std::optional<std::string>& name);

  std::optional<ButtonStyle> buttonStyle_;
};

/// Switches the registration of cheat groups on and off.
class DebugToggle : public Component {
  REFLECTED(DebugToggle, Component)

 public:
  void ToggleDebug();
};

/// Marks an object as the place for keyboard shortcuts. It has no behaviour.
class Hotkey : public Component {
  REFLECTED(Hotkey, Component)
};

}  // namespace tide
