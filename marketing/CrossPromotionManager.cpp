/*
 * Turns the weighted picks into registered UI managers and shows them by id. Init waits for the
 * selected application, loads one list per format, picks an app from each and hands it to Prepare,
 * which registers an image at once or takes a video through download, player creation and
 * preparation. CheckAndShowCrossPromo shows the current pick, or starts another pass and falls
 * back on a video prepared earlier. Ids have the form slug$adsType$creative id and are rebuilt
 * from the format's current creative, so that entry must be set before an id is asked for.
 */
#include "marketing/CrossPromotionManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "backend/ApplicationController.h"
#include "core/log/ZorbelLog.h"
#include "core/web/FileDownload.h"
#include "marketing/CrossPromotionGame.h"
#include "marketing/CrossPromotionUIImageManager.h"
#include "marketing/CrossPromotionUIVideoManager.h"
#include "platform/device/Device.h"
#include "platform/files/DataFolder.h"
#include "platform/loop/RunState.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

namespace {

// State shared by the static methods. uiInstances is keyed by the full id, the other two by
// adsType. Only prepared videos are added to idsPerFormats, so a random fallback is a video, while
// currentCreatives holds the last part of the id for each format.
struct Registries {
    std::map<std::string, CrossPromotionManager::UIManagerPtr> uiInstances;
    std::map<std::string, std::vector<std::string>> idsPerFormats;
    std::map<std::string, std::string> currentCreatives;
};

Registries& Run() {
    static platform::RunState<Registries> state;
    return state.Get();
}

std::exception_ptr Error(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

// The three parts of a local video's name, slug$adsType$creative id.mp4, each a valid name part; nothing otherwise.
std::optional<std::vector<std::string>> SplitLocalName(const std::string& name) {
    static constexpr std::string_view kExtension = ".mp4";
    // A name that is nothing but the extension is refused as well, since its stem would be empty.
    if (name.size() <= kExtension.size() ||
        name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0) {
        return std::nullopt;
    }
    const std::string stem = name.substr(0, name.size() - kExtension.size());
    std::vector<std::string> parts;
    size_t start = 0;
    // Cuts the stem at each '$'; the rest after the last one is added below the loop.
    // "runner$video_square_404_434$17.mp4" gives "runner", "video_square_404_434" and "17".
    for (size_t at = stem.find('$'); at != std::string::npos; at = stem.find('$', start)) {
        parts.push_back(stem.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(stem.substr(start));
    // Other files in the folder end here: "a$b.mp4" gives two parts, "a$b$c$d.mp4" four.
    if (parts.size() != 3) return std::nullopt;
    // The slug and creative id met the same rule in Prepare before a download, so a name written
    // there can be read back here.
    for (const std::string& part : parts) {
        if (CrossPromotionManager::FileNamePartRefusal(part)) return std::nullopt;
    }
    return parts;
}

}  // namespace

void CrossPromotionManager::Reflect(platform::TypeBuilder<CrossPromotionManager>& type) {
    type.Field("preloadFormats", &CrossPromotionManager::preloadFormats);
}

// A manager waiting for its destruction counts as absent, so no new work is started on it.
CrossPromotionManager* CrossPromotionManager::TryInstance() {
    CrossPromotionManager* manager = _instance.Get();
    return manager && !manager->IsDestroyPending() ? manager : nullptr;
}

CrossPromotionManager* CrossPromotionManager::Instance() {
    CrossPromotionManager* manager = TryInstance();
    if (!manager) ZorbelLog::LogWarning(LogSource::CrossPromotion, kNoManager);
    return manager;
}

std::map<std::string, CrossPromotionManager::UIManagerPtr>& CrossPromotionManager::CrossPromoUIInstances() {
    return Run().uiInstances;
}

std::map<std::string, std::vector<std::string>>& CrossPromotionManager::CrossPromoIdsPerFormats() {
    return Run().idsPerFormats;
}

// Prepare and SearchLocalCreative write this map. Changing an entry changes the id computed from
// then on for all models of that format.
std::map<std::string, std::string>& CrossPromotionManager::CrossPromoCurrentCreativesIdBeforeInit() {
    return Run().currentCreatives;
}

// Returns the reason for a refusal, or nothing when the part can be used. '$' is refused because
// it separates the parts of an id, slashes and ".." because the id becomes a file name inside
// kFolder. The length is counted in bytes, not characters.
std::optional<std::string> CrossPromotionManager::FileNamePartRefusal(const std::string& part) {
    if (part.empty()) return "it is empty";
    if (part.size() > kMaxNamePart) return "it is longer than 128 bytes";
    if (part.find("..") != std::string::npos) return "it holds \"..\"";
    for (const char c : part) {
        if (c == '/' || c == '\\' || c == '$') return std::string("it holds '") + c + "'";
        // Without the cast, bytes from 0x80 up, as in UTF-8 text, would be negative where char is
        // signed and pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "it holds a control character";
    }
    return std::nullopt;
}

void CrossPromotionManager::OnCreate() {
    _initIAP = false;
    // A second manager removes its own object and leaves the first one registered.
    if (TryInstance() && TryInstance() != this) {
        Object().Destroy();
        return;
    }
    _instance = this;
    if (auto* scenes = platform::SceneManager::TryCurrent()) {
        // Only an object without a parent is made persistent here.
        if (!Object().GetTransform().Parent()) scenes->MakePersistent(Object());
    }
}

void CrossPromotionManager::OnDestroy() {
    // A duplicate destroyed by OnCreate comes through here too and must not clear the reference to
    // the first manager.
    if (_instance.Get() == this) _instance = {};
}

// ---- The loading pass ----

platform::Promise<void> CrossPromotionManager::Init(CROSSPROMOTION_FORMAT crossPromoFormat) {
    return Init(std::vector<CROSSPROMOTION_FORMAT>{crossPromoFormat});
}

platform::Promise<void> CrossPromotionManager::Init(const std::vector<CROSSPROMOTION_FORMAT>& crossPromoFormats) {
    // With adverts off the pass counts as done without loading anything; what is already
    // registered stays.
    if (const CrossPromotionGame* game = CrossPromotionGame::Current(); game && game->HasNoAds()) {
        _initIAP = true;
        return platform::Promise<void>::Resolved();
    }
    // The steps below run later, when the manager may be gone, so each asks this reference again
    // instead of using a captured this.
    platform::Ref<CrossPromotionManager> self(this);
    return Orvane::Services::Backend::ApplicationController::GetSelectedApplication(false)
        .Then([self, crossPromoFormats](const Orvane::Services::Backend::ApplicationController::ApplicationPtr&) {
            std::vector<platform::Promise<ModelList>> lists;
            CrossPromotionManager* manager = self.Get();
            if (!manager) throw std::runtime_error(kNoManager);
            // The next step pairs lists[index] with crossPromoFormats[index], so the lists must be
            // pushed in the order of the formats.
            for (CROSSPROMOTION_FORMAT format : crossPromoFormats) lists.push_back(manager->ListOf(format));
            return platform::Promise<ModelList>::All(std::move(lists));
        })
        .Then([self, crossPromoFormats](const std::vector<ModelList>& lists) {
            CrossPromotionManager* manager = self.Get();
            if (!manager) throw std::runtime_error(kNoManager);
            for (size_t index = 0; index < lists.size(); ++index) {
                const CROSSPROMOTION_FORMAT format = crossPromoFormats[index];
                CrossPromotionModelPtr pick;
                // The pick throws when no app of a list passes its check. Catching it here, per
                // format, lets the remaining formats go on.
                try {
                    pick = CrossPromotionController::GetRandomCrossPromo(lists[index]);
                } catch (const std::exception& error) {
                    ZorbelLog::LogWarning(LogSource::CrossPromotion, CrossPromotionController::AdsTypeOf(format),
                                          error.what());
                    continue;
                }
                manager->Prepare(pick, format);
            }
            // Prepare does not wait for its downloads, so the pass can resolve while videos are
            // still on their way.
            manager->_initIAP = true;
        });
}

platform::Promise<CrossPromotionManager::ModelList> CrossPromotionManager::ListOf(CROSSPROMOTION_FORMAT format) {
    // A pending list is shared as well, so two passes close together make one request per format.
    if (auto found = CachedPromises.find(format); found != CachedPromises.end()) return found->second;
    platform::Ref<CrossPromotionManager> self(this);
    auto list = CrossPromotionController::GetCrossPromos(format);
    // Stored before the Catch is attached, so that a failure finds the entry to erase however
    // early it is reported.
    CachedPromises.insert_or_assign(format, list);
    // A failed load is forgotten, so that a later pass loads again.
    list.Catch([self, format](std::exception_ptr) {
        if (CrossPromotionManager* manager = self.Get()) manager->CachedPromises.erase(format);
    });
    return list;
}

void CrossPromotionManager::Prepare(const CrossPromotionModelPtr& pick, CROSSPROMOTION_FORMAT format) {
    const std::string adsType = CrossPromotionController::AdsTypeOf(format);
    // Must come first: the id, the file name and the creative to download are all derived from
    // this entry.
    CrossPromoCurrentCreativesIdBeforeInit()[adsType] = pick->GetRandomCreativeId();
    if (!pick->FormatConfig) {
        ZorbelLog::LogWarning(LogSource::CrossPromotion, pick->Label(), "has no media for", adsType, ": skipped");
        return;
    }
    // The dereference relies on the entry written above, and so on the pick's AdsFormat being the
    // same string as adsType.
    const std::string id = *GetConcatenateCrossPromoIdBeforeInit(pick);
    if (!pick->FormatConfig->IsVideo) {
        // A repeat pick of an app already registered is normal with few apps: the registered one stays.
        CrossPromoUIInstances().try_emplace(id, std::make_shared<CrossPromotionUIImageManager>(pick));
        return;
    }
    // The video's file is named after the id.
    for (const std::string& part : {pick->Slug, CrossPromoCurrentCreativesIdBeforeInit()[adsType]}) {
        if (auto refusal = FileNamePartRefusal(part)) {
            ZorbelLog::LogWarning(LogSource::CrossPromotion, pick->Label(), "skipped: the name part \"" + part + "\"",
                                  *refusal);
            return;
        }
    }
    // An id that is registered or still being prepared is left alone; a second download would
    // write to the same file.
    if (CrossPromoUIInstances().count(id) || _inFlight.count(id)) return;
    // WaitForPrepared takes the mark away again, or the Catch below when the download fails.
    _inFlight.insert(id);
    platform::Ref<CrossPromotionManager> self(this);
    DownloadVideo(pick)
        .Then([self, pick]() {
            if (CrossPromotionManager* manager = self.Get()) manager->CreateVideoPlayer(pick, true);
        })
        .Catch([self, pick, format, id](std::exception_ptr error) {
            ZorbelLog::Log(LogSource::CrossPromotion, platform::ErrorMessage(error));
            CrossPromotionManager* manager = self.Get();
            if (!manager) return;
            manager->_inFlight.erase(id);
            // After a failed download, a video of the same format already on the device is
            // preferred; only without one is the pick itself streamed.
            manager->SearchLocalCreative(format).Then([self, pick](const CrossPromotionModelPtr& local) {
                CrossPromotionManager* owner = self.Get();
                if (!owner) return;
                if (!local) return owner->CreateVideoPlayer(pick, false);
                const auto localId = GetConcatenateCrossPromoIdBeforeInit(local);
                // The app found locally may be registered or in preparation already; then no
                // second player is made for it.
                if (localId && !CrossPromoUIInstances().count(*localId) && !owner->_inFlight.count(*localId)) {
                    owner->CreateVideoPlayer(local, true);
                }
            });
        });
}

// ---- Files ----

std::optional<std::string> CrossPromotionManager::GetCrossPromoLocalPath(const CrossPromotionModelPtr& model) {
    // For slug "runner", format video_square_404_434 and creative "17" the name is
    // runner$video_square_404_434$17.mp4, the form SplitLocalName takes apart.
    const auto id = GetConcatenateCrossPromoIdBeforeInit(model);
    if (!id) return std::nullopt;
    return std::string(kFolder) + "/" + *id + ".mp4";
}

platform::Promise<void> CrossPromotionManager::DownloadVideo(const CrossPromotionModelPtr& pick) {
    using Result = platform::Promise<void>;
    const auto path = GetCrossPromoLocalPath(pick);
    if (!path) return Result::Rejected(Error(kUnknownCreative));
    platform::DataFolder& folder = platform::DataFolder::Current();
    folder.CreateDirectories(kFolder);
    // A file already in the folder counts as the finished download, so nothing is fetched again
    // for that id.
    if (folder.Exists(*path)) return Result::Resolved();
    const auto creative = pick->FindCreative(CrossPromoCurrentCreativesIdBeforeInit()[pick->AdsFormat]);
    if (!creative) {
        // Left unsettled once, so that the pick was never prepared nor fell back; it now fails like a download.
        ZorbelLog::LogWarning(LogSource::CrossPromotion, kUnknownCreative);
        return Result::Rejected(Error(kUnknownCreative));
    }
    if (!CrossPromotionCreative::IsWebAddress(creative->Url))
        return Result::Rejected(Error(kNotWebAddress + creative->Url));
    const std::string shown = *path;
    return Orvane::Tools::Web::FileDownload::Download(creative->Url, *path).Then([shown]() {
        // The changed slashes serve the log line only; the file was saved under the path as built.
        std::string backslashed = shown;
        std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
        ZorbelLog::Log(LogSource::CrossPromotion, "Download saved to: " + backslashed + "\r\n");
    });
}

// Draws one of the format's videos in the folder and then looks for its app in the list. The
// result is null when the folder has none, or when the drawn app is no longer listed; no second
// video is drawn.
platform::Promise<CrossPromotionModelPtr> CrossPromotionManager::SearchLocalCreative(CROSSPROMOTION_FORMAT format) {
    using Result = platform::Promise<CrossPromotionModelPtr>;
    const std::string adsType = CrossPromotionController::AdsTypeOf(format);
    std::vector<std::vector<std::string>> candidates;
    platform::DataFolder& folder = platform::DataFolder::Current();
    if (folder.IsDirectory(kFolder)) {
        for (const std::string& name : folder.List(kFolder)) {
            if (auto parts = SplitLocalName(name); parts && (*parts)[1] == adsType) candidates.push_back(*parts);
        }
    }
    if (candidates.empty()) return Result::Resolved(nullptr);
    const auto parts = candidates[platform::Random::Generator().Next(static_cast<int>(candidates.size()))];
    return CrossPromotionController::GetCrossPromos(format).Then([parts](const ModelList& list) {
        CrossPromotionModelPtr found;
        for (const CrossPromotionModelPtr& model : list) {
            // When several models match, the last one in the list is taken.
            if (model->Slug == parts[0] && model->AdsFormat == parts[1]) found = model;
        }
        // Written only once the app is found. Otherwise the pick's own creative stays current,
        // which Prepare needs in order to stream it.
        if (found) CrossPromoCurrentCreativesIdBeforeInit()[parts[1]] = parts[2];
        return found;
    });
}

// ---- Players ----

void CrossPromotionManager::CreateVideoPlayer(const CrossPromotionModelPtr& model, bool useLocalFile) {
    // The id is taken once and handed to the routine, because the format's current creative may
    // change while the player prepares.
    const auto id = GetConcatenateCrossPromoIdBeforeInit(model);
    if (!id || !model->FormatConfig) return;
    std::string url;
    if (useLocalFile) {
        platform::DataFolder& folder = platform::DataFolder::Current();
        const std::string path = *GetCrossPromoLocalPath(model);
        if (!folder.Exists(path)) return;
        url = folder.Resolve(path).string();
    } else {
        // Only streaming needs the network. Offline no player is made and the model stays
        // unregistered.
        if (platform::Device::Current().Reachability() == platform::NetworkReachability::NotReachable) return;
        const auto creative = model->FindCreative(CrossPromoCurrentCreativesIdBeforeInit()[model->AdsFormat]);
        if (!creative || !CrossPromotionCreative::IsWebAddress(creative->Url)) {
            ZorbelLog::LogWarning(LogSource::CrossPromotion, model->Label(), "has no creative to stream");
            return;
        }
        url = creative->Url;
    }
    // Marks the id again for the fallbacks: a failed download has removed the pick's mark, and an
    // app found locally had none yet.
    _inFlight.insert(*id);
    auto& player = Object().AddComponent<platform::VideoPlayer>();
    player.source = platform::VideoSource::Url;
    player.url = url;
    player.isLooping = model->FormatConfig->DoesLoop;
    player.playOnAwake = false;
    player.aspectRatio = platform::VideoAspectRatio::Stretch;
    player.audioOutputMode = platform::VideoAudioOutputMode::Direct;
    if (model->FormatConfig->DisableSound) player.SetDirectAudioMute(0, true);
    // Shared between the error callback and the routine, since both outlive this call.
    auto failed = std::make_shared<bool>(false);
    player.errorReceived = [failed](const std::string& why) {
        *failed = true;
        ZorbelLog::LogWarning(LogSource::CrossPromotion, why);
    };
    player.Stop();
    player.Prepare();
    StartRoutine(WaitForPrepared(platform::Ref<platform::VideoPlayer>(&player), model, *id, failed));
}

// The arguments are taken by value because the routine goes on after its caller has returned, when
// references to the caller's locals would dangle.
platform::Routine CrossPromotionManager::WaitForPrepared(platform::Ref<platform::VideoPlayer> player,
                                                         CrossPromotionModelPtr model, std::string id,
                                                         std::shared_ptr<bool> failed) {
    // A destroyed or failed player has to end the wait as well, since it might never report being
    // prepared.
    platform::WaitUntil prepared([player, failed] { return !player || *failed || player->IsPrepared(); });
    co_await std::move(prepared);
    // Cleared on success and on failure, so that a later pass can try a failed id again.
    _inFlight.erase(id);
    if (!player || *failed) {
        if (player) player->Destroy();
        co_return;
    }
    player->Pause();
    player->SetFrame(0);
    // try_emplace keeps an entry that is already there, so a registered id is not replaced.
    CrossPromoUIInstances().try_emplace(id, std::make_shared<CrossPromotionUIVideoManager>(model, player, texture));
    std::vector<std::string>& ids = CrossPromoIdsPerFormats()[model->AdsFormat];
    // An id listed twice would be drawn twice as often by GetRandomLocalCrossPromo.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// ---- Showing ----

CrossPromotionModelPtr CrossPromotionManager::GetCurrentCrossPromoModelBeforeInit(CROSSPROMOTION_FORMAT format) {
    const auto& promotions = CrossPromotionController::promotions();
    // Before the first list request or pick there is no map, which here means the same as no pick.
    if (!promotions) return nullptr;
    const auto found = promotions->find(CrossPromotionController::AdsTypeOf(format));
    return found == promotions->end() ? nullptr : found->second;
}

// The result depends on the format's current creative as well as on the model: slug "runner" with
// format popup gives runner$popup$17 while "17" is current, and runner$popup$18 once "18" is. It
// is empty for a null model, or while the format has no current creative.
std::optional<std::string> CrossPromotionManager::GetConcatenateCrossPromoIdBeforeInit(
    const CrossPromotionModelPtr& model) {
    if (!model) return std::nullopt;
    const auto& current = CrossPromoCurrentCreativesIdBeforeInit();
    const auto found = current.find(model->AdsFormat);
    if (found == current.end()) return std::nullopt;
    return model->Slug + "$" + model->AdsFormat + "$" + found->second;
}

std::optional<std::string> CrossPromotionManager::GetRandomLocalCrossPromo(CROSSPROMOTION_FORMAT crossPromoFormat) {
    const auto& ids = CrossPromoIdsPerFormats();
    const auto found = ids.find(CrossPromotionController::AdsTypeOf(crossPromoFormat));
    if (found == ids.end() || found->second.empty()) return std::nullopt;
    return found->second[platform::Random::Generator().Next(static_cast<int>(found->second.size()))];
}

// With a model given, that very model must be registered if the format is a video. Without one,
// any prepared video of the format is enough. An image format is ready as soon as its id can be
// built; the registry is not consulted, so Show can still reject.
bool CrossPromotionManager::IsCrossPromoReady(CROSSPROMOTION_FORMAT crossPromoFormat,
                                              const CrossPromotionModelPtr& crossPromoModel) {
    const CrossPromotionModelPtr model =
        crossPromoModel ? crossPromoModel : GetCurrentCrossPromoModelBeforeInit(crossPromoFormat);
    if (!model) return false;
    const auto id = GetConcatenateCrossPromoIdBeforeInit(model);
    if (!id) return false;
    const bool missing =
        CrossPromotionController::IsVideoFormat(crossPromoFormat) && !CrossPromoUIInstances().count(*id);
    if (crossPromoModel) return !missing;
    return !missing || GetRandomLocalCrossPromo(crossPromoFormat).has_value();
}

void CrossPromotionManager::StartPass(CROSSPROMOTION_FORMAT format) {
    // Nobody waits for this pass, so its failure is logged here.
    Init(format).Catch([](std::exception_ptr error) {
        ZorbelLog::LogWarning(LogSource::CrossPromotion, platform::ErrorMessage(error));
    });
}

platform::Promise<CrossPromotionModelPtr> CrossPromotionManager::Show(const std::string& crossPromoId) {
    const auto found = CrossPromoUIInstances().find(crossPromoId);
    if (found == CrossPromoUIInstances().end()) {
        return platform::Promise<CrossPromotionModelPtr>::Rejected(Error(kNoLocal));
    }
    return found->second->ShowCrossPromo(crossPromoId);
}

platform::Promise<CrossPromotionModelPtr> CrossPromotionManager::CheckAndShowCrossPromo(
    CROSSPROMOTION_FORMAT crossPromoFormat, const std::string& /*location*/) {
    using Result = platform::Promise<CrossPromotionModelPtr>;
    const CrossPromotionModelPtr model = GetCurrentCrossPromoModelBeforeInit(crossPromoFormat);
    if (!model) {
        // This call is refused at once; the pass it starts serves a later call.
        StartPass(crossPromoFormat);
        return Result::Rejected(Error(kNoPromotions));
    }
    const auto id = GetConcatenateCrossPromoIdBeforeInit(model);
    if (!id) {
        StartPass(crossPromoFormat);
        return Result::Rejected(Error(kNoId + std::string(platform::EnumName(crossPromoFormat))));
    }
    // Hides what is registered for all formats, not just the one asked for, and does so even if
    // nothing can be shown afterwards.
    HideAllCrossPromos();
    // The model is passed on purpose: the answer must be about the pick whose id is shown, not
    // about some other prepared video.
    if (IsCrossPromoReady(crossPromoFormat, model)) return Show(*id);

    // Drawn before the new pass starts, so it names a video that is prepared already.
    const auto fallback = GetRandomLocalCrossPromo(crossPromoFormat);
    platform::Promise<void> pass = Init(crossPromoFormat);
    if (!fallback) {
        // The caller gets the rejection below, so the outcome of the pass is not reported a second
        // time.
        pass.Catch([](std::exception_ptr) {});
        return Result::Rejected(Error(kNoLocal));
    }
    // The fallback is already on the device, so it is shown whether or not the pass succeeded.
    platform::Ref<CrossPromotionManager> self(this);
    const std::string fallbackId = *fallback;
    // Returned unsettled. The lambdas hold copies of it and settle it through them once the
    // fallback has been shown or has failed.
    Result shown;
    const auto showFallback = [self, fallbackId, shown]() {
        CrossPromotionManager* manager = self.Get();
        if (!manager) return Result(shown).Reject(Error(kNoLocal));
        manager->Show(fallbackId)
            .Then([shown](const CrossPromotionModelPtr& model) mutable { shown.Resolve(model); })
            .Catch([shown](std::exception_ptr error) mutable { shown.Reject(error); });
    };
    // A failed pass skips the Then, so the Catch has to start the fallback itself.
    pass.Then(showFallback).Catch([showFallback](std::exception_ptr error) {
        ZorbelLog::LogWarning(LogSource::CrossPromotion, platform::ErrorMessage(error));
        showFallback();
    });
    return shown;
}

void CrossPromotionManager::HideCrossPromo(const std::string& crossPromoId) {
    const auto found = CrossPromoUIInstances().find(crossPromoId);
    if (found != CrossPromoUIInstances().end()) found->second->HideCrossPromo();
}

void CrossPromotionManager::HideAllCrossPromos() {
    for (const auto& [id, manager] : CrossPromoUIInstances()) manager->HideCrossPromo();
}

void CrossPromotionManager::ClickGoToStore(const CrossPromotionModelPtr& crossPromoModel,
                                           const std::string& crossPromoId,
                                           platform::Ref<platform::SceneObject> resumeOverlay) {
    const auto found = CrossPromoUIInstances().find(crossPromoId);
    if (found == CrossPromoUIInstances().end()) return;
    // The click link names the creative shown: the last part of the id.
    const std::string creativeId = crossPromoId.substr(crossPromoId.rfind('$') + 1);
    found->second->ClickGoToStore(crossPromoModel, creativeId, std::move(resumeOverlay));
}

SKYDASH_REGISTER_COMPONENT(CrossPromotionManager);
