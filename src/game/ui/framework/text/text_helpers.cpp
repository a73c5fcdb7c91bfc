/*
 * Passes one text on to several labels, or one number through a format to a single label.
 */
#include "game/ui/framework/text/text_helpers.h"

#include "engine/ui/text/text.h"

namespace tide {

REFLECT(SyncTexts) {
  FIELD(texts);
  METHOD(SetText);
}

void SyncTexts::SetText(const std::string& txt) {
  for (Handle<Text> text : texts) text->SetText(txt);
}

REFLECT(SetTextValue) {
  FIELD(target);
  FIELD(format);
  FIELD(multiplier);
  FIELD(add);
  METHOD(SetText);
}

void SetTextValue::SetText(float value) {
  if (!target) target = GetComponent<Text>();
  // With multiplier 100 and add 0, a value of 0.25 shows as 25.
  target->SetText(Format(format.empty() ? "{0}" : format, multiplier * value + add));
}

}  // namespace tide
