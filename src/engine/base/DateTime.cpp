/*
 * Converts between system time, text and a count of ticks since the start of the year 1. Local and
 * Parse both fill a calendar structure and share one conversion from it, while Text goes the other
 * way.
 */
#include "engine/base/DateTime.h"

#include <ctime>

#include <fmt/core.h>

namespace engine {
namespace {

using namespace std::chrono;

constexpr sys_days yearOne = year(1) / January / 1;

DateTime FromFields(const std::tm& fields) {
    // The structure counts years from 1900 and months from 0, so 130, 0, 10 is 2030-01-10.
    const sys_days date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    return {date - yearOne + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec)};
}

}  // namespace

DateTime DateTime::Local(system_clock::time_point moment) {
    // The calendar structure holds no fractions, so they are set aside here and added back at the
    // end.
    const auto whole = floor<seconds>(moment);
    const std::time_t time = system_clock::to_time_t(whole);
    std::tm fields{};
    localtime_r(&time, &fields);
    return FromFields(fields) + floor<Ticks>(moment - whole);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    // Text left over after the seconds is refused too.
    if (!end || *end) return std::nullopt;
    return FromFields(fields);
}

std::string DateTime::Text() const {
    // Rounding down keeps the time of day from going negative: 1 second before the year 1 is day
    // -1 at 23:59:59.
    const days wholeDays = floor<days>(sinceYearOne);
    const year_month_day date = yearOne + wholeDays;
    const hh_mm_ss time(sinceYearOne - wholeDays);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace engine
