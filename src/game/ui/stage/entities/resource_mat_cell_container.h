#pragma once

#include "game/ui/framework/cells/ui_cell_container.h"

namespace tide {

class Entity;
class Image;
class LootTableConfig;
class Sprite;
class SurvivalItemStorage;
class SurvivalResource;
class Text;

/// What an entity gives: a resource's item and what is left of it, a creature's loot and its chances, or what a
/// fallen hero's remains hold.
class ResourceMatCellContainer : public UICellContainer {
  REFLECTED(ResourceMatCellContainer, UICellContainer)

 public:
  MEMBER_ENUM(ResourceMode, Resource, Enemy, PlayerCorpse, None);

  Handle<SurvivalResource> targetResource;
  Ref<LootTableConfig> unitLootTable;
  Handle<SurvivalItemStorage> corpseStorage;
  ResourceMode resourceMode = ResourceMode::None;

  void SetResource(Handle<Entity> entity);
  Ref<Sprite> GetResourceIcon(int index) const;
  std::string GetQtyText(int index) const;
  int GetNumberOfCell() override;

 protected:
  void OnFirstFrame() override {}
};

class ResourceMatCell : public UICell {
  REFLECTED(ResourceMatCell, UICell)

 public:
  Handle<Image> iconImage;
  Handle<Text> matQtyText;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override {}
};

}  // namespace tide
