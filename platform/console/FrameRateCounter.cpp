/*
 * Averages the frame rate over at least updateInterval seconds of unscaled time and writes it to a
 * text, if one is set.
 */
#include "platform/console/FrameRateCounter.h"

#include <fmt/format.h>

#include "platform/loop/Time.h"

SKYDASH_REGISTER_COMPONENT(platform::FrameRateCounter);

namespace platform {

void FrameRateCounter::Reflect(TypeBuilder<FrameRateCounter>& type) {
    type.Field("updateInterval", &FrameRateCounter::updateInterval).Field("text", &FrameRateCounter::text);
}

void FrameRateCounter::OnFrame() {
    _elapsed += Time::UnscaledDeltaTime();
    ++_frames;
    // The second test keeps the division off zero when updateInterval is 0. 30 frames in 0.5
    // seconds give 60.
    if (_elapsed < updateInterval || _elapsed <= 0) return;
    _fps = _frames / _elapsed;
    _elapsed = 0;
    _frames = 0;
    if (Text* shown = text.Get()) shown->SetText(fmt::format("{:.0f} FPS", _fps));
}

}  // namespace platform
