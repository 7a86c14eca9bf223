/*
 * Reads, writes, merges and saves an achievement record, and works out which thresholds a change
 * of its counter makes due. The Init overloads end in the three-argument one, which hands its list
 * to Adopt; Update does the same with another record's list, so that the thresholds read their
 * progress from this record. The claim path goes from NewValue through Reached to the shop's
 * product and quantity checks, and the counter moves at its end. Reached stops at the first
 * threshold above the value, so it counts on ascending order.
 */
#include "metagame/rewards/Achievement.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"
#include "metagame/rewards/AchievementsCatalogue.h"
#include "metagame/shop/ShopProduct.h"

namespace Orvane::Services::MetaGame::Achievements::Model {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONNodePtr;
using Libs::JSON::JSONObject;
using UI::Console::LogSource;
using UI::Console::ZorbelLog;

namespace {

// Two missing prizes count as equal, a missing one never equals a present one, and the quantity
// matters too: 5 of a product is not the same prize as 10 of it.
bool SamePrize(const Shop::ShopProductRefPtr& a, const Shop::ShopProductRefPtr& b) {
    if (!a || !b) return !a && !b;
    return a->CategoryId == b->CategoryId && a->ProductId == b->ProductId && a->Quantity == b->Quantity;
}

}  // namespace

AchievementPtr Achievement::WithId(const std::string& id) {
    auto achievement = std::make_shared<Achievement>();
    achievement->Init(JSONObject::Make(), id);
    return achievement;
}

// Thresholds handed out in lists can outlive this record; emptying the shared cell makes their
// GetAchievement give null instead of a dangling pointer.
Achievement::~Achievement() {
    *_self = nullptr;
}

void Achievement::Init(const JSONObjectPtr& json) {
    std::string id = Id;
    if (json) {
        const JSONNode& member = (*json)["id"];
        // Another kind of node, or no "id" at all, leaves the Id the record already has.
        if (member.IsString() || member.IsNumber()) id = member.Value();
    }
    Init(json, id);
}

void Achievement::Init(const JSONObjectPtr& json, const std::string& id) {
    Init(json ? json : JSONObject::Make(), id, true);
}

void Achievement::Init(const JSONObjectPtr& json, const std::string& id, bool sortThresholds) {
    if (!json) return;
    Id = id;
    auto text = [&json](const char* key) -> std::optional<std::string> {
        const JSONNodePtr node = json->GetNode(key);
        if (!node || node->IsNull()) return std::nullopt;
        return node->Value();
    };
    if (auto name = text("name")) Name = name;
    if (auto description = text("description")) Description = description;
    if (const JSONNodePtr value = json->GetNode("user_value"); value && !value->IsNull())
        UserValue = ReadValue(*value, "user_value");
    // Without the key the present list and its tokens stay; with the key but no array under it,
    // the list becomes empty.
    if (!json->Has("thresholds")) return;
    ThresholdList thresholds;
    if (const auto array = (*json)["thresholds"].AsArray()) {
        for (const JSONNodePtr& element : array->Items()) {
            const auto object = element ? element->AsObject() : nullptr;
            if (!object) continue;
            auto threshold = std::make_shared<AchievementThreshold>(object);
            const JSONNodePtr value = object->GetNode("value");
            // The constructor has already read "value"; this second read goes through ReadValue so
            // that a number too large for the field is logged.
            if (value) threshold->ThresholdValue = ReadValue(*value, "threshold value");
            thresholds.push_back(std::move(threshold));
        }
    }
    if (sortThresholds) {
        std::stable_sort(
            thresholds.begin(), thresholds.end(),
            [](const AchievementThresholdPtr& a, const AchievementThresholdPtr& b) { return a->CompareTo(*b) < 0; });
    }
    Adopt(std::move(thresholds));
}

int32_t Achievement::ReadValue(const JSONNode& node, const char* what) const {
    const int32_t value = node.AsInt();
    // The 64-bit read differs from the 32-bit one when the number did not fit, as with 5000000000;
    // text is taken without this check.
    if (node.IsNumber() && node.AsLong() != value) {
        ZorbelLog::LogWarning(LogSource::Achievements, "Achievement " + Id + ": the " + what + " " + node.Value() +
                                                           " is beyond 32 bits and was clamped to " +
                                                           std::to_string(value));
    }
    return value;
}

Achievement::JSONObjectPtr Achievement::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("id", Id);
    if (Name) json->Add("name", *Name);
    if (Description) json->Add("description", *Description);
    json->Add("user_value", UserValue);
    auto thresholds = JSONArray::Make();
    for (const auto& threshold : Thresholds)
        if (threshold) thresholds->Add(threshold->ToJSON());
    json->Add("thresholds", thresholds);
    return json;
}

// Takes the threshold objects themselves, not copies: after an Update both records list the same
// ones, and their progress comes from the record that adopted them last.
void Achievement::Adopt(ThresholdList thresholds) {
    Thresholds = std::move(thresholds);
    for (const auto& threshold : Thresholds) threshold->SetAchievement(_self);
}

bool Achievement::Update(const JSONBasedClassPtr& other, bool keepUserData) {
    auto fresh = std::dynamic_pointer_cast<Achievement>(other);
    if (!fresh) return false;
    // Going on with itself would move the list out and then adopt the emptied one, losing the
    // thresholds.
    if (fresh.get() == this) return true;
    bool copied = false;
    if (!fresh->Id.empty()) {
        Id = fresh->Id;
        copied = true;
    }
    if (fresh->Name) {
        Name = fresh->Name;
        copied = true;
    }
    if (fresh->Description) {
        Description = fresh->Description;
        copied = true;
    }
    if (!keepUserData) {
        UserValue = fresh->UserValue;
        copied = true;
    }
    ThresholdList old = std::move(Thresholds);
    Adopt(fresh->Thresholds);
    // A token waits on a prize the backend granted: it must survive a new list of the same steps.
    for (const auto& held : old) {
        if (!held->HasTokenPair()) continue;
        auto match = std::find_if(Thresholds.begin(), Thresholds.end(), [&held](const AchievementThresholdPtr& t) {
            // A step that already has a token is passed over, so a token that came with the new
            // list wins, and two waiting tokens of equal value and prize land on two different
            // steps.
            return !t->ActionToken && t->ThresholdValue == held->ThresholdValue && SamePrize(t->Prize, held->Prize);
        });
        if (match != Thresholds.end()) {
            (*match)->RegisterActionToken(*held->ActionId, *held->ActionToken);
        } else {
            ZorbelLog::Log(LogSource::Achievements, "Dropped the action token of threshold " +
                                                        std::to_string(held->ThresholdValue) + " of achievement " + Id +
                                                        ": the new thresholds have no such step");
        }
    }
    return copied;
}

// With steps 10, 50 and 100 and a value of 60 this gives 100, but 10 if that step still holds a
// token.
AchievementThresholdPtr Achievement::GetNextThreshold() const {
    for (const auto& threshold : Thresholds)
        if (threshold->ActionToken || threshold->ThresholdValue > UserValue) return threshold;
    return Thresholds.empty() ? nullptr : Thresholds.back();
}

Achievement::ThresholdList Achievement::GetUnlockedThresholds() const {
    ThresholdList unlocked;
    for (const auto& threshold : Thresholds)
        if (threshold->ActionToken || threshold->ThresholdValue <= UserValue) unlocked.push_back(threshold);
    return unlocked;
}

// 2147483000 plus 1000 would be 2147484000, so the result stops at 2147483647; without isIncrement
// the given value replaces the current one.
int32_t Achievement::NewValue(int32_t current, int32_t achievementValue, bool isIncrement) {
    const int64_t wanted = isIncrement ? int64_t{current} + achievementValue : int64_t{achievementValue};
    return static_cast<int32_t>(
        std::clamp<int64_t>(wanted, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The count doubles as the index of the first step not reached: for steps 10, 50 and 100 a value
// of 60 gives 2.
size_t Achievement::Reached(int32_t value) const {
    size_t count = 0;
    while (count < Thresholds.size() && Thresholds[count]->ThresholdValue <= value) ++count;
    return count;
}

platform::Promise<Achievement::ThresholdList> Achievement::UpdateUserValueAndGetThresholds(int32_t achievementValue,
                                                                                           bool isIncrement,
                                                                                           bool claimFromScratch) {
    const int32_t newValue = NewValue(UserValue, achievementValue, isIncrement);
    const size_t reachable = Reached(newValue);
    ThresholdList candidates;
    // Going from 5 to 55 over steps 10, 50 and 100, the indexes run from 0 up to but not including
    // 2, so 10 and 50 are candidates. A lower or equal value gives an empty range unless
    // claimFromScratch starts it at 0.
    for (size_t index = claimFromScratch ? 0 : Reached(UserValue); index < reachable; ++index)
        candidates.push_back(Thresholds[index]);
    if (candidates.empty()) {
        UserValue = newValue;
        return platform::Promise<ThresholdList>::Resolved({});
    }
    std::vector<platform::Promise<Shop::ShopProductPtr>> lookups;
    for (const auto& candidate : candidates) {
        // One step without a prize rejects the whole change, and UserValue stays as it was.
        if (!candidate->Prize) {
            return platform::Promise<ThresholdList>::Rejected(platform::MakeError(
                "Threshold " + std::to_string(candidate->ThresholdValue) + " of achievement " + Id + " has no prize"));
        }
        lookups.push_back(candidate->Prize->GetShopProduct(false));
    }
    // The value moves only once every prize is known, so a failed look-up leaves the thresholds to be crossed again.
    return platform::Promise<Shop::ShopProductPtr>::All(std::move(lookups))
        .Then([candidates, id = Id](const std::vector<Shop::ShopProductPtr>& products) {
            std::vector<platform::Promise<bool>> checks;
            for (size_t i = 0; i < products.size(); ++i) {
                if (!products[i]) {
                    throw std::runtime_error("The prize of threshold " + std::to_string(candidates[i]->ThresholdValue) +
                                             " of achievement " + id + " cannot be found");
                }
                checks.push_back(products[i]->CheckAuthorizedToAddQuantity(candidates[i]->Prize->Quantity));
            }
            return platform::Promise<bool>::All(std::move(checks));
        })
        .Then([candidates, newValue, self = _self](const std::vector<bool>& allowed) {
            ThresholdList due = candidates;
            // Erasing from the back keeps the lower indexes in step with allowed. A refused step
            // leaves the list although the value still passes it, so a further rise from there
            // does not bring it up again.
            for (size_t i = due.size(); i-- > 0;)
                if (!allowed[i]) due.erase(due.begin() + static_cast<std::ptrdiff_t>(i));
            // The record may be destroyed while the shop answers; the cell then holds null and the
            // write is skipped, though the due steps are still returned.
            if (Achievement* live = *self) live->UserValue = newValue;
            return due;
        });
}

// This moves UserValue just as the call it wraps does; the answer is false when the shop refused
// the crossed steps as well as when none was crossed.
platform::Promise<bool> Achievement::UpdateUserValueAndCheckReward(int32_t achievementValue, bool isIncrement) {
    return UpdateUserValueAndGetThresholds(achievementValue, isIncrement, false).Then([](const ThresholdList& due) {
        return !due.empty();
    });
}

void Achievement::RegisterActionToken(const std::string& actionId, const std::string& actionToken,
                                      int32_t thresholdIndex) {
    // The sign is tested first because a negative index would turn into a huge size_t.
    if (thresholdIndex < 0 || static_cast<size_t>(thresholdIndex) >= Thresholds.size()) {
        ZorbelLog::Log(LogSource::Achievements,
                       "Got action token for a threshold that does not exist : " + std::to_string(thresholdIndex));
        return;
    }
    Thresholds[static_cast<size_t>(thresholdIndex)]->RegisterActionToken(actionId, actionToken);
}

void Achievement::Save(bool isAdmin) {
    const std::string prefix = isAdmin ? AchievementsCatalogue::ADMIN_CACHE_KEY : AchievementsCatalogue::CACHE_KEY;
    // shared_from_this needs a record already owned by a shared_ptr, as WithId makes it; one on
    // the stack would throw.
    DataCache::CacheOne<Achievement>(prefix + "_" + Id, std::static_pointer_cast<Achievement>(shared_from_this()), -1,
                                     TIME_UNIT::Milliseconds, false);
}

std::vector<std::shared_ptr<Shop::AchievementPrizeThreshold>> Achievement::GetPrizeThresholds() const {
    return {Thresholds.begin(), Thresholds.end()};
}

}  // namespace Orvane::Services::MetaGame::Achievements::Model
