/*
 * Fills debug submenus whose entries act on the live managers for research, draws, rewarded ads,
 * languages and saves. Each group registers its entries in Init, and the work happens later, when
 * an entry is used. Most actions look their manager up at that moment and keep no object of their
 * own. The research actions that change levels bind the group itself, because they rewrite its
 * labels.
 */
#include "game/debug/meta/meta_tests.h"

#include "engine/base/files.h"
#include "game/core/files/save_file_handler.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/research_config.h"
#include "game/meta/research_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/ads/video_reward_manager.h"

namespace tide {

// Research.

REFLECT(ResearchTest) {
  FIELD(ignoreCost);
  FIELD(ignorePrerequisite);
}

void ResearchTest::Init() {
  AddOnGUIButton({nullptr, [] { ResearchManager::Instance()->DebugReapplyResearchToStage(); }}, "Reapply");
  AddOnGUIButton({this,
                  [this] {
                    ResearchManager::Instance()->DebugClear();
                    RefreshLabels();
                  }},
                 "Clear");
  AddOnGUIButton({this,
                  [this] {
                    const Handle<ResearchManager> manager = ResearchManager::Instance();
                    for (const Ref<ResearchConfig>& node : GameConfigManager::Instance()->researchConfig.GetValues()) {
                      const int level = manager->GetNodeLevel(node->id);
                      // The starting level is read once, so a node at 2 of 5 gets three calls, and
                      // the loop ends even if a call raises nothing. A node already at its maximum
                      // gets none.
                      for (int i = level; i < node->maxLevel; ++i)
                        manager->LevelupNode(node->id, ignoreCost, ignorePrerequisite);
                    }
                    RefreshLabels();
                  }},
                 "Max all research");
  for (const Ref<ResearchConfig>& node : GameConfigManager::Instance()->researchConfig.GetValues()) {
    const std::string id = node->id;
    const Ref<OnGUIData> entry = MakeRef<OnGUIData>();
    // The id is captured by value, while both flags are read through this when the entry is used,
    // so changing a flag later also affects entries that already exist.
    entry->buttonAction = {this, [this, id] {
                             ResearchManager::Instance()->LevelupNode(id, ignoreCost, ignorePrerequisite);
                             RefreshLabels();
                           }};
    // The same entry goes into the map and to the menu, which lets RefreshLabels rewrite its text
    // later.
    nodeEntries_[id] = entry;
    AddOnGUIAction(entry);
  }
  // The node entries were made without a label; this first pass gives them one.
  RefreshLabels();
}

// Labels do not follow the levels by themselves, so this has to run after each change of level. A
// node with id "x" and no description, at level 2 of 5, reads "x (2/5)".
void ResearchTest::RefreshLabels() {
  const Handle<ResearchManager> research = ResearchManager::Instance();
  for (const auto& [id, entry] : nodeEntries_) {
    const Ref<ResearchConfig> node = research->GetResearchConfig(id);
    if (!node) continue;
    // A node whose description is empty is named by its id.
    LocalizationManager& texts = *LocalizationManager::Instance();
    const bool described = texts.ContainsKey(node->desc()) && !texts.Get(node->desc()).empty();
    const std::string key = described ? node->desc() : id;
    entry->label.SetValue(Format("{0} ({1}/{2})", key, research->GetNodeLevel(id), node->maxLevel));
  }
}

// Draws.

REFLECT(GachaTest) {}

void GachaTest::Init() {
  AddOnGUIButton({nullptr, [] { Draw("coin_gacha"); }}, "Coin Gacha");
  AddOnGUIButton({nullptr, [] { Draw("gem_gacha"); }}, "Gem Gacha");
  AddOnGUIButton({nullptr, [] { Draw("tutorial_gacha"); }}, "Tutorial Gacha");
  AddOnGUIButton({nullptr, [] { DrawHundred("coin_gacha"); }}, "Coin Gacha x 100");
  AddOnGUIButton({nullptr, [] { DrawHundred("gem_gacha"); }}, "Gem Gacha x 100");
}

// The rewards come back through the list handed to BuyGachaMultiple. If it stays empty, the log
// gets only the heading and the caller gets an empty list.
List<GameReward> GachaTest::Draw(const std::string& gachaId) {
  List<GameReward> rewards;
  PlayerSaveManager::Instance()->BuyGachaMultiple(gachaId, 1, rewards, 1);
  std::string line = "Gacha result:" + gachaId + "\n";
  for (const GameReward& reward : rewards)
    line += fmt::format("{}: {}\n", GetName(reward.currency.currencyType), reward.currency.value);
  Log::Info(line);
  return rewards;
}

// Saves the profile once, then makes a hundred separate single draws, so the log holds each draw's
// own result before the summary.
void GachaTest::DrawHundred(const std::string& gachaId) {
  PlayerSaveManager::Instance()->Save(false);
  List<GameReward> all;
  for (int i = 0; i < 100; ++i) all.AddRange(Draw(gachaId));
  Log::Info("Result");
  // By (type, item), in the order in which each first came.
  Map<std::string, std::pair<int, int>> groups;
  for (const GameReward& reward : all) {
    // Two rewards of the same type and item worth 50 and 30 end up as count 2 and quantity 80.
    auto& [count, quantity] = groups[fmt::format("({}, {})", GetName(reward.currency.currencyType), reward.itemId)];
    ++count;
    quantity += reward.currency.value;
  }
  for (const auto& [pair, totals] : groups)
    Log::Info("Type:{} count: {} quantity: {}", pair, totals.first, totals.second);
}

// Ads.

REFLECT(AdTest) {}

void AdTest::Init() {
  AddOnGUIButton({nullptr, [] {}}, "IsSDKInitialized");
  for (const char* placement :
       {"dailyReward", "doubleReward", "InGameLootBox", "RefillEnergy", "RefreshTimer", "Revive", "ShopLootBox"}) {
    // Made a std::string because the labels below are joined with +, which cannot add two
    // character pointers.
    const std::string id = placement;
    AddOnGUIButton({nullptr, [id] { OstrelMediationManager::Instance()->IsPlacementAdReady(id); }},
                   "Is " + id + " Ready");
    AddOnGUIButton({nullptr, [id] { OstrelMediationManager::Instance()->PreloadAd(id); }}, "Preload " + id);
    AddOnGUIButton({nullptr, [id] { OstrelMediationManager::Instance()->StartAd(id); }}, "Start " + id);
    AddOnGUIButton({nullptr,
                    [id] {
                      VideoRewardManager::Instance()->StartRewardedVideoAdFlow(
                          id, Action<>{nullptr, [] { OstrelMediationManager::Instance()->ReloadAd(false); }}, false,
                          false);
                    }},
                   "Ad Flow " + id);
  }
}

// Languages.

REFLECT(LanguageTest) {}

void LanguageTest::Init() {
  // Each action keeps its own copy of the language name, which also serves as the label.
  for (const std::string& language : LocalizationManager::Instance()->languages())
    AddOnGUIButton({nullptr, [language] { LocalizationManager::Instance()->SetLanguage(language); }}, language);
}

// Deleting every save.

REFLECT(DeleteSave) {}

void DeleteSave::Init() { AddOnGUIButton({nullptr, &DeleteAll}, "Sure?"); }

// The managers are destroyed before the files are deleted, so no later save through those
// instances can write the files back.
void DeleteSave::DeleteAll() {
  PlayerSaveManager::Instance()->DestroyInstance();
  if (StageSaveManager::Exists()) StageSaveManager::Instance()->DestroyInstance();
  // Each record with the state before its last write and the digests, or the next start would load those.
  for (const std::string& path : Files::Find(SaveFileHandlerBase::saveFilePath(), "*.sav*", true)) {
    Files::Delete(path);
    Log::Info("Deleted " + path);
  }
  // Requested last, once the loop has gone through the files.
  Runtime::Current().RequestQuit();
}

}  // namespace tide
