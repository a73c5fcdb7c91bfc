#pragma once

#include "engine/engine.h"

namespace tide {

class GraphicSwitch;
class Image;
class Sprite;
class Text;

/// Gives each of a fixed list of graphics its value, and hides those that get none.
template <class Target, class Value>
class MultiGraphicSetter {
 public:
  MultiGraphicSetter() = default;
  explicit MultiGraphicSetter(Handle<Target> graphic) : graphics_{graphic} {}
  explicit MultiGraphicSetter(List<Handle<Target>> graphics) : graphics_(std::move(graphics)) {}
  virtual ~MultiGraphicSetter() = default;

  /// Ignores an index that has no graphic.
  void SetValue(const Value& value, int idx) {
    if (graphics_.HasIndex(idx)) Show(*graphics_[idx], value);
  }
  void SetValues(const List<Value>& values) {
    for (int i = 0; i < graphics_.count(); ++i) values.HasIndex(i) ? SetValue(values[i], i) : Hide(*graphics_[i]);
  }
  void Reset() { SetValues({}); }

 protected:
  virtual void Show(Target& graphic, const Value& value) const = 0;
  virtual void Hide(Target& graphic) const = 0;

 private:
  List<Handle<Target>> graphics_;
};

/// An empty text hides its label.
class TextSetter : public MultiGraphicSetter<Text, std::string> {
 public:
  using MultiGraphicSetter::MultiGraphicSetter;

 protected:
  void Show(Text& label, const std::string& text) const override;
  void Hide(Text& label) const override;
};

/// No sprite hides its image.
class IconSetter : public MultiGraphicSetter<Image, Ref<Sprite>> {
 public:
  using MultiGraphicSetter::MultiGraphicSetter;

 protected:
  void Show(Image& image, const Ref<Sprite>& icon) const override;
  void Hide(Image& image) const override;
};

/// An option that the switch lacks deactivates its object.
class GraphicSwitchSetter : public MultiGraphicSetter<GraphicSwitch, int> {
 public:
  using MultiGraphicSetter::MultiGraphicSetter;

 protected:
  void Show(GraphicSwitch& graphicSwitch, const int& option) const override;
  void Hide(GraphicSwitch& graphicSwitch) const override;
};

}  // namespace tide
