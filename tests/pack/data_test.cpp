/*
 * Packs rows, texts and assets from a temporary folder and checks both the reported mistakes and
 * the data that a game would load. A test writes its sources first; then it either reads the
 * mistakes or packs, mounts the resources and looks into the tables. The runtime that comes back
 * has to be kept while its data is in use.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/research_config.h"
#include "pack/pack.h"
#include "support/test_run.h"

namespace tide {
namespace {

class DataPacking : public testing::Test {
 protected:
  // Two languages are declared for each test, which is what makes a text without Spanish a
  // mistake.
  DataPacking() { Write("localization/en/LocalizationSettings", "{kind: LocalizationSettings, languages: [en, es]}"); }

  void Write(const std::string& path, const std::string& yaml) {
    Files::Write(folder_.path() + "/source/" + path + ".yaml", yaml);
  }
  std::string Mistakes() {
    // A new Pack reads the folder on each call, so files written since the last one count. The run
    // also writes the output that is mounted below.
    return Join(Pack(folder_.path() + "/source", folder_.path() + "/none", folder_.path()).Run(), "\n");
  }
  /// Packs, and mounts the result without starting the systems, which would need the game's own content.
  std::unique_ptr<Runtime> PackAndRun() {
    // This check is the packing step as well: without it there would be no archive to open.
    EXPECT_EQ(Mistakes(), "");
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = folder_.path() + "/data"});
    Assets::Mount(Archive::Open(folder_.path() + "/content/resources.pak"));
    return runtime;
  }

 private:
  TemporaryFolder folder_;
};

TEST_F(DataPacking, MistakesInRowsAndTextsAreReportedWithTheirLine) {
  // In the case with the unknown language, the unquoted comma ends the English text, so you
  // becomes a key of its own.
  const Map<std::string, std::string> cases{
      {"rows\nWeaponKonfig: {a: {}}", "There is no table WeaponKonfig"},
      {"rows\nWeaponConfig: {a: {dammage: 1}}", "dammage"},
      {"rows\nWeaponConfig: {a: {use: b}}", "There is no WeaponConfig 'b' to use"},
      {"rows\nWeaponConfig: {a: {use: a}}", "uses itself"},
      {"rows\nWeaponConfig: {a: {parameters: {radios: 1}}}", "no parameter 'radios'"},
      {"rows\nWeaponConfig: {a: {parameters: {radius: wide}}}", "wide"},
      {"rows\nUnitConfig: {a: {parameters: {spawnDict: {b: 1}}}}", "There is no EntityConfig 'b'"},
      {"rows\nCraftingConfig: {a: {ingredients: {b: 1}}}", "There is no SurvivalItemConfig 'b'"},
      {"rows\nShopPackageConfig: {a: {type: Gacha, parameters: {b: 1}}}", "There is no GachaConfig 'b'"},
      {"rows\nItemConfig: {a: {}}", "There is no text 'a_name'"},
      {"rows\nUnitConfig: {a: {}}\nFacilityConfig: {a: {}}", "The row a is also at"},
      {"texts\nhello: {en: Hello}", "needs a text for es"},
      {"texts\nhello: {en: Hello, you, es: Hola}", "unknown language 'you'"},
      {"texts\nhello: {en: 'Hello {0}', es: Hola}", "other placeholders"},
  };
  for (const auto& [yaml, message] : cases) {
    Write("topic", "kind: " + yaml);
    EXPECT_THAT(Mistakes(), testing::AllOf(testing::HasSubstr("topic.yaml:2"), testing::HasSubstr(message)));
  }
}

TEST_F(DataPacking, RowsInheritAcrossFilesAndResearchLearnsItsParents) {
  Write("a", R"(
kind: rows
ResearchConfig:
  $defaults: {maxLevel: 1, valueExp: x, page: weapon}
  second: {use: _deep, page: utility}
  first: {nextResearch: [second]}
)");
  Write("b", "{kind: rows, ResearchConfig: {_deep: {maxLevel: 5, page: building}}}");
  const auto runtime = PackAndRun();
  auto& table = GameConfigManager::Instance()->researchConfig;
  // The rows keep the order in which they were written, and _deep, which is there to be used by
  // others, is no row of the table.
  EXPECT_THAT(table.GetIds(), testing::ElementsAre("second", "first"));
  const ResearchConfig& second = *table["second"];
  // Three layers meet here: the level 5 comes from _deep and beats the default of 1, the page is
  // the row's own, and x is left from the defaults.
  EXPECT_EQ(fmt::format("{} {} {}", second.maxLevel, second.page, second.valueExp), "5 utility x");
  // The row second says nothing of its parents; they are worked out from the nextResearch of
  // first.
  EXPECT_EQ(second.parents, List<Ref<ResearchConfig>>{table["first"]});
}

TEST_F(DataPacking, WhatIsNeededEarlyStaysInTheResourcesAndAChangeGivesANewBuildId) {
  Write("settings/bundles", "{kind: BundleLayout, groups: [{folders: [far]}]}");
  const auto refersTo = [](const std::string& path) { return "{kind: DictionaryDataAsset, dict: {it: " + path + "}}"; };
  // The list lies outside the bundled folder and refers into it, which pulls far/needed into the
  // resources. Nothing refers to far/later, so it is not found when the resources alone are
  // mounted.
  Write("near/list", refersTo("far/needed"));
  Write("far/needed", "{tag: one}");
  Write("far/later", "{tag: one}");
  auto runtime = PackAndRun();
  EXPECT_TRUE(Assets::Exists("far/needed"));
  EXPECT_FALSE(Assets::Exists("far/later"));
  const std::string firstId = AssetBundleManager::BuildId();

  // Ends the first runtime before the next is made. The assignment alone would keep the old one
  // alive until the new one was complete.
  runtime.reset();
  Write("far/later", "{tag: two}");
  runtime = PackAndRun();
  EXPECT_NE(AssetBundleManager::BuildId(), firstId);
}

}  // namespace

}  // namespace tide
