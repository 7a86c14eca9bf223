#pragma once
// The test component of the advert facade: four status lights (yellow while unknown, then green or red) for the
// set-up and, every half second from then on, the readiness of rewarded and interstitial adverts; buttons ask for
// each display and log its result.

#include <memory>

#include "core/extensions/EventMethodTarget.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::DevTools {
class Sequence;
}

namespace Orvane::Services::GameTools {

class MonetizationTestBehaviour : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    MonetizationTestBehaviour();

    static void Reflect(platform::TypeBuilder<MonetizationTestBehaviour>& type);

    void DisplayRewarded();
    void DisplayInterstitial();
    void DisplayBanner();
    void DisplayGDPR();

    platform::Ref<platform::Image> InitStatus;
    platform::Ref<platform::Image> RewardedStatus;
    platform::Ref<platform::Image> InterStatus;
    platform::Ref<platform::Image> BannerStatus;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<DevTools::Sequence> _readiness;
};

}  // namespace Orvane::Services::GameTools
