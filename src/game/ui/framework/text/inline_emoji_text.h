#pragma once

#include "engine/engine.h"

namespace tide {

class RawImage;
class Text;

/// Puts pictures of an atlas in place of a text's "<img=KEY>" tags.
class InlineEmojiText : public Component {
  REFLECTED(InlineEmojiText, Component)

 public:
  /// A line for each picture: its key, then its x, y, width and height as shares of the atlas.
  Ref<TextAsset> textAsset;
  /// The one on its object unless set.
  Handle<Text> targetText;
  Handle<RawImage> rawImageToClone;

  const List<Handle<RawImage>>& emojiImages() const { return emojiImages_; }
  void ParseEmojiInfo(const std::string& inputString);
  void ShowEmoji();
  Routine SetUITextThatHasEmoji(Handle<Text> textToEdit, std::string inputString);

 protected:
  void OnWake() override;
  void OnFirstFrame() override { ParseEmojiInfo(textAsset->text); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct PosStringTuple {
    /// In visible characters.
    int pos;
    std::string emoji;
  };

  static std::string ReplaceTags(std::string_view input, List<PosStringTuple>& found);
  void PlacePictures(Text& text, const List<PosStringTuple>& found);
  /// A localized text holds its words in place of its key once its tags are replaced; the new language's words
  /// come from the key it had before.
  void OnLanguageChanged();

  Map<std::string, Rect> emojiRects_;
  List<Handle<RawImage>> emojiImages_;
  /// The text as it last set it, with the tags replaced.
  std::string shownText_;
  /// The key that a localized text held before its tags were replaced.
  std::string key_;
};

}  // namespace tide
