#include "engine/base/files.h"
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
  // Every other file as the game wrote it: only the byte of the profile is damaged.
  const std::string digests[] = {profilePath() + SaveFileHandlerBase::kDigestSuffix,
                                 previousPath + SaveFileHandlerBase::kDigestSuffix};
  const std::string digest = Files::Read(digests[0]), previousDigest = Files::Read(digests[1]);
  ASSERT_GT(file.size(), 1024u);
  for (size_t offset = 0; offset < file.size(); offset += offset < 1024 ? 1 : 61) {
    std::string damaged = file;
    damaged[offset] ^= 0x01;
    Restart();
    Files::Write(profilePath(), damaged);
    Files::Write(previousPath, previous);
    Files::Write(digests[0], digest);
    Files::Write(digests[1], previousDigest);
    SCOPED_TRACE(fmt::format("byte {} of {}", offset, file.size()));
    // A digit for another digit still reads as a profile: the digest written with the file tells it all the same.
    // (One damage turns the new gem count back into the old one: the file is then the state before, byte for byte.)
    if (damaged != previous) ASSERT_EQ(profile().loadNotice(), PlayerSaveManager::LoadNotice::RestoredPrevious);
    EXPECT_FALSE(save().isNewGame);
    EXPECT_EQ(profile().Gem(), gemBefore) << "the state before the last write";
    EXPECT_EQ(profile().Coin(), 13);
    for (const std::string& aside : Files::Find(options.dataFolder, "*.damaged*")) Files::Delete(aside);
    TakeErrors("");
  }
}

}  // namespace
}  // namespace tide
