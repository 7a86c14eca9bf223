#pragma once
// How one currency looks on screen: its colour and its logo. Amount displays hold a list of them.

#include <memory>

#include "backend/CURRENCY.h"
#include "platform/math/Color.h"

namespace platform {
template <class T>
class TypeBuilder;
class Sprite;
}  // namespace platform

namespace Orvane::Services::MetaGame::Money::Engine {

struct CurrencySetting {
    static void Reflect(platform::TypeBuilder<CurrencySetting>& type);

    Shop::CURRENCY Currency = Shop::CURRENCY::COINS;
    platform::Color BaseColor{1, 1, 1, 1};
    std::shared_ptr<platform::Sprite> Logo;
};

}  // namespace Orvane::Services::MetaGame::Money::Engine
