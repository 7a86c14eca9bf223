#pragma once
// A native message box, shown as soon as it is made; its answer comes through AndroidMessage::onMessagePopupComplete.

#include <string>

class NativeMessage {
public:
    NativeMessage(const std::string& title, const std::string& message, const std::string& ok = "Ok");
};
