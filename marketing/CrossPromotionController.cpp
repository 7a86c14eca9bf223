/*
 * Loads the list of promoted apps for a format, draws one by weight and remembers the draw in
 * promotions under its adsType, where CrossPromotionManager reads it back. A loaded list may still
 * hold models that fail their check; GetRandomCrossPromo sorts those out by building checked
 * copies and leaves the draw itself to PickWithDraw. GetInterstitial is a separate path: it asks
 * the manager whether a video is ready, loads the scene, stops game time until the advert is
 * closed, and undoes both when a step fails.
 */
#include "marketing/CrossPromotionController.h"

#include <stdexcept>

#include "backend/DataLoader.h"
#include "backend/OrvaneError.h"
#include "core/log/ZorbelLog.h"
#include "core/scene/ASceneController.h"
#include "marketing/CrossPromotionManager.h"
#include "marketing/CrossPromotionMediasView.h"
#include "marketing/SceneCrossPromoInterstitial.h"
#include "platform/loop/RunState.h"
#include "platform/loop/Time.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

using Orvane::Libs::JSON::JSONArrayPtr;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::Backend::ERROR_STATUS;
using Orvane::Services::Backend::OrvaneError;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

// Each adsType ends up in the request, the cache names and the manager's '$'-separated ids, so a
// new entry needs a name of its own without '$' or slashes.
const std::map<CROSSPROMOTION_FORMAT, CrossPromotionFormat> CrossPromotionController::crossPromotionAdsFormat = {
    {CROSSPROMOTION_FORMAT::POPUP, {"popup", false, {900.0f, 1500.0f}}},
    {CROSSPROMOTION_FORMAT::HUB_FEATURE, {"hub_feature", false, {720.0f, 400.0f}}},
    {CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434, {"video_square_404_434", true, {404.0f, 434.0f}}},
    {CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570, {"video_interstitial_320_570", true, {320.0f, 570.0f}}},
    {CROSSPROMOTION_FORMAT::BANNER_728_90, {"banner_728_90", false, {728.0f, 90.0f}}},
};

std::string CrossPromotionController::AdsTypeOf(CROSSPROMOTION_FORMAT format) {
    const auto found = crossPromotionAdsFormat.find(format);
    return found == crossPromotionAdsFormat.end() ? std::string() : found->second.adsType;
}

bool CrossPromotionController::IsVideoFormat(CROSSPROMOTION_FORMAT format) {
    const auto found = crossPromotionAdsFormat.find(format);
    return found != crossPromotionAdsFormat.end() && found->second.isVideo;
}

// The pointer starts out null and is filled by the first list request or pick, so readers must
// test it before looking anything up.
std::unique_ptr<std::map<std::string, CrossPromotionModelPtr>>& CrossPromotionController::promotions() {
    static platform::RunState<std::unique_ptr<std::map<std::string, CrossPromotionModelPtr>>> map;
    return map.Get();
}

platform::Promise<CrossPromotionController::ModelList> CrossPromotionController::GetCrossPromos(
    CROSSPROMOTION_FORMAT formatEnum, const std::optional<std::string>& targetDevice, bool forceReset, bool adminUse) {
    const std::string adsType = AdsTypeOf(formatEnum);
    // Done before the format is checked, so the map exists even after a request that is rejected.
    if (!promotions()) promotions() = std::make_unique<std::map<std::string, CrossPromotionModelPtr>>();
    if (adsType.empty()) {
        return platform::Promise<ModelList>::Rejected(
            std::make_exception_ptr(OrvaneError(ERROR_STATUS::UNKNOWN_ERROR, kUnknownFormat)));
    }
    const std::string platform = targetDevice.value_or(kDefaultPlatform);
    auto parameters = JSONObject::Make();
    parameters->Add("format", adsType);
    parameters->Add("platform", platform);
    // The format and platform are part of both cache names, which keeps lists apart: popup on
    // android uses CROSS_PROMOTION_APPS_popup_android and cross_promotion_apps_popup_android.json.
    return DataLoader::GetJSONArray(kRoute, "applications", parameters, kCacheKeyPrefix + adsType + "_" + platform,
                                    true, kFilePrefix + adsType + "_" + platform + ".json", adminUse, false, forceReset,
                                    true, nullptr, kListDays, DataLoader::TIME_UNIT::Days)
        .Then([formatEnum](const JSONArrayPtr& array) {
            ModelList models;
            // A null array counts as an empty list, not as an error.
            if (!array) return models;
            for (int index = 0; index < array->Count(); ++index) {
                const auto element = (*array)[index].AsObject();
                if (!element) {
                    ZorbelLog::LogWarning(LogSource::CrossPromotion, "Promoted app", index,
                                          "is not an object: skipped");
                    continue;
                }
                auto model = std::make_shared<CrossPromotionModel>(element, formatEnum);
                if (!model->Valid) {
                    ZorbelLog::LogWarning(LogSource::CrossPromotion, "Promoted app", model->Label(),
                                          "lacks members: it is never picked");
                }
                models.push_back(std::move(model));
            }
            return models;
        });
}

platform::Promise<CrossPromotionModelPtr> CrossPromotionController::GetRandomCrossPromo(
    CROSSPROMOTION_FORMAT formatEnum, const std::optional<std::string>& targetDevice, bool forceReset, bool adminUse) {
    // The overload throws when no app of the list passes its check; inside Then that becomes a
    // rejection of the returned promise.
    return GetCrossPromos(formatEnum, targetDevice, forceReset, adminUse).Then([](const ModelList& list) {
        return GetRandomCrossPromo(list);
    });
}

CrossPromotionModelPtr CrossPromotionController::GetRandomCrossPromo(const ModelList& promotedApps) {
    // This early return does not touch promotions, so an earlier pick of the format stays the
    // current one.
    if (promotedApps.empty() || !promotedApps.front()) return std::make_shared<CrossPromotionModel>();
    // The first model gives the format of the copies and the key of the stored pick, so a list
    // must not mix formats.
    const CrossPromotionModel& first = *promotedApps.front();
    ModelList copies;
    int64_t sum = 0;
    for (const CrossPromotionModelPtr& model : promotedApps) {
        if (!model) continue;
        // The check runs on a fresh model filled from the JSON of the listed one, so the list,
        // which callers may share through a cached promise, is left unchanged.
        auto copy = first.AdsFormatEnum ? std::make_shared<CrossPromotionModel>(*first.AdsFormatEnum)
                                        : std::make_shared<CrossPromotionModel>();
        if (!copy->InitWithCheck(model->ToJSON())) continue;
        sum += copy->Weight;
        copies.push_back(std::move(copy));
    }
    if (copies.empty()) throw std::runtime_error(kNoValidPromotion);
    // The test of sum avoids a modulo by zero when all the weights are 0; r is then 0 and
    // PickWithDraw falls through to the last copy.
    const int64_t r =
        sum > 0 ? static_cast<int64_t>(platform::Random::Generator().NextUInt64() % static_cast<uint64_t>(sum)) : 0;
    CrossPromotionModelPtr picked = PickWithDraw(copies, r);
    if (!promotions()) promotions() = std::make_unique<std::map<std::string, CrossPromotionModelPtr>>();
    (*promotions())[first.AdsFormat] = picked;
    return picked;
}

// Walks the copies and takes the one whose share of the weights holds r. With weights 3, 0, 2 the
// sum is 5: r = 2 starts at 3 and reaches 0 on the first copy, while r = 3 starts at 4, stays at 1
// over the first two and drops to -1 on the third.
CrossPromotionModelPtr CrossPromotionController::PickWithDraw(const ModelList& copies, int64_t r) {
    // The added 1 keeps a copy of weight 0 at the front from being taken: with r = 0 the remainder
    // would already be 0 there.
    int64_t remainder = r + 1;
    for (const CrossPromotionModelPtr& copy : copies) {
        remainder -= copy->Weight;
        if (remainder <= 0) return copy;
    }
    return copies.empty() ? nullptr : copies.back();
}

platform::Promise<bool> CrossPromotionController::GetInterstitial(const std::string& location) {
    CrossPromotionManager* manager = CrossPromotionManager::Instance();
    // Passing no model asks about the format's current pick, but also accepts another video of the
    // format that is already prepared.
    if (!manager || !manager->IsCrossPromoReady(CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570, nullptr)) {
        return platform::Promise<bool>::Rejected(std::make_exception_ptr(std::runtime_error(kNotReady)));
    }
    // What a failure has to give back: once paused, the game stays paused until the time scale is restored.
    auto loadedRoot = std::make_shared<platform::Ref<platform::SceneObject>>();
    return Orvane::Tools::Engine::ASceneController::LoadSceneAsync(kInterstitialScene, glm::vec3(0.0f), false)
        .Then([location, loadedRoot](const platform::Ref<platform::SceneObject>& root) {
            *loadedRoot = root;
            // Time stops only once the scene is loaded. The check of the root comes after it, so
            // the Catch below has to restart time for that failure too.
            platform::Time::SetTimeScale(0);
            auto* scene = root ? root->GetComponent<SceneCrossPromoInterstitial>() : nullptr;
            if (!scene) throw std::runtime_error(kNoRoot);
            scene->InitScene();
            if (CrossPromotionMediasView* view = scene->InterstitialView()) view->SetLocation(location);
            // Returning this promise holds the chain, so the next step restarts time only after
            // the advert is closed.
            return scene->AdClosed();
        })
        .Then([]() {
            platform::Time::SetTimeScale(1);
            return true;
        })
        .Catch([loadedRoot](std::exception_ptr error) {
            ZorbelLog::LogWarning(LogSource::CrossPromotion, platform::ErrorMessage(error));
            platform::Time::SetTimeScale(1);
            if (auto* scenes = platform::SceneManager::TryCurrent()) {
                platform::SceneObject* root = loadedRoot->Get();
                // A scene without roots hands back none: it is found by its name then.
                platform::Scene* scene = root ? &root->OwningScene() : scenes->GetSceneByName(kInterstitialScene);
                if (scene) scenes->UnloadScene(*scene);
            }
            return false;
        });
}
