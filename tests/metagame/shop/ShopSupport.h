#pragma once
// A backend run with the shipped read-only catalogue and application record, the shop registered as the catalogue
// service, and short reads of settled promises.

#include <filesystem>
#include <string>

#include "backend/ApplicationController.h"
#include "backend/DataLoader.h"
#include "metagame/shop/MoneyController.h"
#include "metagame/shop/ShopCatalogueService.h"
#include "metagame/shop/ShopController.h"
#include "metagame/shop/ShopSDK.h"
#include "tests/backend/LoaderRun.h"

namespace shoptest {

using Orvane::Services::MetaGame::Shop::CURRENCY;

class ShopRun : public backendtest::LoaderRunFixture {
protected:
    ShopRun() {
        // The run's start selected the base fixture's record; the shipped one is read instead.
        Orvane::Services::Backend::ApplicationController::DeselectApplication();
        for (const char* name : {"shop_catalogue.json", "application.json"})
            std::filesystem::copy_file(std::filesystem::path("content") / name, readOnly.Path() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        Orvane::Services::MetaGame::Shop::ShopSDK::Register();
    }
    ~ShopRun() override {
        Orvane::Services::Backend::DataLoader::SetPlayerRoutesOpenForTests(false);
        Orvane::Services::MetaGame::Shop::ShopCatalogueService::Register(nullptr);
        Orvane::Services::Backend::ApplicationController::SetShopReset(nullptr);
    }

    // The shipped application's slug, which the shop's requests carry.
    static std::string ShopPath(const std::string& route) { return "/skydash" + route; }
    void AnswerShop(const std::string& route, const std::string& body) {
        server.On("POST", ShopPath(route),
                  [reply = backendtest::Reply(200, body)](const backendtest::ReceivedRequest&) { return reply; });
    }
    size_t ShopRequestsTo(const std::string& route) const {
        size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == ShopPath(route) ? 1 : 0;
        return count;
    }

    // The last request to that route.
    backendtest::ReceivedRequest SentTo(const std::string& route) {
        const auto requests = server.Requests();
        for (auto request = requests.rbegin(); request != requests.rend(); ++request)
            if (request->path == ShopPath(route)) return *request;
        ADD_FAILURE() << "nothing sent to " << route;
        return {};
    }

    // The value of a promise that must resolve; a test failure otherwise.
    template <class T>
    T Value(const platform::Promise<T>& promise) {
        auto outcome = Await(promise);
        EXPECT_TRUE(outcome.value.has_value()) << outcome.error.value_or("");
        return outcome.value.value_or(T{});
    }
    // The message of a promise that must reject.
    template <class T>
    std::string Error(const platform::Promise<T>& promise) {
        auto outcome = Await(promise);
        EXPECT_TRUE(outcome.error.has_value()) << "resolved where a refusal was expected";
        return outcome.error.value_or("");
    }

    Orvane::Services::MetaGame::Shop::ShopProductPtr Product(const std::string& category, const std::string& id) {
        return Value(Orvane::Services::MetaGame::Shop::ShopController::GetProduct(category, id));
    }
    int32_t Balance(CURRENCY currency) {
        return Value(Orvane::Services::MetaGame::Money::MoneyController::GetWallet(currency)).Amount;
    }
    // Frames until the condition holds (unawaited replies merged), within ten seconds.
    template <class Condition>
    bool SettleUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) Settle(1);
        return condition();
    }
    // Frames enough for unawaited requests to reach the server and their replies to be read.
    void Settle(int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            host().RunFrame();
            if (auto* curl = dynamic_cast<platform::CurlHttpClient*>(&platform::HttpClient::Current()))
                curl->Wait(std::chrono::milliseconds(2));
        }
    }
};

}  // namespace shoptest
