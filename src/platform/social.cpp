#include "platform/social.h"

namespace tide {
namespace {

/// Is ready at once, and tells only the log.
class LocalSocial : public Social {
 public:
  bool isInitialized() const override { return initialized_; }
  void Initialize(Action<> onComplete, Action<bool>) override {
    initialized_ = true;
    onComplete.SafeInvoke();
  }
  void ActivateApp() override { Log::Info("Social: application activated"); }

 private:
  bool initialized_ = false;
};

}  // namespace

Ref<Social> Social::MakeLocal() { return MakeRef<LocalSocial>(); }

}  // namespace tide
