#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A date and time as the player's clock shows it. By default, the first moment of the year 1.
struct DateTime {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    Ticks sinceYearOne{0};

    /// The local time at that moment, in the system's time zone.
    static DateTime Local(std::chrono::system_clock::time_point moment);
    /// Reads "2030-01-10 01:30:00".
    static std::optional<DateTime> Parse(std::string_view text);

    /// The form that Parse reads.
    std::string Text() const;

    DateTime operator+(Ticks span) const { return {sinceYearOne + span}; }
    DateTime operator-(Ticks span) const { return {sinceYearOne - span}; }
    Ticks operator-(DateTime earlier) const { return sinceYearOne - earlier.sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
