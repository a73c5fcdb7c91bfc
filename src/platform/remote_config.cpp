#include "platform/remote_config.h"

#include "engine/base/files.h"

namespace tide {
namespace {

/// Answers from remote_config.json in the data folder, or with no values if there is no such file.
class LocalRemoteConfig : public RemoteConfig {
 public:
  void SetEnvironment(const std::string&) override {}
  void Fetch(const AppAttributes&) override { CallAfter(NextFrame(), {this, &LocalRemoteConfig::Answer}); }
  const std::optional<Json>& appConfig() const override { return appConfig_; }

 private:
  void Answer() {
    bool succeeded = false;
    Guarded([&] { succeeded = ReadFile(); });
    FetchCompleted.SafeInvoke(succeeded ? ConfigResponse{ConfigOrigin::Remote, ConfigRequestStatus::Success}
                                        : ConfigResponse{ConfigOrigin::Default, ConfigRequestStatus::Failed});
  }

  bool ReadFile() {
    const std::string path = Runtime::Current().options().dataFolder + "/remote_config.json";
    const std::string text = Files::TryRead(path).value_or("{}");
    // A failed fetch is tried again and again, and one error line is enough.
    if (text == damagedText_) return false;
    Map<std::string, Json> values;
    if (!PopulateFromJson(text, values)) {
      damagedText_ = text;
      return false;
    }
    appConfig_ = Json::MakeObject();
    for (const auto& [key, value] : values) appConfig_->Set(key, value);
    return true;
  }

  std::optional<Json> appConfig_;
  std::optional<std::string> damagedText_;
};

}  // namespace

Ref<RemoteConfig> RemoteConfig::MakeLocal() { return MakeRef<LocalRemoteConfig>(); }

}  // namespace tide
