/*
 * Builds moments from the system clock or from calendar fields, shifts them, and writes them as
 * text. Ticks are local time, so text is made from them directly, while differences go through
 * UtcTicks, which takes the offset off first. ToIso builds on the pattern form of ToText, and
 * locale styles are handed to ICU.
 */
#include "Engine/Core/DateTime.h"

#include <fmt/format.h>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <ctime>
#include <memory>

#include "Engine/Core/Internal/Icu.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

using namespace std::chrono;
using Tick = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr sys_days kFirstDay = year{1} / January / 1;
// One tick before the year 10000, so the year always fits the four digits of "yyyy".
constexpr Tick kLastTick = sys_days{year{10'000} / January / 1} - kFirstDay - Tick{1};

std::string InUsersLocale(sys_time<Tick> wallTime, const char* fields) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton(fields, status));
    if (U_FAILURE(status)) return {};
    // The ticks are local already; any other zone here would shift them a second time.
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    // ICU counts milliseconds from 1970. Rounding down, not towards zero, keeps moments before
    // 1970 from slipping into the next millisecond.
    format->format(static_cast<UDate>(floor<milliseconds>(wallTime).time_since_epoch().count()), text);
    // ICU may put a narrow no-break space before AM or PM; a plain one takes its place.
    return FromIcu(text.findAndReplace(u"\u202F", u" "));
}

} // namespace

DateTime DateTime::Now() { return Clock::Exists() ? Clock::Current().WallTime() : SystemNow(); }

DateTime DateTime::SystemNow() {
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const minutes offset{local.tm_gmtoff / 60};
    return {(floor<Tick>(now) - kFirstDay + offset).count(), offset};
}

DateTime DateTime::At(year_month_day date, seconds timeOfDay, minutes utcOffset) {
    return {Tick{sys_days{date} - kFirstDay + timeOfDay}.count(), utcOffset};
}

DateTime DateTime::Latest() { return {kLastTick.count(), {}}; }

DateTime DateTime::AddSeconds(double seconds) const {
    const auto span = static_cast<double>(kLastTick.count());
    // Clamping before rounding keeps both llround and the sum below within 64 bits. 1.5 seconds
    // become 15,000,000 ticks, and NaN adds nothing.
    const std::int64_t added = std::isnan(seconds) ? 0 : std::llround(Clamp(seconds * Tick::period::den, -span, span));
    return {Clamp<std::int64_t>(ticks + added, 0, kLastTick.count()), utcOffset};
}

double DateTime::operator-(const DateTime& earlier) const {
    return duration<double>(Tick{UtcTicks() - earlier.UtcTicks()}).count();
}

std::string DateTime::ToIso() const {
    const auto offset = std::abs(utcOffset.count());
    // The sign is written apart from the absolute offset, so -90 minutes gives "-01:30" with no
    // second minus.
    return fmt::format("{}.{:07}{}{:02}:{:02}", ToText("yyyy-MM-ddTHH:mm:ss"), ticks % Tick::period::den,
                       utcOffset.count() < 0 ? '-' : '+', offset / 60, offset % 60);
}

std::string DateTime::ToText(std::string_view style) const {
    const sys_time<Tick> wallTime = kFirstDay + Tick{ticks};
    // The "j" lets the locale choose between 12 and 24 hours.
    if (style.empty()) return InUsersLocale(wallTime, "yMdjms");
    if (style == "g") return InUsersLocale(wallTime, "yMdjm");

    const year_month_day date{floor<days>(wallTime)};
    const hh_mm_ss time{floor<milliseconds>(wallTime - floor<days>(wallTime))};
    const std::pair<std::string_view, std::int64_t> fields[] = {{"yyyy", static_cast<int>(date.year())},
                                                                {"MM", static_cast<unsigned>(date.month())},
                                                                {"dd", static_cast<unsigned>(date.day())},
                                                                {"HH", time.hours().count()},
                                                                {"mm", time.minutes().count()},
                                                                {"ss", time.seconds().count()},
                                                                {"fff", time.subseconds().count()}};
    std::string text(style);
    // Each value is padded to the length of its field's name, so 7 under "fff" becomes "007".
    // Values are digits only, so a later name cannot match inside one already filled in.
    for (const auto& [name, value] : fields) text = ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
    return text;
}

// 10:00 at +01:00 and 09:00 at +00:00 on the same day give one count, and so compare as equal.
std::int64_t DateTime::UtcTicks() const { return ticks - Tick{utcOffset}.count(); }

} // namespace Engine
