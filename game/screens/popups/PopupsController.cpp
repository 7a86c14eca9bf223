/*
 * Builds the configured popups and decides which one a request brings up. OnCreate fills each
 * config's popup Ref and the id map, on which the other methods rely. ShowPopup counts the
 * request, then goes either to the named popup or to ShowRandomPopup, which takes its candidates
 * from GetDisplayablePopups and hands its pick to ShowChosen.
 */
#include "game/screens/popups/PopupsController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/collections/ListExtension.h"
#include "marketing/CommonEvents.h"
#include "marketing/MonetizationManager.h"
#include "platform/random/RandomGenerator.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Vorp::PopupsManager {

SKYDASH_REGISTER_COMPONENT(PopupsController);

void PopupsController::Reflect(platform::TypeBuilder<PopupsController>& type) {
    type.Field("popupsRootTransform", &PopupsController::popupsRootTransform)
        .Field("popupsConfig", &PopupsController::popupsConfig)
        .Field("colorPalette", &PopupsController::colorPalette);
}

void PopupsController::OnCreate() {
    _popupsById.clear();
    for (PopupConfig& config : popupsConfig) {
        platform::SceneObject& made = config.blueprint.Instantiate(popupsRootTransform.Get());
        made.SetActive(false);
        Popup* popup = made.GetComponent<Popup>();
        if (!popup) {
            throw std::logic_error("the popup template '" + config.blueprint.name + "' has no Popup component");
        }
        config.popup = platform::Ref<Popup>(popup);
        // The controller is set before Init, so it is already in place when the popup's own set-up
        // runs.
        popup->SetController(this);
        popup->Init();
        if (_popupsById.count(config.id) > 0) {
            throw std::logic_error("Popups can't have duplicate ids. Popup with Id \"" + config.id +
                                   "\" already exists.");
        }
        // The map points into popupsConfig itself, so adding or removing entries there after
        // start-up could leave these pointers dangling.
        _popupsById[config.id] = &config;
    }
}

PopupConfig& PopupsController::ConfigOf(const std::string& id) {
    const auto found = _popupsById.find(id);
    if (found == _popupsById.end()) throw std::out_of_range("no popup has the id \"" + id + "\"");
    return *found->second;
}

void PopupsController::ShowPopup(const std::string& id, bool forceShow) {
    // The count stops at the largest int32_t value, because signed overflow is undefined in C++.
    if (_showPopupCounter < std::numeric_limits<int32_t>::max()) ++_showPopupCounter;
    if (id.empty()) {
        ShowRandomPopup();
        return;
    }
    Popup* popup = ConfigOf(id).popup.Get();
    if (!popup) return;
    if (forceShow || popup->CanBeShown()) popup->Show();
}

void PopupsController::ShowGDPRPopup(const std::string& location) {
    MonetizationManager::Instance().DisplayGDPR(location);
}

// Gives null for an unknown id, where ConfigOf throws.
Popup* PopupsController::GetPopupById(const std::string& id) {
    const auto found = _popupsById.find(id);
    return found == _popupsById.end() ? nullptr : found->second->popup.Get();
}

std::vector<PopupConfig*> PopupsController::GetDisplayablePopups() {
    std::vector<PopupConfig*> displayable;
    for (PopupConfig& config : popupsConfig) {
        Popup* popup = config.popup.Get();
        if (popup && popup->CanBeShown()) displayable.push_back(&config);
    }
    return displayable;
}

void PopupsController::ShowChosen(const PopupConfig& config) {
    if (Popup* popup = config.popup.Get()) popup->Show();
    CommonEvents::OpenMenu(config.id);
}

void PopupsController::ShowRandomPopup() {
    const std::vector<PopupConfig*> displayable = GetDisplayablePopups();
    if (displayable.empty()) return;
    const PopupConfig* forced = nullptr;
    for (const PopupConfig* config : displayable) {
        // GetDisplayablePopups leaves out configs whose popup is gone, so the Ref can be
        // dereferenced here.
        const Popup& popup = *config->popup;
        if (popup.displayMode != PopupDisplayMode::ForcedIfAvailable) continue;
        // Strictly higher only: on equal priority the earlier in the list keeps its place.
        if (!forced || popup.showPriority > forced->popup->showPriority) forced = config;
    }
    if (forced) {
        ShowChosen(*forced);
        return;
    }
    // Each popup's index goes in once per unit of weight: weights 2, 0 and 1 give {0, 0, 2}, so
    // the first popup holds two of the three entries. A weight of zero or less adds none.
    std::vector<size_t> entries;
    for (size_t i = 0; i < displayable.size(); ++i) {
        const int32_t weight = displayable[i]->popup->randomWeight;
        for (int32_t n = 0; n < weight; ++n) entries.push_back(i);
    }
    // Popups can be displayable and still all have no weight; then there is nothing to draw from
    // and the request shows nothing.
    if (entries.empty()) return;
    platform::RandomGenerator random;
    ShowChosen(*displayable[Orvane::Tools::Extensions::ListExtension::RandomElement(entries, &random)]);
}

}  // namespace Orvane::Vorp::PopupsManager
