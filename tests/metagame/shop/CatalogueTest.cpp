// The catalogue records: both document shapes read by one Init, the written text against the golden fixtures, the
// merges, the sort, the flag conversion, and what a malformed document costs (nothing but the bad part).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DataCache.h"
#include "metagame/shop/ChestProductKind.h"
#include "metagame/shop/ShopCatalogue.h"
#include "metagame/shop/ShopCatalogueService.h"
#include "metagame/shop/ShopProductPack.h"
#include "platform/log/Log.h"
#include "tests/metagame/shop/CatalogueSupport.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Shop::CatalogueJSON;
using Orvane::Services::MetaGame::Shop::ChestProductKind;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::ShopCatalogue;
using Orvane::Services::MetaGame::Shop::ShopCatalogueService;
using Orvane::Services::MetaGame::Shop::ShopCategory;
using Orvane::Services::MetaGame::Shop::ShopProduct;
using Orvane::Services::MetaGame::Shop::ShopProductPack;
using Orvane::Services::MetaGame::Shop::ShopProductPtr;
using Orvane::Services::MetaGame::Shop::ShopProductRef;
using shoptest::CompactFixture;
using shoptest::Fixture;
using shoptest::Object;
using LEVELS = ShopProduct::LEVELS;

// Each catalogue is held by a shared_ptr because later tests hand it to Update and compare its
// identity with what DataCache::GetOne returns.
std::shared_ptr<ShopCatalogue> Read(const Orvane::Libs::JSON::JSONObjectPtr& json) {
    return std::make_shared<ShopCatalogue>(json);
}

// The product comes back as its own shared pointer, so it can outlive the catalogue it was looked
// up in. The chest test at the end relies on this, as it passes a temporary catalogue.
ShopProductPtr ProductOf(const ShopCatalogue& catalogue, const std::string& category, const std::string& product) {
    return catalogue.Catalogue.at(category)->Products.at(product);
}

TEST(ShopCatalogue, StoredFixturesReadAndWriteBackTheirOwnText) {
    for (const char* name : {"stored_catalogue.json", "pack.json", "product_fields.json"}) {
        SCOPED_TRACE(name);
        // The capture has to exist before Read runs, because the warnings counted below are raised
        // while the document is being read.
        platform::LogCapture log;
        auto catalogue = Read(Fixture(name));
        // The comparison is of text, not of values, so a changed key order or a different way of
        // writing a number fails here even when the data is equal.
        EXPECT_EQ(catalogue->ToJSON()->ToString(), CompactFixture(name));
        EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 0u);
        // Read back from its own text, the catalogue writes the same text again.
        EXPECT_EQ(Read(catalogue->ToJSON())->ToJSON()->ToString(), CompactFixture(name));
    }
}

TEST(ShopCatalogue, TheStoredFixturesFieldByField) {
    auto stored = Read(Fixture("stored_catalogue.json"));
    EXPECT_TRUE(stored->IsComplete) << "a products array, even an empty one, makes a category complete";
    auto oak = ProductOf(*stored, "boards", "oak");
    EXPECT_EQ(oak->Level, LEVELS::GOLD);
    EXPECT_EQ(oak->GetPrice(CURRENCY::COINS), 120);
    // GetPrice answers 0 for a currency the product has no price in, so a caller must ask HasPrice
    // to tell "free" from "not sold for this". The visor below is the opposite case: its price of
    // 0 is present.
    EXPECT_EQ(oak->GetPrice(CURRENCY::SOFT), 0);
    EXPECT_FALSE(oak->Prices.HasPrice(CURRENCY::SOFT));
    EXPECT_EQ(oak->Tags, (std::vector<std::string>{"wood", "summer"}));
    // The key joins the category, level name, scaled order and product id with underscores. The
    // order part is OrderText of the stored number, so 0.0025 stands for an Order of 25.
    EXPECT_EQ(oak->CategoryLevelOrderProductId(), "boards_GOLD_0.0025_oak");
    // The product links back to its category through a pointer that must be locked. The category
    // owns its products, so an owning link in the other direction would keep both alive for good.
    EXPECT_EQ(oak->Category.lock(), stored->Catalogue.at("boards"));
    // The default depends on how the product is made: a document that does not release it gives
    // false, while the plain constructor two lines down starts with true. Code that builds
    // products by hand must not expect the JSON default.
    EXPECT_FALSE(ProductOf(*stored, "boards", "pine")->Released) << "read without being released";
    EXPECT_TRUE(ShopProduct().Released) << "made without JSON";

    auto packs = Read(Fixture("pack.json"));
    // The cast succeeds because the class of a product is chosen by its category, here
    // product_packs. Callers that need the content have to cast, since the map holds plain product
    // pointers.
    auto pack = std::dynamic_pointer_cast<ShopProductPack>(ProductOf(*packs, "product_packs", "starter"));
    ASSERT_NE(pack, nullptr) << "products of product_packs are packs";
    ASSERT_EQ(pack->Content.size(), 2u);
    EXPECT_EQ(pack->Content[0]->ProductId, "oak");
    EXPECT_EQ(pack->Content[1]->Quantity, 3);
    // The product id of a pack entry is optional. The second entry carries a quantity of 3 and no
    // id, so code that walks Content must check before it reads the id.
    EXPECT_FALSE(pack->Content[1]->ProductId.has_value());
    auto clone = std::dynamic_pointer_cast<ShopProductPack>(pack->CloneProduct());
    ASSERT_NE(clone, nullptr) << "a pack's clone is a pack";
    // Equal text shows that the clone carries over what a pack writes, its content included. A
    // clone sliced down to a plain product would already have failed the cast above.
    EXPECT_EQ(clone->ToJSON()->ToString(), pack->ToJSON()->ToString());

    auto fields = Read(Fixture("product_fields.json"));
    auto visor = ProductOf(*fields, "helmets", "visor");
    // Values of mixed types keep their order and form, and an explicit null stays a null instead
    // of being dropped. Losing it would break the write-back test on this same fixture.
    EXPECT_EQ(visor->CategoryFields->ToString(), R"({"speed":3,"colours":["red","blue"],"sound":null})");
    EXPECT_TRUE(visor->Prices.HasPrice(CURRENCY::COINS)) << "a price of 0 is a price";
    EXPECT_EQ(visor->GetPrice(CURRENCY::COINS), 0);
    ASSERT_EQ(visor->Assets.size(), 2u);
    EXPECT_EQ(visor->GetAsset("preview")->AssetId, "preview");
    EXPECT_TRUE(visor->GetAsset("preview")->HasImage());
    EXPECT_FALSE(visor->GetAsset("preview")->HasJSON());
    EXPECT_TRUE(visor->GetAsset("model")->HasAssetBundle());
    // The key alone decides: model is already held, so the call is refused and the stored asset is
    // not replaced by the null. The first removal below therefore still finds it, and the second
    // finds nothing.
    EXPECT_FALSE(visor->AddAsset("model", nullptr)) << "the key is taken";
    EXPECT_TRUE(visor->RemoveAsset("model"));
    EXPECT_FALSE(visor->RemoveAsset("model"));
}

TEST(ShopCatalogue, TheServerShapeWithAnEmptyCategoryADuplicateAndOddValues) {
    platform::LogCapture log;
    auto catalogue = Read(Fixture("server_catalogue.json"));
    // The skipped category leaves no entry in the map, so this flag is what remains to tell that
    // the document named an empty one.
    EXPECT_TRUE(catalogue->SkippedEmptyCategories);
    EXPECT_FALSE(catalogue->Catalogue.contains("trails")) << "an empty array creates no category";
    ASSERT_TRUE(catalogue->Catalogue.contains("boards"));
    const ShopCategory& boards = *catalogue->Catalogue.at("boards");
    EXPECT_TRUE(boards.IsComplete);
    EXPECT_TRUE(catalogue->IsComplete);
    EXPECT_EQ(boards.Name, "Boards");
    EXPECT_TRUE(boards.Buyable);
    EXPECT_FALSE(boards.MultiOwnership) << "a server's 0 is false";
    EXPECT_TRUE(boards.Activable);

    // The size is asserted fatally because the lookups below depend on both products having been
    // read.
    ASSERT_EQ(boards.Products.size(), 2u) << "the duplicate and the element that is not an object are left out";
    auto oak = boards.Products.at("oak");
    EXPECT_EQ(oak->Level, LEVELS::GOLD) << "the first oak is kept";
    EXPECT_EQ(oak->Quantity, 1);
    EXPECT_FALSE(oak->Activated);
    EXPECT_FALSE(oak->NotBuyable);
    auto maple = boards.Products.at("maple");
    // 2147483647 is the largest int32_t. The quantity warning below belongs to this same product,
    // so an odd quantity costs a warning and not the product.
    EXPECT_EQ(maple->Quantity, 2147483647);
    EXPECT_FALSE(maple->Prices.HasPrice(CURRENCY::COINS)) << "a negative price is no price";
    EXPECT_EQ(maple->GetPrice(CURRENCY::SOFT), 7);

    // A warning names the place as category, product and key, with a dot for a nested key such as
    // prices.coins. When the fault is in the list itself there is no product to name, as in the
    // fourth one.
    EXPECT_TRUE(log.Contains(R"(category "boards", product "oak", key "product_id")", platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains(R"(category "boards", product "maple", key "quantity")", platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains(R"(category "boards", product "maple", key "prices.coins")", platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains(R"(category "boards", key "products")", platform::LogLevel::Warning));
    // The four messages above account for the whole count, so a new warning anywhere in the read
    // fails here. It also shows that skipping the empty trails category is not reported as a
    // warning.
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 4u);
    EXPECT_EQ(boards.GetOrderedProducts().front()->ProductId, "oak") << "level names compare as text";
}

TEST(ShopCatalogue, AMalformedPartLeavesEverythingElseAsItWas) {
    shoptest::AllLogTags tags;
    auto catalogue = Read(Fixture("stored_catalogue.json"));
    // The category is kept as text rather than as a pointer, because Init works on the same
    // catalogue object and a pointer would show the changed state on both sides of the comparison.
    const std::string before = catalogue->Catalogue.at("boards")->ToJSON()->ToString();
    platform::LogCapture log;
    // Init runs on a catalogue that is already filled, so it merges instead of starting afresh.
    // The three entries are wrong in different ways: a number for a known category, a string for
    // wheels, and a bare product list for trails.
    catalogue->Init(Object(R"({"boards": 5, "wheels": "round", "trails": [{"product_id": "spark"}]})"));
    EXPECT_EQ(catalogue->Catalogue.at("boards")->ToJSON()->ToString(), before);
    EXPECT_TRUE(log.Contains(R"(category "boards": Catalogue data is misformatted)"));
    EXPECT_TRUE(log.Contains("Failed to parse the category json"));
    EXPECT_TRUE(catalogue->Catalogue.at("trails")->Products.empty()) << "no category object: unchanged";
    // The entry for wheels is created although its value could not be read, and it stays
    // incomplete. That one category is enough to turn the catalogue's own IsComplete from true, as
    // first read, to false.
    ASSERT_TRUE(catalogue->Catalogue.contains("wheels"));
    EXPECT_FALSE(catalogue->Catalogue.at("wheels")->IsComplete);
    EXPECT_FALSE(catalogue->IsComplete);
    EXPECT_EQ(ProductOf(*catalogue, "boards", "oak")->Quantity, 2);

    // Without "products" a category is complete and empty; with a null one it is incomplete unless it says so.
    auto edges = Read(Object(R"({"a": {"category_id": "a"}, "b": {"category_id": "b", "products": null},)"
                             R"( "c": {"category_id": "c", "products": null, "is_complete": true}})"));
    EXPECT_TRUE(edges->Catalogue.at("a")->IsComplete);
    EXPECT_FALSE(edges->Catalogue.at("b")->IsComplete);
    EXPECT_TRUE(edges->Catalogue.at("c")->IsComplete);
}

TEST(ShopCatalogue, TheFlagConversion) {
    struct Case {
        const char* value;
        bool expected;
    };
    // Numbers are true unless they equal zero, so -1 and 2.5 are true and 0.0 is false. A string
    // is false when it is empty or exactly "false" in lower case, which makes "no" and "TRUE"
    // true. Null, objects and arrays are false whatever they hold.
    const Case cases[] = {{"true", true},    {"false", false},      {"0", false},        {"1", true},
                          {"-1", true},      {"0.0", false},        {"2.5", true},       {R"("")", false},
                          {R"("no")", true}, {R"("false")", false}, {R"("TRUE")", true}, {"null", false},
                          {"{}", false},     {"[]", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is pasted in as raw JSON, so a case that means a string must bring its own
        // quotes. Without them the row for "false" would test the literal false a second time.
        auto json = Object(std::string(R"({"flag": )") + c.value + "}");
        EXPECT_EQ(CatalogueJSON::Flag(*json, "flag"), c.expected);
    }
    // A missing key gives the same answer as null, so Flag alone can not tell a caller whether the
    // field was there.
    EXPECT_FALSE(CatalogueJSON::Flag(*Object("{}"), "flag"));
    // A price's presence is another rule: 0 is a price, false and null are not.
    for (auto [value, present] : std::vector<std::pair<const char*, bool>>{
             {"0", true}, {"false", false}, {"null", false}, {"12", true}, {R"("3")", true}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(CatalogueJSON::IsPresent(*Object(std::string(R"({"coins": )") + value + "}"), "coins"), present);
    }
}

TEST(ShopProduct, SortsByCategoryLevelNameNumericOrderThenId) {
    // Only the four sort keys are set, so a difference in the result can come from nothing else in
    // the product.
    const auto make = [](std::string category, LEVELS level, int32_t order, std::string id) {
        auto product = std::make_shared<ShopProduct>();
        product->CategoryId = std::move(category);
        product->Level = level;
        product->Order = order;
        product->ProductId = std::move(id);
        return product;
    };
    struct Case {
        ShopProductPtr first;
        ShopProductPtr second;
        const char* why;
    };
    // The orders are picked so that comparing their written form would go wrong: 20000 is written
    // "2" and 100000 is written "10", and as text "10" comes first. In the last row level, order
    // and id all favour the second product, yet category a still wins over b.
    const Case cases[] = {
        {make("a", LEVELS::SILVER, 20000, "x"), make("a", LEVELS::SILVER, 100000, "x"), "20000 before 100000"},
        {make("a", LEVELS::SILVER, -50, "x"), make("a", LEVELS::SILVER, -5, "x"), "negative orders by value"},
        {make("a", LEVELS::SILVER, -1, "x"), make("a", LEVELS::SILVER, 0, "x"), "negative before zero"},
        {make("a", LEVELS::SILVER, 9, "x"), make("a", LEVELS::SILVER, 10, "x"), "9 before 10"},
        {make("a", LEVELS::GOLD, 50, "x"), make("a", LEVELS::SILVER, 1, "x"), "level names as text"},
        {make("a", LEVELS::SILVER, 1, "b"), make("a", LEVELS::SILVER, 1, "c"), "then the product id"},
        {make("a", LEVELS::SILVER, 9, "x"), make("b", LEVELS::EPIC, 0, "a"), "the category first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each pair is compared both ways round, because a sort needs the two answers to have
        // opposite signs.
        EXPECT_LT(c.first->CompareTo(*c.second), 0);
        EXPECT_GT(c.second->CompareTo(*c.first), 0);
    }
    // These are two separate objects with equal keys, so 0 comes from the keys and not from
    // identity.
    EXPECT_EQ(make("a", LEVELS::SILVER, 1, "b")->CompareTo(*make("a", LEVELS::SILVER, 1, "b")), 0);
    // The text is the order divided by 10000 without trailing zeros: 25 gives 0.0025, 10000 gives
    // 1 and 100000 gives 10.
    EXPECT_EQ(ShopProduct::OrderText(25), "0.0025");
    EXPECT_EQ(ShopProduct::OrderText(10000), "1");
    EXPECT_EQ(ShopProduct::OrderText(100000), "10");
    // A level without a name is written as its number, so an unknown value still yields a usable
    // sort text.
    EXPECT_EQ(ShopProduct::LevelName(static_cast<LEVELS>(7)), "7");
}

TEST(ShopCatalogue, MergesKeepOrTakeThePlayersData) {
    // The player's catalogue, then the app's file laid over it.
    const auto player = [] {
        // This is a function and not a value because Update changes the catalogue it is called on,
        // and each row needs the player's data untouched.
        return Read(
            Object(R"({"boards": {"category_id": "boards", "name": "Old", "products": [)"
                   R"({"product_id": "oak", "category_id": "boards", "quantity": 3, "activated": true, "order": 1},)"
                   R"({"product_id": "mine", "category_id": "boards", "quantity": 1}]}})"));
    };
    // The file is read once and serves both rows, so Update must leave its source alone. If it
    // wrote the player's quantity of 3 into this oak, the second row, which expects 0, would fail.
    const auto file = Read(Object(R"({"boards": {"category_id": "boards", "icon_url": "i", "buyable": true,)"
                                  R"( "products": [{"product_id": "oak", "category_id": "boards", "order": 7,)"
                                  R"( "prices": {"coins": 10}}, {"product_id": "ash", "category_id": "boards"}]},)"
                                  R"( "trails": {"category_id": "trails"}})"));
    struct Case {
        bool keepUserData;
        int32_t quantity;
        bool activated;
    };
    // With keepUserData oak keeps the player's quantity of 3 and its activation. Without it both
    // come from the file's oak, which names neither, so they fall to 0 and false.
    for (const Case c : {Case{true, 3, true}, Case{false, 0, false}}) {
        SCOPED_TRACE(c.keepUserData);
        auto merged = player();
        EXPECT_TRUE(merged->Update(file, c.keepUserData));
        const ShopCategory& boards = *merged->Catalogue.at("boards");
        EXPECT_EQ(boards.Name, "Old") << "an absent text is not copied";
        EXPECT_EQ(boards.IconURL, "i");
        EXPECT_TRUE(boards.Buyable);
        auto oak = boards.Products.at("oak");
        EXPECT_EQ(oak->Quantity, c.quantity);
        EXPECT_EQ(oak->Activated, c.activated);
        EXPECT_EQ(oak->Order, 7) << "every other field comes from the file";
        EXPECT_EQ(oak->GetPrice(CURRENCY::COINS), 10);
        // The merge is a union: mine exists only for the player and is not removed, while ash and
        // the trails category exist only in the file and are added.
        EXPECT_EQ(boards.Products.at("mine")->Quantity, 1) << "what the file lacks stays";
        EXPECT_TRUE(boards.Products.contains("ash"));
        EXPECT_TRUE(merged->Catalogue.contains("trails"));
    }
    // A record of another type is refused with false, so callers can tell that nothing was merged.
    EXPECT_FALSE(player()->Update(std::make_shared<ShopProduct>()));
}

TEST(ShopCategory, QueriesInMapOrder) {
    auto catalogue =
        Read(Object(R"({"c": {"category_id": "c", "products": [)"
                    R"({"product_id": "p1", "category_id": "c", "level": 1, "tags": ["red", "big"], "quantity": 1},)"
                    R"({"product_id": "p2", "category_id": "c", "tags": ["big"], "activated": true},)"
                    R"({"product_id": "p3", "category_id": "c", "level": 1, "tags": "not a list", "quantity": 2}]}})"));
    const ShopCategory& c = *catalogue->Catalogue.at("c");
    // The ids are collected in the order the map is walked, so the comparisons below check order
    // as well as membership.
    const auto ids = [](const ShopCategory::ProductMap& map) {
        std::vector<std::string> out;
        for (const auto& [id, product] : map) out.push_back(id);
        return out;
    };
    // p2 names no quantity and counts as 0, so it is not owned. It is still the active product
    // below, which shows that the two queries look at separate fields.
    EXPECT_EQ(ids(c.GetOwnedProducts()), (std::vector<std::string>{"p1", "p3"}));
    EXPECT_EQ(ids(c.ExtractLevel(LEVELS::GOLD)), (std::vector<std::string>{"p1", "p3"}));
    // p3 has a string where the tag list belongs. It contributes no tags, yet it is still read and
    // turns up in the other queries.
    EXPECT_EQ(ids(c.ExtractTag("big")), (std::vector<std::string>{"p1", "p2"}));
    ASSERT_EQ(c.GetActiveProducts().size(), 1u);
    EXPECT_EQ(c.GetActiveProducts().front()->ProductId, "p2");
    auto groups = c.GroupByTag();
    ASSERT_EQ(groups.size(), 2u);
    // Groups appear in the order their tags are first met: p1 lists red before big. A map sorted
    // by key would put big first.
    EXPECT_EQ(groups.begin()->first, "red");
    EXPECT_EQ(ids(groups.at("big")), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(c.GetPageIndex(), "c");
    // Unlike CategoryLevelOrderProductId, this index leaves the order out: category, level name
    // and id.
    EXPECT_EQ(c.Products.at("p1")->GetPageIndex(), "c_GOLD_p1");
    auto copy = std::make_shared<ShopCategory>();
    copy->CategoryId = "c";
    // The copy has no products at all, so sameness rests on the category id and not on the
    // content.
    EXPECT_TRUE(c.IsSame(copy));
}

class CatalogueRun : public shoptest::RestartableRun {};

TEST_F(CatalogueRun, SavedItStaysTheObjectOfTheRunAndReadsBackAfterARestart) {
    auto catalogue = Read(Fixture("stored_catalogue.json"));
    // The quantity is changed after the read, so the check after the restart can not pass on the
    // fixture's own data.
    ProductOf(*catalogue, "boards", "pine")->Quantity = 4;
    catalogue->Save(false);
    // The pointers are compared, not the text. Within one run the cache must hand out the saved
    // object itself, or two holders would change separate copies. The second call shows that the
    // first one did not alter this.
    EXPECT_EQ(DataCache::GetOne<ShopCatalogue>(ShopCatalogue::CACHE_KEY), catalogue);
    EXPECT_EQ(DataCache::GetOne<ShopCatalogue>(ShopCatalogue::CACHE_KEY), catalogue);
    // Saving with false writes the player's key only, and the admin entry stays empty.
    EXPECT_EQ(DataCache::GetOne<ShopCatalogue>(ShopCatalogue::ADMIN_CACHE_KEY), nullptr);
    const std::string text = catalogue->ToJSON()->ToString();
    Restart();
    auto reread = DataCache::GetOne<ShopCatalogue>(ShopCatalogue::CACHE_KEY);
    // After the restart the catalogue is a new object built from storage, so from here on it can
    // be compared only by its text and fields.
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->ToJSON()->ToString(), text);
    EXPECT_EQ(ProductOf(*reread, "boards", "pine")->Quantity, 4);
}

TEST(ShopCatalogue, SeamsThatAreNotRegisteredRejectNamingTheService) {
    // The registration is shared by the whole process, so a service left behind by another test
    // would make the checks below meaningless. The fatal assert stops before that.
    ASSERT_EQ(ShopCatalogueService::Registered(), nullptr);
    auto product = std::make_shared<ShopProduct>();
    product->CategoryId = "boards";
    std::string error;
    // The handler runs inside this statement because the promise is already rejected, which is why
    // error can be read on the next line without running a frame.
    product->GetCategory().Catch([&](std::exception_ptr e) { error = platform::ErrorMessage(e); });
    EXPECT_EQ(error, ShopCatalogueService::kMissing);
    // The next call expects the same message, so a leftover text would let it pass without having
    // rejected at all.
    error.clear();
    ShopProductRef(Object(R"({"category_id": "boards", "product_id": "oak"})"))
        .GetShopProduct(false)
        .Catch([&](std::exception_ptr e) { error = platform::ErrorMessage(e); });
    EXPECT_EQ(error, ShopCatalogueService::kMissing);
    error.clear();
    product->GetAchievementThreshold(false).Catch([&](std::exception_ptr e) { error = platform::ErrorMessage(e); });
    EXPECT_NE(error.find("achievements"), std::string::npos) << error;

    // "chests" products are plain products until the chest kind is registered.
    const auto chests = R"({"chests": {"category_id": "chests", "products": [{"product_id": "gold"}]}})";
    auto plain = ProductOf(*Read(Object(chests)), "chests", "gold");
    EXPECT_EQ(std::dynamic_pointer_cast<ShopProductPack>(plain), nullptr);
    ChestProductKind::Register([] { return std::make_shared<ShopProductPack>(); });
    auto registered = ProductOf(*Read(Object(chests)), "chests", "gold");
    // The kind is taken back before the check because it is global and would turn chests into
    // packs in later tests. The product built above keeps its class.
    ChestProductKind::Register(nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ShopProductPack>(registered), nullptr);
}

}  // namespace

namespace {

using Orvane::Services::MetaGame::Shop::AchievementPrizes;
using Orvane::Services::MetaGame::Shop::AchievementPrizeThreshold;
using Orvane::Services::MetaGame::Shop::AchievementsCatalogue;

// The achievement records as the achievement service hands them over through the seam's bases.
class Threshold : public AchievementPrizeThreshold {
public:
    explicit Threshold(const std::string& prize) : _prize(prize) {}
    std::shared_ptr<ShopProductRef> GetPrizeProduct() const override {
        // An empty text stands for a threshold without a product prize, and the search through the
        // thresholds has to cope with the null it gives.
        if (_prize.empty()) return nullptr;
        // A new reference is made on each call, so a product can recognise its prize only by the
        // ids and not by the pointer.
        return std::make_shared<ShopProductRef>(Object(_prize));
    }

private:
    std::string _prize;
};

class Achievement : public AchievementPrizes {
public:
    Achievement(std::string id, std::vector<std::shared_ptr<AchievementPrizeThreshold>> thresholds)
        : _id(std::move(id)), _thresholds(std::move(thresholds)) {}
    std::string GetAchievementId() const override { return _id; }
    std::vector<std::shared_ptr<AchievementPrizeThreshold>> GetPrizeThresholds() const override { return _thresholds; }

private:
    std::string _id;
    std::vector<std::shared_ptr<AchievementPrizeThreshold>> _thresholds;
};

class Achievements : public AchievementsCatalogue {
public:
    // The promise is already resolved, so the handlers in the test below have run by the time the
    // next statement starts.
    platform::Promise<std::vector<std::shared_ptr<AchievementPrizes>>> GetAll(bool) override {
        return platform::Promise<std::vector<std::shared_ptr<AchievementPrizes>>>::Resolved(all);
    }
    std::vector<std::shared_ptr<AchievementPrizes>> all;
};

TEST(ShopProduct, FindsTheThresholdsThatAwardItInTheOrderOfItsAchievements) {
    const std::string oak = R"({"category_id": "boards", "product_id": "oak"})";
    const std::string ash = R"({"category_id": "boards", "product_id": "ash"})";
    auto mine1 = std::make_shared<Threshold>(oak);
    auto mine2 = std::make_shared<Threshold>(oak);
    auto mine3 = std::make_shared<Threshold>(oak);
    auto achievements = std::make_shared<Achievements>();
    // The list holds what must be passed over: a prize for ash, a threshold without a prize, and
    // not_mine, which awards oak but is not among the product's achievement ids.
    achievements->all = {
        std::make_shared<Achievement>(
            "ride_far", std::vector<std::shared_ptr<AchievementPrizeThreshold>>{std::make_shared<Threshold>(ash), mine2,
                                                                                std::make_shared<Threshold>("")}),
        std::make_shared<Achievement>(
            "not_mine", std::vector<std::shared_ptr<AchievementPrizeThreshold>>{std::make_shared<Threshold>(oak)}),
        std::make_shared<Achievement>("jump_high",
                                      std::vector<std::shared_ptr<AchievementPrizeThreshold>>{mine1, mine3}),
    };
    AchievementsCatalogue::Register(achievements);
    auto product = ShopProduct();
    product.CategoryId = "boards";
    product.ProductId = "oak";
    // The result follows this order and not the catalogue's: jump_high gives mine1 and mine3, then
    // ride_far gives mine2. The unknown id missing adds nothing and does not reject.
    product.AchievementIds = {"jump_high", "ride_far", "missing"};
    std::vector<std::shared_ptr<AchievementPrizeThreshold>> found;
    product.GetAchievementThresholds(false).Then([&](const auto& thresholds) { found = thresholds; });
    std::string error;
    auto unlinked = ShopProduct();
    // This product has no category or product id, so no prize of ride_far matches it. Having a
    // known achievement is not enough, and the call rejects.
    unlinked.AchievementIds = {"ride_far"};
    unlinked.GetAchievementThreshold(false).Catch([&](std::exception_ptr e) { error = platform::ErrorMessage(e); });
    AchievementsCatalogue::Register(nullptr);
    // The vectors compare pointers. The three thresholds share the same prize text, so only their
    // identity can prove which ones were found and in what order.
    EXPECT_EQ(found, (std::vector<std::shared_ptr<AchievementPrizeThreshold>>{mine1, mine3, mine2}));
    EXPECT_EQ(error, ShopProduct::kNoAchievement);
}

}  // namespace
