/*
 * Swaps each image tag in a label's text for one wide blank and lays a clone of the template
 * picture over that blank. ReplaceTags builds the new text and notes where the blanks stand, the
 * routine sets it and waits for the frame to end, and PlacePictures then reads the laid-out
 * vertices to position the clones. The text last set is remembered, which tells the component's
 * own output from words or keys that others give the label later.
 */
#include "game/ui/framework/text/inline_emoji_text.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text.h"
#include "game/data/localization/localization_manager.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {

namespace {

constexpr std::string_view kTagStart = "<img=";
/// The em quad, which holds a picture's place.
constexpr const char* emSpace = "\u2001";
// The vertices of character n start at index n * 4, so character 3 has its first one at 12.
constexpr int kVerticesPerCharacter = 4;

}  // namespace

REFLECT(InlineEmojiText) {
  FIELD(textAsset);
  FIELD(targetText);
  FIELD(rawImageToClone);
  METHOD(ShowEmoji);
}

void InlineEmojiText::OnWake() {
  if (!targetText) targetText = GetComponent<Text>();
}

void InlineEmojiText::OnEnable() {
  Super::OnEnable();
  if (const auto localization = LocalizationManager::Instance()) {
    localization->onLocalize.AddOnce(this, &InlineEmojiText::OnLanguageChanged);
  }
}

void InlineEmojiText::OnDisable() {
  if (const auto localization = LocalizationManager::Instance()) localization->onLocalize.RemoveAll(this);
  Super::OnDisable();
}

void InlineEmojiText::OnLanguageChanged() {
  const Handle<LocalizeText> localized = targetText.As<LocalizeText>();
  // Setting the replaced text on a localized label makes that text its key, so equality means the
  // label still holds this component's output. Any other key is one the label translates by
  // itself.
  if (!localized || localized->key != shownText_ || key_ == shownText_) return;
  localized->SetText(key_);
  ShowEmoji();
}

void InlineEmojiText::ParseEmojiInfo(const std::string& inputString) {
  for (const std::string& line : Split(Replace(inputString, "\r", ""), "\n")) {
    // A blank line ends the reading, and entries after it are ignored.
    if (line.size() <= 1) break;
    const List<std::string> fields = Split(line, " ");
    // Keys are stored in upper case because ReplaceTags looks them up so. Each line needs all five
    // fields, and a repeated key takes the later rectangle.
    emojiRects_[ToUpper(fields[0])] = {ParseFloat(fields[1]), ParseFloat(fields[2]), ParseFloat(fields[3]),
                                       ParseFloat(fields[4])};
  }
}

void InlineEmojiText::ShowEmoji() { StartRoutine(SetUITextThatHasEmoji(targetText, targetText->text())); }

Routine InlineEmojiText::SetUITextThatHasEmoji(Handle<Text> textToEdit, std::string inputString) {
  // Asked before its first frame, as a popup that fills itself as it opens does.
  if (emojiRects_.empty() && textAsset) ParseEmojiInfo(textAsset->text);
  // The pictures of a text that has since been replaced would stand over the new one.
  if (inputString != shownText_) {
    for (const Handle<RawImage>& picture : emojiImages_) {
      if (picture) Destroy(picture->object());
    }
    emojiImages_.clear();
  }
  // This must run before shownText_ changes and before SetText overwrites the label's key. A key
  // equal to the old shownText_ is this component's own output and must not replace the real one.
  if (const Handle<LocalizeText> localized = textToEdit.As<LocalizeText>(); localized && localized->key != shownText_) {
    key_ = localized->key;
  }
  List<PosStringTuple> found;
  shownText_ = ReplaceTags(inputString, found);
  // Without tags the words stay as they are, and a localized text keeps its key.
  if (shownText_ != inputString) textToEdit->SetText(shownText_);
  Layout::RebuildNow(GetComponent<RectTransform>());
  Layout::UpdateCanvases();
  co_await EndOfFrame();
  // The label may have been destroyed during the wait.
  if (textToEdit) PlacePictures(*textToEdit, found);
}

// For "Hi <img=a1>!" the output is "Hi ", the blank and "!", and `found` gets position 3 with
// "A1": the length up to and including the blank is 4, less one. A tag that is never closed stays
// in the text as it is.
std::string InlineEmojiText::ReplaceTags(std::string_view input, List<PosStringTuple>& found) {
  std::string output;
  for (size_t tag; (tag = input.find(kTagStart)) != input.npos;) {
    const size_t key = tag + kTagStart.size();
    const size_t end = input.find('>', key);
    if (end == input.npos) break;
    output += input.substr(0, tag);
    output += emSpace;
    found.Add({RichText::Length(output) - 1, ToUpper(input.substr(key, end - key))});
    input.remove_prefix(end + 1);
  }
  return output += input;
}

void InlineEmojiText::PlacePictures(Text& text, const List<PosStringTuple>& found) {
  const List<Vec2> vertices = text.CharacterVertices();
  for (const auto& [pos, emoji] : found) {
    // An unknown key leaves its blank empty.
    if (!emojiRects_.Contains(emoji)) continue;
    // Positions rise through the list, so once one lies beyond the vertices, the later ones do
    // too.
    if (!vertices.HasIndex(pos * kVerticesPerCharacter)) return;
    const Vec2 corner = vertices[pos * kVerticesPerCharacter];
    const Handle<RawImage> picture = Instantiate(rawImageToClone, text.object());
    picture->object()->SetActive(true);
    picture->object()->SetLocalScale(Vec3::one);
    picture->object()->SetLocalPosition({corner.x, corner.y, 0});
    picture->SetUvRect(emojiRects_.At(emoji));
    emojiImages_.Add(picture);
  }
}

}  // namespace tide
