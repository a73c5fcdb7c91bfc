#pragma once

#include "game/debug/menu/debug_test_button_group.h"
#include "game/persistence/game_reward.h"

namespace tide {

struct OnGUIData;

/// Research without its costs or prerequisites, one entry per node that shows its level.
class ResearchTest : public DebugTestButtonGroup {
  REFLECTED(ResearchTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Research"; }

  bool ignoreCost = true;
  bool ignorePrerequisite = true;

 protected:
  void Init() override;

 private:
  void RefreshLabels();

  Map<std::string, Ref<OnGUIData>> nodeEntries_;
};

/// Free draws, single or a hundred at once, with their results in the log.
class GachaTest : public DebugTestButtonGroup {
  REFLECTED(GachaTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Gacha"; }

  static List<GameReward> Draw(const std::string& gachaId);
  static void DrawHundred(const std::string& gachaId);

 protected:
  void Init() override;
};

/// Each rewarded-video placement: ready, preload, show, and the whole flow.
class AdTest : public DebugTestButtonGroup {
  REFLECTED(AdTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Ad"; }

 protected:
  void Init() override;
};

/// Switches the interface to each language.
class LanguageTest : public DebugTestButtonGroup {
  REFLECTED(LanguageTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Languages"; }

 protected:
  void Init() override;
};

/// Deletes every save and quits.
class DeleteSave : public DebugTestButtonGroup {
  REFLECTED(DeleteSave, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "DeleteSave"; }

  static void DeleteAll();

 protected:
  void Init() override;
};

}  // namespace tide
