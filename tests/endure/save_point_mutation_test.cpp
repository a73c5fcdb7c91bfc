#include <random>

#include "endure/endurance.h"
#include "game/core/files/file_io.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "support/profile_test.h"
#include "support/stage_run.h"

namespace tide {
namespace {

enum class Change { Remove, Null, Extreme };

/// Where one value stands in a document: the keys and indexes from the root.
using Path = List<std::variant<std::string, int>>;

void CollectPaths(const Json& value, Path& path, List<Path>& paths) {
  if (!path.empty()) paths.Add(path);
  if (value.isObject()) {
    for (const Json::Member& member : value.members()) {
      path.Add(member.key);
      CollectPaths(member.value, path, paths);
      path.pop_back();
    }
  } else if (value.isArray()) {
    for (int index = 0; index < value.items().count(); ++index) {
      path.Add(index);
      CollectPaths(value.items()[index], path, paths);
      path.pop_back();
    }
  }
}

Json Extreme(const Json& value) {
  switch (value.kind()) {
    case Json::Kind::Integer: return value.AsInt64() < 0 ? Json(INT32_MIN) : Json(INT32_MAX);
    case Json::Kind::Real: return value.AsDouble() < 0 ? -3.0e38 : 3.0e38;
    case Json::Kind::Bool: return !value.AsBool();
    case Json::Kind::Text: return std::string(value.AsText().empty() ? 4096 : 0, 'x');
    case Json::Kind::Array: return Json::MakeArray();
    case Json::Kind::Object: return Json::MakeObject();
    case Json::Kind::Null: return INT32_MAX;
  }
  return nullptr;
}

/// The document with the value at `path` changed.
Json Mutate(Json document, const Path& path, Change change) {
  Json* parent = &document;
  for (int step = 0; step + 1 < path.count(); ++step) {
    const auto& key = path[step];
    parent = std::holds_alternative<int>(key) ? &parent->items()[std::get<int>(key)]
                                              : parent->Find(std::get<std::string>(key));
  }
  const auto& last = path.back();
  Json& value = std::holds_alternative<int>(last) ? parent->items()[std::get<int>(last)]
                                                  : *parent->Find(std::get<std::string>(last));
  if (change == Change::Null) {
    value = nullptr;
  } else if (change == Change::Extreme) {
    value = Extreme(value);
  } else if (std::holds_alternative<int>(last)) {
    parent->items().RemoveAt(std::get<int>(last));
  } else {
    parent->Remove(std::get<std::string>(last));
  }
  return document;
}

std::string Describe(const Path& path, Change change) {
  const List<std::string> steps = path.Select([](const auto& step) {
    return std::holds_alternative<int>(step) ? fmt::format("[{}]", std::get<int>(step)) : std::get<std::string>(step);
  });
  constexpr const char* kChanges[] = {"removed", "null", "extreme"};
  return fmt::format("{} {}", Join(steps, "/"), kChanges[static_cast<int>(change)]);
}

/// Resumes a real save point of Gull Cove with one value removed, nulled or made extreme.
class SavePointMutationTest : public ProfileTest, public StageDriver {
 protected:
  static constexpr const char* kStage = "Stage003";

  SavePointMutationTest() : StageDriver(static_cast<TestRun&>(*this)) {}

  std::string SavePath() const { return PathOf(StageSaveManager::GetSaveFileName(kStage, SavePoint::kRunning)); }
};

TEST_F(SavePointMutationTest, ASavePointWithOneValueChangedStillResumesIntoAPlayableStage) {
  EnterStage(kStage);
  // Some play, so that the save holds more than the stage's start.
  Advance(20);
  SaveStage();
  const Json original = Json::Parse(FileIO::LoadFileData<std::string>(SavePath()).value());
  List<Path> paths;
  Path root;
  CollectPaths(original, root, paths);
  ASSERT_GT(paths.count(), 500);
  fmt::print("{} values in the save point\n", paths.count());

  // Every value once in the long form, with the changes in turn; a sample in the short.
  List<int> chosen;
  for (int index = 0; index < paths.count(); ++index) chosen.Add(index);
  std::mt19937 chance(Endurance::Get().seed);
  std::shuffle(chosen.begin(), chosen.end(), chance);
  chosen.resize(std::min(Endurance::Get().mutations, paths.count()));
  for (int index : chosen) {
    const Change change = static_cast<Change>(index % 3);
    SCOPED_TRACE(Describe(paths[index], change));
    FileIO::SaveDataToFile(SavePath(), Mutate(original, paths[index], change).ToString());
    // Made by hand, so with no digest: the reader meets every value as it is.
    Files::Delete(SavePath() + SaveFileHandlerBase::kDigestSuffix);
    ASSERT_NO_THROW(ResumeStage());
    // A record that cannot be read is logged, and the stage goes on without it.
    TakeErrors("");
    EXPECT_EQ(Scenes::active()->name(), kStage);
    ASSERT_NO_THROW(Advance(1));
    TakeErrors("");
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace tide
