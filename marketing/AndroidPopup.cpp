/*
 * Turns the bridge's text answer, a failed show or an early destruction into a single completion
 * event, with _finished shared by these paths.
 */
#include "marketing/AndroidPopup.h"

#include <charconv>

namespace {

std::optional<int> Index(const std::string& text) {
    int index = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, index);
    // "2" gives 2; "", "2a" and " 2" give none.
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return index;
}

}  // namespace

AndroidPopup::AndroidPopup(std::string answerMessage) {
    RegisterMessage(std::move(answerMessage), [this](const std::string& payload) {
        if (!_finished) Finish(Answer(Index(payload)));
    });
}

void AndroidPopup::Shown(bool called) {
    if (!called) Finish(MESSAGE_STATE::CLOSED);
}

void AndroidPopup::Finish(MESSAGE_STATE state) {
    // Set before Destroy, so OnDestroy finds the popup finished and raises no second event.
    _finished = true;
    Completion().Invoke(Object().Name(), state);
    Object().Destroy();
}

void AndroidPopup::OnDestroy() {
    if (_finished) return;
    _finished = true;
    Completion().Invoke(Object().Name(), MESSAGE_STATE::CLOSED);
}
