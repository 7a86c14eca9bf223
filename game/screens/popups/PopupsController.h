#pragma once
// The popups module: creates the popups of its configured list once, at start-up (inactive, under the popups'
// root), and shows them on request. A request names one popup or asks for any: then a forced popup that may show
// goes first (highest priority, the earlier in the list on a tie), else one is drawn by weight among those that may
// show. Every request counts, and the cooldowns are counted in requests; counter and cooldowns live in memory only.
//
// Programmer errors are thrown to the host's dispatcher, which logs them: a repeated id stops the start-up there
// (the later popups are not made), an unknown id in a request throws after the counter has grown.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/class/EngineSingleton.h"
#include "game/screens/popups/Popup.h"
#include "game/screens/popups/PopupColorPaletteScriptable.h"
#include "game/screens/popups/PopupConfig.h"
#include "game/screens/popups/SettingsAssetField.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class SceneObject;
}  // namespace platform

// Scene files name the palette by its resource path.
template <>
struct platform::FieldTraits<std::shared_ptr<Orvane::Vorp::PopupsManager::PopupColorPaletteScriptable>>
    : SettingsAssetFieldTraits<Orvane::Vorp::PopupsManager::PopupColorPaletteScriptable> {};

namespace Orvane::Vorp::PopupsManager {

class PopupsController : public Orvane::Tools::Class::EngineSingleton<PopupsController> {
public:
    static void Reflect(platform::TypeBuilder<PopupsController>& type);

    platform::Ref<platform::SceneObject> popupsRootTransform;
    std::vector<PopupConfig> popupsConfig;
    // The palette the popups' materials are painted with.
    std::shared_ptr<PopupColorPaletteScriptable> colorPalette;

    int32_t showPopupCounter() const { return _showPopupCounter; }

    // An empty id asks for any popup; forceShow skips every test of the named popup.
    virtual void ShowPopup(const std::string& id = {}, bool forceShow = false);
    virtual void ShowGDPRPopup(const std::string& location);
    virtual Popup* GetPopupById(const std::string& id);
    virtual void ShowRandomPopup();
    virtual std::vector<PopupConfig*> GetDisplayablePopups();

    template <class T>
    T* GetPopupOfType() {
        for (PopupConfig& config : popupsConfig) {
            if (T* popup = dynamic_cast<T*>(config.popup.Get())) return popup;
        }
        return nullptr;
    }
    // Empty (not an empty list) when no popup is a T.
    template <class T>
    std::optional<std::vector<T*>> GetAllPopupsOfType() {
        std::vector<T*> found;
        for (PopupConfig& config : popupsConfig) {
            if (T* popup = dynamic_cast<T*>(config.popup.Get())) found.push_back(popup);
        }
        if (found.empty()) return std::nullopt;
        return found;
    }
    template <class T>
    T* GetPopupById(const std::string& id) {
        return dynamic_cast<T*>(GetPopupById(id));
    }

protected:
    void OnCreate() override;
    // Shows the popup and names it to the analytics as an opened menu.
    void ShowChosen(const PopupConfig& config);

private:
    PopupConfig& ConfigOf(const std::string& id);

    int32_t _showPopupCounter = 0;
    std::map<std::string, PopupConfig*> _popupsById;
};

}  // namespace Orvane::Vorp::PopupsManager
