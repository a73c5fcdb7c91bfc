/*
 * Formats fixed dates through a device whose locale the test chooses, and compares the text for
 * each.
 */
#include "platform/device.h"

#include "support/runtime_test.h"

namespace tide {
namespace {

// Overrides the locale alone, so the formatting under test is the inherited one.
class DeviceIn : public LocalDevice {
 public:
  explicit DeviceIn(std::string place) : place_(std::move(place)) {}
  std::string locale() const override { return place_; }

 private:
  std::string place_;
};

using DeviceTest = RuntimeTest;

// The rows cover midnight as 12 AM, noon on a 24-hour clock, day before month, an underscore in
// the locale's name, and hours without a leading zero.
TEST_F(DeviceTest, ADateAndTimeInTheShortFormsOfTheLocale) {
  const struct {
    const char* locale;
    DateTime time;
    const char* text;
  } cases[] = {{"en", DateTime::FromDate(2026, 12, 26, 16, 5), "12/26/2026 4:05 PM"},
               {"en-US", DateTime::FromDate(2026, 3, 5, 0, 7), "3/5/2026 12:07 AM"},
               {"en-GB", DateTime::FromDate(2026, 3, 5, 9, 7), "05/03/2026 09:07"},
               {"es-MX", DateTime::FromDate(2026, 12, 26, 12, 30), "26/12/2026 12:30"},
               {"de_DE", DateTime::FromDate(2026, 12, 26, 16, 5), "26.12.2026 16:05"},
               {"ja", DateTime::FromDate(2026, 3, 5, 9, 7), "2026/03/05 9:07"}};
  for (const auto& c : cases) EXPECT_EQ(DeviceIn(c.locale).ShortDateTime(c.time), c.text) << c.locale;
}

}  // namespace
}  // namespace tide
