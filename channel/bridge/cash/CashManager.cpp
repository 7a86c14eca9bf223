#include "channel/bridge/cash/CashManager.h"

#include "channel/bridge/AndroidBridge.h"

namespace Zq {

void CashAndroid::setDomainType(int domainType) {
    AndroidBridge::Instance().CallFun("setDomainType", {JInt(domainType)});
}

void CashAndroid::getCashConfig() {
    AndroidBridge::Instance().CallFun("getCashConfig");
}

void CashAndroid::reportBalance(const std::string& balance) {
    AndroidBridge::Instance().CallFun("reportBalance", {balance});
}

void CashAndroid::cashMoney(const std::string& amount) {
    AndroidBridge::Instance().CallFun("cashMoney", {amount});
}

CashManager::CashManager() {
    RegisterMessage("GetCashInfoCallBack", [this](const std::string& info) {
        if (_cashInfoCallFun) _cashInfoCallFun(info);
    });
}

void CashManager::getCashConfig(CashInfoCallback callFun) {
    _cashInfoCallFun = std::move(callFun);
    Api().getCashConfig();
}

void CashManager::reportBalance(const std::string& balance, CashInfoCallback callFun) {
    _cashInfoCallFun = std::move(callFun);
    Api().reportBalance(balance);
}

void CashManager::cashMoney(const std::string& amount, CashInfoCallback callFun) {
    _cashInfoCallFun = std::move(callFun);
    Api().cashMoney(amount);
}

}  // namespace Zq
