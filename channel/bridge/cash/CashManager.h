#pragma once
// The SDK's red-packet cash facade, which nothing in the game calls: four Java calls of the same names, answered by
// the message GetCashInfoCallBack to the object "CashManager", whose text goes to the callback last given.

#include <functional>
#include <string>

#include "channel/bridge/SceneSingleton.h"
#include "channel/bridge/cash/CashBase.h"

namespace Zq {

class CashAndroid : public CashBase {
public:
    void setDomainType(int domainType) override;
    void getCashConfig() override;
    void reportBalance(const std::string& balance) override;
    void cashMoney(const std::string& amount) override;
};

class CashManager : public SceneSingleton<CashManager, CashBase> {
public:
    using CashInfoCallback = std::function<void(const std::string& info)>;

    CashManager();

    void setDomainType(int domainType) { Api().setDomainType(domainType); }
    void getCashConfig(CashInfoCallback callFun);
    void reportBalance(const std::string& balance, CashInfoCallback callFun);
    void cashMoney(const std::string& amount, CashInfoCallback callFun);

protected:
    void init() override {
        if (!mInterface) mInterface = std::make_unique<CashAndroid>();
    }

private:
    CashInfoCallback _cashInfoCallFun;
};

}  // namespace Zq
