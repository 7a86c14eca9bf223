/*
 * Opens the withdrawal window from a menu button and signals both the opening and the return.
 * OnStart stores the scale and hooks the click, OnFrame shows or hides the button by that scale,
 * and OnClick raises the signals around the window.
 */
#include "channel/features/ButtonTixian.h"

#include <fmt/format.h>

#include "channel/features/HongbaoCtrl.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace HongbaoStarter {
namespace {

struct ButtonEvents {
    platform::Signal<> shown;
    platform::Signal<> back;
};
platform::RunState<ButtonEvents> s_events;

}  // namespace

void ButtonTixian::Reflect(platform::TypeBuilder<ButtonTixian>& type) {
    type.Field("initScale", &ButtonTixian::initScale);
}

platform::Signal<>& ButtonTixian::onShowTixianWin() {
    return s_events.Get().shown;
}

platform::Signal<>& ButtonTixian::onBackFromTixianWin() {
    return s_events.Get().back;
}

void ButtonTixian::OnStart() {
    // Read before OnFrame first writes the scale; read later, it could be the zero of a hidden
    // button.
    initScale = Object().GetTransform().LocalScale();
    if (platform::Button* button = Object().GetComponent<platform::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClick(); });
    }
}

void ButtonTixian::OnFrame() {
    // Set on every frame, so a change of isEnable shows without any notification.
    Object().GetTransform().SetLocalScale(HongbaoCtrl::isEnable ? initScale : glm::vec3(0));
}

void ButtonTixian::OnClick() {
    if (!HongbaoCtrl::isEnable) return;
    platform::Log::Debug("@@@@@@@@@ShowTixianWin");
    onShowTixianWin().Invoke("ButtonTixian");
    // The continuation captures nothing and uses only the static signal, so it does not depend on
    // this button still existing.
    HongbaoCtrl::ShowTixianWin([] {
        onBackFromTixianWin().Invoke("ButtonTixian");
        platform::Log::Debug("@@@@@@@@@ShowTixianWin Back");
    });
}

}  // namespace HongbaoStarter

SKYDASH_REGISTER_COMPONENT(HongbaoStarter::ButtonTixian);
