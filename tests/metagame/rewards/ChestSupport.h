#pragma once
// A run of the chest service over the shipped catalogue and application record, with the player's shop up, the
// device clock held still at a chosen offset, and short ways to make chests, fund wallets and restart.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "metagame/rewards/chests/ChestController.h"
#include "metagame/shop/ShopCategory.h"
#include "tests/metagame/shop/ShopSupport.h"

namespace chesttest {

using Orvane::Services::MetaGame::Chest::ChestController;
using Orvane::Services::MetaGame::Chest::ChestProduct;
using Orvane::Services::MetaGame::Chest::ChestProductPtr;
using Orvane::Services::MetaGame::Chest::UserChestPtr;
using Orvane::Services::MetaGame::Shop::CURRENCY;

// Milliseconds after the held clock's origin.
using Ms = std::chrono::milliseconds;

class ChestRun : public shoptest::ShopRun {
protected:
    ChestRun() { Value(Orvane::Services::MetaGame::Shop::ShopController::Init()); }

    // The application record with this "chests" module (a JSON object's text) in place of the shipped one.
    void UseChestsModule(const std::string& module) {
        // A deselection also resets the shop, which deletes the read-only catalogue: it is copied again.
        Orvane::Services::Backend::ApplicationController::DeselectApplication();
        std::filesystem::copy_file("content/shop_catalogue.json", readOnly.Path() / "shop_catalogue.json",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(readOnly.Path() / "application.json")
            << R"([{"name":"skydash","slug":"skydash","versionNumber":"0.1.0","modules":{"chests":)" << module << "}}]";
        Value(Orvane::Services::MetaGame::Shop::ShopController::Init());
    }

    // A chest of the "chests" category read from the text of its product object.
    ChestProductPtr Chest(const std::string& json) {
        auto category = Value(Orvane::Services::MetaGame::Shop::ShopController::GetCategory("chests"));
        auto chest = std::make_shared<ChestProduct>();
        chest->Init(backendtest::Object(json), category.get(), false);
        return chest;
    }
    ChestProductPtr Shipped(const std::string& productId) { return Value(ChestController::GetChest(productId)); }

    void Fund(CURRENCY currency, int64_t amount) {
        Value(Orvane::Services::MetaGame::Money::MoneyController::Earn(
            currency, amount, Orvane::Services::MetaGame::Money::TransactionSource::NONE));
    }

    // The next start of the app over the same folder, its clock held at the offset and the shop up again.
    void RestartAt(Ms offset) {
        Settle(3);
        Restart();
        HoldClockAt(offset);
        StartWithoutAccount();
        Value(Orvane::Services::MetaGame::Shop::ShopController::Init());
    }

    size_t Held() { return ChestController::GetMine()->UserChests.size(); }

    // The one slot chest added from the shipped product.
    UserChestPtr AddedChest(const std::string& productId) {
        auto slots = Value(ChestController::AddClosed(Shipped(productId), 1));
        return slots->UserChests.empty() ? nullptr : slots->UserChests.back();
    }
};

}  // namespace chesttest
