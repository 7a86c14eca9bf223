/*
 * Picks the colour of a leaderboard line and registers the four colours as reflected fields.
 */
#include "metagame/shop/Colors.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::MetaGame::Ranking {

void Colors::Reflect(platform::TypeBuilder<Colors>& type) {
    type.Field("Gold", &Colors::Gold)
        .Field("Grey", &Colors::Grey)
        .Field("Coper", &Colors::Coper)
        .Field("MySelf", &Colors::MySelf);
}

platform::Color Colors::GetColor(int32_t position, bool me) const {
    // Tested before the position, so a player in first place gets MySelf, not Gold.
    if (me) return MySelf;
    if (position == 1) return Gold;
    if (position == 3) return Coper;
    return Grey;
}

}  // namespace Orvane::Services::MetaGame::Ranking

SKYDASH_REGISTER_STRUCT(Orvane::Services::MetaGame::Ranking::Colors);
