/*
 * Plays scripted answers back as HTTP responses. Send() settles the outcome at once, from a
 * refusal, the script or a simulated time-out, and parks it with its promise in the pending list.
 * Poll() then only counts delays down and resolves what is due, while CancelAll() turns what still
 * waits into an abort. Both put the pending list in order before they resolve anything, so code
 * that runs on a settled promise may call Send() again.
 */
#include "platform/net/ScriptedHttpClient.h"

#include <utility>

#include "platform/net/HttpErrors.h"

namespace platform {

ScriptedHttpClient::Answer ScriptedHttpClient::Answer::Ok(std::string body,
                                                          std::map<std::string, std::string> headers) {
    Answer answer;
    answer.body = std::move(body);
    answer.headers = std::move(headers);
    return answer;
}

ScriptedHttpClient::Answer ScriptedHttpClient::Answer::Status(int status, std::string body) {
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

ScriptedHttpClient::Answer ScriptedHttpClient::Answer::Failure(std::string error) {
    Answer answer;
    answer.status = 0;
    // Send() recognises a failure by this text, not by the status; with an empty text the answer
    // would arrive as status 0 without an error.
    answer.error = std::move(error);
    return answer;
}

ScriptedHttpClient::Answer& ScriptedHttpClient::Answer::AfterPolls(int polls) {
    delayPolls = polls;
    return *this;
}

ScriptedHttpClient::Answer& ScriptedHttpClient::Answer::AfterSeconds(double seconds) {
    delaySeconds = seconds;
    return *this;
}

ScriptedHttpClient::ScriptedHttpClient(Clock clock) : _clock(std::move(clock)) {}

ScriptedHttpClient::~ScriptedHttpClient() {
    // Set before cancelling, so that a Send() made while the promises settle is aborted at once
    // instead of joining the list of a client that is going away.
    _closing = true;
    CancelAll();
}

void ScriptedHttpClient::Script(std::string url, Answer answer) {
    _exact[std::move(url)].push_back(std::move(answer));
}

void ScriptedHttpClient::ScriptPrefix(std::string prefix, Answer answer) {
    _prefixes[std::move(prefix)].push_back(std::move(answer));
}

void ScriptedHttpClient::ClearScript() {
    _exact.clear();
    _prefixes.clear();
}

bool ScriptedHttpClient::TakeAnswer(const std::string& url, Answer& answer) {
    auto take = [&answer](std::vector<Answer>& queue) {
        // Copied rather than moved, as the last answer has to stay in the queue. With A and B
        // scripted, three requests get A, B, B.
        answer = queue.front();
        if (queue.size() > 1) queue.erase(queue.begin());
        return true;
    };
    if (auto exact = _exact.find(url); exact != _exact.end() && !exact->second.empty()) return take(exact->second);
    std::vector<Answer>* best = nullptr;
    size_t bestLength = 0;
    for (auto& [prefix, queue] : _prefixes) {
        if (queue.empty() || !url.starts_with(prefix)) continue;
        // Two different prefixes of one URL cannot have equal length, so there are no ties. The
        // test for no best yet lets an empty prefix, of length 0, serve as a catch-all.
        if (!best || prefix.size() > bestLength) {
            best = &queue;
            bestLength = prefix.size();
        }
    }
    return best && take(*best);
}

Promise<HttpResponse> ScriptedHttpClient::Send(HttpRequest request) {
    Promise<HttpResponse> promise;
    _requests.push_back(request);
    if (_closing) {
        promise.Resolve(HttpResponse::Failure(std::string(HttpErrors::Aborted)));
        return promise;
    }
    Pending pending;
    pending.promise = promise;
    pending.dueAt = Now();
    std::string refusal = request.Refusal();
    Answer answer;
    // A refused request takes no answer off the script; the next valid one still gets it.
    if (!refusal.empty()) {
        pending.response = HttpResponse::Failure(std::move(refusal));
        pending.refused = true;
    } else if (!TakeAnswer(request.url, answer)) {
        pending.response = HttpResponse::Failure(std::string(HttpErrors::CannotResolveHost));
    } else {
        pending.pollsLeft = answer.delayPolls;
        const int64_t timeoutMs = request.timeoutMs > 0 ? request.timeoutMs : DefaultTimeoutMs;
        const double timeoutSeconds = static_cast<double>(timeoutMs) / 1000.0;
        // Without a clock, delays in seconds are ignored and no time-out is simulated. With one, a
        // 30 s delay against a 10000 ms time-out fails 10 s after sending; a delay equal to the
        // time-out is still answered.
        if (_clock && answer.delaySeconds > timeoutSeconds) {
            pending.dueAt += timeoutSeconds;
            pending.response = HttpResponse::Failure(std::string(HttpErrors::Timeout));
        } else if (!answer.error.empty()) {
            pending.dueAt += answer.delaySeconds;
            pending.response = HttpResponse::Failure(std::move(answer.error));
        } else {
            pending.dueAt += answer.delaySeconds;
            pending.response.status = answer.status;
            pending.response.headers = std::move(answer.headers);
            pending.response.body.assign(answer.body.begin(), answer.body.end());
            if (answer.status >= 400) pending.response.error = HttpErrors::StatusText(answer.status);
        }
    }
    _pending.push_back(std::move(pending));
    return promise;
}

void ScriptedHttpClient::Poll() {
    if (_polling) return;
    _polling = true;
    const double now = Now();
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    for (auto& pending : _pending) {
        // Polls are counted down first and the clock is looked at only afterwards, so an answer
        // with both delays needs both to pass. With a count of 2, the third Poll() is the first
        // that can answer.
        if (pending.pollsLeft > 0) {
            --pending.pollsLeft;
            waiting.push_back(std::move(pending));
        } else if (_clock && now < pending.dueAt) {
            waiting.push_back(std::move(pending));
        } else {
            due.push_back(std::move(pending));
        }
    }
    _pending = std::move(waiting);
    _polling = false;
    // The waiting list is already stored, so a request sent while these settle joins it and is
    // left for a later Poll().
    for (auto& pending : due) pending.promise.Resolve(std::move(pending.response));
}

void ScriptedHttpClient::CancelAll() {
    // Taken out as a whole, so the loop does not touch requests sent while it settles these.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& entry : pending) {
        if (!entry.refused) entry.response = HttpResponse::Failure(std::string(HttpErrors::Aborted));
        entry.promise.Resolve(std::move(entry.response));
    }
}

std::vector<HttpRequest> ScriptedHttpClient::RequestsTo(std::string_view url) const {
    std::vector<HttpRequest> matching;
    for (const auto& request : _requests) {
        if (request.url == url) matching.push_back(request);
    }
    return matching;
}

}  // namespace platform
