#pragma once
// The red-envelope windows' settings (content/resources/Hongbao/HongbaoSettings.json): the web host of the channel's
// cash service, whose page explains the withdrawal rules, and the withdraw button's answer once the balance has
// reached the withdrawal amount (withdrawals are not paid out in this edition).

#include <memory>
#include <string>

#include "platform/reflect/SettingsAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace HongbaoStarter {

class HongbaoSettings : public platform::SettingsAsset {
public:
    static constexpr const char* kPath = "Hongbao/HongbaoSettings";

    // "https://host", without a trailing slash.
    std::string CashWebHost;
    std::string TixianClosedText = "暂未开放提现";

    static void Reflect(platform::TypeBuilder<HongbaoSettings>& type);
    // The shipped asset, or the defaults when there is none.
    static HongbaoSettings Shared();
};

}  // namespace HongbaoStarter
