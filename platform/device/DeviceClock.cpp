/*
 * Keeps time as an anchor instant plus the seconds the time source has advanced since, and
 * converts instants to and from local time and text. SetStart records the anchor and the source's
 * reading together, and UtcNow adds the difference to the anchor. ParseIso trims the text, reads
 * it into Fields with one of two parsers, checks the ranges in ToLocalTime, then applies the
 * text's own offset or, without one, the clock's zone.
 */
#include "platform/device/DeviceClock.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/log/Log.h"

namespace platform {
namespace {

using std::chrono::duration_cast;
using std::chrono::floor;
using std::chrono::microseconds;
using std::chrono::seconds;

DeviceClock* g_current = nullptr;

// locate_zone throws for an unknown name; here that becomes nullptr, so SystemTimeZoneName can
// fall back and SetTimeZone can throw its own error.
const date::time_zone* FindZone(std::string_view name) {
    try {
        return date::locate_zone(std::string(name));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Reads fixed-width and short numbers off the front of a text.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _pos == _text.size(); }
    // The '\0' at the end lets Take fail there without a bounds check of its own.
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_pos;
        return true;
    }
    // Between minDigits and maxDigits decimal digits.
    std::optional<int> Number(int minDigits, int maxDigits) {
        // Stops at maxDigits even when more digits follow, which is how "0530" reads as 05 and
        // then 30. Digits read before a failure stay consumed, so callers give up on the text
        // instead of trying again.
        int value = 0, digits = 0;
        while (digits < maxDigits && !AtEnd() && _text[_pos] >= '0' && _text[_pos] <= '9') {
            value = value * 10 + (_text[_pos] - '0');
            ++_pos;
            ++digits;
        }
        if (digits < minDigits) return std::nullopt;
        return value;
    }
    // The digits of a fraction, as microseconds (digits past the sixth are dropped).
    std::optional<int> Fraction() {
        int value = 0, digits = 0;
        while (!AtEnd() && _text[_pos] >= '0' && _text[_pos] <= '9') {
            if (digits < 6) value = value * 10 + (_text[_pos] - '0');
            ++_pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to six digits: ".5" gives 5, then 500000. For ".1234567" the
        // loop above stopped adding at 123456 and nothing is scaled.
        for (int d = digits; d < 6; ++d) value *= 10;
        return value;
    }

private:
    std::string_view _text;
    size_t _pos = 0;
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micros = 0;
    std::optional<seconds> offset;  // none: local time
};

std::optional<date::local_time<microseconds>> ToLocalTime(const Fields& f) {
    const date::year_month_day ymd{date::year{f.year}, date::month{static_cast<unsigned>(f.month)},
                                   date::day{static_cast<unsigned>(f.day)}};
    // ok() knows the month lengths and leap years, so 30 February is refused here, as are 24:00
    // and a leap second's :60 below.
    if (f.month < 1 || f.month > 12 || f.day < 1 || !ymd.ok()) return std::nullopt;
    if (f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    return date::local_days{ymd} + std::chrono::hours{f.hour} + std::chrono::minutes{f.minute} + seconds{f.second} +
           microseconds{f.micros};
}

// hh:mm[:ss[.fff]]
bool ParseTime(Cursor& in, Fields& f) {
    auto hour = in.Number(2, 2);
    if (!hour || !in.Take(':')) return false;
    auto minute = in.Number(2, 2);
    if (!minute) return false;
    f.hour = *hour;
    f.minute = *minute;
    if (in.Take(':')) {
        auto second = in.Number(2, 2);
        if (!second) return false;
        f.second = *second;
        // ISO 8601 allows a point or a comma before the fraction; once one is taken, at least one
        // digit must follow.
        if (in.Take('.') || in.Take(',')) {
            auto micros = in.Fraction();
            if (!micros) return false;
            f.micros = *micros;
        }
    }
    return true;
}

// Z, +hh:mm, +hhmm or +hh (and the same with '-').
bool ParseOffset(Cursor& in, Fields& f) {
    if (in.Take('Z') || in.Take('z')) {
        f.offset = seconds{0};
        return true;
    }
    int sign = 0;
    if (in.Take('+'))
        sign = 1;
    else if (in.Take('-'))
        sign = -1;
    else
        return true;
    // With no sign the function has already returned true, offset unset and nothing consumed;
    // ParseIsoFields' check for the end then refuses whatever is left over.
    auto hours = in.Number(2, 2);
    if (!hours || *hours > 23) return false;
    int minutes = 0;
    if (!in.AtEnd()) {
        // The colon is optional, so the result is ignored; "+01:" still fails, because two digits
        // must follow.
        in.Take(':');
        auto m = in.Number(2, 2);
        if (!m || *m > 59) return false;
        minutes = *m;
    }
    // The sign covers hours and minutes together: "-03:30" gives -(10800 + 1800) = -12600 seconds.
    f.offset = seconds{sign * (*hours * 3600 + minutes * 60)};
    return true;
}

std::optional<Fields> ParseIsoFields(std::string_view text) {
    Cursor in(text);
    Fields f;
    auto year = in.Number(4, 4);
    if (!year || !in.Take('-')) return std::nullopt;
    auto month = in.Number(2, 2);
    if (!month || !in.Take('-')) return std::nullopt;
    auto day = in.Number(2, 2);
    if (!day) return std::nullopt;
    f.year = *year;
    f.month = *month;
    f.day = *day;
    // A date alone keeps the zero time fields and no offset, so it means local midnight.
    if (in.AtEnd()) return f;
    if (!in.Take('T') && !in.Take('t') && !in.Take(' ')) return std::nullopt;
    if (!ParseTime(in, f) || !ParseOffset(in, f) || !in.AtEnd()) return std::nullopt;
    return f;
}

// MM/dd/yyyy HH:mm:ss, the text the invariant culture writes; one-digit month, day and hour are read too.
std::optional<Fields> ParseSlashFields(std::string_view text) {
    // Month comes first: "3/7/2021 9:05:00" is 7 March. No offset is ever set, so ParseIso takes
    // the text as local time.
    Cursor in(text);
    Fields f;
    auto month = in.Number(1, 2);
    if (!month || !in.Take('/')) return std::nullopt;
    auto day = in.Number(1, 2);
    if (!day || !in.Take('/')) return std::nullopt;
    auto year = in.Number(4, 4);
    if (!year || !in.Take(' ')) return std::nullopt;
    auto hour = in.Number(1, 2);
    if (!hour || !in.Take(':')) return std::nullopt;
    auto minute = in.Number(2, 2);
    if (!minute || !in.Take(':')) return std::nullopt;
    auto second = in.Number(2, 2);
    if (!second || !in.AtEnd()) return std::nullopt;
    f.year = *year;
    f.month = *month;
    f.day = *day;
    f.hour = *hour;
    f.minute = *minute;
    f.second = *second;
    return f;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

DeviceClock::DeviceClock() {
    SetTimeZone(SystemTimeZoneName());
    const auto origin = std::chrono::steady_clock::now();
    // The system clock is read just once, below; after that the steady clock drives the reading,
    // so a later change of the system's time does not move it. The source is set before SetStart,
    // which takes its first reading from it.
    _source = [origin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count(); };
    SetStart(floor<microseconds>(std::chrono::system_clock::now()));
}

DeviceClock::~DeviceClock() {
    if (g_current == this) g_current = nullptr;
}

DeviceClock& DeviceClock::Current() {
    if (!g_current) throw std::logic_error("no device clock is set (DeviceClock::SetCurrent)");
    return *g_current;
}

bool DeviceClock::HasCurrent() {
    return g_current != nullptr;
}

void DeviceClock::SetCurrent(DeviceClock* clock) {
    g_current = clock;
}

std::string DeviceClock::SystemTimeZoneName() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string_view name = tz;
        // POSIX allows a colon before the name: ":Europe/Paris" is looked up as "Europe/Paris". A
        // value the zone files do not know falls through to the system's own zone.
        if (name.front() == ':') name.remove_prefix(1);
        if (FindZone(name)) return std::string(name);
    }
    try {
        return std::string(date::current_zone()->name());
    } catch (const std::exception& e) {
        Log::Warningf("cannot tell the system's time zone ({}); the device clock uses UTC", e.what());
        return "UTC";
    }
}

void DeviceClock::SetTimeZone(std::string_view name) {
    // Looked up before either field is touched, so an unknown name leaves the old zone and its
    // name in place.
    const date::time_zone* zone = FindZone(name);
    if (!zone) throw std::invalid_argument(fmt::format("unknown time zone \"{}\"", name));
    _zone = zone;
    _zoneName = std::string(name);
}

double DeviceClock::SourceSeconds() const {
    // With an empty source the clock stands still at its anchor.
    return _source ? _source() : 0.0;
}

void DeviceClock::SetStart(Instant start) {
    _anchor = start;
    _anchorSeconds = SourceSeconds();
}

void DeviceClock::SetTimeSource(TimeSource source) {
    // Must be read while the old source is in place. With the anchor taken at 100 s, the old
    // source at 500 s and a new one starting at 0, reading after the swap would give anchor - 100
    // s instead of anchor + 400 s.
    const Instant now = UtcNow();
    _source = std::move(source);
    SetStart(now);
}

DeviceClock::Instant DeviceClock::UtcNow() const {
    const std::chrono::duration<double> elapsed(SourceSeconds() - _anchorSeconds);
    // Rounds because differences of doubles can fall just short: 0.3 - 0.1 is slightly under 0.2,
    // and truncating would give 199999 microseconds instead of 200000.
    return _anchor + std::chrono::round<microseconds>(elapsed);
}

DeviceClock::LocalTime DeviceClock::ToLocal(Instant instant) const {
    return _zone->to_local(instant);
}

DeviceClock::Instant DeviceClock::ToUtc(LocalTime local) const {
    // Without a choice, to_sys throws for local times that are ambiguous or do not exist.
    return _zone->to_sys(local, date::choose::earliest);
}

std::chrono::seconds DeviceClock::OffsetAt(Instant instant) const {
    return _zone->get_info(instant).offset;
}

int64_t DeviceClock::ToUnixSeconds(Instant instant) {
    // floor, not duration_cast, which rounds towards zero: half a second before 1970 must give -1,
    // not 0.
    return floor<seconds>(instant).time_since_epoch().count();
}

DeviceClock::Instant DeviceClock::FromUnixSeconds(int64_t value) {
    return Instant{seconds{value}};
}

std::string DeviceClock::FormatIso(Instant instant) const {
    const auto whole = floor<seconds>(instant);
    seconds offset = _zone->get_info(whole).offset;
    // Local mean times before the zones were standardised have offsets with seconds (Paris +00:09:21), which an ISO
    // offset cannot carry: such a date is written in UTC, so that it reads back as the instant it was.
    if (offset % std::chrono::minutes{1} != seconds{0}) offset = seconds{0};
    // Adds the offset by hand instead of calling ToLocal, because the offset may just have been
    // replaced by zero; the time and the printed offset must agree.
    const auto local = date::local_seconds{whole.time_since_epoch() + offset};
    const auto day = floor<date::days>(local);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss<seconds> time{local - day};
    // The sign is printed separately, so the minutes are made positive first: -12600 s gives 210,
    // printed as "-03:30".
    const auto offsetMinutes = std::chrono::abs(offset).count() / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), offset < seconds{0} ? '-' : '+',
                       offsetMinutes / 60, offsetMinutes % 60);
}

std::optional<DeviceClock::Instant> DeviceClock::ParseIso(std::string_view text) const {
    text = Trim(text);
    std::optional<Fields> fields = ParseIsoFields(text);
    // Reached when the text does not have the ISO form; an ISO date with an impossible day passes
    // the first parser and fails in ToLocalTime.
    if (!fields) fields = ParseSlashFields(text);
    if (!fields) return std::nullopt;
    const auto local = ToLocalTime(*fields);
    if (!local) return std::nullopt;
    // The text's own offset settles the instant without the clock's zone: 05:39:12+01:00 is
    // 04:39:12 UTC.
    if (fields->offset) return Instant{local->time_since_epoch() - *fields->offset};
    return ToUtc(*local);
}

}  // namespace platform
