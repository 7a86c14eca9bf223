/*
 * Checks how cross promotion models are read, written, picked and linked, and how lists of them
 * are fetched. The first three tests build models and links straight from JSON text and need no
 * server. The last two ask the controller for a list: one follows it from the loopback server into
 * the cache, the other makes the server fail so that a read-only file has to answer. Valid ties
 * the tests together: a partial model is kept when read, and the weighted pick is what passes over
 * it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "backend/ActionToken.h"
#include "backend/ApplicationController.h"
#include "core/data/DataCache.h"
#include "core/web/WebRequest.h"
#include "marketing/CrossPromotionController.h"
#include "marketing/CrossPromotionModel.h"
#include "platform/device/Device.h"
#include "tests/marketing/CrossPromotionRun.h"

namespace {

using namespace crosspromotest;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObjectPtr;

// The result of Parse is used unchecked, so pass well-formed text whose root is an object.
JSONObjectPtr Object(const std::string& text) {
    return JSONNode::Parse(text)->AsObject();
}

// Reads the JSON in the constructor, so an incomplete app still gives a model, with Valid false.
// InitWithCheck instead reports the outcome to its caller.
CrossPromotionModelPtr Square(const std::string& text) {
    return std::make_shared<CrossPromotionModel>(Object(text), CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434);
}

// The models differ in slug and weight alone, so the slug of a pick tells which element was
// chosen. The weight is 64 bits wide to carry values such as 4000000000.
CrossPromotionModelPtr Weighted(const std::string& slug, int64_t weight) {
    return Square(AppJSON({slug, {"c1"}, weight, kSquare, true, "https://cdn.example"}));
}

class CrossPromotionDataTest : public platform::testing::RuntimeFixture {};

TEST_F(CrossPromotionDataTest, TheWeightedPickWalksTheWeightsAndSkipsModelsThatFailTheirCheck) {
    const CrossPromotionController::ModelList apps = {Weighted("a", 1), Weighted("b", 0), Weighted("c", 3)};
    CrossPromotionController::ModelList copies;
    // PickWithDraw is given models that went through ToJSON and InitWithCheck, so a weight lost on
    // that way would shift the expected slugs below.
    for (const auto& app : apps) {
        auto copy = std::make_shared<CrossPromotionModel>(CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434);
        ASSERT_TRUE(copy->InitWithCheck(app->ToJSON()));
        copies.push_back(copy);
    }
    // The weights 1, 0 and 3 add up to 4, so the draws run from 0 to 3. Draw 0 is a's one slot, b
    // has none, and draws 1 to 3 are c's. If a draw equal to the running sum still matched, draw 1
    // would wrongly give a.
    const std::map<int64_t, std::string> expected = {{0, "a"}, {1, "c"}, {2, "c"}, {3, "c"}};
    for (const auto& [r, slug] : expected) {
        EXPECT_EQ(CrossPromotionController::PickWithDraw(copies, r)->Slug, slug) << "r = " << r;
    }

    struct Case {
        const char* name;
        CrossPromotionController::ModelList list;
        std::string slug;  // "" : an empty model; "!" : the pick throws
    };
    // Each list leaves a single possible outcome, so the random pick can be compared exactly. In
    // the huge case 4000000000 is above 2147483647, the largest signed 32-bit number, so a
    // narrower sum would go wrong. In the incomplete case the faulty element has the larger
    // weight, 9 against 5, and must still never win.
    const Case cases[] = {
        {"all weights 0: the last", {Weighted("a", 0), Weighted("b", 0)}, "b"},
        {"negative weights count as 0", {Weighted("a", -5), Weighted("b", 0)}, "b"},
        {"huge weights do not overflow", {Weighted("a", 0), Weighted("b", 4000000000LL), Weighted("c", 0)}, "b"},
        {"an incomplete element is skipped", {Weighted("a", 5), Square(R"({"name":"no icon","weight":9})")}, "a"},
        {"an empty list: an empty model", {}, ""},
        {"none valid", {Square(R"({"name":"x"})"), Square(R"({"name":"y","icon_url":"i"})")}, "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.slug == "!") {
            EXPECT_THROW(CrossPromotionController::GetRandomCrossPromo(c.list), std::runtime_error);
            continue;
        }
        // One call could give the right slug by luck; twenty make a pick that sometimes strays
        // likely to show.
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_EQ(CrossPromotionController::GetRandomCrossPromo(c.list)->Slug, c.slug);
        }
    }
    // This depends on the order of the cases. The last successful pick from a filled list was a,
    // and the two cases after it, the empty list and the one that throws, must not replace it.
    EXPECT_EQ(CrossPromotionController::promotions()->at(kSquare)->Slug, "a") << "the last pick is kept";
}

TEST_F(CrossPromotionDataTest, ReadingKeepsWhatItHasAndWarnsAboutFaultyCreatives) {
    const auto partial = Square(R"({"name":"Partial","slug":"p"})");
    EXPECT_FALSE(partial->Valid);
    EXPECT_EQ(partial->Name, "Partial");
    // The text has no weight, yet 0 is written for it, while other absent members such as icon_url
    // stay out.
    EXPECT_EQ(partial->ToJSON()->ToString(), R"({"name":"Partial","slug":"p","weight":0})")
        << "a partial model writes only what it read";

    // Four creatives are listed for the square format and one survives. The number 7 and the text
    // "7" are the same id, so the second is a repeat; f has a file address and m has none. The
    // popup creative belongs to another format and is not counted.
    const auto model =
        Square(R"({"name":"A","slug":"a","icon_url":"i","weight":2,"organization":{"name":"O","slug":"o"},
        "cross_promotion_config":{"links":{"android":"https://t.example/a"}},
        "cross_promotion_medias":{"video_square_404_434":{"creatives":[
            {"creative_id":7,"url":"https://cdn.example/7.mp4"},
            {"creative_id":"7","url":"https://cdn.example/other.mp4"},
            {"creative_id":"f","url":"file:///etc/passwd"},
            {"creative_id":"m"}],
          "config":{"width":404,"height":434,"isVideo":true}},
          "popup":{"creatives":[{"creative_id":"p1","url":"https://cdn.example/p1.png"}]}}})");
    ASSERT_TRUE(model->Valid);
    ASSERT_EQ(model->Creatives.size(), 1u) << "a repeated id keeps the first; non-http(s) and missing addresses go";
    EXPECT_EQ(model->FindCreative("7")->Url, "https://cdn.example/7.mp4");
    // The creative's own JSON names no format, so the model has to supply it while reading.
    EXPECT_EQ(model->FindCreative("7")->AdsFormat, kSquare);
    EXPECT_EQ(model->Organization->Slug, "o");

    // The copy of the pick reads what ToJSON wrote, in the order of the format.
    auto copy = std::make_shared<CrossPromotionModel>(CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434);
    ASSERT_TRUE(copy->InitWithCheck(model->ToJSON()));
    // Comparing the whole text also catches a member that was lost or moved.
    EXPECT_EQ(copy->ToJSON()->ToString(), model->ToJSON()->ToString());
    // With position 0, rfind can match at the start alone, which makes this a starts-with test.
    EXPECT_EQ(model->ToJSON()->ToString().rfind(R"({"name":"A","slug":"a","icon_url":"i")", 0), 0u);
}

TEST_F(CrossPromotionDataTest, TheTrackedURLTakesTheFirstLinkAndNamesTheSiteAndAFreshClick) {
    platform::Device& device = platform::Device::Current();
    struct Case {
        const char* name;
        std::string links;
        std::optional<std::string> format;
        std::optional<std::string> creative;
        std::optional<std::string> prefix;  // the URL up to the query, nothing when absent
        std::string siteId;
    };
    const std::string app = device.AppIdentifier();
    // The links are tried by kind, not in the order written: universal and web both win over an
    // ios link that stands before them. The site id grows to app$format$creative when both parts
    // are given; a format alone leaves just the app. A link of an unknown kind gives no URL at
    // all.
    const Case cases[] = {
        {"universal first",
         R"({"ios":"https://i.example","universal":"https://u.example"})",
         {},
         {},
         "https://u.example?",
         app},
        {"ios and web: web",
         R"({"ios":"https://i.example","web":"https://w.example"})",
         {},
         {},
         "https://w.example?",
         app},
        {"a query already", R"({"android":"https://a.example/c?x=1"})", {}, {}, "https://a.example/c?x=1&", app},
        {"format and creative", R"({"android":"https://a.example"})", kSquare, "c7", "https://a.example?",
         app + "$" + kSquare + "$c7"},
        {"format alone", R"({"android":"https://a.example"})", kSquare, {}, "https://a.example?", app},
        {"no link", R"({"other":"https://o.example"})", {}, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrossPlaterformLinks links;
        links.Init(Object(c.links));
        const auto url = links.GetURL(c.format, c.creative);
        ASSERT_EQ(url.has_value(), c.prefix.has_value());
        if (!url) continue;
        EXPECT_EQ(url->rfind(*c.prefix, 0), 0u) << *url;
        // The prefix already ends in ? or, when the link had a query, in &, so the rest must begin
        // with the first parameter.
        const std::string query = url->substr(c.prefix->size());
        const std::string expectedStart = "advertising_id=" + device.DeviceId() +
                                          "&site_id=" + Orvane::Tools::Web::WebRequest::EscapeQueryComponent(c.siteId) +
                                          "&remote_click_id=";
        EXPECT_EQ(query.rfind(expectedStart, 0), 0u) << query;
        // The click id differs on each call, so its length is checked instead of its text. This
        // also shows that nothing follows it.
        EXPECT_EQ(query.size() - expectedStart.size(), 36u);
        EXPECT_NE(links.GetURL(c.format, c.creative), url) << "every call makes a new click id";
    }
}

class CrossPromotionListTest : public CrossPromotionRunFixture {};

TEST_F(CrossPromotionListTest, TheListComesThroughTheLoaderAndIsCachedUnderItsKey) {
    ServeList(kSquare, {{"a", {"c1"}, 1, kSquare, true, ""}, {"b", {"c2"}, 1, kSquare, true, ""}});
    auto list = Await(CrossPromotionController::GetCrossPromos(CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434));
    ASSERT_TRUE(list.value) << list.error.value_or("");
    ASSERT_EQ(list.value->size(), 2u);
    EXPECT_EQ(list.value->at(1)->Slug, "b");
    // The list request must still be the latest one here. The call named no platform, and both the
    // request and the cache key carry android.
    const auto request = server.Requests().back();
    EXPECT_EQ(request.path, Route());
    EXPECT_EQ(request.Field("format"), kSquare);
    EXPECT_EQ(request.Field("platform"), "android");
    EXPECT_TRUE(Orvane::Services::DevTools::Cache::DataCache::GetJSONArray(std::string("CROSS_PROMOTION_APPS_") +
                                                                           kSquare + "_android"));

    // The bad format has to come back as the promise's error; an exception from the call itself
    // would fail the test.
    auto unknown = Await(CrossPromotionController::GetCrossPromos(static_cast<CROSSPROMOTION_FORMAT>(9)));
    EXPECT_EQ(unknown.error, CrossPromotionController::kUnknownFormat);
}

TEST_F(CrossPromotionListTest, AReadOnlyFileAnswersWhenTheServerCannot) {
    // The file name follows the platform passed to the call, ios here, and not the android default
    // seen above.
    backendtest::WriteFile(
        readOnly / (std::string("cross_promotion_apps_") + kInter + "_ios.json"),
        "[" + AppJSON({"f", {"c9"}, 1, kInter, true, "https://cdn.example"}) + R"(,"not an app",{"name":"partial"}])");
    server.On("POST", Route(), [](const ReceivedRequest&) { return Reply(500, "{}"); });
    auto list = Await(CrossPromotionController::GetCrossPromos(CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570,
                                                               std::string("ios")));
    ASSERT_TRUE(list.value) << list.error.value_or("");
    ASSERT_EQ(list.value->size(), 2u) << "the element that is not an object is dropped, the partial one kept";
    EXPECT_EQ(list.value->at(0)->Slug, "f");
    // The list is not filtered by Valid, so code that uses an element directly has to look at the
    // flag.
    EXPECT_FALSE(list.value->at(1)->Valid);
}

}  // namespace
