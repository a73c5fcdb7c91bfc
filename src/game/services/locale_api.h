#pragma once

#include <string>

namespace tide {

namespace LocaleAPI {
/// The device's language and region, such as "es-MX".
std::string getCurrentLocale();
}  // namespace LocaleAPI

}  // namespace tide
