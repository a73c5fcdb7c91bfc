#pragma once

#include "platform/provider.h"
#include "platform/service_behaviour.h"

namespace tide {

ENUM(SignInStatus, Success, Canceled, NetworkError, Failed);

/// What the service knows of one saved game.
struct SavedGameMetadata {
  std::string fileName;
  std::string description;
  DateTime lastModified;
  /// Only an open saved game can be read or committed.
  bool isOpen = false;
};

/// One saved game as the service on iOS lists it.
struct SavedGameDataPlatform {
  std::string deviceName;
  std::string name;
  double modificationDate = 0;
};

/// The platform's games service with its cloud saved games. Results arrive in a later frame, on a thread of the
/// service's own choosing; a result of none means that the request failed.
class SavedGamesService : public Provider<SavedGamesService> {
 public:
  using MetadataCallback = Action<const std::optional<SavedGameMetadata>&>;
  using ListCallback = Action<bool, const std::optional<List<SavedGameMetadata>>&>;

  static Ref<SavedGamesService> MakeLocal();

  /// May prompt the player.
  virtual void SignIn(Action<SignInStatus> done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignOut() = 0;

  /// Tells whether the request succeeded, and the list if the service sent one.
  virtual void FetchAll(ListCallback done) = 0;
  /// Creates a saved game that does not exist. Of conflicting versions the most recent is kept.
  virtual void Open(const std::string& fileName, MetadataCallback done) = 0;
  virtual void Read(const SavedGameMetadata& game, Action<const std::optional<Bytes>&> done) = 0;
  /// Closes the saved game.
  virtual void Commit(const SavedGameMetadata& game, const std::string& description, Bytes data,
                      MetadataCallback done) = 0;
};

/// Keeps the saved games in a folder. Installations that are given the same folder share one account.
class LocalSavedGames : public SavedGamesService {
 public:
  /// The preference that names the folder. Without it, the folder is "Cloud" in the data folder.
  static constexpr const char* kFolderPreference = "CloudSaveFolder";

  explicit LocalSavedGames(std::string folder) : folder_(std::move(folder)) {}

  /// Answers on the main thread unless a test says otherwise. The work is done at the request either way.
  ServiceBehaviour behaviour;

  void SignIn(Action<SignInStatus> done) override;
  bool IsSignedIn() const override { return signedIn_; }
  void SignOut() override { signedIn_ = false; }
  void FetchAll(ListCallback done) override;
  void Open(const std::string& fileName, MetadataCallback done) override;
  void Read(const SavedGameMetadata& game, Action<const std::optional<Bytes>&> done) override;
  void Commit(const SavedGameMetadata& game, const std::string& description, Bytes data,
              MetadataCallback done) override;

 private:
  template <class Work>
  auto Attempt(Work work) const -> std::optional<decltype(work())>;
  template <class Callback, class... Results>
  void Answer(Callback done, Results... results);
  std::string PathOf(const std::string& fileName) const;

  std::string folder_;
  bool signedIn_ = false;
};

}  // namespace tide
