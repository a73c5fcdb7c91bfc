#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/scalar.h"

namespace tide {

ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A length of time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  int64_t ticks = 0;

  /// To the nearest millisecond; saturates at about 10,000 years.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double totalMinutes() const { return totalSeconds() / 60; }
  double totalHours() const { return totalSeconds() / 3600; }
  double totalDays() const { return totalSeconds() / 86400; }
  int days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
  int hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  /// A pattern of d, dd, h, hh, m, mm, s, ss, 'quoted' and escaped text. The sign is dropped.
  std::string ToString(std::string_view pattern = "hh:mm:ss") const;

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

/// An instant in UTC, in ticks since 0001-01-01, which is also the default. ISO 8601 text in JSON.
struct DateTime {
  int64_t ticks = 0;

  static const DateTime unixEpoch, minValue, maxValue;
  /// Throws for a date that does not exist.
  static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// "2026-12-26", or with "T" or a blank and a time, a fraction and a zone; without a zone, UTC.
  static std::optional<DateTime> TryParse(std::string_view text);

  int year() const;
  int month() const;
  int day() const;
  int hour() const { return timeOfDay().hours(); }
  int minute() const { return timeOfDay().minutes(); }
  int second() const { return timeOfDay().seconds(); }
  DayOfWeek dayOfWeek() const;
  TimeSpan timeOfDay() const { return {ticks % (86400 * TimeSpan::kTicksPerSecond)}; }
  DateTime date() const { return {ticks - timeOfDay().ticks}; }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// The same instant as the device's clock shows it; for display only.
  DateTime ToLocalTime() const;

  std::string ToIso8601() const;
  /// A pattern of yyyy, MM, dd, HH, mm, ss (or single letters), 'quoted' and escaped text.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  /// Saturates at `minValue` and `maxValue`.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};
inline constexpr DateTime DateTime::unixEpoch{621'355'968'000'000'000}, DateTime::minValue{0},
    DateTime::maxValue{3'155'378'975'999'999'999};

inline double ToSecondsSinceEpoch(DateTime date) { return (date - DateTime::unixEpoch).totalSeconds(); }
inline DateTime ToDateTime(double secondsSinceEpoch) { return DateTime::unixEpoch.AddSeconds(secondsSinceEpoch); }

}  // namespace tide
