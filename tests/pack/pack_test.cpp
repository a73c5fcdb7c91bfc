/*
 * Runs the pack over small templates and compares the expanded tree, or the reported mistakes,
 * with what is expected. Two component classes are registered here, so the pack can check fields
 * and swap classes without relying on the game's own components. A helper writes the files, packs
 * them and can hand out the expanded template a. The tests cover the layers of a theme, the
 * merging of templates and the wording and place of mistakes.
 */
#include "pack/pack.h"

#include "engine/base/files.h"
#include "engine/ui/text/text.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

// Its fields are of different kinds, a number, a colour, a label, an object and an asset, so that
// each kind of wrong value can be provoked below.
class PackedLamp : public Component {
  REFLECTED(PackedLamp, Component)

 public:
  float range = 1;
  Color color;
  std::string label;
  Handle<SceneObject> bulb;
  Ref<TextAsset> manual;
};
REFLECT(PackedLamp) {
  FIELD(range);
  FIELD(color);
  // The type would accept any text; this makes the pack look for a label of that name, so dim is a
  // mistake.
  FIELD(label).RefersTo("label");
  FIELD(bulb);
  FIELD(manual);
}

// Adds nothing to Text, so a theme can put it in place of Text with the same fields.
class PackedCaption : public Text {
  REFLECTED(PackedCaption, Text)
};
REFLECT(PackedCaption) {}

/// Packs the given files, and answers the mistakes that lie in them.
List<std::string> PackFiles(const TemporaryFolder& folder, const Map<std::string, std::string>& files,
                            Json* tree = nullptr) {
  const std::string content = folder.path() + "/sources/";
  for (const auto& [name, text] : files) Files::Write(content + name, text);
  Pack pack(folder.path() + "/sources", "", folder.path());
  const List<std::string> mistakes = pack.Run();
  // A tree may be asked for only when the files hold a template a, since the result is
  // dereferenced unchecked.
  if (tree) *tree = *pack.FindExpandedTemplate("a");
  // Keeps the mistakes in the given files and cuts off the temporary folder, so that a line starts
  // with the bare file name.
  return mistakes.Where([&](const std::string& line) { return line.starts_with(content); })
      .Select([&](const std::string& line) { return line.substr(content.size()); });
}

TEST(Pack, TheThemeSwapsClassesAndLiesUnderWhatATemplateSays) {
  Json tree;
  const List<std::string> mistakes = PackFiles({},
                                               {{"ui/theme.yaml", R"(
kind: theme
classes: {Text: PackedCaption}
defaults: {Text: {fontSize: 10, weight: 1, outline: 1}}
styles: {loud: {fontSize: 20, weight: 2}}
)"},
                                                {"a.yaml", R"(
use: base
text: {fontSize: 30}
children: {Plain: {text: {class: Text}, rect: [topRight, 10, 20, 30, 40]}}
---
asset: base
text: [Ahoy, loud]
)"}},
                                               &tree);
  EXPECT_THAT(mistakes, testing::IsEmpty());
  // The nearest layer wins for each field: 30 from the template that uses base, weight 2 from the
  // style loud, outline 1 from the defaults, and the text from base.
  EXPECT_EQ(tree["components"]["PackedCaption"].ToString(), R"({"fontSize":30,"weight":2,"outline":1,"text":"Ahoy"})");
  const Json& plain = tree["children"]["Plain"]["components"];
  // A class that is named outright is not swapped by the theme.
  EXPECT_TRUE(plain.Contains("Text"));
  // The distances 10 and 20 are measured inwards from the corner. From the top right that means
  // left and down, so both become negative.
  EXPECT_EQ(FromJsonTree<Vec2>(plain["RectTransform"]["anchoredPosition"]), Vec2(-10, -20));
}

TEST(Pack, TemplatesUseAndOverrideEachOther) {
  Json tree;
  const List<std::string> mistakes = PackFiles({}, {{"a.yaml", R"(
use: base
with: {reach: 5}
components: {PackedLamp: {color: "#ff0000"}}
children:
  Post/Bulb: {scale: 2}
  Spare: null
  Stone: {tag: rock, copies: [{position: [1, 0, 0]}, {tag: pebble}]}
---
asset: base
abstract: true
params: {reach: 2, part: Bulb}
components: {PackedLamp: {range: $reach, bulb: "Post/${part}"}}
children: {Post: {children: {Bulb: {active: false}}}, Spare: {}}
)"}},
                                               &tree);
  EXPECT_THAT(mistakes, testing::IsEmpty());
  // The child path Post/Bulb reaches into the inherited tree and null removes Spare. Of the
  // copies, the first keeps the name Stone and the second becomes Stone#2, where pebble replaces
  // the shared tag. Comparing text also fixes the order: inherited entries come before added ones.
  EXPECT_EQ(tree.ToString(),
            R"({"components":{"PackedLamp":{"range":5,"bulb":"Post/Bulb","color":"#ff0000"}},"children":{)"
            R"("Post":{"children":{"Bulb":{"active":false,"scale":2}}},)"
            R"("Stone":{"tag":"rock","position":[1,0,0]},"Stone#2":{"tag":"pebble"}}})");
}

TEST(Pack, AMistakeIsReportedWithFileLineAndWhatWasExpected) {
  const std::pair<const char*, const char*> cases[] = {
      {"components:\n  Lantern: {}", "a.yaml:2: There is no component class Lantern"},
      {"components:\n  PackedLamp:\n    rnage: 2",
       "a.yaml:3: rnage: PackedLamp has no such field; its fields are range,"},
      {"components:\n  PackedLamp: {range: far}", "a.yaml:2: range: Expected a number"},
      {"components:\n  PackedLamp: {color: mauve}", "a.yaml:2: color: 'mauve' is neither"},
      {"components:\n  PackedLamp: {bulb: Wick}", "a.yaml:2: bulb: Found no SceneObject at 'Wick'"},
      {"components:\n  PackedLamp: {manual: lost}", "a.yaml:2: manual: There is no asset lost"},
      {"components:\n  PackedLamp: {label: dim}", "a.yaml:2: There is no label 'dim'"},
      {"kind: scene\nchildren:\n  A: {positon: 1}", "a.yaml:3: An object has no 'positon'"},
      {"tag: x\nuse: nothing", "a.yaml:2: There is no template nothing"},
      {"use: a", "a.yaml:1: a uses itself"},
      {"kind: Lantern", "a.yaml:1: There is no kind Lantern"},
      {"tag: x\ntag: y", "a.yaml:2: 'tag' stands twice"},
      {"tag: x\nname: ]", "a.yaml:2: "},
  };
  for (const auto& [text, expected] : cases) {
    // Each case gets a new folder, so an archive found below could not be left over from an
    // earlier one.
    const TemporaryFolder folder;
    // Exactly one mistake is allowed, so a single fault must not set off further messages.
    EXPECT_THAT(PackFiles(folder, {{"a.yaml", text}}), testing::ElementsAre(testing::StartsWith(expected)));
    EXPECT_FALSE(Files::Exists(folder.path() + "/content/resources.pak"));
  }
}

}  // namespace
}  // namespace tide
