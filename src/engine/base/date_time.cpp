/*
 * Converts between ticks, calendar fields and text. Calendar work goes through chrono, whose days
 * count from 1970, while ticks count from year 1, so a fixed number of days is added or taken off
 * on the way. Both ToString methods share FillPattern and differ in the letters they give it.
 * FromDate and TryParse share one check of the fields; the first throws where the second returns
 * nothing.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/base/text.h"

namespace tide {
namespace {

constexpr int64_t kTicksPerDay = 86400 * TimeSpan::kTicksPerSecond;
// 719,162, the number of days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDay = DateTime::unixEpoch.ticks / kTicksPerDay;

std::chrono::year_month_day CalendarDate(DateTime date) {
  return std::chrono::sys_days(std::chrono::days(date.ticks / kTicksPerDay - kEpochDay));
}

std::optional<DateTime> TryFromDate(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // The plain numbers are checked as well as the date, because chrono's month and day are small
  // types that need not keep a number out of range. The date's own check refuses 30 February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok()) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kEpochDay;
  return DateTime{days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond};
}

/// Replaces each run of a letter for which `valueOf` has a number by that number, padded to the run's length.
std::string FillPattern(std::string_view pattern, const std::function<std::optional<int>(char)>& valueOf) {
  std::string text;
  for (size_t i = 0; i < pattern.size();) {
    const char letter = pattern[i];
    if (letter == '\'') {
      // A quote that is never closed runs to the end of the pattern.
      const size_t end = std::min(pattern.find('\'', i + 1), pattern.size());
      text += pattern.substr(i + 1, end - i - 1);
      i = end + 1;
    } else if (letter == '\\') {
      text += pattern.substr(i + 1, 1);
      i += 2;
    } else if (const std::optional<int> value = valueOf(letter)) {
      const size_t end = std::min(pattern.find_first_not_of(letter, i), pattern.size());
      // The run's length is only a minimum: 7 under "dd" gives 07, but 2026 under "yy" still gives
      // 2026.
      text += fmt::format("{:0{}}", std::abs(*value), end - i);
      i = end;
    } else {
      text += pattern[i++];
    }
  }
  return text;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // In seconds; as ticks this is 3.2e18, which still fits in 64 bits.
  constexpr double kLimit = 3.2e11;
  return {ToInt64(std::round(Clamp(seconds, -kLimit, kLimit) * 1000)) * (kTicksPerSecond / 1000)};
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  return FillPattern(pattern, [this](char letter) -> std::optional<int> {
    switch (letter) {
      case 'd': return days();
      case 'h': return hours();
      case 'm': return minutes();
      case 's': return seconds();
      default: return std::nullopt;
    }
  });
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
  if (const std::optional<DateTime> date = TryFromDate(year, month, day, hour, minute, second)) return *date;
  throw Error(fmt::format("There is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* rest = trimmed.c_str();
  const auto scan = [&rest](const char* pattern, auto*... values) {
    // Set by the %n that ends each pattern, which is reached only if everything before it matched.
    // After a partial match it stays 0 and the text is not moved on, though some values may have
    // been written.
    int used = 0;
    std::sscanf(rest, pattern, values..., &used);
    rest += used;
    return used > 0;
  };

  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!scan("%4d-%2d-%2d%n", &year, &month, &day)) return std::nullopt;
  if (scan("%*1[T ]%2d:%2d%n", &hour, &minute)) scan(":%2d%n", &second);
  // Taken now, because the zone below reuses hour and minute.
  const std::optional<DateTime> date = TryFromDate(year, month, day, hour, minute, second);

  TimeSpan extra;
  if (*rest == '.') {
    // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. After seven digits the unit is 0, so further
    // digits are read but add nothing.
    for (int64_t unit = TimeSpan::kTicksPerSecond / 10; *++rest >= '0' && *rest <= '9'; unit /= 10)
      extra.ticks += (*rest - '0') * unit;
  }
  if (*rest == 'Z') ++rest;
  char sign[2] = {};
  if (scan("%1[+-]%2d:%2d%n", sign, &hour, &minute)) {
    // A zone ahead of UTC is subtracted: 12:00+02:00 is 10:00 UTC. The sign is read apart from the
    // hours so that it covers the minutes too.
    extra = extra + TimeSpan::FromMinutes((hour * 60 + minute) * (*sign == '+' ? -1 : 1));
  }
  // Text left over after the zone makes the whole parse fail, which also catches a time that
  // matched only in part.
  return date && *rest == 0 ? std::optional(*date + extra) : std::nullopt;
}

int DateTime::year() const { return static_cast<int>(CalendarDate(*this).year()); }

int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }

int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

// Day 0 was a Monday, hence the 1. For 1970-01-01, 719,163 % 7 is 4, a Thursday.
DayOfWeek DateTime::dayOfWeek() const { return static_cast<DayOfWeek>((ticks / kTicksPerDay + 1) % 7); }

DateTime DateTime::ToLocalTime() const {
  const auto seconds = static_cast<std::time_t>(ToSecondsSinceEpoch(*this));
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is the one in force at that instant, summer time included. The ticks themselves are
  // shifted, so the result no longer counts as UTC.
  return AddSeconds(static_cast<double>(local.tm_gmtoff));
}

std::string DateTime::ToIso8601() const {
  std::string fraction = fmt::format(".{:07}", ticks % TimeSpan::kTicksPerSecond);
  // Cuts trailing zeros: .2500000 becomes .25. If there are only zeros, nothing is found, npos + 1
  // wraps to 0 and the point goes too.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return ToString("yyyy-MM-ddTHH:mm:ss") + fraction + "Z";
}

std::string DateTime::ToString(std::string_view pattern) const {
  return FillPattern(pattern, [this](char letter) -> std::optional<int> {
    switch (letter) {
      case 'y': return year();
      case 'M': return month();
      case 'd': return day();
      case 'H': return hour();
      case 'm': return minute();
      case 's': return second();
      default: return std::nullopt;
    }
  });
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The span is clamped first so that the sum cannot overflow: twice the largest date is about
  // 6.3e18, within 64 bits.
  return {Clamp(ticks + Clamp(span.ticks, -maxValue.ticks, maxValue.ticks), minValue.ticks, maxValue.ticks)};
}

}  // namespace tide
