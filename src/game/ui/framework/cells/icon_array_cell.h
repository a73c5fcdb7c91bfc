#pragma once

#include "game/ui/framework/cells/selectable_cell_container.h"
#include "game/ui/framework/switches/multi_graphic_setter.h"

namespace tide {

/// A cell with numbered icons, texts and switches. Whatever gets no value is hidden.
class IIconArrayCell {
 public:
  List<Handle<Image>> iconImages;
  List<Handle<Text>> valueTexts;
  List<Handle<GraphicSwitch>> graphicSwitchs;

  virtual ~IIconArrayCell() = default;

  virtual void SetIcons(const List<Ref<Sprite>>& icons) { iconSetter_.SetValues(icons); }
  virtual void SetIcon(const Ref<Sprite>& icon, int idx) { iconSetter_.SetValue(icon, idx); }
  virtual Handle<Image> GetIcon(int idx) const { return iconImages[idx]; }
  virtual void SetTexts(const List<std::string>& texts) { textSetter_.SetValues(texts); }
  virtual void SetText(const std::string& text, int idx) { textSetter_.SetValue(text, idx); }
  virtual Handle<Text> GetText(int idx) const { return valueTexts[idx]; }
  virtual void SetSwitchs(const List<int>& switchs) { graphicSwitchSetter_.SetValues(switchs); }
  virtual void SetSwitch(int switchValue, int idx) { graphicSwitchSetter_.SetValue(switchValue, idx); }
  virtual Handle<GraphicSwitch> GetSwitch(int idx) const { return graphicSwitchs[idx]; }
  virtual void Set(const List<Ref<Sprite>>& icons, const List<std::string>& texts, const List<int>& switchs);

 protected:
  /// Until this has run, setting and resetting do nothing.
  void MakeSetters();
  void ResetSetters();

 private:
  IconSetter iconSetter_;
  TextSetter textSetter_;
  GraphicSwitchSetter graphicSwitchSetter_;
};

/// Its owner fills it, after a reload, through `GetCell<IconArrayCell>`.
class IconArrayCell : public UICell, public IIconArrayCell {
  REFLECTED(IconArrayCell, UICell)

 public:
  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override { ResetSetters(); }
};

/// A list of those. It is only built by `ReloadCell`.
class IconArrayCellContainer : public UICellContainer {
  REFLECTED(IconArrayCellContainer, UICellContainer)

 public:
  int numberOfCell = 0;

  int GetNumberOfCell() override { return numberOfCell; }

 protected:
  void OnFirstFrame() override {}
};

/// The same cell, selectable.
class UIElementCell : public SelectableCell, public IIconArrayCell {
  REFLECTED(UIElementCell, SelectableCell)

 public:
  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override { ResetSetters(); }

  using IIconArrayCell::Set;
  virtual void Set(const Ref<Sprite>& icon, const std::string& text);
};

/// A list of those. It is only built by `ReloadCell`.
class UIElementCellContainer : public SelectableCellContainer {
  REFLECTED(UIElementCellContainer, SelectableCellContainer)

 public:
  int numberOfCell = 0;
  List<Ref<Sprite>> iconSprites;
  List<std::string> valueTexts;

  int GetNumberOfCell() override { return numberOfCell; }
  Ref<Sprite> GetIcon(int idx) const { return iconSprites.ElementAtSafe(idx); }
  std::string GetValueText(int idx) const { return valueTexts.ElementAtSafe(idx); }

 protected:
  void OnFirstFrame() override {}
};

}  // namespace tide
