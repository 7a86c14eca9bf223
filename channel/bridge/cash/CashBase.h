#pragma once
// The red-packet cash facade's platform interface; every operation empty, which is also the whole desktop
// implementation (CashPc).

#include <string>

namespace Zq {

class CashBase {
public:
    virtual ~CashBase() = default;

    virtual void init() {}
    virtual void setDomainType(int /*domainType*/) {}
    virtual void getCashConfig() {}
    virtual void reportBalance(const std::string& /*balance*/) {}
    virtual void cashMoney(const std::string& /*amount*/) {}
};

using CashPc = CashBase;

}  // namespace Zq
