#pragma once

#include "engine/ui/alignment.h"
#include "game/stage/tutorial/tutorial_action_config.h"

namespace tide {

/// What a hint is aligned to. `Default` leaves it where it is.
ENUM(PositionType, Screen, PressIcon, Default);
ENUM(TutorialButtonType, Button, Toggle);
ENUM(TutorialButtonEvent, Click, DragEntered);
ENUM(TutorialCharSelectPanelEvent, DragEntered);
ENUM(TutorialEntityEvent, Select, Move, Target, Highlight);
ENUM(FacilityPopupType, Crafting, Cooking, MainCamp);

class TutorialActionDebugLogParams : public TutorialActionParams {
  REFLECTED(TutorialActionDebugLogParams, TutorialActionParams)

 public:
  std::string log;
};

/// The side of its target on which an action puts the press icon, how far off, and how it moves.
class TutorialPressIconParams : public TutorialActionParams {
  REFLECTED(TutorialPressIconParams, TutorialActionParams)

 public:
  TextAnchor pressIconAlignment = TextAnchor::UpperCenter;
  float pressIconMargin = 0.2f;
  std::string pressIconAnim;
};

/// Up to three hints. Their press icon points at the middle of the screen.
class TutorialActionShowHintsParams : public TutorialPressIconParams {
  REFLECTED(TutorialActionShowHintsParams, TutorialPressIconParams)

 public:
  std::string hint;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  PositionType hint1Position = PositionType::Screen;
  Padding padding1;
  std::string hint2;
  TextAnchor alignment2 = TextAnchor::MiddleCenter;
  PositionType hint2Position = PositionType::Screen;
  Padding padding2;
  std::string hint3;
  TextAnchor alignment3 = TextAnchor::MiddleCenter;
  PositionType hint3Position = PositionType::Screen;
  Padding padding3;
  bool showPressIcon = false;
  std::string pressIconImage;
};

/// Waits for a control to be used; without a path, for a tap anywhere.
class TutorialActionButtonParams : public TutorialPressIconParams {
  REFLECTED(TutorialActionButtonParams, TutorialPressIconParams)

 public:
  std::string buttonObjectPath;
  /// The control, at or below that object.
  std::string buttonName;
  TutorialButtonType buttonType = TutorialButtonType::Button;
  TutorialButtonEvent buttonEvent = TutorialButtonEvent::Click;
  bool showPressIcon = true;
  /// Not used.
  std::string pressIconImage;
};

/// Waits for a drag across the squad bar.
class TutorialActionCharSelectPanelParams : public TutorialActionParams {
  REFLECTED(TutorialActionCharSelectPanelParams, TutorialActionParams)

 public:
  TutorialCharSelectPanelEvent buttonEvent = TutorialCharSelectPanelEvent::DragEntered;
};

/// Lifts an object above the mask for as long as another action waits.
class TutorialActionHighlightUIParams : public TutorialPressIconParams {
  REFLECTED(TutorialActionHighlightUIParams, TutorialPressIconParams)

 public:
  std::string objectPath;
  bool showPressIcon = false;
};

/// Waits for the first entity of a row to be touched, or to disappear.
class TutorialActionEntityParams : public TutorialPressIconParams {
  REFLECTED(TutorialActionEntityParams, TutorialPressIconParams)

 public:
  std::string entityId;
  TutorialEntityEvent entityEvent = TutorialEntityEvent::Select;
  bool showPressIcon = true;
};

class TutorialActionRunTriggerParams : public TutorialActionParams {
  REFLECTED(TutorialActionRunTriggerParams, TutorialActionParams)

 public:
  std::string triggerId;
};

class TutorialActionPauseParams : public TutorialActionParams {
  REFLECTED(TutorialActionPauseParams, TutorialActionParams)

 public:
  bool pause = false;
};

/// Hides or shows interface objects for the rest of the stage.
class TutorialActionDisableUIParams : public TutorialActionParams {
  REFLECTED(TutorialActionDisableUIParams, TutorialActionParams)

 public:
  List<std::string> objectPaths;
  bool enable = false;
};

class TutorialActionSelectCharacterParams : public TutorialActionParams {
  REFLECTED(TutorialActionSelectCharacterParams, TutorialActionParams)

 public:
  /// Places in the squad; 4 is the camp's car.
  List<int> index;
};

class TutorialActionEnsurePopupOpenedParams : public TutorialActionParams {
  REFLECTED(TutorialActionEnsurePopupOpenedParams, TutorialActionParams)

 public:
  FacilityPopupType facilityPopupType = FacilityPopupType::Crafting;
};

class TutorialActionDisplayHelpPageParams : public TutorialActionParams {
  REFLECTED(TutorialActionDisplayHelpPageParams, TutorialActionParams)

 public:
  std::string imagePath;
};

class TutorialActionShowSkipPopupParams : public TutorialActionParams {
  REFLECTED(TutorialActionShowSkipPopupParams, TutorialActionParams)
};

class TutorialAdvanceCheckpointParams : public TutorialActionParams {
  REFLECTED(TutorialAdvanceCheckpointParams, TutorialActionParams)
};

/// Another overlay for this step.
class TutorialSetTemplateParams : public TutorialActionParams {
  REFLECTED(TutorialSetTemplateParams, TutorialActionParams)

 public:
  std::string templatePath;
};

class TutorialActionDisableCommandParams : public TutorialActionParams {
  REFLECTED(TutorialActionDisableCommandParams, TutorialActionParams)

 public:
  List<std::string> commands;
  bool enable = false;
};

/// Waits for the camera to be dragged along a slot in the mask.
class TutorialActionDragCameraParams : public TutorialActionParams {
  REFLECTED(TutorialActionDragCameraParams, TutorialActionParams)

 public:
  int locationId = 0;
  /// In world units.
  Vec2 size{2, 5};
  float angle = 0;
  std::string anim;
};

}  // namespace tide
