#pragma once
// Tools on Android: vibration, the channel's toasts, the back key and quitting, one Java call each.

#include "channel/bridge/tool/ToolBase.h"

namespace Zq {

class ToolAndroid : public ToolBase {
public:
    void ShockPhone() override;
    void ShockPhoneTime(int64_t millseconds) override;
    void ApplicationExit() override;
    void SetKeyEnable() override;
    void ShowToast(const std::string& str) override;
};

}  // namespace Zq
