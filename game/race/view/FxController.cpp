/*
 * Shows coin gains with a fixed set of scene objects used in rotation, so no object is created per
 * gain. OnValidate builds the text and particle lists parallel to _fxGains, Init takes the ring's
 * length and starts at entry 0, and Emit uses one index across all four lists before stepping on.
 * A change to the number of entries counts only after another Init.
 */
#include "game/race/view/FxController.h"

#include <fmt/format.h>

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(FxController);

namespace {

platform::ParticleSystem* ParticlesOfChild(platform::SceneObject& entry, size_t index) {
    return index < entry.ChildCount() ? entry.Child(index).GetComponent<platform::ParticleSystem>() : nullptr;
}

}  // namespace

void FxController::Reflect(platform::TypeBuilder<FxController>& type) {
    type.Field("_fxGains", &FxController::_fxGains)
        .Field("_fxGainParticle", &FxController::_fxGainParticle)
        .Field("_fxGainWave", &FxController::_fxGainWave)
        .Field("_textFxGains", &FxController::_textFxGains);
}

void FxController::Init() {
    _instance = this;
    _count = static_cast<int>(_fxGains.size());
    _currentFxCoinGain = 0;
}

void FxController::Emit(int gain, float size, const platform::Color& color, glm::vec3 position) {
    if (_count <= 0 || _currentFxCoinGain >= _count) return;
    const auto index = static_cast<size_t>(_currentFxCoinGain);
    // Each list is tested by itself, so an entry lacking its text or a particle system still shows
    // its other parts.
    if (index < _textFxGains.size() && _textFxGains[index]) {
        _textFxGains[index]->SetText(fmt::format("+{}", gain));
        _textFxGains[index]->SetColor(color);
    }
    for (auto* list : {&_fxGainParticle, &_fxGainWave}) {
        if (index < list->size() && (*list)[index]) (*list)[index]->Main().startColor = color;
    }
    if (index < _fxGains.size() && _fxGains[index]) {
        platform::SceneObject& entry = *_fxGains[index];
        entry.GetTransform().SetPosition(position);
        entry.GetTransform().SetLocalScale(glm::vec3(size));
        // Off and on again restarts the entry's effects.
        entry.SetActive(false);
        entry.SetActive(true);
    }
    // With 3 entries the order is 0, 1, 2, 0, so a fourth gain restarts entry 0 even if its effect
    // is still playing.
    _currentFxCoinGain = (_currentFxCoinGain + 1) % _count;
}

void FxController::OnValidate() {
    _textFxGains.clear();
    _fxGainParticle.clear();
    _fxGainWave.clear();
    for (const auto& gain : _fxGains) {
        if (!gain) {
            // Empty references hold the place of a missing entry; without them the later entries
            // would pair with the wrong text and particles.
            _textFxGains.emplace_back();
            _fxGainParticle.emplace_back();
            _fxGainWave.emplace_back();
            continue;
        }
        _textFxGains.emplace_back(gain->GetComponentInChildren<platform::Text>(true));
        _fxGainParticle.emplace_back(ParticlesOfChild(*gain, 1));
        _fxGainWave.emplace_back(ParticlesOfChild(*gain, 2));
    }
}
