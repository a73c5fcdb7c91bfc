/*
 * Declares two components that give sounds to a control and to a popup. Each holds a shared sound
 * and an optional clip per event, with one volume for them all. The button one also tracks whether
 * the pointer is over the control, to decide on the release sound.
 */
#pragma once

#include "engine/ui/events/pointer_event.h"
#include "game/presentation/audio/general_ui_sounds_enum.h"
#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class AudioClip;

/// The sounds of a control. A clip takes the place of the shared sound beside it.
class PlayButtonSfx : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerClickHandler {
  REFLECTED(PlayButtonSfx, Component)

 public:
  // By default only the press has a shared sound; release and click are None until they are set or
  // given a clip.
  GeneralUISoundsEnum pressSoundIdx = GeneralUISoundsEnum::ButtonPress;
  GeneralUISoundsEnum releaseSoundIdx = GeneralUISoundsEnum::None;
  GeneralUISoundsEnum clickSoundIdx = GeneralUISoundsEnum::None;
  Ref<AudioClip> pressSoundClip;
  Ref<AudioClip> releaseSoundClip;
  Ref<AudioClip> clickSoundClip;
  // Applies to clips and shared sounds alike.
  float soundVolume = 0.5f;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override { playUp_ = true; }
  // Letting go outside the control then makes no release sound.
  void OnPointerExit(const PointerEvent&) override { playUp_ = false; }
  void OnPointerClick(const PointerEvent&) override;

 private:
  // Set by a press or by entering, cleared by leaving. A release does not clear it.
  bool playUp_ = false;
};

/// The sounds of the popup that it is in.
class PlayPopupSfx : public Component, public IPopupEventListener {
  REFLECTED(PlayPopupSfx, Component)

 public:
  GeneralUISoundsEnum showSound = GeneralUISoundsEnum::PopupShow;
  GeneralUISoundsEnum hideSound = GeneralUISoundsEnum::PopupHide;
  Ref<AudioClip> showSoundClip;
  Ref<AudioClip> hideSoundClip;
  float soundVolume = 0.5f;

  void OnPopupShow() override;
  void OnPopupHide() override;
};

}  // namespace tide
