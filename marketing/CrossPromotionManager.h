#pragma once
// Turns the promoted-app lists into media that views can show at once: per format it picks an app and a creative,
// downloads video creatives into "CrossPromoMedias" of the data folder and prepares a player for each, and registers
// one UI manager per prepared promotion under its cross-promo id (slug$adsType$creative id). One instance, kept
// across scenes; a second one destroys its own object. It falls back to videos already on the device when a
// download fails.
//
// Server data becomes file names here, so a slug or creative id that could leave the folder is refused (and that
// promotion skipped); a file exists only once its whole body arrived, and the local search takes complete ".mp4"
// files only. Creative addresses must be http(s). The registries are per run.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "marketing/CROSSPROMOTION_FORMAT.h"
#include "marketing/CrossPromotionController.h"
#include "marketing/CrossPromotionModel.h"
#include "marketing/ICrossPromotionUIManager.h"
#include "platform/async/Promise.h"
#include "platform/render/RenderTexture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/video/VideoPlayer.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CrossPromotionManager : public platform::Behaviour {
public:
    using ModelList = CrossPromotionController::ModelList;
    using UIManagerPtr = std::shared_ptr<ICrossPromotionUIManager>;

    static constexpr const char* kFolder = "CrossPromoMedias";
    static constexpr const char* kNoManager = "You should have put this script to a Actor";
    static constexpr const char* kNoPromotions = "No cross promotions";
    static constexpr const char* kNoId = "No crossPromo id for format : ";
    static constexpr const char* kNoLocal = "No crossPromo locally found";
    static constexpr const char* kUnknownCreative =
        "The given key was not present in the dictionary in CrossPromoCurrentCreativesIdBeforeInit or "
        "crossPromoModel.Creatives";
    static constexpr const char* kNotWebAddress = "Not an http(s) address: ";
    static constexpr size_t kMaxNamePart = 128;

    static void Reflect(platform::TypeBuilder<CrossPromotionManager>& type);

    // The manager, or null with the tagged warning kNoManager.
    static CrossPromotionManager* Instance();
    // The manager, or null, without a warning.
    static CrossPromotionManager* TryInstance();

    // The process-wide registries of the run.
    static std::map<std::string, UIManagerPtr>& CrossPromoUIInstances();
    static std::map<std::string, std::vector<std::string>>& CrossPromoIdsPerFormats();
    static std::map<std::string, std::string>& CrossPromoCurrentCreativesIdBeforeInit();

    // Why the text cannot be part of a file name (empty, longer than kMaxNamePart, a '/', '\\', '$', "..", a NUL or
    // another control character), or nothing.
    static std::optional<std::string> FileNamePartRefusal(const std::string& part);

    // One loading pass. It resolves once every format's pick is recorded; downloads and preparations go on after.
    platform::Promise<void> Init(CROSSPROMOTION_FORMAT crossPromoFormat);
    platform::Promise<void> Init(const std::vector<CROSSPROMOTION_FORMAT>& crossPromoFormats);

    platform::Promise<CrossPromotionModelPtr> CheckAndShowCrossPromo(CROSSPROMOTION_FORMAT crossPromoFormat,
                                                                     const std::string& location);
    bool IsCrossPromoReady(CROSSPROMOTION_FORMAT crossPromoFormat, const CrossPromotionModelPtr& crossPromoModel);
    void HideCrossPromo(const std::string& crossPromoId);
    void HideAllCrossPromos();
    void ClickGoToStore(const CrossPromotionModelPtr& crossPromoModel, const std::string& crossPromoId,
                        platform::Ref<platform::SceneObject> resumeOverlay);

    static CrossPromotionModelPtr GetCurrentCrossPromoModelBeforeInit(CROSSPROMOTION_FORMAT format);
    static std::optional<std::string> GetConcatenateCrossPromoIdBeforeInit(const CrossPromotionModelPtr& model);
    // The local video file, relative to the data folder; nothing without a cross-promo id.
    static std::optional<std::string> GetCrossPromoLocalPath(const CrossPromotionModelPtr& crossPromotionModel);
    static std::optional<std::string> GetRandomLocalCrossPromo(CROSSPROMOTION_FORMAT crossPromoFormat);

    // The pick's video into its local file; a file already there resolves at once.
    platform::Promise<void> DownloadVideo(const CrossPromotionModelPtr& pick);
    // A complete local video of the format, as the model of its app with its creative made current; null when none.
    platform::Promise<CrossPromotionModelPtr> SearchLocalCreative(CROSSPROMOTION_FORMAT format);
    void CreateVideoPlayer(const CrossPromotionModelPtr& model, bool useLocalFile);

    bool InitIap() const { return _initIAP; }
    void SetInitIap(bool value) { _initIAP = value; }

    std::shared_ptr<platform::RenderTexture> texture;
    std::vector<CROSSPROMOTION_FORMAT> preloadFormats;
    std::map<CROSSPROMOTION_FORMAT, platform::Promise<ModelList>> CachedPromises;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    platform::Promise<ModelList> ListOf(CROSSPROMOTION_FORMAT format);
    void Prepare(const CrossPromotionModelPtr& pick, CROSSPROMOTION_FORMAT format);
    platform::Promise<CrossPromotionModelPtr> Show(const std::string& crossPromoId);
    // Starts a pass whose failure is only logged.
    void StartPass(CROSSPROMOTION_FORMAT format);
    platform::Routine WaitForPrepared(platform::Ref<platform::VideoPlayer> player, CrossPromotionModelPtr model,
                                      std::string id, std::shared_ptr<bool> failed);

    bool _initIAP = false;
    // Ids whose video is being prepared, so that overlapping passes prepare each once.
    std::set<std::string> _inFlight;

    inline static platform::Ref<CrossPromotionManager> _instance;
};
