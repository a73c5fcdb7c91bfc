/*
 * Plays a script in the real program as a separate process and reads back what it printed. A
 * start's options become a command line, the output's JSON lines become dumps, and the small
 * queries search a dump's texts and controls. The saved profile is reached through its file, so it
 * is read or edited between runs, not during one.
 */
#include "support/scripted_game.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "game/core/files/file_io.h"
#include "game/core/files/save_file_handler.h"

namespace tide {

ProgramResult RunScript(const std::string& folder, const std::string& script, const ScriptStart& start) {
  Files::Write(folder + "/script", script);
  // The script and the data folder are named relative to this folder. The command itself starts
  // from the root of the file system, so the folder's path should be absolute.
  std::string command = fmt::format("cd {} && {} --headless", folder, start.program);
  if (!start.size.empty()) command += " --size " + start.size;
  if (!start.safeInsets.empty()) command += " --safe-insets " + start.safeInsets;
  command += " --data-dir " + start.dataFolder;
  if (!start.stage.empty()) command += " --stage " + start.stage;
  if (!start.now.empty()) command += " --now " + start.now;
  if (!start.seed.empty()) command += " --seed " + start.seed;
  return RunProgram(command + " --script script");
}

List<Json> PlayScript(const std::string& folder, const std::string& script, const ScriptStart& start) {
  const ProgramResult result = RunScript(folder, script, start);
  // These expectations do not stop the test: the dumps made so far are still returned, so callers
  // assert their count before indexing.
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_THAT(result.output, testing::Not(testing::HasSubstr("error:")));
  // A dump is a single output line that starts with a brace; other lines are log text and are
  // dropped.
  return Split(result.output, "\n")
      .Where([](const std::string& line) { return line.starts_with("{"); })
      .Select([](const std::string& line) { return Json::Parse(line); });
}

List<std::string> Words(const Json& dump) {
  return dump["texts"].items().Select([](const Json& each) { return each["text"].AsText(); });
}

List<List<std::string>> Words(const List<Json>& dumps) {
  return dumps.Select([](const Json& dump) { return Words(dump); });
}

bool ShowsText(const Json& dump, const std::string& words) {
  return dump["texts"].items().Any([&](const Json& each) { return each["text"].AsText() == words; });
}

bool ShowsControl(const Json& dump, const std::string& pathEnd) {
  // A plain comparison of endings, with no regard to where a name starts: "Box/Button" also
  // matches "LootBox/Button". Give enough of the path to tell controls apart.
  return dump["controls"].items().Any([&](const Json& each) { return each["path"].AsText().ends_with(pathEnd); });
}

bool Enabled(const Json& dump, const std::string& pathEnd) {
  // Both conditions must hold for the same control. The mere presence of the "disabled" key
  // counts, whatever its value.
  return dump["controls"].items().Any(
      [&](const Json& each) { return each["path"].AsText().ends_with(pathEnd) && !each.Contains("disabled"); });
}

Json FindControl(const Json& dump, const std::string& pathEnd) {
  return dump["controls"].items().Find([&](const Json& each) { return each["path"].AsText().ends_with(pathEnd); });
}

Json ReadSavedProfile(const std::string& dataFolder) {
  return Json::Parse(FileIO::LoadFileData<std::string>(dataFolder + "/PlayerSaveFile.sav").value());
}

void EditSavedProfile(const std::string& dataFolder, const std::function<void(Json&)>& edit) {
  Json profile = ReadSavedProfile(dataFolder);
  edit(profile);
  FileIO::SaveDataToFile(dataFolder + "/PlayerSaveFile.sav", profile.ToString());
  // Made by hand, so with no digest: the game takes it as it is.
  Files::Delete(dataFolder + "/PlayerSaveFile.sav" + SaveFileHandlerBase::kDigestSuffix);
}

}  // namespace tide
