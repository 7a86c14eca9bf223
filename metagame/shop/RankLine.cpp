/*
 * Fills one leaderboard line from a UserRank. Init settles the place and whether the line is the
 * player's own, since both decide the colours, writes the three texts through Show, and leaves the
 * picture to ShowPicture, which finishes later.
 */
#include "metagame/shop/RankLine.h"

#include <string>

#include "backend/Session.h"
#include "core/extensions/ImageExtensions.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Services::MetaGame::Ranking {
namespace {

void Show(const platform::Ref<platform::Text>& widget, std::string text, const platform::Color& color) {
    platform::Text* target = widget.Get();
    // An unset widget is skipped, so a line may leave out a text.
    if (!target) return;
    target->SetText(std::move(text));
    target->SetColor(color);
}

}  // namespace

void RankLine::Reflect(platform::TypeBuilder<RankLine>& type) {
    type.Field("Fields", &RankLine::Fields).Field("colors", &RankLine::colors);
}

bool RankLine::IsMe(const UserRank& rank) {
    // Two absent ids are not the same player: an id-less line must not pass for the player's own.
    const auto& session = Backend::Session::Instance().Id;
    return rank.Id && session && *rank.Id == *session;
}

void RankLine::Init(const UserRankPtr& rank, int32_t position) {
    if (!rank) return;
    const bool me = IsMe(*rank);
    // Replaced before the text and colour are chosen: the player's own line with Rank 12, given
    // place 0, shows and is coloured as 12, while another user's line keeps 0.
    if (position == 0 && me) position = rank->Rank;
    Show(Fields.Position, std::to_string(position), colors.GetColor(position, me));
    // A name is the other player's own text: with rich text on, a "<color>" in it would restyle the line.
    if (platform::Text* name = Fields.UserName.Get()) name->SetSupportRichText(false);
    Show(Fields.UserName, rank->UserName.value_or(""), me ? colors.MySelf : colors.Grey);
    Show(Fields.Score, std::to_string(rank->BestScore), colors.Gold);
    ShowPicture(*rank);
}

void RankLine::ShowPicture(const UserRank& rank) {
    // The callback captures this copy of the reference and not the line itself, so it never
    // touches the RankLine; the image is looked up again when the picture arrives.
    platform::Ref<platform::Image> profile = Fields.Profile;
    rank.ProfilePicture()
        .Then([profile](const std::shared_ptr<platform::Sprite>& sprite) {
            platform::Image* image = profile.Get();
            if (!image || !sprite) return;
            // Measured on arrival, so the picture fits the image's size at that time. Fractions
            // are cut: a width of 96.7 becomes 96.
            const platform::Rect rect = platform::RectTransform::Of(image->Object()).GetRect();
            image->SetSprite(Tools::Extensions::ImageExtensions::Rescale(sprite, static_cast<int>(rect.width),
                                                                         static_cast<int>(rect.height),
                                                                         Tools::Extensions::RESCALE_MODE::COVER));
        })
        .Catch([](std::exception_ptr) {});
}

}  // namespace Orvane::Services::MetaGame::Ranking

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Ranking::RankLine);
