#pragma once

#include "engine/engine.h"

namespace tide {

class SpriteRenderer;

/// An entity's mark on the minimap. Unless it is given a picture, it takes that of the entity's row.
class MinimapIcon : public Component {
  REFLECTED(MinimapIcon, Component)

 public:
  Handle<SpriteRenderer> image;

  void SetIcon(const std::string& icon);
  Quat targetRotation() const { return targetRotation_; }

 protected:
  void OnFirstFrame() override { targetRotation_ = object()->localRotation(); }
  void OnFrame() override;

 private:
  void TakeIconOfRow();

  Quat targetRotation_;
};

}  // namespace tide
