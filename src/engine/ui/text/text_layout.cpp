/*
 * Shapes characters into cells and marks, then breaks them into lines, all in ems. A cell is one
 * character with its advance; a mark is one glyph that belongs to a cell. The constructor cuts the
 * text into runs of one font and shapes them, which must be done before BreakLines can measure
 * anything. BreakLines changes nothing, so it can be asked for several widths.
 */
#include "engine/ui/text/text_layout.h"

namespace tide {
namespace {

constexpr char32_t kEmQuad = 0x2001;

// The em quad is not a blank: it neither allows a break nor drops out of a line's width.
bool IsBlank(char32_t code) { return code <= U' '; }
bool IsUnseen(char32_t code) { return code < U' ' || code == kEmQuad; }

}  // namespace

TextLayout::TextLayout(Font& font, const List<RichText::Character>& characters)
    : ascent(font.ascent()), descent(font.descent()) {
  const auto fontOf = [&](int cell) {
    return IsUnseen(characters[cell].code) ? nullptr : &font.FontFor(characters[cell].code);
  };
  // The em quad gets its advance here because it is never shaped; other cells start at 0 and grow
  // in ShapeRun.
  for (const RichText::Character& character : characters) cells.Add({character, character.code == kEmQuad ? 1.0f : 0});
  for (int begin = 0, end = 0; begin < cells.count(); begin = end) {
    // Null marks a run of unseen characters, which get no glyphs.
    Font* runFont = fontOf(begin);
    while (end < cells.count() && fontOf(end) == runFont) ++end;
    if (runFont) ShapeRun(*runFont, begin, end);
  }
}

void TextLayout::ShapeRun(Font& font, int begin, int end) {
  std::u32string run;
  for (int cell = begin; cell < end; ++cell) run += cells[cell].character.code;
  for (const Font::ShapedGlyph& glyph : font.Shape(run)) {
    Cell& cell = cells[begin + glyph.character];
    // Uses the advance before this glyph is added, so several glyphs of one character stand side
    // by side.
    marks.Add({&font, glyph.index, begin + glyph.character, glyph.offset + Vec2(cell.advance, 0)});
    cell.advance += glyph.advance;
  }
}

List<TextLayout::Line> TextLayout::BreakLines(float width) const {
  List<Line> lines;
  // A line takes at least one cell, so this ends. Empty text gives no lines, and a final newline
  // adds none after it.
  for (int begin = 0; begin < cells.count(); begin = lines.back().end) lines.Add(NextLine(begin, width));
  return lines;
}

TextLayout::Line TextLayout::NextLine(int begin, float width) const {
  float used = 0;
  int wordStart = begin;
  for (int cell = begin; cell < cells.count(); ++cell) {
    const char32_t code = cells[cell].character.code;
    // The newline belongs to the line it ends.
    if (code == U'\n') return MakeLine(begin, cell + 1);
    used += cells[cell].advance;
    if (IsBlank(code)) {
      // Blanks never cause a break themselves, even past the width.
      wordStart = cell + 1;
    } else if (used > width && cell > begin) {
      // With advances of 1 and width 5, "abc defg" overflows at e, so the line ends before d. A
      // word with no blank before it is cut at the overflowing cell instead.
      Line line = MakeLine(begin, wordStart > begin ? wordStart : cell);
      line.splitsWord = wordStart == begin;
      return line;
    }
  }
  return MakeLine(begin, cells.count());
}

TextLayout::Line TextLayout::MakeLine(int begin, int end) const {
  // Taken before the trimming below: trailing blanks stay in the line, so the next one starts
  // after them, but do not count in its width.
  Line line{begin, end};
  while (end > begin && IsBlank(cells[end - 1].character.code)) --end;
  for (int cell = begin; cell < end; ++cell) line.width += cells[cell].advance;
  return line;
}

}  // namespace tide
