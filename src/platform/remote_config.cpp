#include "platform/remote_config.h"

#include "engine/base/files.h"

namespace tide {
namespace {

/// Answers from remote_config.json in the data folder, or with no values if there is no such file.
class LocalRemoteConfig : public RemoteConfig {
 public:
  void SetEnvironment(const std::string&) override {}
  void Fetch(const AppAttributes&) override {
    const ServiceFate fate = behaviour.NextFate();
    if (fate == ServiceFate::Silence) return;
    if (fate == ServiceFate::Answer && !behaviour.fromOtherThread) {
      CallAfter(NextFrame(), {this, &LocalRemoteConfig::Answer});
      return;
    }
    // Otherwise the file is read at once, and the answer comes later.
    std::optional<Json> values;
    if (fate == ServiceFate::Answer) Guarded([&] { values = ReadFile(); });
    behaviour.Deliver([this, values = std::move(values)] { Report(values); });
  }
  std::optional<Json> appConfig() const override {
    const std::scoped_lock lock(mutex_);
    return appConfig_;
  }

 private:
  void Answer() {
    std::optional<Json> values;
    Guarded([&] { values = ReadFile(); });
    Report(values);
  }

  /// From any thread. None is a failed fetch.
  void Report(const std::optional<Json>& values) {
    if (values) {
      const std::scoped_lock lock(mutex_);
      appConfig_ = values;
    }
    FetchCompleted.SafeInvoke(values ? ConfigResponse{ConfigOrigin::Remote, ConfigRequestStatus::Success}
                                     : ConfigResponse{ConfigOrigin::Default, ConfigRequestStatus::Failed});
  }

  std::optional<Json> ReadFile() {
    const std::string path = Runtime::Current().options().dataFolder + "/remote_config.json";
    const std::string text = Files::TryRead(path).value_or("{}");
    // A failed fetch is tried again and again, and one error line is enough.
    if (text == damagedText_) return std::nullopt;
    Map<std::string, Json> values;
    if (!PopulateFromJson(text, values)) {
      damagedText_ = text;
      return std::nullopt;
    }
    Json config = Json::MakeObject();
    for (const auto& [key, value] : values) config.Set(key, value);
    return config;
  }

  mutable std::mutex mutex_;
  std::optional<Json> appConfig_;
  std::optional<std::string> damagedText_;
};

}  // namespace

Ref<RemoteConfig> RemoteConfig::MakeLocal() { return MakeRef<LocalRemoteConfig>(); }

}  // namespace tide
