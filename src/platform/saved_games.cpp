/*
 * Plays the part of a cloud saved-games service with one JSON file per saved game in a folder.
 * Each request first draws its fate from `behaviour`: silence drops the callback, and a failure
 * answers without touching the folder. Otherwise the file work runs at once inside `Attempt`, and
 * `Answer` passes the finished result to `behaviour.Deliver`. The callback thus comes later, but
 * tells what the folder held at the request. Until a `SignIn` has succeeded, the file requests
 * yield none.
 */
#include "platform/saved_games.h"

#include "engine/base/files.h"
#include "engine/scene/preferences.h"

namespace tide {

/// One saved game as `LocalSavedGames` stores it.
struct StoredSavedGame {
  REFLECTED_STRUCT(StoredSavedGame)

  static StoredSavedGame ReadFrom(const std::string& path) {
    return FromJson<StoredSavedGame>(Files::Read(path), {.onError = nullptr});
  }
  SavedGameMetadata Metadata(bool isOpen) const { return {fileName, description, DateTime{lastModifiedTicks}, isOpen}; }

  std::string fileName;
  std::string description;
  int64_t lastModifiedTicks = 0;
  Bytes data;
};

REFLECT(StoredSavedGame) {
  FIELD(fileName);
  FIELD(description);
  FIELD(lastModifiedTicks);
  FIELD(data);
}

namespace {

/// A damaged file reads as an empty saved game, so that the next upload can replace it.
StoredSavedGame ReadOrBlank(const std::string& path, const std::string& fileName) {
  // Only a format error is forgiven here. Another `Error` goes on to `Attempt`, which makes it a
  // failed request.
  try {
    return StoredSavedGame::ReadFrom(path);
  } catch (const FormatError&) {
    // The ticks stay 0, so the next commit takes the clock's time.
    return {.fileName = fileName, .description = {}, .data = {}};
  }
}

}  // namespace

Ref<SavedGamesService> SavedGamesService::MakeLocal() {
  // Read once, when the run makes its provider: a preference changed later does not move that
  // provider.
  const std::string ownFolder = Runtime::Current().options().dataFolder + "/Cloud";
  return MakeRef<LocalSavedGames>(Preferences::GetString(LocalSavedGames::kFolderPreference, ownFolder));
}

// None stands both for being signed out and for an `Error` thrown by the work; only the latter is
// logged.
template <class Work>
auto LocalSavedGames::Attempt(Work work) const -> std::optional<decltype(work())> {
  if (!signedIn_) return std::nullopt;
  try {
    return work();
  } catch (const Error& error) {
    Log::Warning("A saved-games request failed: {}", error.what());
    return std::nullopt;
  }
}

template <class Callback, class... Results>
void LocalSavedGames::Answer(Callback done, Results... results) {
  // The closure holds copies, because the request's locals are gone by the time it runs.
  behaviour.Deliver([done, results...] { done(results...); });
}

std::string LocalSavedGames::PathOf(const std::string& fileName) const {
  // The explicit length 3 makes the NUL one of the refused characters; without it the view would
  // end before the NUL. A separator could lead out of the folder, as in "../x". Call this inside
  // `Attempt`, which catches the throw.
  if (fileName.find_first_of(std::string_view("/\\\0", 3)) != fileName.npos) throw FileError("Not a plain file name");
  return fmt::format("{}/{}.json", folder_, fileName);
}

void LocalSavedGames::SignIn(Action<SignInStatus> done) {
  const ServiceFate fate = behaviour.NextFate();
  if (fate == ServiceFate::Silence) return;
  // A failed attempt does not undo an earlier success: the player then hears NetworkError but
  // stays signed in.
  signedIn_ |= fate == ServiceFate::Answer;
  Answer(done, fate == ServiceFate::Answer ? SignInStatus::Success : SignInStatus::NetworkError);
}

void LocalSavedGames::FetchAll(ListCallback done) {
  const ServiceFate fate = behaviour.NextFate();
  if (fate == ServiceFate::Silence) return;
  if (fate == ServiceFate::Fail) return Answer(done, false, std::optional<List<SavedGameMetadata>>());
  const auto games = Attempt([&] {
    return Files::Find(folder_, "*.json").Select([](const std::string& path) {
      // A damaged file is still listed, under its file name without the extension; a readable one
      // goes by the name stored in it.
      return ReadOrBlank(path, Files::StemOf(path)).Metadata(false);
    });
  });
  Answer(done, games.has_value(), games);
}

void LocalSavedGames::Open(const std::string& fileName, MetadataCallback done) {
  const ServiceFate fate = behaviour.NextFate();
  if (fate == ServiceFate::Silence) return;
  if (fate == ServiceFate::Fail) return Answer(done, std::nullopt);
  Answer(done, Attempt([&] {
           const std::string path = PathOf(fileName);
           if (!Files::Exists(path)) {
             Files::Write(path, ToJson(StoredSavedGame{fileName, {}, DeviceClock::UtcNow().ticks, {}}));
           }
           return ReadOrBlank(path, fileName).Metadata(true);
         }));
}

void LocalSavedGames::Read(const SavedGameMetadata& game, Action<const std::optional<Bytes>&> done) {
  const ServiceFate fate = behaviour.NextFate();
  if (fate == ServiceFate::Silence) return;
  if (fate == ServiceFate::Fail) return Answer(done, std::nullopt);
  Answer(done, Attempt([&] { return ReadOrBlank(PathOf(game.fileName), game.fileName).data; }));
}

void LocalSavedGames::Commit(const SavedGameMetadata& game, const std::string& description, Bytes data,
                             MetadataCallback done) {
  const ServiceFate fate = behaviour.NextFate();
  if (fate == ServiceFate::Silence) return;
  if (fate == ServiceFate::Fail) return Answer(done, std::nullopt);
  Answer(done, Attempt([&] {
           const std::string path = PathOf(game.fileName);
           // Versions are told apart by their dates, so a later one must be later even on a slower clock.
           const DateTime previous{ReadOrBlank(path, game.fileName).lastModifiedTicks};
           // With a stored date of 12:00:05.000 and a clock at 12:00:03, the new date is
           // 12:00:05.001.
           const DateTime modified = std::max(DeviceClock::UtcNow(), previous.AddSeconds(0.001));
           const StoredSavedGame stored{game.fileName, description, modified.ticks, std::move(data)};
           Files::Write(path, ToJson(stored));
           return stored.Metadata(false);
         }));
}

}  // namespace tide
