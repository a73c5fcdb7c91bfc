#pragma once

#include <iosfwd>

#include "engine/engine.h"

namespace tide {

/// Plays the game from lines of text, through the same touches as a person. See docs/interface.md.
class InputScript {
 public:
  /// `runFrame` runs one frame of 1/60 s, and answers false once the game has quit.
  explicit InputScript(std::function<bool()> runFrame) : runFrame_(std::move(runFrame)) {}

  /// Answers the exit status; a failure has been printed with its line number.
  int Play(std::istream& lines);

 private:
  class Words;
  struct Target {
    std::string kind;
    std::string name;
    Vec2 point;

    std::optional<Vec2> Find() const;
    Vec2 Locate() const;
  };

  static Target ReadTarget(Words& words);
  void Run(Words& words);
  void Wait(float seconds);
  void WaitFor(const Target& target, float seconds);
  void Hold(Vec2 position, float seconds);
  void Drag(Vec2 from, Vec2 to);
  void Pinch(float factor);
  void Step();

  std::function<bool()> runFrame_;
  bool ended_ = false;
};

}  // namespace tide
