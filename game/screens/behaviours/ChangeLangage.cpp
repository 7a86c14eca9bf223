/*
 * Steps through a configured list of languages and passes each choice to LocalizationSettings.
 * OnCreate finds the place of the language selected at that moment, and NextLangage then advances
 * from the stored index.
 */
#include "game/screens/behaviours/ChangeLangage.h"

#include <algorithm>

#include "game/screens/behaviours/LocalizationSettings.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(ChangeLangage);

void ChangeLangage::Reflect(platform::TypeBuilder<ChangeLangage>& type) {
    type.Field("_langageStrings", &ChangeLangage::_langageStrings);
}

ChangeLangage::ChangeLangage() {
    OnEventMethod("NextLangage", [this] { NextLangage(); });
}

void ChangeLangage::OnCreate() {
    const auto found =
        std::find(_langageStrings.begin(), _langageStrings.end(), LocalizationSettings::SelectedLanguage());
    _currentLangageIndex = found == _langageStrings.end() ? -1 : static_cast<int>(found - _langageStrings.begin());
}

void ChangeLangage::NextLangage() {
    if (_langageStrings.empty()) return;
    // From -1 the first step gives 0, the head of the list; with three entries, 2 goes to (2 + 1)
    // % 3 = 0.
    _currentLangageIndex = (_currentLangageIndex + 1) % static_cast<int>(_langageStrings.size());
    LocalizationSettings::SetSelectedLanguage(_langageStrings[static_cast<size_t>(_currentLangageIndex)]);
}
