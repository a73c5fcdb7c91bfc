/*
 * Checks the byte layout of save containers and how the save handler copes with damage, queued
 * writes and failing disks. Save and Load go through one handler and one file, which the tests
 * also read or overwrite directly to compare or spoil its bytes.
 */
#include "engine/base/files.h"
#include "game/core/files/file_io.h"
#include "game/core/files/save_file_handler.h"
#include "game/core/timing/device_time_data.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes; a plain literal would end at the first of them.
const std::string kHeader = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"s;

class SaveFileTest : public RuntimeTest {
 protected:
  void Save(double value, bool async) {
    const auto record = MakeRef<DeviceTimeData>();
    record->deviceTime = value;
    handler.WriteSaveFile("clock.sav", record, async);
    // Changed after the write was handed over, so an asynchronous write that read the record late
    // would store -1.
    record->deviceTime = -1;
  }
  double Load() { return handler.ReadSaveFile("clock.sav")->deviceTime; }

  SaveFileHandler<DeviceTimeData> handler;
  std::string path = handler.saveFilePath() + "clock.sav";
};

TEST_F(SaveFileTest, ContainersHaveTheirExactBytes) {
  const std::string longText(200, 'x');
  // The length goes in seven-bit groups, low group first, with the high bit set while more follow:
  // 200 = 72 + 1 * 128 gives C8 01.
  const std::pair<std::string, std::string> prefixes[] = {{"", "\0"s}, {"{}", "\x02"}, {longText, "\xC8\x01"}};
  for (const auto& [text, prefix] : prefixes) {
    FileIO::SaveDataToFile(path, text);
    EXPECT_EQ(Files::Read(path), kHeader + "\x06\x01\0\0\0"s + prefix + text + "\x0B");
    EXPECT_EQ(FileIO::LoadFileData<std::string>(path), text);
  }
  FileIO::SaveDataToFile(path, Bytes{7, 255});
  EXPECT_EQ(Files::Read(path), kHeader + "\x0F\x01\0\0\0\x02\0\0\0\x02\x07\xFF\x0B"s);
  EXPECT_EQ(FileIO::LoadFileData<Bytes>(path), (Bytes{7, 255}));
  EXPECT_THROW(FileIO::LoadFileData<std::string>(path), Error);
}

TEST_F(SaveFileTest, DamageGivesANewRecordAndOneErrorLine) {
  // A missing file and an empty one both count as having no save yet.
  EXPECT_EQ(Load(), 0);
  Files::Write(path, "");
  EXPECT_EQ(Load(), 0);

  Save(5, false);
  const std::string whole = Files::Read(path);
  List<std::string> damaged{"not a container", kHeader + "\x06\x01\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF"s,
                            kHeader + "\x0F\x01\0\0\0\xFF\xFF\xFF\xFF\x02\x0B"s};
  // The cuts leave a single byte, just the 17-byte header, part of what follows it, and all but
  // the closing byte.
  for (size_t size : {size_t{1}, size_t{17}, size_t{23}, whole.size() - 1}) damaged.Add(whole.substr(0, size));
  for (const std::string& bytes : damaged) {
    Files::Write(path, bytes);
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(TakeErrors("save serialization error"), 1);
  }
}

TEST_F(SaveFileTest, WritesTakeTheRecordAsItWasAndLandInOrder) {
  for (int i = 1; i <= 5; ++i) Save(i, true);
  EXPECT_EQ(Load(), 5);
  Save(6, true);
  // The direct write must wait for the queued one, or 6 could land on top of 7.
  Save(7, false);
  EXPECT_EQ(Load(), 7);
}

TEST_F(SaveFileTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  Save(1, false);
  Files::SetFaultInjector([](const std::string&) { return true; });
  EXPECT_THROW(Save(2, false), FileError);
  // An asynchronous write has no caller left to throw to, so its failure is logged instead.
  Save(3, true);
  RunFrames();
  Files::SetFaultInjector(nullptr);
  ExpectError("clock.sav");
  EXPECT_EQ(Load(), 1);
}

TEST_F(SaveFileTest, TextAndTableFiles) {
  FileIO::SaveDictToCSV(path, {{"first", {{"a", "1"}, {"b", "x,y"}}}, {"second", {{"a", "2"}, {"b", "z"}}}});
  EXPECT_EQ(Files::Read(path), "a,b\n1,\"x,y\"\n2,z\n");
  EXPECT_TRUE(FileIO::WriteStringToFile(path, "end\r\n", true));
  // The appended text makes a fourth line after the header and two rows.
  EXPECT_EQ(FileIO::ReadFileToStringsArray(path).count(), 4);
  EXPECT_EQ(FileIO::ReadFileToStrings(path), "a,b1,\"x,y\"2,zend");
  EXPECT_FALSE(FileIO::WriteStringToFile(path + "/below a file", "", false));
}

}  // namespace
}  // namespace tide
