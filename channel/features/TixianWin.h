#pragma once
// The withdrawal window: the balance, the installation's id and the withdrawal amount. Nothing is paid out in this
// edition: the withdraw button only answers with a floating message, the shortfall below the withdrawal amount and
// a configured text from it on.

#include "channel/features/HongbaoUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace HongbaoStarter {

class TixianWin : public HongbaoUI {
public:
    static constexpr double kTipSeconds = 2;

    static void Reflect(platform::TypeBuilder<TixianWin>& type);

    void Show(std::function<void()> handlerBack, int t) override;
    void OnClick_ButtonClose();
    void OnClick_ButtonSugg();
    void OnClick_ButtonDesc();
    void OnClick_ButtonTixian();

    // The rules page: the cash service's host, "/tx/txsm.html?appid=" and the app id, percent-encoded.
    static std::string RulesAddress();
    // The withdraw button's message at the current balance.
    static std::string TixianMessage();

protected:
    void OnCreate() override;

private:
    platform::Ref<platform::Text> txtAmount;
    platform::Ref<platform::Text> txtUserId;
    platform::Ref<platform::Text> txtTixianJine;
    platform::Ref<platform::Text> txtDesc;
    platform::Ref<platform::Toggle> btnJine;
    platform::Ref<platform::Button> btnClose;
    platform::Ref<platform::Button> btnSugg;
    platform::Ref<platform::Button> btnDesc;
    platform::Ref<platform::Button> btnTixian;
};

}  // namespace HongbaoStarter
