// The leaderboard's scene components: the podium's colours, the player's own line found through the session, names
// shown exactly as typed, the profile picture fitted to cover its image, and the player's line hidden without a score.
#include <gtest/gtest.h>

#include <string>

#include "backend/Session.h"
#include "metagame/shop/PodiumElement.h"
#include "metagame/shop/RankLine.h"
#include "metagame/shop/YourController.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "tests/backend/LoaderRun.h"
#include "tests/backend/MediaRun.h"

namespace {

using Orvane::Services::Backend::Session;
using Orvane::Services::MetaGame::Ranking::Colors;
using Orvane::Services::MetaGame::Ranking::PodiumElement;
using Orvane::Services::MetaGame::Ranking::RankLine;
using Orvane::Services::MetaGame::Ranking::RankResponse;
using Orvane::Services::MetaGame::Ranking::UserRank;
using Orvane::Services::MetaGame::Ranking::UserRankPtr;
using Orvane::Services::MetaGame::Ranking::YourController;
using platform::SceneObject;

// The picture test serves an image under this same host and path, given there without scheme and
// extension.
constexpr const char* kPicture = "https://pictures.example.com/ada.png";

// Fills the record through Init, as a response would, so a row can leave out keys such as id,
// username or photo to test their absence.
UserRankPtr Rank(const std::string& json) {
    auto rank = std::make_shared<UserRank>();
    rank->Init(backendtest::Object(json));
    return rank;
}

class RankLineTest : public backendtest::MediaRunFixture {
protected:
    // The session's id is what makes a record the player's own: records with the id "me" match it,
    // the others do not.
    RankLineTest() { Session::Instance().Id = "me"; }

    // A line with its four widgets; the picture's image is 64.7 x 48.9 units.
    template <class Line = RankLine>
    Line& MakeLine(const std::string& name = "Line") {
        SceneObject& object = SceneObject::Create(name);
        Line& line = object.AddComponent<Line>();
        // The widgets are wired by hand, and this has to happen before Init, which writes into
        // them.
        line.Fields.Profile = platform::Ref<platform::Image>(&Child(object, "Profile").AddComponent<platform::Image>());
        // The fractions are there on purpose: they show whether the sprite's size is cut down to
        // whole units.
        platform::RectTransform::Of(line.Fields.Profile->Object()).SetSizeDelta({64.7f, 48.9f});
        line.Fields.UserName = platform::Ref<platform::Text>(&Child(object, "Name").AddComponent<platform::Text>());
        line.Fields.Score = platform::Ref<platform::Text>(&Child(object, "Score").AddComponent<platform::Text>());
        line.Fields.Position = platform::Ref<platform::Text>(&Child(object, "Position").AddComponent<platform::Text>());
        return line;
    }
    static SceneObject& Child(SceneObject& parent, const std::string& name) {
        SceneObject& child = SceneObject::Create(name);
        child.SetParent(&parent);
        return child;
    }
    // Gives the picture requested by Init the frames it needs to arrive before the sprite is
    // checked.
    void Settle() { host().StepFrames(2); }
};

// Being the player wins over the place: 1 and 3 give MySelf when `me` is set, not Gold or Coper.
// Grey is the second place's colour and also the one for places off the podium, such as 4 and 0.
TEST(Colors, ThePodiumIsGoldGreyAndCopperAndThePlayerAlwaysTheirOwn) {
    const Colors colors;
    struct Case {
        int position;
        bool me;
        platform::Color expected;
    } cases[] = {
        {1, false, colors.Gold}, {2, false, colors.Grey},  {3, false, colors.Coper}, {4, false, colors.Grey},
        {0, false, colors.Grey}, {1, true, colors.MySelf}, {3, true, colors.MySelf}, {57, true, colors.MySelf},
    };
    for (const Case& c : cases) EXPECT_EQ(colors.GetColor(c.position, c.me), c.expected) << c.position << c.me;
}

TEST_F(RankLineTest, ALineShowsPlaceNameAndScoreColouredForWhoItIs) {
    struct Case {
        const char* rank;
        // The place handed to Init. A positive place is shown as given, so 5 wins over the
        // record's rank 7. With 0 the player's own record falls back to its rank and shows 7, but
        // a record without an id keeps 0 although its rank is 9.
        int position;
        const char* shownPosition;
        bool me;
    } cases[] = {
        {R"({"id":"ada","username":"Ada","best_score":900,"rank":1})", 1, "1", false},
        {R"({"id":"bob","username":"Bob","best_score":800,"rank":3})", 3, "3", false},
        {R"({"id":"me","username":"Me","best_score":40,"rank":7})", 0, "7", true},  // place 0: the player's own
        {R"({"id":"me","username":"Me","best_score":40,"rank":7})", 5, "5", true},
        {R"({"username":"Nobody","best_score":1,"rank":9})", 0, "0", false},  // no id is nobody's own line
    };
    for (const Case& c : cases) {
        RankLine& line = MakeLine();
        const auto rank = Rank(c.rank);
        line.Init(rank, c.position);
        const Colors& colors = line.colors;
        EXPECT_EQ(line.Fields.Position->GetText(), c.shownPosition) << c.rank;
        // The colour must follow the place shown, not the one passed.
        EXPECT_EQ(line.Fields.Position->GetColor(), colors.GetColor(std::stoi(c.shownPosition), c.me)) << c.rank;
        EXPECT_EQ(line.Fields.UserName->GetText(), rank->UserName.value_or(""));
        // The podium colours stay on the place: the name of the first player is grey too, and only
        // the player's own name differs.
        EXPECT_EQ(line.Fields.UserName->GetColor(), c.me ? colors.MySelf : colors.Grey) << c.rank;
        EXPECT_EQ(line.Fields.Score->GetText(), std::to_string(rank->BestScore));
        EXPECT_EQ(line.Fields.Score->GetColor(), colors.Gold);
    }
}

// The text alone would compare equal whether or not the widget interprets the tags, so the rich
// text flag is checked as well.
TEST_F(RankLineTest, AnotherPlayersNameIsShownAsTypedNeverAsMarkup) {
    RankLine& line = MakeLine();
    line.Init(Rank(R"({"id":"eve","username":"<color=red><b>Eve</b></color>","rank":2})"), 2);
    EXPECT_EQ(line.Fields.UserName->GetText(), "<color=red><b>Eve</b></color>");
    EXPECT_FALSE(line.Fields.UserName->SupportRichText()) << "the widget shows the tags as text";
}

TEST_F(RankLineTest, ThePictureCoversTheImageInWholePixelsAndAMissingOneLeavesItAsItWas) {
    // The image has to be served before Init, which starts the request for it.
    PutImage("pictures.example.com/ada");
    RankLine& line = MakeLine();
    line.Init(Rank(std::string(R"({"id":"ada","photo":{"url":")") + kPicture + R"("},"rank":1})"), 1);
    Settle();
    const auto& sprite = line.Fields.Profile->GetSprite();
    ASSERT_TRUE(sprite) << "the picture arrived";
    // 64.7 becomes 64 and, below, 48.9 becomes 48; rounding to the nearest would give 65 and 49.
    EXPECT_EQ(sprite->GetRect().width, 64.0f);
    EXPECT_EQ(sprite->GetRect().height, 48.0f);
    // The 4 x 2 picture grows by the larger factor, 48 / 2, so that it covers the whole image.
    EXPECT_EQ(sprite->GetTexture()->Width(), 96);
    // The factor 24 gives 4 x 24 = 96 by 2 x 24 = 48. The smaller factor, 64 / 4 = 16, would give
    // a height of 32 and leave part of the image uncovered. The sprite's rect takes 64 of the 96
    // columns.
    EXPECT_EQ(sprite->GetTexture()->Height(), 48);

    RankLine& other = MakeLine("Other");
    // A sprite set beforehand and compared by pointer, so that even a replacement that looks the
    // same would be noticed.
    const auto before =
        platform::Sprite::Create(std::make_shared<platform::Texture2D>(2, 2), platform::Rect(0, 0, 2, 2));
    other.Fields.Profile->SetSprite(before);
    // An address with no image behind it here, then a record with no photo at all: both ways of
    // lacking a picture run on the same line.
    other.Init(Rank(R"({"id":"bob","photo":{"url":"https://pictures.example.com/none.png"},"rank":2})"), 2);
    other.Init(Rank(R"({"id":"cid","rank":3})"), 3);
    // Without these frames the sprite could look unchanged merely because no answer had come yet.
    Settle();
    EXPECT_EQ(other.Fields.Profile->GetSprite(), before) << "an unknown or missing picture changes nothing";
    // Asked directly, the record reports the missing photo as an error, whereas the line's Init
    // keeps its sprite and lets nothing escape.
    EXPECT_EQ(Await(Rank(R"({"id":"cid"})")->ProfilePicture()).error, UserRank::kNoPicture);
}

// The rows cover a record with a score, a record with a score of 0, and a response with no record
// for the player.
TEST_F(RankLineTest, ThePlayersLineShowsOnlyWithAScoreAtThePlayersOwnPlace) {
    struct Case {
        const char* response;
        bool shown;
    } cases[] = {
        {R"({"status":1,"my_rank":{"id":"me","username":"Me","best_score":40,"rank":7}})", true},
        {R"({"status":1,"my_rank":{"id":"me","username":"Me","best_score":0,"rank":7}})", false},
        {R"({"status":1,"ranks":[]})", false},
    };
    for (const Case& c : cases) {
        SceneObject& object = SceneObject::Create("You");
        auto& controller = object.AddComponent<YourController>();
        PodiumElement& line = MakeLine<PodiumElement>("YourLine");
        // A podium element is held through a reference to RankLine, so the controller can fill
        // either kind of line.
        controller.yourLine = platform::Ref<RankLine>(&line);
        auto response = std::make_shared<RankResponse>();
        response->Init(backendtest::Object(c.response));
        controller.Init(response);
        // The flag belongs to the controller's own object, which is separate from the line's
        // object in this test.
        EXPECT_EQ(object.IsActiveSelf(), c.shown) << c.response;
        // The place shown is the record's rank, 7. A hidden line is not filled at all, so its text
        // stays empty.
        EXPECT_EQ(line.Fields.Position->GetText(), c.shown ? "7" : "") << c.response;
    }
    // `Fields` and `colors` are also used on a plain RankLine, so finding them here shows that the
    // derived type's registration includes them.
    const auto* podium = platform::TypeRegistry::Get().Find<PodiumElement>();
    ASSERT_TRUE(podium);
    EXPECT_TRUE(podium->FindField("Fields") && podium->FindField("colors") && podium->FindField("Complement"))
        << "a podium place takes the line's fields";
}

}  // namespace
