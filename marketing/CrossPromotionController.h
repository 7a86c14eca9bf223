#pragma once
// The data side of cross-promotion: the table of formats, the lists of promoted apps per format and platform (through
// the data loader, kept seven days), the weighted pick of one app, the last pick per format, and the interstitial.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marketing/CROSSPROMOTION_FORMAT.h"
#include "marketing/CrossPromotionFormat.h"
#include "marketing/CrossPromotionModel.h"
#include "platform/async/Promise.h"

class CrossPromotionController {
public:
    using ModelList = std::vector<CrossPromotionModelPtr>;

    static constexpr const char* kRoute = "/public/cross_promotion/get/promotions";
    static constexpr const char* kCacheKeyPrefix = "CROSS_PROMOTION_APPS_";
    static constexpr const char* kFilePrefix = "cross_promotion_apps_";
    static constexpr const char* kDefaultPlatform = "android";
    static constexpr int32_t kListDays = 7;
    static constexpr const char* kUnknownFormat = "Ads Type is not registered in SDK.";
    static constexpr const char* kNoValidPromotion = "No valid cross promotion";
    static constexpr const char* kNotReady = "CrossPromo is not ready";
    static constexpr const char* kNoRoot = "No Root SceneCrossPromoInterstitial Found";
    static constexpr const char* kInterstitialScene = "CrossPromoInterstitial";

    CrossPromotionController() = delete;

    // Fixed at start: the formats by enumeration value.
    static const std::map<CROSSPROMOTION_FORMAT, CrossPromotionFormat> crossPromotionAdsFormat;
    // The wire name of the format; "" for a value the table does not hold.
    static std::string AdsTypeOf(CROSSPROMOTION_FORMAT format);
    static bool IsVideoFormat(CROSSPROMOTION_FORMAT format);

    // The model last picked per adsType; made on the first list request. Per run.
    static std::unique_ptr<std::map<std::string, CrossPromotionModelPtr>>& promotions();

    // The format's list in array order; incomplete elements stay, with what was read (Valid false); elements that
    // are not objects are dropped with a warning.
    static platform::Promise<ModelList> GetCrossPromos(CROSSPROMOTION_FORMAT formatEnum,
                                                       const std::optional<std::string>& targetDevice = std::nullopt,
                                                       bool forceReset = false, bool adminUse = false);
    static platform::Promise<CrossPromotionModelPtr> GetRandomCrossPromo(
        CROSSPROMOTION_FORMAT formatEnum, const std::optional<std::string>& targetDevice = std::nullopt,
        bool forceReset = false, bool adminUse = false);
    // The weighted pick over the models that pass their check (weights summed in 64 bits; all zero: the last one),
    // kept in promotions. An empty list gives an empty model; a list where none passes throws kNoValidPromotion.
    static CrossPromotionModelPtr GetRandomCrossPromo(const ModelList& promotedApps);
    // The pick of that draw (r in 0 .. sum - 1), for the table of the pick.
    static CrossPromotionModelPtr PickWithDraw(const ModelList& copies, int64_t r);

    // Opens the interstitial scene over the game, paused, and resolves true once the player closed it; false when it
    // could not be shown (the game's time scale and the scene are given back then). Rejects kNotReady when no
    // interstitial video is ready, and loads nothing.
    static platform::Promise<bool> GetInterstitial(const std::string& location);
};
