// The shop screen of the shipped game scene: the category views with their pages, tabs and dots, the cells sorted
// into town sections with their counters, each cell's look by status, the try-on button, the live render of the
// selected item into its own texture, and opening the shop on an item.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "core/data/DataCache.h"
#include "game/screens/shop/CategoryScrollViewManager.h"
#include "game/screens/shop/ShopCategoryToggleButton.h"
#include "game/screens/shop/ShopPreviewManager.h"
#include "game/screens/shop/SubShopController.h"
#include "game/screens/shop/SubShopItemUI.h"
#include "game/screens/shop/UnlockedItemsText.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Toggle.h"
#include "tests/game/screens/ScreensSupport.h"

using Orvane::Vorp::Shop::ShopItemStatus;
using Orvane::Vorp::Shop::ShopItemUI;
using screenstest::GameWorld;

namespace {

// Object path of the first Skins page down to its sections. Tests add the section and the item id,
// for example "Cells/skin_red".
constexpr const char* kSkinsPage = "ShopCanvas/Skins Scrollview/Viewport/Pages/Skins/Sections/";

// Throws when the scene has no shop, so that the tests can use the reference unchecked.
SubShopController& Shop() {
    SubShopController* shop = SubShopController::Instance();
    if (!shop) throw std::logic_error("the game scene has no shop");
    return *shop;
}

// An item can exist before it has a cell, so both are checked. The cell belongs to the scene, and
// the reference is good only while the world that loaded it lives.
ShopItemUI& CellOf(const std::string& id) {
    auto item = Shop().GetSubShopItem(id);
    if (!item || !item->shopItemUi()) throw std::logic_error("no cell for " + id);
    return *item->shopItemUi();
}

// The holders of a cell that show, by their names in the cell template.
std::string Frames(ShopItemUI& cell) {
    // Joins the names in the order of the list below. If two holders showed at once the result
    // would be, say, "Locked TriedOn", so comparing with a single name also proves that the others
    // are off.
    std::string shown;
    for (const char* name : {"Locked", "Unlocked", "Selected", "TriedOn", "Rewarded", "MultiRewarded", "Orvane",
                             "Facebook", "Twitter", "Instagram", "Youtube"}) {
        // Looks at the holder's own active flag, not at whether it is visible on screen, so a cell
        // can be examined while the shop is closed. A holder the cell does not have is skipped.
        platform::SceneObject* holder = cell.Object().FindChild(name, true);
        if (holder && holder->IsActiveSelf()) shown += std::string(shown.empty() ? "" : " ") + name;
    }
    return shown;
}

}  // namespace

// The expected numbers are those of the shipped scene: Skins has two pages, Trails and Tags one
// each, and every page has its dot.
TEST(ShopLayout, EachCategoryGetsAViewWithItsPagesTabsAndDots) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    struct Case {
        const char* category;
        size_t pages;
    };
    for (const Case& c : {Case{"Skins", 2}, Case{"Trails", 1}, Case{"Tags", 1}}) {
        SCOPED_TRACE(c.category);
        platform::SceneObject& view = world.At(std::string("ShopCanvas/") + c.category + " Scrollview");
        // The category keeps a link to its view, and the lookup by path must end at the same
        // component.
        EXPECT_EQ(shop.GetCategory(c.category)->instance.Get(),
                  view.GetComponent<Orvane::Vorp::Shop::CategoryScrollViewManager>());
        // The flag is set per view, so this holds even before the shop has been opened.
        EXPECT_EQ(view.IsActiveSelf(), std::string(c.category) == "Skins") << "only the active category shows";
        EXPECT_EQ(world.At(std::string("ShopCanvas/") + c.category + " Scrollview/Viewport/Pages").ChildCount(),
                  c.pages);
        EXPECT_EQ(world.At(std::string("ShopCanvas/") + c.category + " Scrollview/Dots").ChildCount(), c.pages);
        platform::SceneObject& tabs = world.At(std::string("ShopCanvas/") + c.category + " Scrollview/Tabs/Holder");
        ASSERT_EQ(tabs.ChildCount(), 3u) << "every view carries the whole tab bar";
    }
    const auto& pages = shop.GetCategory("Skins")->pages;
    const float first = pages[0].pageObject->GetTransform().Position().x;
    const float width = platform::RectTransform::Of(*shop.GetCategory("Skins")->instance->pagesHolder).GetRect().width;
    // Neighbouring pages lie two holder widths apart. The width is read from the holder, so the
    // check does not depend on the screen's size.
    EXPECT_FLOAT_EQ(pages[1].pageObject->GetTransform().Position().x - first, 2 * width);
    // A tab shows its category.
    ASSERT_TRUE(world.Click("UI/Menu/ShopButton"));
    world.host().StepFrames(1);
    // The Tags tab is clicked on the Skins view, as each view has its own copy of the tab bar. The
    // click must hide the very view it was made on.
    ASSERT_TRUE(world.Click("ShopCanvas/Skins Scrollview/Tabs/Holder/Tags Tab"));
    EXPECT_EQ(shop.activeCategory, "Tags");
    EXPECT_TRUE(world.At("ShopCanvas/Tags Scrollview").IsActiveSelf());
    EXPECT_FALSE(world.At("ShopCanvas/Skins Scrollview").IsActiveSelf());
}

// The object paths do the checking: a cell is found only if it was put under the expected section
// of the expected page.
TEST(ShopLayout, CellsAreSortedIntoTheirTownsSectionsAndAnEmptySectionHidesItsTitle) {
    GameWorld world(3);
    EXPECT_TRUE(world.At(std::string(kSkinsPage) + "Cells/skin_default").GetComponent<SubShopItemUI>());
    EXPECT_TRUE(world.At(std::string(kSkinsPage) + "Towns/skin_paris").GetComponent<SubShopItemUI>());
    EXPECT_TRUE(world.At(std::string(kSkinsPage) + "Special/skin_star").GetComponent<SubShopItemUI>());
    // The second page holds only redeem-code skins, hidden while locked: its town section is empty.
    const std::string special = "ShopCanvas/Skins Scrollview/Viewport/Pages/Special/Sections/";
    EXPECT_FALSE(world.At(special + "TownsTitle").IsActiveSelf());
    EXPECT_FALSE(world.At(special + "Cells/chick").IsActiveSelf()) << "a redeem-code item hides until owned";
    EXPECT_TRUE(world.At(special + "CellsTitle").IsActiveSelf()) << "hidden cells still count as children";
}

// The item methods change the cell within the same call; no frame is stepped between Preview or
// Unlock and the look at the frame.
TEST(ShopLayout, ACellShowsTheFrameOfItsStatusAndATriedOnItemLosesItsFrameWhenBought) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    // The looks of untouched items: the owned default, one waiting for a single advert, a plain
    // locked one, and one that needs several adverts.
    EXPECT_EQ(Frames(CellOf("skin_default")), "Selected");
    EXPECT_EQ(Frames(CellOf("skin_red")), "Rewarded");
    EXPECT_EQ(Frames(CellOf("skin_paris")), "Locked");
    EXPECT_EQ(Frames(CellOf("skin_star")), "MultiRewarded");
    // No advert has been watched yet, so the counter on the cell shows the item's full number.
    EXPECT_EQ(world.TextAt(std::string(kSkinsPage) + "Special/skin_star/MultiRewarded/Count"),
              std::to_string(shop.GetSubShopItem("skin_star")->nbRewarded));
    EXPECT_EQ(Frames(CellOf("trail_social")), "Orvane") << "the social network's own lock";
    auto paris = shop.GetSubShopItem("skin_paris");
    paris->Preview();
    EXPECT_EQ(Frames(CellOf("skin_paris")), "TriedOn");
    paris->Unlock(false);
    // The preview flag is still set at this point, so the cell has to give ownership priority, as
    // the status does. Just "Unlocked" shows, without "TriedOn" beside it.
    EXPECT_EQ(Frames(CellOf("skin_paris")), "Unlocked") << "the try-on frame stays on a bought item";
    // A skin cell shows its sprite, and its live render only while selected.
    EXPECT_TRUE(CellOf("skin_default").rawImageToDrawTexture->IsEnabled());
    // The live image is off for an item that is not selected, and the sprite checked next is what
    // the player sees instead.
    EXPECT_FALSE(CellOf("skin_paris").rawImageToDrawTexture->IsEnabled());
    EXPECT_TRUE(CellOf("skin_paris").SkinItemImage->IsEnabled());
}

// Checks the whole path of the live image: the item's record, its texture, the camera that draws
// into it, and the two images that show it.
TEST(ShopLayout, TheOpenShopDrawsTheSelectedSkinIntoItsCellsTextureEveryFrame) {
    platform::GraphicsDevice device;
    // Made current before the world is loaded, so that the render textures created by the shop
    // find a device.
    platform::GraphicsDevice::SetCurrent(&device);
    {
        // Lives in an inner block so that the scene and its textures are gone before the device
        // is.
        GameWorld world(3);
        SubShopController& shop = Shop();
        ASSERT_TRUE(world.Click("UI/Menu/ShopButton"));
        world.host().StepFrames(3);
        ASSERT_TRUE(shop.IsShopCanvasActive());
        auto item = shop.GetSubShopItem("skin_default");
        // A record belongs to an item and a status together. The id joins the two with an
        // underscore, as the check below shows, so a skin has separate records for Selected and
        // for Locked.
        auto record = item->GetRendererFor(ShopItemStatus::Selected, 0, 0, false);
        ASSERT_TRUE(record && record->renderTexture);
        EXPECT_EQ(record->id, "skin_default_Selected");
        EXPECT_EQ(CellOf("skin_default").rawImageToDrawTexture->GetTexture(), record->renderTexture);
        // 512 is the first power of two that is not below 400.
        EXPECT_EQ(record->renderTexture->Width(), 512) << "grown for the large view's 400-pixel image";
        // The figure gets something to draw.
        record->object3D->AddComponent<platform::MeshRenderer>();
        // Takes the difference over three frames, because the frames already run since the shop
        // was opened have drawn into the texture as well.
        const int64_t before = record->renderTexture->DrawCount();
        world.host().StepFrames(3);
        EXPECT_EQ(record->renderTexture->DrawCount() - before, 3);
        const platform::CameraRender* last = nullptr;
        // Goes through all renders and keeps the last one into this texture, which comes from the
        // newest frame and thus after the mesh was added.
        for (const auto& render : shop.renderer3D().renderCamera().Renders())
            if (render.target == record->renderTexture) last = &render;
        ASSERT_TRUE(last);
        EXPECT_TRUE(last->Drew(*record->object3D));
        // The large view shows the same selection.
        EXPECT_EQ(shop.SelectedItemPreviewRenderTexture->GetTexture(), record->renderTexture);

        // A locked skin's record is never drawn.
        auto locked = shop.GetSubShopItem("skin_paris")->GetRendererFor(ShopItemStatus::Locked, 0, 0, false);
        ASSERT_TRUE(locked);
        // A record that is not drawn may have no texture at all, and a missing texture counts as
        // zero draws.
        EXPECT_EQ(locked->renderTexture ? locked->renderTexture->DrawCount() : 0, 0);
        world.host().StepFrames(2);
        EXPECT_EQ(locked->renderTexture ? locked->renderTexture->DrawCount() : 0, 0);
    }
    // Unset while the device still exists; it is a local variable, and the global pointer would
    // outlive it.
    platform::GraphicsDevice::SetCurrent(nullptr);
}

// Follows the request through its three stages: switching the category, opening the canvas, and
// scrolling to the item's page.
TEST(ShopLayout, OpeningOnAnItemShowsItsCategoryAndPage) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    auto panda = shop.GetSubShopItem("skin_panda");
    // A redeem-code item has no visible cell until it is owned, so it is unlocked before the shop
    // is opened on it.
    panda->Unlock(false);
    EXPECT_TRUE(panda->shopItemUi()->Object().IsActiveSelf()) << "owned, a redeem-code item shows";
    // Starts from another category, so that reaching Skins must be the work of OpenShopOnItem.
    shop.ShowCategory("Tags");
    shop.OpenShopOnItem("skin_panda");
    world.host().StepFrames(2);
    EXPECT_EQ(shop.activeCategory, "Skins");
    // The category changes at once, but the page is scrolled to over time, so the page is checked
    // after more than a second.
    world.host().StepSeconds(1.2);
    // Pages are numbered from 0, so 1 is the second page, the one named "Special".
    EXPECT_EQ(shop.GetCurrentScrollView()->CurrentPage(), 1);
    EXPECT_EQ(shop.GetCurrentPageName(), "Special");
    // Unknown or absent items open nothing.
    shop.CloseShop();
    // A frame for the closing to take effect, so that a canvas still open from before cannot be
    // taken for one opened by the unknown id.
    world.host().StepFrames(1);
    shop.OpenShopOnItem("no_such_item");
    EXPECT_FALSE(shop.IsShopCanvasActive());
}

// Builds a counter of its own next to the shipped ones, to show that category and town both have
// to match.
TEST(ShopLayout, ASectionsCounterCountsItsOwnCategoryAndTown) {
    GameWorld world(3);
    platform::SceneObject& holder = world.At("ShopCanvas").CreateChild("CoinSkins");
    // The Text goes on first, as the counter writes its result into the Text of its own object.
    holder.AddComponent<platform::Text>();
    auto& counter = holder.AddComponent<UnlockedItemsText>();
    counter.category = "Skins";
    counter.type = Orvane::Vorp::Shop::TownType::Coins;
    // The canvas is switched on after the category and town are set, because a counter counts when
    // it shows and would otherwise use its unset fields.
    world.At("ShopCanvas").SetActive(true);
    world.host().StepFrames(1);
    // The text reads owned items, a slash, then all items of that category and town. Skins has one
    // coin item, skin_gold, and it is not owned yet.
    EXPECT_EQ(holder.GetComponent<platform::Text>()->GetText(), "0/1");
    Shop().GetSubShopItem("tag_bolt")->Unlock(false);
    EXPECT_EQ(holder.GetComponent<platform::Text>()->GetText(), "0/1") << "another category's coin item";
    Shop().GetSubShopItem("skin_gold")->Unlock(false);
    // The counter follows the unlock at once, without a frame or a reopening of the shop.
    EXPECT_EQ(holder.GetComponent<platform::Text>()->GetText(), "1/1");
}

// Compares the shipped counters with totals worked out here from the item list, so adding an item
// to the shop does not mean changing numbers in this test.
TEST(ShopLayout, EveryPageCountsEachTownOfItsOwnCategoryInThatTownsSection) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    // The section each town's cells go to on the shipped pages.
    const auto sectionOf = [](Orvane::Vorp::Shop::TownType town) -> std::string {
        // Works on the enum's numeric value: 2 to 6 are Towns, 7 and 9 are Special, and everything
        // else falls to Classics, 8 included.
        const int value = static_cast<int>(town);
        if (value >= 2 && value <= 6) return "Towns";
        return value == 7 || value == 9 ? "Special" : "Classics";
    };
    world.At("ShopCanvas").SetActive(true);
    world.host().StepFrames(1);
    for (const char* category : {"Skins", "Trails", "Tags"}) {
        // A counter counts as it shows.
        shop.ShowCategory(category);
        world.host().StepFrames(1);
        for (const auto& page : shop.GetCategory(category)->pages) {
            SCOPED_TRACE(std::string(category) + " page " + page.name);
            // Keyed by the town's enum name, which makes the keys comparable with those of the
            // expected totals and readable in a failure message.
            std::map<std::string, UnlockedItemsText*> counters;
            for (UnlockedItemsText* counter :
                 page.pageObject->FindChild("Counters")->GetComponentsInChildren<UnlockedItemsText>(true)) {
                EXPECT_EQ(counter->category, category) << "a page counts only its own category";
                counters[std::string(platform::EnumName(counter->type))] = counter;
            }
            std::map<std::string, std::pair<int, int>> expected;  // by town: unlocked, total
            // The totals cover the whole category and not just the items on this page, so on the
            // second Skins page the counters are expected to include items of the first.
            for (const auto& item : shop.GetAllSubShopItem()) {
                if (item->categoryName != category) continue;
                // The reference into the map creates an entry of 0 and 0 at a town's first item,
                // so a town without any item gets no entry and must have no counter either.
                auto& [unlocked, total] = expected[std::string(platform::EnumName(item->TownType))];
                unlocked += item->IsUnlocked() ? 1 : 0;
                ++total;
            }
            EXPECT_EQ(counters.size(), expected.size()) << "one counter per town the category has";
            for (const auto& [town, count] : expected) {
                // Asserted before the lookup, because indexing the map with a missing town would
                // add a null pointer that is then dereferenced.
                ASSERT_TRUE(counters.count(town)) << town;
                UnlockedItemsText& counter = *counters[town];
                EXPECT_EQ(counter.Object().Parent()->Name(), sectionOf(counter.type)) << town;
                // Counters in a hidden section are checked for their place but not for their text,
                // as they count when they show.
                if (!counter.Object().IsActiveInHierarchy()) continue;
                EXPECT_EQ(counter.GetComponent<platform::Text>()->GetText(),
                          std::to_string(count.first) + "/" + std::to_string(count.second))
                    << town;
            }
        }
    }
    const std::string pages = "ShopCanvas/Skins Scrollview/Viewport/Pages/";
    shop.ShowCategory("Skins");
    world.host().StepFrames(1);
    // Unlocked while the Skins view is showing, so the visible counter has to change right away.
    shop.GetSubShopItem("skin_paris")->Unlock(false);
    EXPECT_EQ(world.TextAt(pages + "Skins/Counters/Towns/Paris"), "1/1");
    EXPECT_TRUE(world.At(pages + "Skins/Counters/Towns").IsActiveSelf());
    // The same town's counter exists on the second page as well, but its Towns section has no
    // cells, so the whole group is hidden there.
    EXPECT_FALSE(world.At(pages + "Special/Counters/Towns").IsActiveSelf()) << "an empty section hides its counters";
}

// Runs the player's whole route by clicks: open the shop, pick a locked skin, watch the advert,
// own the skin.
TEST(ShopLayout, ARewardedSkinIsUnlockedThroughTheUnlockButtonsAdvert) {
    GameWorld world(3);
    ASSERT_TRUE(world.Click("UI/Menu/ShopButton"));
    world.host().StepFrames(2);
    ASSERT_TRUE(world.Click(std::string(kSkinsPage) + "Cells/skin_red"));
    world.host().StepFrames(2);
    // Clicking the cell selects the skin although it is locked, and that is what makes the unlock
    // button offer this item.
    EXPECT_EQ(Shop().GetSelectedItem(std::string("Skins"))->id, "skin_red");
    ASSERT_TRUE(world.Shown("ShopCanvas/Unlock/Video"));
    ASSERT_TRUE(world.Click("ShopCanvas/Unlock/Video"));
    // Gives the simulated advert time to finish; the reward comes after it and not with the click.
    world.host().StepSeconds(2);
    EXPECT_TRUE(Shop().GetSubShopItem("skin_red")->IsUnlocked());
}

// The counterpart of the rewarded skin: for a town skin the advert buys a limited time of wearing
// it, and ownership must stay untouched.
TEST(ShopLayout, ALockedTownSkinIsTriedOnThroughTheTryOnButtonsAdvertAndNotBought) {
    GameWorld world(3);
    ASSERT_TRUE(world.Click("UI/Menu/ShopButton"));
    world.host().StepFrames(2);
    EXPECT_FALSE(world.Shown("ShopCanvas/Trial/Button")) << "the owned selection offers no try-on";
    // A locked town skin becomes the selection by the click, and the offer changes from none to
    // the try-on button.
    ASSERT_TRUE(world.Click(std::string(kSkinsPage) + "Towns/skin_tokyo"));
    world.host().StepFrames(2);
    ASSERT_TRUE(world.Shown("ShopCanvas/Trial/Button"));
    EXPECT_FALSE(world.Shown("ShopCanvas/Unlock/Video")) << "a town skin is tried on, not unlocked";
    ASSERT_TRUE(world.Click("ShopCanvas/Trial/Button"));
    world.host().StepSeconds(2);
    auto tokyo = Shop().GetSubShopItem("skin_tokyo");
    // Selection hides the preview in the status, so the try-on is proven by the next two checks
    // together: owned or in preview, but not owned.
    EXPECT_EQ(tokyo->status(), ShopItemStatus::Selected);
    EXPECT_TRUE(tokyo->IsUnlockedOrIsPreview());
    EXPECT_FALSE(tokyo->IsUnlocked());
    EXPECT_TRUE(world.Shown("ShopCanvas/Trial/Button/Trying"));
    // Minutes and seconds that remain: 4 * 60 + 58 = 298 seconds.
    EXPECT_EQ(world.TextAt("ShopCanvas/Trial/Button/Trying/Time"), "04:58");
}

// The large figure has a render record of its own, separate from those of the cells, and follows
// the selection instead of belonging to one item.
TEST(ShopLayout, TheLargeFigureWearsTheSelectionAndIsDrawnByThePreviewRenderer) {
    platform::GraphicsDevice device;
    // Set before the world exists and unset after it is destroyed, in the same way as in the test
    // of the cells' textures.
    platform::GraphicsDevice::SetCurrent(&device);
    {
        GameWorld world(3);
        ASSERT_TRUE(world.Click("UI/Menu/ShopButton"));
        world.host().StepFrames(2);
        auto* manager = world.At("ShopCanvas/Figure").GetComponent<ShopPreviewManager>();
        // The conditions are checked from left to right, so each pointer is known to be set before
        // the next one is reached through it.
        ASSERT_TRUE(manager && manager->Preview() && manager->Preview()->GetSkin());
        EXPECT_EQ(manager->Preview()->GetSkin()->Name(), "skin_default");
        auto record = manager->Renderer()->GetRenderer(ShopPreviewManager::kRecordId);
        ASSERT_TRUE(record && record->renderTexture);
        EXPECT_EQ(world.At("ShopCanvas/Figure").GetComponent<platform::RawImage>()->GetTexture(),
                  record->renderTexture);
        // Measured as a difference, since the frames after opening the shop have drawn into it
        // already.
        const int64_t before = record->renderTexture->DrawCount();
        world.host().StepFrames(2);
        EXPECT_EQ(record->renderTexture->DrawCount() - before, 2) << "the preview record is drawn in every pass";
        // The worn figure must be on the renderer's layer, and this has to be true of the skin
        // object put on at run time, not just of its parent.
        EXPECT_EQ(manager->Preview()->GetSkin()->Layer(), Orvane::Tools::UI::Renderer3DController::kRendererLayer);

        // A locked skin, so the figure follows the selection in memory and not what the player
        // owns.
        ASSERT_TRUE(world.Click(std::string(kSkinsPage) + "Cells/skin_red"));
        world.host().StepFrames(1);
        EXPECT_EQ(manager->Preview()->GetSkin()->Name(), "skin_red") << "a look at a locked skin is worn too";
        // Closed, the figure stops showing and its record is switched off a frame later.
        ASSERT_TRUE(world.Click("ShopCanvas/Close"));
        world.host().StepFrames(2);
        // The record is switched off, not destroyed: the pointer taken while the shop was open
        // still refers to it.
        EXPECT_FALSE(record->enabled);
    }
    platform::GraphicsDevice::SetCurrent(nullptr);
}
