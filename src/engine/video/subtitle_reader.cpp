/*
 * Turns SubRip text into timed cues and plays them on unscaled time. `Start` parses the file,
 * `OnFrame` advances the clock and looks up the cue for that moment, and `Show` raises the event
 * only when the text changes.
 */
#include "engine/video/subtitle_reader.h"

#include <cstdio>

namespace tide {

namespace {

/// "01:02:03,500"
std::optional<float> ParseTime(const std::string& text) {
  unsigned hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
  // `%*1[,.]` takes a comma or a dot without storing or counting it, hence four results.
  // "01:02:03,500" gives 3600 + 120 + 3 + 0.5 = 3723.5 seconds.
  if (std::sscanf(text.c_str(), " %2u:%2u:%2u%*1[,.]%3u", &hours, &minutes, &seconds, &milliseconds) != 4) {
    return std::nullopt;
  }
  return static_cast<float>(hours * 3600.0 + minutes * 60.0 + seconds + milliseconds / 1000.0);
}

std::optional<SubtitleCue> ParseTimes(const std::string& line) {
  const List<std::string> ends = Split(line, "-->");
  if (ends.count() != 2) return std::nullopt;
  const std::optional<float> start = ParseTime(ends[0]);
  const std::optional<float> end = ParseTime(ends[1]);
  if (!start || !end) return std::nullopt;
  return SubtitleCue{*start, *end, {}};
}

}  // namespace

List<SubtitleCue> ParseSubRip(std::string_view file) {
  List<SubtitleCue> cues;
  bool inCue = false;
  for (const std::string& rawLine : Split(file, "\n")) {
    const std::string line = Trim(rawLine);
    if (line.empty()) {
      inCue = false;
    } else if (inCue) {
      cues.back().text += cues.back().text.empty() ? line : "\n" + line;
    } else if (const std::optional<SubtitleCue> cue = ParseTimes(line)) {
      cues.Add(*cue);
      inCue = true;
    }
  }
  return cues;
}

REFLECT(SubtitleReader) {
  FIELD(file);
  FIELD(onTextChanged);
}

void SubtitleReader::Start() {
  Stop();
  if (file) cues_ = ParseSubRip(file->text);
}

void SubtitleReader::Stop() {
  cues_.clear();
  time_ = 0;
  Show({});
}

void SubtitleReader::OnFrame() {
  if (cues_.empty()) return;
  time_ += Time::unscaledDelta();
  // The end is exclusive: with cues at 1 to 3 and 3 to 5, time 3 shows the second.
  Show(cues_.Find([&](const SubtitleCue& cue) { return time_ >= cue.start && time_ < cue.end; }).text);
}

void SubtitleReader::Show(const std::string& text) {
  if (text == text_) return;
  // Stored before the event, so that a listener calling `text()` gets the new text.
  text_ = text;
  onTextChanged.SafeInvoke(text_);
}

}  // namespace tide
