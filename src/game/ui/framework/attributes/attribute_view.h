#pragma once

#include "engine/engine.h"

namespace tide {

class Image;
class Sprite;
class Text;
class WeaponConfig;

/// Rows copied from `attributeUnit`, whose first label is the name and whose second the value. A row is found by
/// the name that it was made with.
class AttributeView : public Component {
  REFLECTED(AttributeView, Component)

 public:
  Handle<SceneObject> attributeUnit;
  bool autoInit = true;
  int numOfAttribute = 0;

  virtual void Init();
  virtual void Init(int numAtt);
  void Reset();
  virtual int GetNumOfAttribute() const { return numOfAttribute; }
  virtual void SetNumOfAttribute(int value) { numOfAttribute = value; }
  virtual std::string GetAttDisplayName(int i) const;
  virtual std::string GetAttName(int i) const;

  // These ignore a row that is not there.
  virtual void SetAttDisplayName(int idx, const std::string& value);
  virtual void SetAttDisplayName(const std::string& name, const std::string& value);
  virtual void SetValue(int idx, const std::string& value);
  virtual void SetValue(const std::string& name, const std::string& value);
  void HideValue(int idx) { SetRowActive(idx, false); }
  void ShowValue(int idx) { SetRowActive(idx, true); }

 protected:
  void OnWake() override;

  List<std::string> nameIndexs_;
  List<Handle<Text>> attributeNames_;
  List<Handle<Text>> attributeValues_;
  List<Handle<SceneObject>> attObjects_;

 private:
  void SetRowActive(int idx, bool active);
};

/// Its rows also have an icon: their first image.
class IconAttributeView : public AttributeView {
  REFLECTED(IconAttributeView, AttributeView)

 public:
  using AttributeView::Init;
  void Init() override;
  virtual void SetIcon(int idx, const Ref<Sprite>& value);
  virtual void SetIcon(const std::string& name, const Ref<Sprite>& value) { SetIcon(nameIndexs_.IndexOf(name), value); }

 protected:
  List<Handle<Image>> iconImageValues_;
};

/// The stats of a weapon.
class ItemAttributeView : public IconAttributeView {
  REFLECTED(ItemAttributeView, IconAttributeView)

 public:
  void SetValues(const WeaponConfig& weaponConfig);

 private:
  /// A loss is red, and no change hides the row.
  void SetPercentage(int idx, float share);
};

/// Its rows have a third label: the value after an upgrade.
class UpgradeAttributeView : public AttributeView {
  REFLECTED(UpgradeAttributeView, AttributeView)

 public:
  using AttributeView::Init;
  void Init() override;
  void SetNewValue(int idx, const std::string& value);
  void SetNewValue(const std::string& name, const std::string& value) { SetNewValue(nameIndexs_.IndexOf(name), value); }

 protected:
  List<Handle<Text>> newAttributeValues_;
};

}  // namespace tide
