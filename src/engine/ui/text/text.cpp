/*
 * Fits a label into its rectangle and draws it. The cached layout holds the shaped characters in
 * ems, independent of size, and is built on first use. Arrange picks a size and breaks the lines,
 * PenPositions places the characters, and BuildMesh turns the layout's marks into glyphs there.
 * Lines and pens are computed anew on request, so only changes of text, font or markup drop the
 * layout.
 */
#include "engine/ui/text/text.h"

namespace tide {
namespace {

/// The room, in ems, that a line has above its capitals and below its tails, and may do without.
constexpr float kSpareLeading = 0.25f;
// Absorbs rounding, so that text in a rectangle of just its own width does not wrap.
constexpr float kWidthTolerance = 0.01f;

float WidestOf(const List<TextLayout::Line>& lines) {
  float widest = 0;
  for (const TextLayout::Line& line : lines) widest = std::max(widest, line.width);
  return widest;
}

}  // namespace

REFLECT(Text) {
  FIELD(text_);
  PROPERTY(fontSize, SetFontSize);
  PROPERTY(alignment, SetAlignment);
  PROPERTY(wrap, SetWrap);
  PROPERTY(truncate, SetTruncate);
  PROPERTY(lineSpacing, SetLineSpacing);
  PROPERTY(richText, SetRichText);
  PROPERTY(bestFit, SetBestFit);
  PROPERTY(bestFitMinSize, SetBestFitMinSize);
  PROPERTY(bestFitMaxSize, SetBestFitMaxSize);
  METHOD(SetText);
}

void Text::SetText(const std::string& text) {
  if (Assign(text_, text)) OnFontChanged();
}

void Text::SetRichText(bool richText) {
  if (Assign(richText_, richText)) OnFontChanged();
}

void Text::OnFontChanged() {
  layout_.reset();
  MarkAllDirty();
}

// The width decides the wrapping and with it the preferred height, so more than the mesh is out of
// date. The layout itself stays.
void Text::OnRectSizeChanged() { MarkAllDirty(); }

const TextLayout& Text::layout() {
  // Without a font the layout is empty, with no cells or marks.
  if (!layout_) layout_ = font() ? TextLayout(*font(), RichText::Parse(text_, richText_)) : TextLayout();
  return *layout_;
}

// With no limit on the width, lines end only at newlines.
float Text::preferredWidth() { return std::ceil(WidestOf(layout().BreakLines(kInfinity)) * largestSize()); }

float Text::preferredHeight() {
  // Empty text still asks for the height of one line.
  return std::ceil(HeightOf(std::max(LinesAt(largestSize()).count(), 1), largestSize()));
}

LayoutSize Text::Measure(int axis) { return {.preferred = axis == 0 ? preferredWidth() : preferredHeight()}; }

List<TextLayout::Line> Text::LinesAt(int size) {
  // The layout measures in ems: 300 units at size 30 leave room for 10 ems.
  return layout().BreakLines(wrap_ ? (rectTransform()->size().x + kWidthTolerance) / size : kInfinity);
}

float Text::HeightOf(int lineCount, int size) {
  // The first line counts in full and later ones by the spacing. With ascent 0.9, descent 0.3,
  // size 20 and spacing 1.5, three lines take 24 * (1 + 2 * 1.5) = 96.
  return (layout().ascent + layout().descent) * size * (1 + (lineCount - 1) * lineSpacing_);
}

bool Text::Fits(const Arrangement& arrangement) {
  const Vec2 room = rectTransform()->size();
  // At size 20 the text may be 5 units too tall and still fit. A word broken across lines counts
  // as not fitting, so best fit shrinks further.
  return HeightOf(arrangement.lines.count(), arrangement.size) - kSpareLeading * arrangement.size <= room.y &&
         WidestOf(arrangement.lines) * arrangement.size <= room.x + kWidthTolerance &&
         !arrangement.lines.Any([](const TextLayout::Line& line) { return line.splitsWord; });
}

Text::Arrangement Text::Arrange() {
  Arrangement arrangement{largestSize(), LinesAt(largestSize())};
  // Goes down one size at a time and breaks the lines again, as they change with the size. It
  // stops at the minimum even if the text does not fit; the floor of 1 keeps LinesAt from dividing
  // by 0.
  while (bestFit_ && arrangement.size > std::max(bestFitMinSize_, 1) && !Fits(arrangement)) {
    arrangement.lines = LinesAt(--arrangement.size);
  }
  const float room = rectTransform()->size().y + kSpareLeading * arrangement.size;
  // One line stays, however low the rectangle is.
  while (truncate_ && arrangement.lines.count() > 1 && HeightOf(arrangement.lines.count(), arrangement.size) > room) {
    arrangement.lines.pop_back();
  }
  return arrangement;
}

// The index of a pen is the index of its cell: lines follow on from cell 0 without gaps, trailing
// blanks included, and truncation takes lines from the end only.
List<Vec2> Text::PenPositions(const Arrangement& arrangement) {
  const Rect area = rectTransform()->rect();
  const Vec2 spare = SpareRoomBefore(alignment_);
  const float size = static_cast<float>(arrangement.size);
  // The alignment's share of the unused height goes above the text: 0.5 of 40 spare units puts the
  // top 20 below the edge.
  const float top = area.max().y - (area.height - HeightOf(arrangement.lines.count(), arrangement.size)) * spare.y;
  float baseline = top - layout().ascent * size;
  List<Vec2> pens;
  for (const TextLayout::Line& line : arrangement.lines) {
    float x = area.x + (area.width - line.width * size) * spare.x;
    for (int cell = line.begin; cell < line.end; ++cell) {
      pens.Add({x, baseline});
      x += layout().cells[cell].advance * size;
    }
    baseline -= HeightOf(1, arrangement.size) * lineSpacing_;
  }
  return pens;
}

List<Vec2> Text::CharacterVertices() {
  const Arrangement arrangement = Arrange();
  const List<Vec2> pens = PenPositions(arrangement);
  List<Vec2> vertices;
  for (int cell = 0; cell < pens.count(); ++cell) {
    const float width = layout().cells[cell].advance, top = layout().ascent, bottom = -layout().descent;
    for (Vec2 corner : {Vec2(0, top), Vec2(width, top), Vec2(width, bottom), Vec2(0, bottom)}) {
      vertices.Add(pens[cell] + corner * static_cast<float>(arrangement.size));
    }
  }
  return vertices;
}

void Text::BuildMesh(GraphicMesh& mesh) {
  const Arrangement arrangement = Arrange();
  const List<Vec2> pens = PenPositions(arrangement);
  const float size = static_cast<float>(arrangement.size);
  List<PlacedGlyph> glyphs;
  for (const TextLayout::Mark& mark : layout().marks) {
    // No pen means that the character was on a line cut off by truncation.
    if (!pens.HasIndex(mark.cell)) continue;
    const RichText::Character& character = layout().cells[mark.cell].character;
    glyphs.Add({mark.font, mark.index, pens[mark.cell] + mark.offset * size, character.bold, character.italic,
                character.color});
  }
  AddGlyphs(mesh, glyphs, size);
}

}  // namespace tide
