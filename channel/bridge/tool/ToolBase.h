#pragma once
// The tool facade's platform interface, each operation with an empty default.

#include <cstdint>
#include <string>

namespace Zq {

class ToolBase {
public:
    virtual ~ToolBase() = default;

    virtual void init() {}
    virtual void ShockPhone() {}
    virtual void ShockPhoneTime(int64_t /*millseconds*/) {}
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable() {}
    virtual void ShowToast(const std::string& /*str*/) {}
    virtual std::string HexUnicodeToStr(const std::string& /*json*/) { return {}; }
};

}  // namespace Zq
