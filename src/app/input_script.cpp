/*
 * Reads a script line by line and turns its commands into touches, keys, waits and reports, moving
 * the game on only through the frame function. Play hands the words of a line to Run, which looks
 * targets up in a new ScreenSurvey at the moment they are needed. A touch or key is followed by a
 * step, so that the game has a frame in which to notice it. Bad lines and missing targets throw,
 * and Play catches; `ended_`, set by "quit" or by the frame function answering false, stops the
 * waits and the reading.
 */
#include "app/input_script.h"

#include <iomanip>
#include <sstream>

#include "app/screen_survey.h"
#include "engine/input/input.h"
#include "engine/input/mouse.h"
#include "engine/render/screenshot.h"

namespace tide {
namespace {

constexpr int kFinger = 0;
constexpr float kTapSeconds = 0.05f;
constexpr float kDefaultPatience = 30;
/// Two hours of game time.
constexpr float kMaxSeconds = 7200;
constexpr int kStrokeFrames = 20;
/// A drag rests before it lets go, so that it flings nothing.
constexpr float kRestSeconds = 0.4f;

}  // namespace

/// The words of one line; quotes keep blanks together, and "#" starts a comment.
class InputScript::Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Blanks are skipped first, so "#" counts only where a word would begin: a#b is one word, and a
  // quoted "#1" is read as a word too.
  bool atEnd() { return (stream_ >> std::ws).eof() || stream_.peek() == '#'; }

  std::string Next() {
    std::string word;
    if (atEnd() || !(stream_ >> std::quoted(word))) throw Error("the line ends too soon");
    return word;
  }

  float NextNumber() {
    const std::string word = Next();
    const std::optional<float> number = TryParseFloat(word);
    // NaN needs the test for finite numbers: it does not compare as below 0 and would pass
    // otherwise.
    if (!number || !std::isfinite(*number) || *number < 0) throw Error("expected a number, found " + word);
    return *number;
  }

  /// A time to wait or hold: longer than any play needs would only keep the program busy for nothing.
  float NextSeconds() {
    const float seconds = NextNumber();
    if (seconds > kMaxSeconds)
      throw Error(fmt::format("{} seconds is more than the {} that a wait may last", seconds, kMaxSeconds));
    return seconds;
  }

 private:
  std::istringstream stream_;
};

int InputScript::Play(std::istream& lines) {
  std::string line;
  for (int number = 1; !ended_ && std::getline(lines, line); ++number) {
    try {
      Words words(line);
      if (!words.atEnd()) Run(words);
      // Words left over are found only after the command has run: "wait 1 2" waits a second and
      // then fails.
      if (!words.atEnd()) throw Error("unexpected " + words.Next());
    } catch (const std::exception& error) {
      fmt::print(stderr, "script line {}: {}\n", number, error.what());
      return 1;
    }
  }
  return 0;
}

void InputScript::Run(Words& words) {
  const std::string command = words.Next();
  if (command == "wait") {
    Wait(words.NextSeconds());
  } else if (command == "until") {
    const Target target = ReadTarget(words);
    WaitFor(target, words.atEnd() ? kDefaultPatience : words.NextSeconds());
  } else if (command == "tap" || command == "hold") {
    // The target is read in a statement of its own because its words come before the seconds, and
    // C++ does not fix the order in which arguments are evaluated.
    const Vec2 position = ReadTarget(words).Locate();
    Hold(position, command == "tap" ? kTapSeconds : words.NextSeconds());
  } else if (command == "press") {
    // The finger stays down, so that what shows only while something is held can be looked at.
    Input::Press(kFinger, ReadTarget(words).Locate());
    Step();
  } else if (command == "release") {
    Input::Release(kFinger);
    Step();
  } else if (command == "drag") {
    const Vec2 from = ReadTarget(words).Locate();
    if (words.Next() != "to") throw Error("expected: drag TARGET to TARGET");
    Drag(from, ReadTarget(words).Locate());
  } else if (command == "pinch") {
    Pinch(words.NextNumber());
  } else if (command == "back") {
    Input::PressBack();
    Step();
  } else if (command == "type") {
    // The quotes keep one backslash of "\\b": that pair is the backspace key.
    Input::Type(Replace(words.Next(), "\\b", "\b"));
    Step();
  } else if (command == "screenshot") {
    Screenshot::Save(words.Next());
  } else if (command == "dump") {
    fmt::print("{}\n", ScreenSurvey().ToJson().ToString());
    std::fflush(stdout);
  } else if (command == "quit") {
    ended_ = true;
  } else {
    throw Error("unknown command " + command);
  }
}

InputScript::Target InputScript::ReadTarget(Words& words) {
  Target target{words.Next()};
  if (target.kind == "at") {
    target.point.x = words.NextNumber();
    // Scripts count y from the top and the game from the bottom: on a screen 720 high, "at 10 100"
    // becomes y 620. The dump counts like the script, so its numbers can be used here.
    target.point.y = Screen::height() - words.NextNumber();
  } else if (Set<std::string>{"ui", "text", "entity", "scene"}.Contains(target.kind)) {
    target.name = words.Next();
  } else {
    throw Error("expected ui, text, entity, scene or at, found " + target.kind);
  }
  return target;
}

std::optional<Vec2> InputScript::Target::Find() const {
  if (kind == "ui") return ScreenSurvey().FindObject(name);
  if (kind == "text") return ScreenSurvey().FindText(name);
  if (kind == "entity") return ScreenSurvey().FindEntity(name);
  if (kind == "scene" && !Scenes::Find(name)) return std::nullopt;
  // For a scene that was found, the point means only "yes"; it is no place, and so Locate refuses
  // scenes before it looks.
  return point;
}

Vec2 InputScript::Target::Locate() const {
  if (kind == "scene") throw Error("a scene can only be waited for");
  const std::optional<Vec2> position = Find();
  if (!position) throw Error(fmt::format("{} \"{}\" is not there", kind, name));
  return *position;
}

void InputScript::Step() { ended_ = ended_ || !runFrame_(); }

void InputScript::Wait(float seconds) {
  for (int frames = RoundToInt(seconds / Runtime::kHeadlessFrame); frames > 0 && !ended_; --frames) Step();
}

void InputScript::WaitFor(const Target& target, float seconds) {
  // The target is looked for before the frames are counted, so one already there costs no frame,
  // and one that shows after the last frame still counts.
  for (int frames = RoundToInt(seconds / Runtime::kHeadlessFrame); !target.Find(); --frames) {
    if (frames <= 0 || ended_) throw Error(fmt::format("{} \"{}\" did not appear", target.kind, target.name));
    Step();
  }
}

void InputScript::Hold(Vec2 position, float seconds) {
  Input::Press(kFinger, position);
  Step();
  Wait(seconds);
  Input::Release(kFinger);
  Step();
}

void InputScript::Drag(Vec2 from, Vec2 to) {
  Input::Press(kFinger, from);
  Step();
  // Begins at 1 since the press was already at the start: from x 0 to 100 the finger goes to 5,
  // then 10, and so on to 100.
  for (int frame = 1; frame <= kStrokeFrames; ++frame) {
    Input::Move(kFinger, Lerp(from, to, static_cast<float>(frame) / kStrokeFrames));
    Step();
  }
  Wait(kRestSeconds);
  Input::Release(kFinger);
  Step();
}

void InputScript::Pinch(float factor) {
  if (factor == 0) throw Error("a pinch needs a factor above 0");
  const Vec2 centre = Vec2(Screen::width(), Screen::height()) / 2;
  FingerPair fingers;
  // The interface takes a pinch that it covers.
  if (Input::IsOverInterface(centre)) return Step();
  fingers.Press(centre);
  Step();
  for (int frame = 0; frame < kStrokeFrames; ++frame) {
    // The steps multiply up to the factor, so each is its 20th root: for 2 that is about 1.035 a
    // frame.
    fingers.Transform(std::pow(factor, 1.0f / kStrokeFrames), 0);
    Step();
  }
  fingers.Release();
  Step();
}

}  // namespace tide
