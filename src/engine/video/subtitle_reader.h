#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/authored_event.h"
#include "engine/scene/component.h"

namespace tide {

struct SubtitleCue {
  float start = 0;
  float end = 0;
  std::string text;
};

/// The cues of a SubRip (.srt) file. A block without a readable line of times is left out.
List<SubtitleCue> ParseSubRip(std::string_view file);

/// Runs through a SubRip file on real time and says what to show.
class SubtitleReader : public Component {
  REFLECTED(SubtitleReader, Component)

 public:
  /// From the beginning.
  void Start();
  void Stop();
  /// Empty between cues.
  const std::string& text() const { return text_; }

  Ref<TextAsset> file;
  /// Content binds this to a label.
  AuthoredEvent<std::string> onTextChanged;

 protected:
  void OnFrame() override;
  void OnDisable() override { Stop(); }

 private:
  void Show(const std::string& text);

  List<SubtitleCue> cues_;
  std::string text_;
  float time_ = 0;
};

}  // namespace tide
