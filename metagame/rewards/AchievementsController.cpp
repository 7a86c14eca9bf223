/*
 * Carries an achievement's progress and rewards between the local catalogue, the shop and the
 * backend. Progress is applied locally and the caller gets its answer from that, while the backend
 * request runs on its own and its reply is merged later. Claims clear and save the tokens first,
 * then grant the prizes through the shop and report to the backend after a successful grant; a
 * failed grant puts the earlier state back. Records are reached through one look-up that never
 * resolves with null, and the shared objects it returns are changed in place, so each change needs
 * a save to last.
 */
#include "metagame/rewards/AchievementsController.h"

#include <optional>
#include <utility>

#include "backend/Account.h"
#include "backend/DataLoader.h"
#include "backend/RequestHandler.h"
#include "backend/ServiceStartUp.h"
#include "core/json/JSONObjectClass.h"
#include "core/log/ZorbelLog.h"
#include "metagame/shop/ShopController.h"
#include "metagame/shop/ShopSDK.h"

namespace Orvane::Services::MetaGame::Achievements {

using Backend::Account;
using Backend::DataLoader;
using Backend::RequestHandler;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONObjectClass;
using Libs::JSON::JSONObjectClassPtr;
using Libs::JSON::JSONObjectPtr;
using Model::AchievementReward;
using Model::AchievementsCatalogue;
using Model::AchievementThresholdPtr;
using Shop::ShopController;
using UI::Console::LogSource;
using UI::Console::ZorbelLog;

namespace {

using CataloguePtr = AchievementsController::CataloguePtr;
using AchievementPtr = AchievementsController::AchievementPtr;
using RewardPtr = AchievementsController::RewardPtr;
using PrizeList = AchievementsController::PrizeList;
using ValueMap = AchievementsController::ValueMap;
using ThresholdList = Model::Achievement::ThresholdList;

void LogPlain(const std::string& text) {
    ZorbelLog::Log(LogSource::Achievements, text);
}
void LogFailure(std::exception_ptr error) {
    LogPlain(platform::ErrorMessage(error));
}

// A nameless achievement gives an empty text, so log and error messages can be built without a
// check.
std::string NameOf(const Model::Achievement& achievement) {
    return achievement.Name.value_or(std::string());
}

// A poolable request that is not waited for; resolves with the reply's data.
platform::Promise<JSONObjectPtr> Issue(const std::string& route, const JSONObjectPtr& parameters) {
    // A missing reply or missing data becomes an empty object, which lets the continuations
    // dereference the result without testing it.
    return DataLoader::GetOne<JSONObjectClass>(route, {}, parameters, {}, true, {}, false, true, false, true, nullptr,
                                               3, TIME_UNIT::Hours)
        .Then([](const JSONObjectClassPtr& reply) { return reply && reply->Data ? reply->Data : JSONObject::Make(); });
}

JSONObjectPtr Parameters(std::initializer_list<std::pair<const char*, Libs::JSON::JSONNodePtr>> members) {
    auto json = JSONObject::Make();
    for (const auto& [key, value] : members) json->Add(key, value);
    return json;
}

// The products and the profile of a reply: the products merged into the shop catalogue, the profile into the local
// one when it is the session user's (any other is refused, and the refusal logged).
void MergeReply(const JSONObjectPtr& data) {
    // The reward type serves as the parser here: its Init reads both the products and the user out
    // of the reply.
    AchievementReward reply;
    reply.Init(data);
    const JSONObjectPtr profile = (*data)["profile"].AsObject();
    // The raw profile is tested as well as the parsed user, so an empty profile object never
    // reaches the local one. The two updates are independent: neither waits for the other, and
    // each logs its own failure.
    if (reply.User && profile && profile->Count() > 0) Account::UpdateUserData(reply.User).Catch(LogFailure);
    if (!reply.Products.empty()) ShopController::UpdateProducts(reply.Products).Catch(LogFailure);
}

// An achievement's value and tokens before a set-and-claim, put back (and saved) when its grant fails.
struct Snapshot {
    AchievementPtr achievement;
    int32_t value = 0;
    // Paired with the threshold objects themselves rather than their positions, so Restore writes
    // to the same records. An empty optional is kept too, which puts a threshold that had no token
    // back to having none.
    std::vector<std::pair<AchievementThresholdPtr, std::optional<std::string>>> tokens;

    // Must be built before the value is updated, because the update and the claim change the held
    // achievement in place.
    explicit Snapshot(const AchievementPtr& held) : achievement(held), value(held->UserValue) {
        for (const auto& threshold : held->Thresholds) tokens.emplace_back(threshold, threshold->ActionToken);
    }
    void Restore() const {
        achievement->UserValue = value;
        for (const auto& [threshold, token] : tokens) threshold->ActionToken = token;
        // The set-and-claim steps have already saved the new value and the cleared tokens; this
        // save overwrites them in the cache.
        achievement->Save(false);
    }
};
using Snapshots = std::shared_ptr<std::vector<Snapshot>>;

// Grants the prizes in order and answers copies of the products with the local profile.
platform::Promise<RewardPtr> Grant(const PrizeList& prizes) {
    // The profile is read only after the unlocks have finished, so the reward carries the state
    // that follows them. Null products are skipped, and cloning keeps the receiver from changing
    // the shop's own objects.
    return ShopController::GetCatalogue(false)
        .Then([prizes](const Shop::ShopCataloguePtr& catalogue) {
            return ShopController::UnlockMultipleShopProductSequential(catalogue, prizes, Shop::CURRENCY::NONE);
        })
        .Then([](const ShopController::ProductList& products) {
            ShopController::ProductList copies;
            for (const auto& product : products)
                if (product) copies.push_back(product->CloneProduct());
            return std::make_shared<AchievementReward>(std::move(copies), Account::GetMyLocalProfile());
        });
}

// The due thresholds' tokens cleared and their prizes collected.
void TakePrizes(const ThresholdList& due, PrizeList& prizes) {
    // Changes memory only; both callers save the achievement right afterwards.
    for (const auto& threshold : due) {
        threshold->ClearActionToken();
        prizes.push_back(threshold->Prize);
    }
}

// Handles one entry, then calls itself with the next index, so an achievement is updated and saved
// before the following one is looked up. With two entries it runs for index 0 and 1, and index 2
// resolves with everything collected in the shared list. A rejected step ends the chain, leaving
// later entries untouched.
platform::Promise<PrizeList> PrizesSequential(ValueMap achievements, std::shared_ptr<PrizeList> prizes, size_t index,
                                              Snapshots snapshots) {
    if (!prizes) prizes = std::make_shared<PrizeList>();
    if (index >= achievements.size()) return platform::Promise<PrizeList>::Resolved(*prizes);
    const auto& [key, value] = *(achievements.begin() + static_cast<std::ptrdiff_t>(index));
    // The number is copied because the binding refers into this call's own achievements, which may
    // be gone when the continuation runs.
    return AchievementsController::GetOne(key, false).Then([=, value = value](const AchievementPtr& achievement) {
        // Taken before the update below. Without a snapshot list the caller has no undo.
        if (snapshots) snapshots->emplace_back(achievement);
        return achievement->UpdateUserValueAndGetThresholds(value, false, false).Then([=](const ThresholdList& due) {
            // Keeps the new value even when no threshold is due; the second save further down
            // stores the cleared tokens.
            achievement->Save(false);
            if (due.empty()) {
                LogPlain("No reward for achievement " + NameOf(*achievement));
            } else {
                TakePrizes(due, *prizes);
                achievement->Save(false);
            }
            return PrizesSequential(achievements, prizes, index + 1, snapshots);
        });
    });
}

// The reply of a multiple set-and-claim: the backend's values, then its products and profile.
void MergeMultipleReply(const ValueMap& achievements, const JSONObjectPtr& data) {
    // Null when the reply has no such object; the look-ups then change nothing.
    const JSONObjectPtr values = (*data)["achievements"].AsObject();
    std::vector<platform::Promise<void>> lookups;
    for (const auto& [key, sent] : achievements) {
        // Each look-up catches its own failure, so one bad key does not stop the products and
        // profile from being merged below.
        lookups.push_back(AchievementsController::GetOne(key, false)
                              .Then([values, key = key](const AchievementPtr& achievement) {
                                  if (!values || !values->Has(key)) return platform::Promise<void>::Resolved();
                                  // The backend's number replaces the held value instead of being
                                  // added to it.
                                  return achievement->UpdateUserValueAndCheckReward((*values)[key].AsInt(), false)
                                      .Then([achievement](bool) { achievement->Save(false); });
                              })
                              .Catch(LogFailure));
    }
    // Waits for every value to be applied before the products and the profile are merged.
    platform::Promise<void>::All(std::move(lookups)).Then([data] { MergeReply(data); });
}

// The records' prize look-ups need the shop's catalogue service, which the shop's own start registers; a scene that
// shows achievements without the backend's start-up chain still finds it.
void EnsureShopService() {
    Shop::ShopSDK::EnsureRegistered();
}

}  // namespace

platform::Promise<CataloguePtr> AchievementsController::Init() {
    EnsureShopService();
    // The last argument marks this as the start-up load, unlike the one in GetAll.
    return AchievementsCatalogue::Get(false, false, true);
}

platform::Promise<CataloguePtr> AchievementsController::GetAll(bool forceReset) {
    EnsureShopService();
    return AchievementsCatalogue::Get(false, forceReset, false);
}

// Looks in the catalogue at hand first and, on a miss, once more after a forced reload. An unknown
// key therefore costs two loads: the call with false repeats itself with true, and only that
// second call rejects. A null entry or a null catalogue counts as a miss, so callers may
// dereference what they get.
platform::Promise<AchievementPtr> AchievementsController::GetOne(const std::string& achievementId, bool forceReset) {
    return GetAll(forceReset)
        .Then([achievementId, forceReset](const CataloguePtr& catalogue) -> platform::Promise<AchievementPtr> {
            if (catalogue) {
                auto found = catalogue->Achievements.find(achievementId);
                if (found != catalogue->Achievements.end() && found->second) {
                    return platform::Promise<AchievementPtr>::Resolved(found->second);
                }
            }
            if (forceReset) {
                return platform::Promise<AchievementPtr>::Rejected(
                    platform::MakeError("Achievement " + achievementId + " not found"));
            }
            return GetOne(achievementId, true);
        });
}

// Runs two paths: the request and the merging of its reply, whose failures are only logged, and
// the local update, which alone decides the returned answer of whether a reward is due.
platform::Promise<bool> AchievementsController::SendUserValue(const std::string& achievementId, int32_t userValue,
                                                              bool isIncrement) {
    Issue(SEND_ROUTE, Parameters({{"key", JSONNode::FromObject(achievementId)},
                                  {"value", JSONNode::FromObject(userValue)},
                                  {"increment", JSONNode::FromObject(isIncrement)}}))
        .Then([achievementId](const JSONObjectPtr& data) {
            return GetOne(achievementId, false).Then([achievementId, data](const AchievementPtr& achievement) {
                platform::Promise<void> value = platform::Promise<void>::Resolved();
                const JSONObjectPtr values = (*data)["achievements"].AsObject();
                if (values && values->Has(achievementId)) {
                    // The reply's number is taken as the total and set, not added: with 5 held and
                    // 3 sent as an increment, the local update gives 8 and a reply of 8 leaves it
                    // at 8. The failure is caught right here so that the tokens below are still
                    // registered.
                    value = achievement->UpdateUserValueAndCheckReward((*values)[achievementId].AsInt(), false)
                                .Then([](bool) {})
                                .Catch(LogFailure);
                }
                return value.Then([achievement, data] {
                    const auto tokens = (*data)["action_tokens"].AsArray();
                    if (!tokens) return;
                    for (const auto& element : tokens->Items()) {
                        // One malformed element is passed over without losing the remaining
                        // tokens.
                        if (!element || !element->IsObject()) continue;
                        const JSONNode& token = *element;
                        achievement->RegisterActionToken(token["action_id"].Value(), token["action_token"].Value(),
                                                         token["data"]["threshold"].AsInt());
                    }
                    // A single save after the loop covers all the tokens registered in it.
                    achievement->Save(false);
                });
            });
        })
        .Catch(LogFailure);
    // The answer is given only after the new value has been saved.
    return GetOne(achievementId, false).Then([userValue, isIncrement](const AchievementPtr& achievement) {
        return achievement->UpdateUserValueAndCheckReward(userValue, isIncrement).Then([achievement](bool due) {
            achievement->Save(false);
            return due;
        });
    });
}

// Applies the caller's values locally whatever the backend says, as the reply is only written to
// the log. The answer is true when at least one achievement has a reward due: false, true, false
// gives true, and an empty map gives false.
platform::Promise<bool> AchievementsController::SetMultipleUserValues(const ValueMap& achievementsJson) {
    ZorbelLog::LogWarning(LogSource::Achievements, kNotForNow);
    RequestHandler::Post(SEND_MULTIPLE_ROUTE,
                         Parameters({{"data", JSONNode::FromObject(ToJSONText(achievementsJson))}}), true)
        .Then([](const Backend::APIResponsePtr& reply) { LogPlain(reply ? reply->ToString() : std::string()); })
        .Catch(LogFailure);
    return GetAll(false).Then([achievementsJson](const CataloguePtr& catalogue) {
        std::vector<platform::Promise<bool>> answers;
        for (const auto& [key, value] : achievementsJson) {
            auto found = catalogue->Achievements.find(key);
            if (found == catalogue->Achievements.end() || !found->second) {
                LogPlain("Achievement not found with key : " + key);
                // An unknown key is logged and left out, so the other values still apply. Unlike
                // GetOne, this does not force a reload.
                continue;
            }
            answers.push_back(found->second->UpdateUserValueAndCheckReward(value, false));
        }
        return platform::Promise<bool>::All(std::move(answers)).Then([catalogue](const std::vector<bool>& due) {
            // One save of the whole catalogue, made after all the updates have finished, takes the
            // place of a save per achievement.
            catalogue->Save(false);
            for (bool one : due)
                if (one) return true;
            return false;
        });
    });
}

// Claims one threshold per call: the first in list order that holds both an action id and a token.
// If the second and third of three thresholds hold a pair, this call takes the second and the next
// call the third.
platform::Promise<RewardPtr> AchievementsController::ClaimReward(const std::string& achievementId,
                                                                 CURRENCY compensationCurrency) {
    return GetOne(achievementId, false).Then([compensationCurrency](const AchievementPtr& achievement) {
        AchievementThresholdPtr chosen;
        for (const auto& threshold : achievement->Thresholds) {
            if (threshold->HasTokenPair()) {
                chosen = threshold;
                break;
            }
        }
        // Checked before the token is cleared, so a threshold without a prize keeps its token when
        // the claim is rejected.
        if (!chosen || !chosen->Prize) {
            LogPlain(kNoReward);
            return platform::Promise<RewardPtr>::Rejected(platform::MakeError(kNoReward));
        }
        // Copied now because the token is cleared below, while the backend request and the failure
        // path still need both texts. The pair test above makes the dereferences valid.
        const std::string actionId = *chosen->ActionId;
        const std::string actionToken = *chosen->ActionToken;
        // Cleared and saved before anything waits, so a second claim in the meantime finds nothing.
        chosen->ClearActionToken();
        achievement->Save(false);
        const Shop::ShopProductRefPtr prize = chosen->Prize;
        return ShopController::GetCatalogue(false)
            .Then([prize, compensationCurrency](const Shop::ShopCataloguePtr& catalogue) {
                return catalogue->AddProductQuantity(prize, true, compensationCurrency, false);
            })
            .Then([actionId, actionToken](const Shop::ShopProductPtr& product) {
                // Sent only after the shop has granted the prize, and not waited for: a failure
                // here is logged and does not undo the grant or reach the caller.
                Issue(CLAIM_ROUTE, Parameters({{"action_id", JSONNode::FromObject(actionId)},
                                               {"action_token", JSONNode::FromObject(actionToken)}}))
                    .Then(MergeReply)
                    .Catch(LogFailure);
                return std::make_shared<AchievementReward>(product, Account::GetMyLocalProfile());
            })
            .Catch([achievement, chosen, actionId, actionToken](std::exception_ptr error) {
                // Reached when the shop's catalogue or the grant fails. Putting the pair back and
                // saving it lets the player claim again.
                chosen->RegisterActionToken(actionId, actionToken);
                achievement->Save(false);
                return platform::Promise<RewardPtr>::Rejected(error);
            });
    });
}

// Updates the value and claims every threshold that becomes due in one go. When none is due the
// promise rejects, yet the new value stays saved and is still reported; only a failed grant brings
// the old value and tokens back.
platform::Promise<RewardPtr> AchievementsController::SendUserValueAndClaim(const std::string& achievementId,
                                                                           int32_t userValue, bool increment,
                                                                           bool claimFromScratch) {
    return GetOne(achievementId, false)
        .Then([achievementId, userValue, increment, claimFromScratch](const AchievementPtr& achievement) {
            // Has to precede the update, which overwrites the value it records.
            const Snapshot before(achievement);
            return achievement->UpdateUserValueAndGetThresholds(userValue, increment, claimFromScratch)
                .Then([achievementId, achievement, before](const ThresholdList& due) {
                    achievement->Save(false);
                    // The total after the update, read once here. With 5 held and an increment of
                    // 3 the backend is sent 8, so the request needs no increment flag.
                    const int32_t value = achievement->UserValue;
                    auto report = [achievementId, value] {
                        Issue(SEND_CLAIM_ROUTE, Parameters({{"key", JSONNode::FromObject(achievementId)},
                                                            {"value", JSONNode::FromObject(value)}}))
                            .Then(MergeReply)
                            .Catch(LogFailure);
                    };
                    if (due.empty()) {
                        report();
                        return platform::Promise<RewardPtr>::Rejected(
                            platform::MakeError(kNoWaitingReward + NameOf(*achievement)));
                    }
                    PrizeList prizes;
                    TakePrizes(due, prizes);
                    // Saved before the grant begins, so the cache no longer holds the tokens while
                    // the shop is working.
                    achievement->Save(false);
                    return Grant(prizes)
                        .Then([report](const RewardPtr& reward) {
                            // Reported only once the prizes are granted; a failed grant sends the
                            // backend nothing.
                            report();
                            return reward;
                        })
                        .Catch([before](std::exception_ptr error) {
                            before.Restore();
                            return platform::Promise<RewardPtr>::Rejected(error);
                        });
                });
        })
        .Catch([](std::exception_ptr error) {
            // Logs and passes the error on. The rejection for having no reward due also comes
            // through here.
            LogFailure(error);
            return platform::Promise<RewardPtr>::Rejected(error);
        });
}

// Updates all the achievements first, then grants the collected prizes together. Where the single
// version rejects when nothing is due, this one passes the empty list on to the grant.
platform::Promise<RewardPtr> AchievementsController::SetUserValueAndClaimMultiple(const ValueMap& achievements) {
    // Shared because the sequential steps fill it over time and the failure path reads it
    // afterwards. If the third of three look-ups fails, it holds two snapshots and both are
    // restored. For one achievement going from 2 to 5 to 9 it holds 2 and 5, and restoring
    // backwards ends at 2.
    auto snapshots = std::make_shared<std::vector<Snapshot>>();
    return PrizesSequential(achievements, std::make_shared<PrizeList>(), 0, snapshots)
        .Then([](const PrizeList& prizes) { return Grant(prizes); })
        .Then([achievements](const RewardPtr& reward) {
            // The reply may correct the values again, but the caller already has the reward by
            // then and a failure is only logged.
            Issue(SEND_CLAIM_MULTIPLE_ROUTE, Parameters({{"data", JSONNode::FromObject(ToJSONText(achievements))}}))
                .Then([achievements](const JSONObjectPtr& data) { MergeMultipleReply(achievements, data); })
                .Catch(LogFailure);
            return reward;
        })
        .Catch([snapshots](std::exception_ptr error) {
            // Latest first, so an achievement named twice ends at its first value.
            for (auto snapshot = snapshots->rbegin(); snapshot != snapshots->rend(); ++snapshot) snapshot->Restore();
            return platform::Promise<RewardPtr>::Rejected(error);
        });
}

// Passes no snapshot list, so values and cleared tokens stay saved whatever happens next; granting
// the returned prizes is up to the caller. A given list is appended to, a null one is replaced by
// a new list, and entries before the index are skipped.
platform::Promise<PrizeList> AchievementsController::GetAchievementPrizesSequential(const ValueMap& achievements,
                                                                                    std::shared_ptr<PrizeList> prizes,
                                                                                    size_t index) {
    return PrizesSequential(achievements, std::move(prizes), index, nullptr);
}

// The requests carry this text as one string in their "data" member, not as a nested object.
std::string AchievementsController::ToJSONText(const ValueMap& values) {
    auto json = JSONObject::Make();
    for (const auto& [key, value] : values) json->Add(key, value);
    return json->ToString();
}

namespace {

// The backend's start-up chain brings the achievements up when the application configures them.
[[maybe_unused]] const bool s_startUpStep = [] {
    using Backend::ServiceStartUp;
    // Only the step is registered here; the catalogue is loaded when the start-up chain runs it.
    ServiceStartUp::Register(ServiceStartUp::kAchievements, [](const ServiceStartUp::ApplicationPtr&) {
        // The catalogue is dropped from the result, as the chain needs only to know when the step
        // is done.
        return AchievementsController::Init().Then([](const CataloguePtr&) {});
    });
    // The value itself has no meaning: initialising the constant is what runs the registration.
    return true;
}();

}  // namespace

}  // namespace Orvane::Services::MetaGame::Achievements
