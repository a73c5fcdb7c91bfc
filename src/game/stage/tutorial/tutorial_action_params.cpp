/*
 * Lists, for reflection, the fields that each kind of tutorial action can be configured with.
 * Fields that name something else, such as a text, an asset, a trigger or an interface object, are
 * also tagged with the domain they point into. The tutorial runner reads the same objects when a
 * step starts.
 */
#include "game/stage/tutorial/tutorial_action_params.h"

#include "game/stage/triggers/params/trigger_params.h"

namespace tide {

REFLECT(TutorialActionDebugLogParams) { FIELD(log); }

// Shared by the kinds whose press icon can be placed; those list only the fields they add
// themselves. showPressIcon is not here because its default differs: true for buttons and
// entities, false for hints and highlights.
REFLECT(TutorialPressIconParams) {
  FIELD(pressIconAlignment);
  FIELD(pressIconMargin);
  FIELD(pressIconAnim);
}

REFLECT(TutorialActionShowHintsParams) {
  FIELD(hint).RefersTo("text");
  FIELD(alignment);
  FIELD(hint1Position);
  FIELD(padding1);
  FIELD(hint2).RefersTo("text");
  FIELD(alignment2);
  FIELD(hint2Position);
  FIELD(padding2);
  FIELD(hint3).RefersTo("text");
  FIELD(alignment3);
  FIELD(hint3Position);
  FIELD(padding3);
  FIELD(showPressIcon);
  FIELD(pressIconImage).RefersTo("asset");
}

REFLECT(TutorialActionButtonParams) {
  FIELD(buttonObjectPath).RefersTo(TriggerDomain::kInterfacePath);
  // Searched for below buttonObjectPath, not from the canvas.
  FIELD(buttonName).RefersTo(TriggerDomain::kInterfacePath);
  FIELD(buttonType);
  FIELD(buttonEvent);
  FIELD(showPressIcon);
  FIELD(pressIconImage).RefersTo("asset");
}

REFLECT(TutorialActionCharSelectPanelParams) { FIELD(buttonEvent); }

REFLECT(TutorialActionHighlightUIParams) {
  FIELD(objectPath).RefersTo(TriggerDomain::kInterfacePath);
  FIELD(showPressIcon);
}

REFLECT(TutorialActionEntityParams) {
  FIELD(entityId).RefersTo("EntityConfig");
  FIELD(entityEvent);
  FIELD(showPressIcon);
}

REFLECT(TutorialActionRunTriggerParams) { FIELD(triggerId).RefersTo(TriggerDomain::kTrigger); }

REFLECT(TutorialActionPauseParams) { FIELD(pause); }

REFLECT(TutorialActionDisableUIParams) {
  FIELD(objectPaths).RefersTo(TriggerDomain::kInterfacePath);
  FIELD(enable);
}

REFLECT(TutorialActionSelectCharacterParams) { FIELD(index); }

REFLECT(TutorialActionEnsurePopupOpenedParams) { FIELD(facilityPopupType); }

REFLECT(TutorialActionDisplayHelpPageParams) { FIELD(imagePath).RefersTo("asset"); }

// No fields: the action's kind alone says what to do.
REFLECT(TutorialActionShowSkipPopupParams) {}

REFLECT(TutorialAdvanceCheckpointParams) {}

REFLECT(TutorialSetTemplateParams) { FIELD(templatePath).RefersTo("asset"); }

REFLECT(TutorialActionDisableCommandParams) {
  FIELD(commands).RefersTo("CommandButtonConfig");
  FIELD(enable);
}

// size does two jobs: it is the hole in the mask, and its longer side sets how far the camera has
// to move.
REFLECT(TutorialActionDragCameraParams) {
  FIELD(locationId).RefersTo(TriggerDomain::kLocation);
  FIELD(size);
  FIELD(angle);
  FIELD(anim);
}

}  // namespace tide
