/*
 * Fades fog, light, sky colour and vision to the phase that the clock announces through
 * ModeChanged. Each change stops the fades still running and starts new ones from whatever values
 * the scene has at that moment. The fades are kept in fades_ so that the next change can stop
 * them.
 */
#include "game/survival/clock/survival_day_night_mode.h"

#include "engine/fog/fog_of_war.h"
#include "engine/fog/fog_of_war_unit.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/core/timing/animated_value.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_formula.h"
#include "game/presentation/overlays/fortress_visual_settings.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/entity/entity.h"

namespace tide {
namespace {

/// The entity whose night-affected eyes these are, or none.
Handle<Entity> NightBlindOwner(Handle<FogOfWarUnit> eyes) {
  const Handle<Entity> owner = eyes ? eyes->GetComponentInParent<Entity>() : nullptr;
  if (!owner || owner->initializeState != Entity::EntityInitializeState::Initialized) return nullptr;
  // Only the entity's own fog unit qualifies; other eyes below the same entity keep their radius.
  return owner->entityConfig()->visionAffectedByNight && owner->fogUnit() == eyes ? owner : nullptr;
}

/// Inside a fortress the sky does not light the scene; its changes wait for the look to be removed.
Color SkyAmbient() {
  const Handle<FortressVisualSettings> fortress = FortressVisualSettings::instance();
  return fortress && fortress->applied() ? fortress->ambientColor : Ambient::color();
}

void SetSkyAmbient(Color color) {
  const Handle<FortressVisualSettings> fortress = FortressVisualSettings::instance();
  if (fortress && fortress->applied()) {
    fortress->ambientColor = color;
  } else {
    Ambient::SetColor(color);
  }
}

}  // namespace

REFLECT(SurvivalDayNightMode) {
  FIELD(lighting);
  FIELD(fadeDuration);
}

void SurvivalDayNightMode::OnWake() {
  SurvivalTimeManager::Instance()->ModeChanged.Add(this, &SurvivalDayNightMode::OnModeChanged);
}

void SurvivalDayNightMode::OnModeChanged(const SurvivalDayNightModeChangedEventArgs& args) {
  // The first phase of a game applies at once instead of fading in from the scene's own settings.
  ApplyDayNightMode(*args.mode, args.isGameStart ? 0 : fadeDuration);
}

void SurvivalDayNightMode::ApplyDayNightMode(const DayTimeMode& mode, float duration) {
  // Old fades must stop before the new ones start, or both would write to the same light, fog and
  // radii.
  for (const Ref<AnimatedValue>& fade : std::exchange(fades_, {})) fade->StopAnimatingValue();
  FadeFog(mode, duration);
  FadeLight(mode, duration);
  FadeVision(duration);
}

void SurvivalDayNightMode::Fade(float duration, const Action<float>& step) {
  fades_.Add(MakeRef<AnimatedValue>(this, step));
  fades_.back()->StartAnimatingValue(duration);
}

void SurvivalDayNightMode::FadeFog(const DayTimeMode& mode, float duration) {
  const Handle<FogOfWar> fog = StageDataManager::Instance()->fogOfWar();
  if (!fog) return;
  Fade(duration, {fog, [fog, fromColor = fog->fogColor(), toColor = mode.fogOfWarColor,
                        fromOpacity = fog->partialFogModifier, toOpacity = mode.fogOfWarPartialFogModifier](float t) {
                    const Color color = Lerp(fromColor, toColor, t);
                    // The camera is looked up on each step, so one that becomes the main camera
                    // during the fade takes on the colour too.
                    if (const Handle<Camera> camera = Camera::main()) camera->backgroundColor = color;
                    fog->SetFogColor(color);
                    fog->partialFogModifier = Lerp(fromOpacity, toOpacity, t);
                  }});
}

void SurvivalDayNightMode::FadeLight(const DayTimeMode& mode, float duration) {
  if (!lighting) return;
  Fade(duration, {lighting, [light = lighting, fromColor = lighting->color, toColor = mode.lightColor,
                             fromIntensity = lighting->intensity, toIntensity = mode.lightIntensity](float t) {
                    light->color = Lerp(fromColor, toColor, t);
                    light->intensity = Lerp(fromIntensity, toIntensity, t);
                  }});
  if (!mode.ambientColor) return;
  // The starting colour is read once, but SetSkyAmbient checks for the fortress look on each step.
  // If the look is applied in mid fade, the remaining steps go to its stored colour and leave the
  // scene's light alone.
  Fade(duration, {this, [from = SkyAmbient(), to = *mode.ambientColor](float t) { SetSkyAmbient(Lerp(from, to, t)); }});
}

void SurvivalDayNightMode::FadeVision(float duration) {
  Map<Handle<FogOfWarUnit>, float> startRadii;
  // Radii are noted for all registered eyes, whoever owns them, because ownership is tested only
  // during the fade. Eyes registered later are not part of it.
  for (const Handle<FogOfWarUnit>& eyes : FogOfWarUnit::Registered()) startRadii[eyes] = eyes->radius;
  Fade(duration, {this, [startRadii](float t) {
                    for (const auto& [eyes, radius] : startRadii) {
                      const Handle<Entity> owner = NightBlindOwner(eyes);
                      // The target is worked out anew on each step, so a change to the unit's
                      // vision during the fade is still reached at its end. From 10 to a target of
                      // 6, the halfway radius is 8.
                      if (owner) eyes->radius = Lerp(radius, GameFormula::GetFogOfWarUnitRadius(*owner), t);
                    }
                  }});
}

}  // namespace tide
