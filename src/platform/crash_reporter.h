#pragma once

#include "platform/provider.h"

namespace tide {

/// Reports crashes. The local provider writes crash.log into the data folder and sends nothing.
class CrashReporter : public Provider<CrashReporter> {
 public:
  static Ref<CrashReporter> MakeLocal();

  virtual void SetSendOverWifiOnly(bool wifiOnly) = 0;
  /// How many of the last log lines a report holds.
  virtual void SetLogBufferSize(int lines) = 0;
};

}  // namespace tide
