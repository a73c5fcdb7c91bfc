#pragma once

#include "engine/engine.h"

namespace tide {

class Text;

/// Shows one text in several labels.
class SyncTexts : public Component {
  REFLECTED(SyncTexts, Component)

 public:
  List<Handle<Text>> texts;

  void SetText(const std::string& txt);
};

/// Shows a number, scaled and shifted, through a format.
class SetTextValue : public Component {
  REFLECTED(SetTextValue, Component)

 public:
  /// The one on its object unless set.
  Handle<Text> target;
  std::string format;
  float multiplier = 1;
  float add = 0;

  void SetText(float value);
};

}  // namespace tide
