/*
 * Lists the four widget references under the names reflection knows them by, and registers the
 * struct so that RankLine can expose it as its one Fields entry.
 */
#include "metagame/shop/RankLineFields.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::MetaGame::Ranking {

void RankLineFields::Reflect(platform::TypeBuilder<RankLineFields>& type) {
    type.Field("Profile", &RankLineFields::Profile)
        .Field("UserName", &RankLineFields::UserName)
        .Field("Score", &RankLineFields::Score)
        .Field("Position", &RankLineFields::Position);
}

}  // namespace Orvane::Services::MetaGame::Ranking

SKYDASH_REGISTER_STRUCT(Orvane::Services::MetaGame::Ranking::RankLineFields);
