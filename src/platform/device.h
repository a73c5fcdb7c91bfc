#pragma once

#include "platform/provider.h"

namespace tide {

/// The machine that the game runs on, and the application as that machine knows it.
class Device : public Provider<Device> {
 public:
  static Ref<Device> MakeLocal();

  virtual int systemMemoryMegabytes() const = 0;
  /// Counts on while the device sleeps, and starts again at a reboot.
  virtual int64_t millisecondsSinceBoot() const = 0;
  /// The player's language and region, such as "es-MX" or "en".
  virtual std::string locale() const = 0;
  /// A date and time in the short forms of the device's locale, such as "12/26/2026 4:05 PM" or "26/12/2026 16:05".
  std::string ShortDateTime(DateTime time) const;

  /// Dotted numbers, such as "1.0.0".
  virtual std::string applicationVersion() const = 0;
  virtual std::string packageId() const = 0;

  virtual bool hasNetwork() const = 0;
  /// Shows a web address outside the game.
  virtual void OpenUrl(const std::string& address) = 0;
};

/// The provider for a desktop. A headless or scripted run sees the same machine everywhere and opens nothing.
class LocalDevice : public Device {
 public:
  int systemMemoryMegabytes() const override;
  int64_t millisecondsSinceBoot() const override;
  std::string locale() const override;
  std::string applicationVersion() const override;
  std::string packageId() const override;
  bool hasNetwork() const override;
  void OpenUrl(const std::string& address) override;
};

}  // namespace tide
