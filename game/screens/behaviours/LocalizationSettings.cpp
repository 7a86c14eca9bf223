/*
 * Holds the language chosen during the run, with the device's language as the fallback.
 */
#include "game/screens/behaviours/LocalizationSettings.h"

#include <optional>

#include "platform/device/Device.h"
#include "platform/loop/RunState.h"

namespace {

struct Selection {
    // Empty until a language is set; an empty string still counts as a choice.
    std::optional<std::string> language;
};
platform::RunState<Selection> s_selection;

}  // namespace

std::string LocalizationSettings::SelectedLanguage() {
    const Selection& selection = s_selection.Get();
    if (selection.language) return *selection.language;
    // Worked out on each call and not stored.
    return platform::Device::HasCurrent() ? platform::Device::Current().Language()
                                          : platform::DeviceSettings{}.language;
}

void LocalizationSettings::SetSelectedLanguage(std::string language) {
    s_selection.Get().language = std::move(language);
}
