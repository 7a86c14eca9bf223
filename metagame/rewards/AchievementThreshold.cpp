/*
 * Converts a threshold to and from JSON, stores its token and works out its progress from the
 * achievement that holds it. The token's two texts are written only as a pair, while reading may
 * leave just one of them set.
 */
#include "metagame/rewards/AchievementThreshold.h"

#include <algorithm>

#include "metagame/rewards/Achievement.h"

namespace Orvane::Services::MetaGame::Achievements::Model {

using Libs::JSON::JSONNode;
using Libs::JSON::JSONObject;

void AchievementThreshold::Init(const JSONObjectPtr& json) {
    if (!json) return;
    // Xp and the value are overwritten on each read, while the description, prize and token keep
    // what they had when their key is absent.
    Xp = (*json)["xp"].AsInt();
    if (json->Has("description")) Description = (*json)["description"].Value();
    ThresholdValue = (*json)["value"].AsInt();
    if (json->Has("prize")) Prize = std::make_shared<Shop::ShopProductRef>((*json)["prize"].AsObject());
    if (json->Has("actionToken")) {
        const JSONNode& token = (*json)["actionToken"];
        ActionId = token["action_id"].Value();
        ActionToken = token["action_token"].Value();
        // An empty text is what the writer leaves out, so it reads back as no token.
        if (ActionId->empty()) ActionId.reset();
        if (ActionToken->empty()) ActionToken.reset();
    }
}

AchievementThreshold::JSONObjectPtr AchievementThreshold::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("xp", Xp);
    if (Description) json->Add("description", *Description);
    json->Add("value", ThresholdValue);
    if (Prize) json->Add("prize", Prize->ToJSON());
    if (HasTokenPair()) {
        auto token = JSONObject::Make();
        token->Add("action_id", *ActionId);
        token->Add("action_token", *ActionToken);
        json->Add("actionToken", token);
    }
    return json;
}

void AchievementThreshold::RegisterActionToken(const std::string& actionId, const std::string& actionToken) {
    ActionId = actionId;
    ActionToken = actionToken;
}

int AchievementThreshold::CompareTo(const AchievementThreshold& other) const {
    const auto order = ThresholdValue <=> other.ThresholdValue;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int32_t AchievementThreshold::Progress() const {
    const Model::Achievement* holder = GetAchievement();
    return holder ? holder->UserValue : 0;
}

float AchievementThreshold::Ratio() const {
    // This also keeps zero out of the division below.
    if (ThresholdValue <= 0) return 1.0f;
    // A double holds each 32-bit integer exactly. A progress of 30 towards 40 gives 0.75; 50 would
    // give 1.25 and is held to 1, and a negative progress to 0.
    const float ratio = static_cast<float>(static_cast<double>(Progress()) / static_cast<double>(ThresholdValue));
    return std::clamp(ratio, 0.0f, 1.0f);
}

}  // namespace Orvane::Services::MetaGame::Achievements::Model
