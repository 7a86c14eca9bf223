// The inventory page of the content folder over the small read-only catalogue: which categories get a shelf, what
// a product view shows, and the selection and activation of a tap, refused activations included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/shop/ShopController.h"
#include "metagame/shop/engine/CustomInventoryProductComponent.h"
#include "metagame/shop/engine/CustomInventoryShelfComponent.h"
#include "metagame/shop/engine/CustomInventoryShelvesComponent.h"
#include "tests/metagame/shop/ShopPageSupport.h"

namespace {

using Orvane::Services::MetaGame::Shop::ShopController;
using Orvane::Template::Inventory::CustomInventoryProductComponent;
using Orvane::Template::Inventory::CustomInventoryShelfComponent;
using Orvane::Template::Inventory::CustomInventoryShelvesComponent;

class InventoryPage : public shoptest::PageRun {
protected:
    // The page with these categories chosen.
    void LoadWith(std::vector<std::string> categories) {
        // The callback captures the argument by reference, so Load has to run it before this
        // method returns. The list must be in place when the page builds its shelves from it.
        Load(shoptest::kInventoryPage, [&] {
            auto* page = host().Scenes().FindObjectsOfType<CustomInventoryShelvesComponent>().at(0);
            page->ValidCat = categories;
        });
    }
    CustomInventoryProductComponent& View(const std::string& id) {
        auto* view = shoptest::ViewOf<CustomInventoryProductComponent>(host(), id);
        // A missing view throws with its id, so the test fails with a readable reason instead of
        // following a null pointer.
        if (!view) throw std::runtime_error("no view of " + id);
        return *view;
    }
    bool Tap(const std::string& id) { return Click(View(id).Object()); }
    // Each view of the category as "id" or "id*" when selected, and the catalogue's activations the same way.
    std::string Selection(const std::string& category) {
        // Views are listed in the order they are found, each followed by a space, so the expected
        // strings end with one. Order and selection are thus checked in a single comparison.
        std::string shown;
        for (auto* view : shoptest::Views<CustomInventoryProductComponent>(host())) {
            if (view->Product->CategoryId != category) continue;
            shown += view->Product->ProductId + (view->Selected ? "* " : " ");
            // Each reading also checks that the overlay on screen agrees with the flag, so every
            // test that calls this covers both.
            EXPECT_EQ(view->SelectedOverlay->Object().IsActiveSelf(), view->Selected) << view->Product->ProductId;
        }
        return shown;
    }
    std::string Activations(const std::string& category) {
        std::string shown;
        // This reads the catalogue and not the views. Comparing it with Selection shows whether
        // the screen and the stored activation have drifted apart.
        for (const auto& [id, product] : Value(ShopController::GetCategory(category))->Products)
            shown += id + (product->Activated ? "* " : " ");
        return shown;
    }
};

TEST_F(InventoryPage, ShelvesAreTheChosenCategoriesThatAreNotSoldInTheShop) {
    Load(shoptest::kInventoryPage);
    std::vector<std::string> shelves;
    for (auto* shelf : shoptest::Views<CustomInventoryShelfComponent>(host())) shelves.push_back(shelf->CategoryId);
    EXPECT_EQ(shelves, (std::vector<std::string>{"spells", "maps"})) << "the chosen categories by default";

    LoadWith({"boards", "flags", "outfits", "unknown"});
    shelves.clear();
    std::vector<std::string> names;
    for (auto* shelf : shoptest::Views<CustomInventoryShelfComponent>(host())) {
        shelves.push_back(shelf->CategoryId);
        names.push_back(shelf->CategoryNameView->GetText());
    }
    // The categories were chosen as boards, flags, outfits, unknown, yet outfits comes before
    // flags, so the choice only filters. An id the catalogue does not have gives no shelf and no
    // failure.
    EXPECT_EQ(shelves, (std::vector<std::string>{"outfits", "flags"})) << "catalogue order; boards is sold";
    EXPECT_EQ(names, (std::vector<std::string>{"Outfits", "Flags"}));
    std::vector<std::string> outfits;
    for (auto* view : shoptest::Views<CustomInventoryProductComponent>(host())) {
        EXPECT_EQ(view->Master.Get(), shoptest::Views<CustomInventoryShelvesComponent>(host()).at(0));
        if (view->Product->CategoryId == "outfits") outfits.push_back(view->Product->ProductId);
    }
    EXPECT_EQ(outfits, (std::vector<std::string>{"red", "blue", "green"})) << "every product, in catalogue order";
}

TEST_F(InventoryPage, AViewShowsTheOwnedAmountTheBadgeOfStackedProductsAndWhatIsEquipped) {
    LoadWith({"outfits", "spells"});
    struct Case {
        const char* product;
        const char* amount;
        bool overlay, badge, selected;
    };
    // The overlay goes with an amount of 0, as for green and ice. The badge shows for fire, of
    // which two are owned, and not for the single red or blue.
    const Case cases[] = {
        {"red", "1", false, false, true},  {"blue", "1", false, false, false}, {"green", "0", true, false, false},
        {"fire", "2", false, true, false}, {"ice", "0", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        auto& view = View(c.product);
        EXPECT_EQ(view.Amount->GetText(), c.amount);
        EXPECT_EQ(view.ProductTitle->GetText(), c.product);
        EXPECT_EQ(view.Overlay->Object().IsActiveSelf(), c.overlay);
        EXPECT_EQ(view.Badge->IsActiveSelf(), c.badge);
        EXPECT_EQ(view.Selected, c.selected);
    }
}

TEST_F(InventoryPage, ATapOnAnOwnedProductSelectsItInPlaceOfTheOthersAndActivatesIt) {
    LoadWith({"outfits", "maps"});
    // The starting state is asserted fatally, since the move from red to blue proves nothing if
    // blue was selected from the start.
    ASSERT_EQ(Selection("outfits"), "red* blue green ");
    ASSERT_TRUE(Tap("blue"));
    Settle(3);
    EXPECT_EQ(Selection("outfits"), "red blue* green ");
    EXPECT_EQ(Activations("outfits"), "red blue* green ");
    EXPECT_FALSE(View("blue").IsClickPending());
    EXPECT_EQ(Selection("maps"), "lake ") << "another category keeps its selection";
}

// Not owned, in a single- or a multi-ownership category: the tap changes nothing on screen or in the catalogue.
TEST_F(InventoryPage, TapsOnProductsThatAreNotOwnedAreIgnored) {
    LoadWith({"outfits", "spells"});
    for (const char* product : {"green", "ice"}) {
        SCOPED_TRACE(product);
        // Tap still returns true here: the click reaches the view, and it is the view that
        // declines to act. A false would mean the tap had not arrived.
        EXPECT_TRUE(Tap(product));
        Settle(3);
        EXPECT_FALSE(View(product).Selected);
        EXPECT_FALSE(View(product).IsClickPending());
    }
    EXPECT_EQ(Selection("outfits"), "red* blue green ");
    EXPECT_EQ(Activations("outfits"), "red* blue green ");
    EXPECT_EQ(Selection("spells"), "fire ice ");
    EXPECT_EQ(Activations("spells"), "fire ice ");
}

TEST_F(InventoryPage, ARefusedActivationGivesTheCategoryItsSelectionBackAndIsLogged) {
    backendtest::AllLogTags tags;
    LoadWith({"flags"});
    ASSERT_EQ(Selection("flags"), "red_flag* blue_flag ");
    // The category allows one activation at a time and one is already active.
    ASSERT_TRUE(Tap("blue_flag"));
    Settle(3);
    // The refusal has to undo what the tap did to the selection, so red_flag is selected again and
    // the screen matches the catalogue, which did not change.
    EXPECT_EQ(Selection("flags"), "red_flag* blue_flag ");
    EXPECT_EQ(Activations("flags"), "red_flag* blue_flag ");
    EXPECT_TRUE(log.Contains(ShopController::kMultiActivations));
    EXPECT_FALSE(View("blue_flag").IsClickPending()) << "the next tap is taken again";
    // The log is emptied so that the message expected below can come only from the second tap. If
    // the first tap had left the view pending, the second would be ignored and nothing would be
    // logged.
    log.Clear();
    ASSERT_TRUE(Tap("blue_flag"));
    Settle(3);
    EXPECT_TRUE(log.Contains(ShopController::kMultiActivations));
}

TEST_F(InventoryPage, TapsWhileAnActivationWaitsAreIgnored) {
    LoadWith({"outfits"});
    // A category the device holds only in part is asked of the server first, so the activation waits for it.
    Orvane::Services::Backend::DataLoader::SetPlayerRoutesOpenForTests(true);
    // The category is reached through the product's back link, so it is the catalogue's own object
    // that becomes incomplete and not a copy.
    Product("outfits", "red")->Category.lock()->SetToIncomplete();
    ASSERT_TRUE(Tap("blue"));
    // The activation must still be waiting at this point. Had it finished at once, the two taps
    // below would be ordinary ones and would test nothing.
    ASSERT_TRUE(View("blue").IsClickPending());
    EXPECT_TRUE(Tap("blue"));
    EXPECT_TRUE(Tap("blue"));
    // The answer comes from a server, so the wait is on the condition and not on a fixed number of
    // frames.
    ASSERT_TRUE(SettleUntil([&] { return !View("blue").IsClickPending(); }));
    // Three taps were made and one request is expected: the later two must neither send their own
    // nor queue up behind the first.
    EXPECT_EQ(ShopRequestsTo(Orvane::Services::MetaGame::Shop::ShopSDK::CATEGORY_ROUTE), 1u)
        << "one activation asked for the category";
    EXPECT_EQ(Selection("outfits"), "red blue* green ");
    EXPECT_EQ(Activations("outfits"), "red blue* green ");
}

}  // namespace
