/*
 * Checks how texts are looked up, formatted and switched between languages, and how remarks built
 * from them reach the listeners of an actor. The tests work on one LocalizationManager and edit
 * its settings in place, so an edit counts for the calls that come after it in the same test.
 * Where a test provokes an error, it names the text of that error through ExpectError or
 * TakeErrors.
 */
#include "engine/assets/archive.h"
#include "engine/base/files.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/game_massage_manager.h"
#include "game/data/localization/localization_asset.h"
#include "game/data/localization/localization_manager.h"
#include "game/persistence/player_save_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

class Localization : public GameTest {
 protected:
  static LocalizationManager& Texts() { return *LocalizationManager::Instance(); }
  void Hear(const MsgEventArgs& args) { heard.Add(args.msg); }

  List<std::string> heard;
};

TEST_F(Localization, SwitchingChangesTheTextsAndTellsListeners) {
  int switches = 0;
  Texts().onLocalize.Add(this, [&] { ++switches; });
  EXPECT_EQ(Texts().Format("sample_remark", 3), "I need 3");
  // Only two of these four calls reach the listeners, and the Spanish texts are still in place
  // after the last two.
  Texts().SetLanguage("es");
  Texts().SetLanguage("es");
  Texts().SetLanguage("xx");
  Texts().SetLanguage(9);
  EXPECT_EQ(switches, 2);
  EXPECT_EQ(Texts().Get("sample_amber_name"), "Ámbar");
  // While texts are loaded, a missing key comes back as itself, not as an empty text.
  EXPECT_EQ(Texts().Get("no_such_key"), "no_such_key");

  // The replacement happens at lookup: no language is set again, yet the space in the remark comes
  // out as a line break.
  Texts().settings()->replaceNewlineSymbol = true;
  Texts().settings()->newlineSymbol = " ";
  EXPECT_EQ(Texts().Get("sample_remark"), "Necesito\n{0}");
}

TEST_F(Localization, OfARepeatedKeyTheFirstCountsAndTheSwitchGoesThrough) {
  const std::string first = R"({"keys": ["greeting", "farewell"], "values": ["hola", "adiós"]})";
  const std::string second = R"({"keys": ["greeting", "thanks"], "values": ["buenas", "gracias"]})";
  Archive bundle;
  bundle.name = "localization/xx";
  bundle.Add({.path = "localization/xx/words", .className = "LocalizationAsset", .data = first});
  bundle.Add({.path = "localization/xx/phrases", .className = "LocalizationAsset", .data = second});
  // The bundle must be on disk and the code in the language list before the switch; an unlisted
  // "xx" leaves the old texts standing.
  Files::Write(AssetBundleManager::Instance()->assetBundlePath() + "/localization/xx", bundle.Serialize());
  Texts().settings()->languages.Add("xx");

  Texts().SetLanguage("xx");
  EXPECT_EQ(Texts().currentLanguage(), "xx");
  EXPECT_EQ(Texts().Get("greeting"), "hola");
  EXPECT_EQ(Texts().Get("thanks"), "gracias");
  // The clash costs one error and nothing else: "thanks" from the same asset is still joined in,
  // and the asset's own dictionary keeps "buenas".
  EXPECT_EQ(TakeErrors("The text greeting is repeated in"), 1);
  EXPECT_EQ(Texts().GetSubDictionary("phrases")->dictionary().Get("greeting"), "buenas");
}

TEST_F(Localization, TheSavedLanguageWinsOverTheDevice) {
  PlayerSaveManager::Instance()->SetLanguage("es");
  Texts().SetDefaultLanguage();
  EXPECT_EQ(Texts().currentLanguage(), "es");
}

TEST_F(Localization, LocalesMatchExactlyThenLoosely) {
  Texts().settings()->languages = {"en", "zh-cn", "zh-tw", "pt"};
  // An exact match wins, then the language part decides: "zh" takes the first of its two variants
  // and "pt-br" falls back to "pt". Sharing letters is not enough, so "ptx" gets index 0 like any
  // locale without a match.
  for (const auto& [locale, index] :
       Map<std::string, int>{{"zh-tw", 2}, {"zh", 1}, {"pt-br", 3}, {"ptx", 0}, {"fr-fr", 0}}) {
    EXPECT_EQ(Texts().GetLanguageIndex(locale), index) << locale;
  }
}

TEST_F(Localization, DurationsShowTheirLargestUnit) {
  EXPECT_EQ(LocalizationManager::LocalizeTimeSpan(TimeSpan::FromHours(25)), Texts().Format("day_format", 1));
  // The unit's count is cut down, not rounded: 2.9 hours show as 2. Below an hour the form is
  // minutes and seconds, so 125 seconds give 02:05.
  EXPECT_EQ(LocalizationManager::LocalizeTimeSpan(TimeSpan::FromHours(2.9)), Texts().Format("hours_format", 2));
  EXPECT_EQ(LocalizationManager::LocalizeTimeSpan(TimeSpan::FromSeconds(125)), "02:05");
}

TEST_F(Localization, WithoutBundlesThereAreNoTexts) {
  RuntimeTest::Restart();
  // With no data at all the answer is empty, unlike the missing key above.
  EXPECT_EQ(Texts().Get("day_format"), "");
  ExpectError("Asset bundle not found: localization/en");
  ExpectError("No localization data present");
}

TEST_F(Localization, RemarksReachOnlyTheListenersOfTheirActor) {
  GameMassageManager& messages = *GameMassageManager::Instance();
  const GameMassageManager::Handler listener{this, [this](const MsgEventArgs& args) { Hear(args); }};
  messages.AddActorMsgListener("ada", listener);
  messages.NotifyActorMsg(*this, "ada", "sample_remark", "wood");
  messages.NotifyActorMsg(*this, "ada", "sample_remark");
  messages.NotifyActorMsg(*this, "ada", "sample_silence");
  messages.NotifyActorMsg(*this, "bo", "sample_remark");
  messages.RemoveActorMsgListener("ada", listener);
  messages.NotifyActorMsg(*this, "ada", "sample_remark");
  // Two of the five remarks are heard: "sample_silence" produces none, "bo" has no listener here,
  // and the last comes after the removal. Without an argument the placeholder stays in the text.
  EXPECT_THAT(heard, testing::ElementsAre("I need wood", "I need {0}"));
}

}  // namespace

}  // namespace tide
