#pragma once

#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace tide {

/// A text shaped once, in ems, so that it can be broken into lines at any size.
class TextLayout {
 public:
  struct Cell {
    RichText::Character character;
    float advance = 0;
  };
  struct Mark {
    Font* font = nullptr;
    uint32_t index = 0;
    int cell = 0;
    /// From the start of its cell.
    Vec2 offset;
  };
  struct Line {
    /// The cells from `begin` up to `end`; blanks at the end do not count towards the width.
    int begin = 0;
    int end = 0;
    float width = 0;
    bool splitsWord = false;
  };

  TextLayout() = default;
  TextLayout(Font& font, const List<RichText::Character>& characters);

  List<Line> BreakLines(float width) const;

  List<Cell> cells;
  List<Mark> marks;
  float ascent = 0;
  float descent = 0;

 private:
  void ShapeRun(Font& font, int begin, int end);
  Line NextLine(int begin, float width) const;
  Line MakeLine(int begin, int end) const;
};

}  // namespace tide
