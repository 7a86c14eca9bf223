/*
 * Settles one time stamp per run of the game, from the Date header of a web answer or else from
 * the device clock, and derives dates, day numbers and the time left in the day from it. Init
 * starts a fetch and a time-out side by side; whichever ends first calls FinalizeInit, which fills
 * in a missing stamp, stores the first login once and raises isInit. All of it shares g_state,
 * reached through Current(), which starts over when the host changes. The reading methods add the
 * real time since startup to the stamp, so they need isInit first.
 */
#include "game/race/economy/Clock.h"

#include <date/date.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "core/data/DataCache.h"
#include "core/engine/MainThreadExecutor.h"
#include "core/sequence/Sequence.h"
#include "core/web/WebRequest.h"
#include "game/race/economy/ClockSettings.h"
#include "platform/async/Promise.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Services::DevTools::Sequence;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Tools::Engine::MainThreadExecutor;
using Orvane::Tools::Web::WebRequest;

namespace {

// The clock's state belongs to one run of the game (one host): a new host starts as a new process would.
struct State {
    uint64_t run = 0;
    bool isInit = false;
    // Seconds since 1970 in local time, as StampOf makes them; -1 until settled. Init and
    // FinalizeInit take a value of 0 or below as no stamp.
    double timeStamp = -1;
    // Set when the time-out settled the stamp. From then on a late answer may not change it, so
    // the clock does not jump while the game is using it.
    bool timeOutReached = false;
    // A fetch of this run is under way (or has been settled by its time-out and not yet answered).
    bool fetching = false;
    // Which fetch the pending continuations belong to.
    uint64_t fetch = 0;
};

State g_state;

// Without a host the id is 0, which equals the initial State::run, so such calls keep one common
// state.
uint64_t CurrentRun() {
    platform::Host* host = platform::Host::TryCurrent();
    return host ? host->Id() : 0;
}

// Every access goes through here, so the first one under a new host drops the old stamp and flags.
// The state is overwritten in place, and a reference obtained earlier then shows the new run's
// values.
State& Current() {
    const uint64_t run = CurrentRun();
    if (g_state.run != run) g_state = State{.run = run};
    return g_state;
}

// Whether a continuation of that fetch still speaks for the current run.
bool StillCurrent(uint64_t run, uint64_t fetch) {
    // Both ids are needed: the fetch counter restarts with each run, so the first fetch of an old
    // run and that of the new one are both number 1.
    const State& state = Current();
    return state.run == run && state.fetch == fetch;
}

// Returns -1 both for a missing value and for one that is not a number; FinalizeInit then stores a
// new one.
double StoredFirstLogin() {
    const JSONNodePtr stored = DataCache::GetValue(Clock::FIRST_LOGIN_TIMESTAMP_KEY);
    if (!stored || !stored->IsNumber()) return -1;
    return stored->AsDouble();
}

void StoreFirstLogin(double stamp) {
    // Stamps are whole seconds: kept as exact integers when they fit.
    const bool whole = std::floor(stamp) == stamp && std::abs(stamp) < 9e15;
    // The 9e15 bound lies just under 2^53 (about 9.007e15), up to which a double holds each whole
    // number exactly, so the cast to int64_t loses nothing.
    DataCache::CacheValue(Clock::FIRST_LOGIN_TIMESTAMP_KEY,
                          whole ? JSONNode::FromObject(static_cast<int64_t>(stamp)) : JSONNode::FromObject(stamp), -1);
}

void TakeHeaders(const WebRequest::Headers& headers) {
    State& state = Current();
    if (state.timeOutReached) return;
    auto found = headers.find("date");
    // Both spellings are tried, as the lookup may be case-sensitive. With no header or an empty
    // one the stamp stays at -1, and FinalizeInit takes the device time.
    if (found == headers.end()) found = headers.find("Date");
    if (found == headers.end() || found->second.empty()) return;
    const std::optional<platform::DeviceClock::Instant> date = Clock::ParseHttpDate(found->second);
    if (!date) {
        platform::Log::Warningf("[Clock] the date header \"{}\" is not an HTTP date; the device time is used",
                                found->second);
        return;
    }
    state.timeStamp = Clock::StampOf(*date);
}

platform::Promise<WebRequest::Headers> RequestHeaders() {
    ClockSettings& settings = ClockSettings::Current();
    if (settings.DateHeaderOverride) {
        // Arrives as an answer would: at the next frame, never inside Init.
        platform::Promise<WebRequest::Headers> answer;
        MainThreadExecutor::ExecuteInUpdate([answer, text = *settings.DateHeaderOverride]() mutable {
            answer.Resolve(WebRequest::Headers{{"Date", text}});
        });
        return answer;
    }
    if (settings.TrustedTimeUrl.empty()) {
        platform::Log::Warning("[Clock] no trusted page is set; the device time is used");
        // The rejection skips TakeHeaders but still reaches the Finally step, so the clock settles
        // without waiting for the time-out.
        return platform::Promise<WebRequest::Headers>::Rejected(
            std::make_exception_ptr(std::runtime_error("no trusted page")));
    }
    return WebRequest::DownloadHeaders(settings.TrustedTimeUrl);
}

std::string Text(Clock::DateTime time) {
    // Floored to whole seconds because %T would otherwise print the microseconds too.
    return date::format("%F %T", std::chrono::floor<std::chrono::seconds>(time));
}

int WeekdayIndex(std::string_view name) {
    // Sunday is 0, the same numbering as c_encoding() of date::weekday, against which
    // ParseHttpDate compares the result.
    static constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (size_t i = 0; i < kDays.size(); ++i) {
        if (kDays[i] == name) return static_cast<int>(i);
    }
    return -1;
}

int MonthIndex(std::string_view name) {
    static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (size_t i = 0; i < kMonths.size(); ++i) {
        if (kMonths[i] == name) return static_cast<int>(i) + 1;
    }
    return -1;
}

// Accepts digits alone, so a sign or a space, as in " 6", gives nullopt. There is no overflow
// check: callers pass at most four characters.
std::optional<int> Digits(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

// ---- Settling the stamp ----

void Clock::Init() {
    State& state = Current();
    // A settled stamp or a request still under way makes a repeated call do nothing, so there are
    // never two competing fetches in a run.
    if (state.timeStamp > 0 || state.fetching) return;
    state.timeOutReached = false;
    state.isInit = false;
    state.timeStamp = -1;
    FetchTrustedTime();
}

void Clock::FetchTrustedTime() {
    State& state = Current();
    state.fetching = true;
    const uint64_t run = state.run;
    const uint64_t fetch = ++state.fetch;
    MainThreadExecutor::initEngineThread();

    // The delay runs in real time. If the answer has already settled the clock, isInit is set and
    // the action does nothing.
    Sequence::Create()
        ->AddRealTimeDelay(timeOutDelay)
        .AddAction([run, fetch] {
            if (!StillCurrent(run, fetch) || Current().isInit) return;
            Current().timeOutReached = true;
            FinalizeInit();
        })
        .Run();

    RequestHeaders()
        .Then([run, fetch](const WebRequest::Headers& headers) {
            if (StillCurrent(run, fetch)) TakeHeaders(headers);
        })
        .Finally([run, fetch] {
            // Answer, failure or a throwing step alike: the request is over.
            if (!StillCurrent(run, fetch)) return;
            // The Then step ran before this one, so a usable date is already in timeStamp. After a
            // time-out only the fetching flag is cleared, since FinalizeInit has run.
            State& current = Current();
            current.fetching = false;
            if (!current.timeOutReached) FinalizeInit();
        });
}

void Clock::FinalizeInit() {
    State& state = Current();
    // Also covers a header date that maps to 0 or earlier: midnight of 1 January 1970 in a UTC
    // zone gives stamp 0 and is replaced by the device time.
    if (state.timeStamp <= 0) state.timeStamp = StampOf(platform::DeviceClock::Current().UtcNow());
    // Written only when none is stored, so later runs keep the first stamp. This must follow the
    // line above, or -1 could be stored.
    if (StoredFirstLogin() < 0) StoreFirstLogin(state.timeStamp);
    state.isInit = true;
}

// ---- Reading it ----

double Clock::StampOf(platform::DeviceClock::Instant instant) {
    // Converting to local time first makes days turn at local midnight. At UTC+2, 23:30 UTC on 1
    // January becomes the stamp of 01:30 on 2 January. Stamps are therefore not Unix times and
    // compare only with each other.
    const auto local = platform::DeviceClock::Current().ToLocal(instant);
    return static_cast<double>(std::chrono::floor<std::chrono::seconds>(local).time_since_epoch().count());
}

double Clock::GetLiveTimestamp() {
    return Current().timeStamp + platform::Time::RealtimeSinceStartup();
}

Clock::DateTime Clock::GetDate(double stamp) {
    return DateTime{std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(stamp))};
}

Clock::DateTime Clock::GetDay(double stamp) {
    // Floors to midnight: stamp 90000 is 2 January 1970 01:00 and gives 2 January 00:00.
    return DateTime{std::chrono::floor<date::days>(GetDate(stamp))};
}

Clock::DateTime Clock::GetLiveDate() {
    return GetDate(GetLiveTimestamp());
}

Clock::DateTime Clock::GetLiveDay() {
    return GetDay(GetLiveTimestamp());
}

int64_t Clock::GetFirstInstallTimeStamp() {
    const JSONNodePtr stored = DataCache::GetValue(FIRST_LOGIN_TIMESTAMP_KEY);
    if (!stored || !stored->IsNumber()) return -1;
    return stored->AsLong();
}

Clock::DateTime Clock::GetFirstInstallDate() {
    return GetDate(static_cast<double>(GetFirstInstallTimeStamp()));
}

int Clock::GetDayIndex() {
    // Counts from midnight of the first day, not from the login itself, so the index changes at
    // midnight: a login at 23:50 gives index 1 at 00:10. It needs a stored first login, as the -1
    // for none falls on 31 December 1969.
    const DateTime firstDay = GetDay(static_cast<double>(GetFirstInstallTimeStamp()));
    return static_cast<int>(std::chrono::duration_cast<date::days>(GetLiveDate() - firstDay).count());
}

Clock::TimeSpan Clock::GetRemainingDayTime() {
    // Read once so that both terms describe the same moment, even across midnight. At 22:30 the
    // result is 1 h 30 min; at exactly midnight it is the full 24 hours, not zero.
    const double live = GetLiveTimestamp();
    return (GetDay(live) + date::days{1}) - GetDate(live);
}

double Clock::GetRemainingDaySeconds() {
    return std::chrono::duration<double>(GetRemainingDayTime()).count();
}

double Clock::GetTimeStamp() {
    return Current().timeStamp;
}

bool Clock::isInit() {
    return Current().isInit;
}

void Clock::isInit(bool value) {
    Current().isInit = value;
}

bool Clock::timeOutReached() {
    return Current().timeOutReached;
}

void Clock::SkipDay() {
    StoreFirstLogin(StoredFirstLogin() - kSecondsPerDay);
    Current().timeStamp -= kSecondsPerDay;
}

void Clock::DebugPrint() {
    const double online = GetTimeStamp();
    const double device = StampOf(platform::DeviceClock::Current().UtcNow());
    const int64_t first = GetFirstInstallTimeStamp();
    const double live = GetLiveTimestamp();
    platform::Log::Infof("[Clock] isInit:\t{}", isInit());
    platform::Log::Infof("[Clock] online ts:\t{}", online);
    platform::Log::Infof("[Clock] device ts:\t{}", device);
    platform::Log::Infof("[Clock] first ts:\t{}", first);
    platform::Log::Infof("[Clock] date:\t{}", Text(GetDate(live)));
    platform::Log::Infof("[Clock] day:\t{}", Text(GetDay(live)));
    platform::Log::Infof("[Clock] ts diff since first install:\t{}", live - static_cast<double>(first));
    platform::Log::Infof("[Clock] first date:\t{}", Text(GetFirstInstallDate()));
    platform::Log::Infof("[Clock] first day:\t{}", Text(GetDay(static_cast<double>(first))));
    platform::Log::Infof("[Clock] day index:\t{}", GetDayIndex());
    platform::Log::Infof("[Clock] remaining:\t{}",
                         date::format("%T", std::chrono::floor<std::chrono::seconds>(GetRemainingDayTime())));
    platform::Log::Infof("[Clock] remaining sec:\t{}", GetRemainingDaySeconds());
}

std::optional<platform::DeviceClock::Instant> Clock::ParseHttpDate(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    // "Sun, 06 Nov 1994 08:49:37 GMT": every field at a fixed place.
    if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' ||
        text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
        return std::nullopt;
    // Names must match in case as well: "sun" gives -1 and the date is refused.
    const int weekday = WeekdayIndex(text.substr(0, 3));
    const int month = MonthIndex(text.substr(8, 3));
    const auto day = Digits(text.substr(5, 2));
    const auto year = Digits(text.substr(12, 4));
    const auto hour = Digits(text.substr(17, 2));
    const auto minute = Digits(text.substr(20, 2));
    const auto second = Digits(text.substr(23, 2));
    if (weekday < 0 || month < 0 || !day || !year || !hour || !minute || !second) return std::nullopt;
    // 60 is a leap second, which the system clock does not count: read as the next second.
    if (*hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
    const date::year_month_day ymd{date::year{*year}, date::month{static_cast<unsigned>(month)},
                                   date::day{static_cast<unsigned>(*day)}};
    // Refuses days the month lacks, such as 31 February, before the conversion to sys_days.
    if (!ymd.ok()) return std::nullopt;
    const date::sys_days days{ymd};
    // The weekday must agree with the date: 6 November 1994 was a Sunday, so "Mon, 06 Nov 1994" is
    // refused.
    if (date::weekday{days}.c_encoding() != static_cast<unsigned>(weekday)) return std::nullopt;
    // Plain addition carries over, so 23:59:60 becomes 00:00:00 of the next day.
    return platform::DeviceClock::Instant{days} + std::chrono::hours{*hour} + std::chrono::minutes{*minute} +
           std::chrono::seconds{*second};
}
