#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A moment, and the offset from UTC of the place where it was read. The default is the earliest one.
class DateTime {
public:
    DateTime() = default;

    /// The world's wall clock, in local time; the system's when no world is running.
    static DateTime Now();
    static DateTime SystemNow();

    static DateTime At(std::chrono::year_month_day date, std::chrono::seconds timeOfDay,
                       std::chrono::minutes utcOffset = {});
    static DateTime Earliest() { return {}; }
    static DateTime Latest();

    /// Local time in units of 100 ns since 0001-01-01.
    std::int64_t Ticks() const { return ticks; }

    /// Stops at the earliest and the latest moment.
    DateTime AddSeconds(double seconds) const;

    /// In seconds.
    double operator-(const DateTime& earlier) const;

    bool operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }

    /// ISO 8601 with seven fraction digits and the offset: 2025-03-04T10:11:12.1234567+01:00.
    std::string ToIso() const;

    /// `style` is a pattern of yyyy, MM, dd, HH, mm, ss and fff. An empty one gives the date and time as
    /// the user's locale writes them, and "g" the same without seconds.
    std::string ToText(std::string_view style = {}) const;

private:
    DateTime(std::int64_t ticks, std::chrono::minutes utcOffset) : ticks(ticks), utcOffset(utcOffset) {}

    std::int64_t UtcTicks() const;

    std::int64_t ticks = 0;
    std::chrono::minutes utcOffset{};
};

} // namespace Engine
