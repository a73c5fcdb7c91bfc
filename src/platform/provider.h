#pragma once

#include "engine/engine.h"

namespace tide {

/// The base of the interface to an outside service. Each run has one provider of it, made on first use by
/// the interface's `static Ref<Service> MakeLocal()`, which answers the provider that works offline.
///
///   Device::Current().OpenUrl(address);              in the game
///   auto& device = Device::Replace<FakeDevice>();    in a test, before the game first asks
template <class Service>
class Provider : public Object {
 public:
  static Service& Current() {
    Ref<Service>& provider = RunState<Slot>().provider;
    if (!provider) provider = Service::MakeLocal();
    return *provider;
  }

  /// Holds until the run ends.
  template <class Other, class... Args>
  static Other& Replace(Args&&... args) {
    const Ref<Other> other = MakeRef<Other>(static_cast<Args&&>(args)...);
    RunState<Slot>().provider = other;
    return *other;
  }

 private:
  struct Slot {
    Ref<Service> provider;
  };
};

}  // namespace tide
