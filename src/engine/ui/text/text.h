#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/text/glyph_graphic.h"
#include "engine/ui/text/text_layout.h"

namespace tide {

/// A label: UTF-8 with the markup of `RichText`, wrapped and aligned in its rectangle.
class Text : public GlyphGraphic, public ILayoutElement {
  REFLECTED(Text, GlyphGraphic)

 public:
  /// The words shown. Content and copies fill them in directly, without `SetText`.
  const std::string& text() const { return text_; }
  virtual void SetText(const std::string& text);

  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { SetMeasure(fontSize_, size); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { SetMeasure(alignment_, alignment); }
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { SetMeasure(wrap_, wrap); }
  /// Leaves out the lines that do not fit the height.
  bool truncate() const { return truncate_; }
  void SetTruncate(bool truncate) { SetMeasure(truncate_, truncate); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float factor) { SetMeasure(lineSpacing_, factor); }
  bool richText() const { return richText_; }
  void SetRichText(bool richText);

  /// Takes the largest size between the two limits at which all of it fits. A maximum of 0 stands for `fontSize`.
  bool bestFit() const { return bestFit_; }
  void SetBestFit(bool bestFit) { SetMeasure(bestFit_, bestFit); }
  int bestFitMinSize() const { return bestFitMinSize_; }
  void SetBestFitMinSize(int size) { SetMeasure(bestFitMinSize_, size); }
  int bestFitMaxSize() const { return bestFitMaxSize_; }
  void SetBestFitMaxSize(int size) { SetMeasure(bestFitMaxSize_, size); }

  /// Without wrapping; and wrapped to the present width.
  float preferredWidth();
  float preferredHeight();
  /// The size that it is drawn at, and in how many lines.
  int shownSize() { return Arrange().size; }
  int lineCount() { return Arrange().lines.count(); }
  /// Four for each visible character that is not cut off, in the object's own space: the corners of its cell,
  /// clockwise from the upper left.
  List<Vec2> CharacterVertices();

  LayoutSize Measure(int axis) override;

 protected:
  void BuildMesh(GraphicMesh& mesh) override;
  void OnFontChanged() override;
  void OnRectSizeChanged() override;

 private:
  struct Arrangement {
    int size = 0;
    List<TextLayout::Line> lines;
  };

  template <class T>
  void SetMeasure(T& field, T value) {
    if (Assign(field, value)) MarkAllDirty();
  }
  const TextLayout& layout();
  int largestSize() const { return bestFit_ && bestFitMaxSize_ > 0 ? bestFitMaxSize_ : fontSize_; }
  List<TextLayout::Line> LinesAt(int size);
  float HeightOf(int lineCount, int size);
  bool Fits(const Arrangement& arrangement);
  Arrangement Arrange();
  /// Where the pen stands for each character shown.
  List<Vec2> PenPositions(const Arrangement& arrangement);

  std::string text_;
  int fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool wrap_ = true;
  bool truncate_ = false;
  float lineSpacing_ = 1;
  bool richText_ = true;
  bool bestFit_ = false;
  int bestFitMinSize_ = 14;
  int bestFitMaxSize_ = 0;
  std::optional<TextLayout> layout_;
};

}  // namespace tide
