#include "engine/base/files.h"
#include "engine/reflect/json.h"
#include "game/core/files/file_io.h"
#include "support/profile_test.h"

namespace tide {
namespace {

/// Damages a real profile one byte at a time, every byte of its first kilobyte and a sample beyond, and starts on
/// each with the state before its last write beside it.
class DamagedProfileTest : public ProfileTest {};

TEST_F(DamagedProfileTest, EveryOneByteDamageOfARealProfileLoadsAWholeState) {
  profile().AddCharacterFragment("ledger_ann", 1);
  profile().DebugClearStage("ledger_one");
  profile().SetCoin(13);
  profile().AddGem(4);
  Restart();
  const int gemBefore = profile().Gem();
  profile().AddGem(1);
  const std::string file = Files::Read(profilePath());
  const std::string previousPath = profilePath() + PlayerSaveManager::kPreviousSuffix;
  const std::string previous = Files::Read(previousPath);
  ASSERT_GT(file.size(), 1024u);
  int restored = 0, takenAsWhole = 0;
  for (size_t offset = 0; offset < file.size(); offset += offset < 1024 ? 1 : 61) {
    std::string damaged = file;
    damaged[offset] ^= 0x01;
    Restart();
    Files::Write(profilePath(), damaged);
    Files::Write(previousPath, previous);
    const PlayerSaveManager::LoadNotice notice = profile().loadNotice();
    SCOPED_TRACE(fmt::format("byte {} of {}", offset, file.size()));
    // Without a checksum a digit that became another digit reads as a real value (in the version, a later one: the
    // file is then kept as it is); anything else is seen, and the state before the last write is loaded.
    ASSERT_TRUE(notice == PlayerSaveManager::LoadNotice::RestoredPrevious ||
                notice == PlayerSaveManager::LoadNotice::None || notice == PlayerSaveManager::LoadNotice::NeedsUpdate);
    EXPECT_FALSE(save().isNewGame);
    if (notice == PlayerSaveManager::LoadNotice::RestoredPrevious) {
      EXPECT_EQ(profile().Gem(), gemBefore) << "the state before the last write";
      EXPECT_EQ(profile().Coin(), 13);
      ++restored;
    } else {
      ++takenAsWhole;
    }
    // Whatever breaks the container or the JSON can always be told, and then the state before is what loads.
    bool broken = true;
    if (const std::optional<std::string> text = FileIO::DecodeText(damaged)) {
      try {
        Json::Parse(*text);
        broken = false;
      } catch (const FormatError&) {
      }
    }
    if (broken) EXPECT_EQ(notice, PlayerSaveManager::LoadNotice::RestoredPrevious);
    for (const std::string& aside : Files::Find(options.dataFolder, "*.damaged*")) Files::Delete(aside);
    TakeErrors("");
  }
  EXPECT_GT(restored, 0);
  RecordProperty("restored", restored);
  RecordProperty("readAsTheyWere", takenAsWhole);
}

}  // namespace
}  // namespace tide
