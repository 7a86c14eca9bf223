/*
 * Paints status lights from what the advert facade reports and logs the outcome of the displays
 * that buttons ask for by name. OnStart starts the set-up; when that answers, its callback colours
 * the first light and starts a repeating check, kept in _readiness, that repaints two more.
 * OnDestroy ends that check. The set-up callback and the check both hold a Ref to the component
 * and resolve it before each use, because either may run after the scene has gone.
 */
#include "devtools/scenes/services/MonetizationTestBehaviour.h"

#include <string>

#include "core/log/ZorbelLog.h"
#include "core/sequence/Sequence.h"
#include "marketing/MonetizationManager.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools {
namespace {

using Services::UI::Console::ZorbelLog;

constexpr platform::Color kGreen{0, 1, 0, 1};
constexpr platform::Color kRed{1, 0, 0, 1};
constexpr platform::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// A reference that resolves to null is skipped, so callers need no check of their own for a light
// the scene lacks.
void Light(const platform::Ref<platform::Image>& image, const platform::Color& color) {
    if (platform::Image* live = image.Get()) live->SetColor(color);
}

}  // namespace

MonetizationTestBehaviour::MonetizationTestBehaviour() {
    // The strings are what events call, so a method can be renamed freely, while a changed string
    // cuts off any button still using the old one.
    OnEventMethod("DisplayRewarded", [this] { DisplayRewarded(); });
    OnEventMethod("DisplayInterstitial", [this] { DisplayInterstitial(); });
    OnEventMethod("DisplayBanner", [this] { DisplayBanner(); });
    OnEventMethod("DisplayGDPR", [this] { DisplayGDPR(); });
}

void MonetizationTestBehaviour::Reflect(platform::TypeBuilder<MonetizationTestBehaviour>& type) {
    type.Field("InitStatus", &MonetizationTestBehaviour::InitStatus)
        .Field("RewardedStatus", &MonetizationTestBehaviour::RewardedStatus)
        .Field("InterStatus", &MonetizationTestBehaviour::InterStatus)
        .Field("BannerStatus", &MonetizationTestBehaviour::BannerStatus);
}

void MonetizationTestBehaviour::OnStart() {
    // Painted before Init is asked, so that a set-up that answers at once cannot have its green or
    // red covered with yellow.
    for (const auto* image : {&InitStatus, &RewardedStatus, &InterStatus, &BannerStatus}) Light(*image, kYellow);
    platform::Ref<MonetizationTestBehaviour> self(this);
    MonetizationManager::Instance().Init().Then([self](bool done) {
        MonetizationTestBehaviour* live = self.Get();
        // Leaving here also keeps the repeating check from starting after OnDestroy has run, when
        // nothing would be left to stop it.
        if (!live) return;
        Light(live->InitStatus, done ? kGreen : kRed);
        // Started even when the set-up reports false, so the two readiness lights turn red rather
        // than staying yellow, and go green if an advert becomes ready later.
        live->_readiness = DevTools::Sequence::RunRepeat(
            [self] {
                MonetizationTestBehaviour* current = self.Get();
                if (!current) return;
                const MonetizationManager& adverts = MonetizationManager::Instance();
                Light(current->RewardedStatus, adverts.IsRewardedReady() ? kGreen : kRed);
                Light(current->InterStatus, adverts.IsInterstitialReady() ? kGreen : kRed);
            },
            -1, 0, 0.5f);
    });
}

void MonetizationTestBehaviour::OnDestroy() {
    // The repeating check runs on the executor's object, which outlives the scene.
    if (_readiness) _readiness->StopNow();
}

void MonetizationTestBehaviour::DisplayRewarded() {
    // Two separate reports: the inner callback logs the reward itself, the promise logs the bool
    // the display resolves to.
    MonetizationManager::Instance()
        .DisplayRewarded(
            "test scene", [] { platform::Log::Info("Rewarded rewarded!"); }, true)
        .Then([](bool result) { platform::Log::Info("Result rewarded : " + ZorbelLog::TextOf(result)); });
}

void MonetizationTestBehaviour::DisplayInterstitial() {
    MonetizationManager::Instance().DisplayInterstitial("test scene", false, true).Then([](bool result) {
        platform::Log::Info("Result interstitial : " + ZorbelLog::TextOf(result));
    });
}

void MonetizationTestBehaviour::DisplayBanner() {
    MonetizationManager::Instance().DisplayBanner().Then(
        [](bool result) { platform::Log::Info("Result banner : " + ZorbelLog::TextOf(result)); });
}

void MonetizationTestBehaviour::DisplayGDPR() {
    MonetizationManager::Instance().DisplayGDPR("test scene");
}

}  // namespace Orvane::Services::GameTools

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::MonetizationTestBehaviour);
