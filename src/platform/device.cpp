/*
 * Answers questions about the machine through SDL and the system's network interfaces, and formats
 * dates by the locale. In a headless or scripted run the memory size and locale are fixed and no
 * address is opened, so results don't depend on the host.
 */
#include "platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace tide {
namespace {

constexpr int kSimulatedMemoryMegabytes = 8192;

bool Simulated() { return Runtime::Current().options().headless || Runtime::Current().options().scripted; }

}  // namespace

std::string Device::ShortDateTime(DateTime time) const {
  const std::string place = locale();
  const std::string language = place.substr(0, place.find_first_of("-_"));
  // "es-MX" splits into "es" and "MX". For a bare "en" the size check matters, since `substr`
  // throws when it starts beyond the end.
  const std::string region = place.size() > language.size() ? place.substr(language.size() + 1) : "";
  if (language == "en" && (region.empty() || region == "US")) {
    // The shift by 11 maps hours to 1 through 12: hour 0 gives 12 AM, 12 gives 12 PM and 16 gives
    // 4 PM.
    return fmt::format("{}/{}/{} {}:{:02} {}", time.month(), time.day(), time.year(), (time.hour() + 11) % 12 + 1,
                       time.minute(), time.hour() < 12 ? "AM" : "PM");
  }
  if (language == "ja" || language == "zh" || language == "ko") return time.ToString("yyyy/MM/dd H:mm");
  static constexpr std::string_view kDotted[] = {"de", "ru", "pl", "cs", "fi", "nb", "da", "tr", "uk"};
  if (std::ranges::find(kDotted, language) != std::end(kDotted)) return time.ToString("dd.MM.yyyy HH:mm");
  // Also reached by English outside the US, so "en-GB" gets the day first.
  return time.ToString("dd/MM/yyyy HH:mm");
}

Ref<Device> Device::MakeLocal() { return MakeRef<LocalDevice>(); }

int LocalDevice::systemMemoryMegabytes() const { return Simulated() ? kSimulatedMemoryMegabytes : SDL_GetSystemRAM(); }

int64_t LocalDevice::millisecondsSinceBoot() const { return ToInt64(DeviceClock::SecondsSinceBoot() * 1000); }

std::string LocalDevice::locale() const {
  // SDL returns the locales in order of preference in one block, which a single `SDL_free`
  // releases. An empty pointer skips the deleter.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> first(Simulated() ? nullptr : SDL_GetPreferredLocales(), SDL_free);
  if (!first || !first->language) return "en";
  return first->country ? fmt::format("{}-{}", first->language, first->country) : first->language;
}

std::string LocalDevice::applicationVersion() const { return TIDECAMP_VERSION; }

std::string LocalDevice::packageId() const { return "games.tidecamp"; }

bool LocalDevice::hasNetwork() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool connected = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // The loopback interface runs even on a machine that is offline, so it doesn't count. A
    // running interface shows a link, not that any server can be reached.
    connected |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return connected;
}

void LocalDevice::OpenUrl(const std::string& address) {
  // The desktop would just as well start a program or open a file.
  if (!address.starts_with("https://") && !address.starts_with("http://")) {
    return Log::Warning("Not a web address: {}", address);
  }
  Log::Info("Opening {}", address);
  if (!Simulated() && SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace tide
