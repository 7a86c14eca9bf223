// An item's render records in the shipped shop: statuses that look the same share one object and texture, items
// without a cell or without templates, the copy of an item, the figure animators a cell remembers, and the page
// sections' sorting when a town has no entry.
#include <gtest/gtest.h>

#include <string>

#include "game/screens/shop/ShopPageOrganizer.h"
#include "game/screens/shop/SubShopController.h"
#include "game/screens/shop/SubShopItemUI.h"
#include "platform/content/Templates.h"
#include "tests/game/screens/ScreensSupport.h"

using Orvane::Vorp::Shop::ShopItem;
using Orvane::Vorp::Shop::ShopItemStatus;
using screenstest::GameWorld;

namespace {

SubShopController& Shop() {
    SubShopController* shop = SubShopController::Instance();
    if (!shop) throw std::logic_error("the game scene has no shop");
    return *shop;
}

}  // namespace

TEST(ShopRenderRecords, StatusesThatLookTheSameShareOneObjectAndOneTexture) {
    GameWorld world(3);
    auto paris = Shop().GetSubShopItem("skin_paris");
    auto locked = paris->GetRendererFor(ShopItemStatus::Locked, 0, 0, false);
    auto preview = paris->GetRendererFor(ShopItemStatus::Preview, 0, 0, false);
    ASSERT_TRUE(locked && preview);
    EXPECT_EQ(locked->id, "skin_paris_Locked");
    EXPECT_EQ(preview->id, "skin_paris_Preview");
    EXPECT_EQ(locked->object3D.Get(), preview->object3D.Get());
    EXPECT_EQ(locked->renderTexture, preview->renderTexture);
    EXPECT_EQ(Shop().renderer3D().GetRenderer("skin_paris_Preview"), preview);
    EXPECT_EQ(paris->GetRendererFor(ShopItemStatus::Preview, 0, 0, false), preview) << "kept per status";
    // Forced, a status gets an object of its own.
    auto forced = paris->GetRendererFor(ShopItemStatus::Unlocked, 0, 0, true);
    EXPECT_NE(forced->object3D.Get(), locked->object3D.Get());
    // An item without a figure has no record.
    EXPECT_FALSE(Shop().GetSubShopItem("tag_heart")->GetRendererFor(ShopItemStatus::Unlocked, 0, 0, false));
}

TEST(ShopRenderRecords, AnItemWithoutACellRendersAtTheSmallestSizeInBothVariants) {
    GameWorld world(3);
    // A copy keeps every field but not the links to the cell.
    const auto copy = Shop().GetSubShopItem("skin_rio")->ToType<SubShopItem>();
    EXPECT_EQ(copy->id, "skin_rio");
    EXPECT_EQ(copy->TownType, Orvane::Vorp::Shop::TownType::Rio);
    EXPECT_EQ(copy->shopItemUi(), nullptr);
    EXPECT_EQ(copy->cameraSettings, Shop().GetSubShopItem("skin_rio")->cameraSettings) << "settings are shared";
    const auto asBase = copy->ToType<ShopItem>();
    EXPECT_EQ(asBase->blueprint, copy->blueprint);
    auto popup = copy->GetPopupRendererFor(ShopItemStatus::Selected, 0, 0, false);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->renderTexture->Width(), 1);
    auto plain = copy->GetRendererFor(ShopItemStatus::Selected, 300, 300, true);
    EXPECT_EQ(plain->renderTexture->Width(), 1) << "no cell: (0, 0)";
    // The unlock steps that need a cell are skipped; the flags are written.
    EXPECT_TRUE(copy->Unlock(false));
    EXPECT_TRUE(Shop().GetSubShopItem("skin_rio")->IsUnlocked());
}

TEST(ShopRenderRecords, ACellsFirstAnimatorSkipsFiguresThatWereDestroyed) {
    GameWorld world(3);
    auto& cell = *Shop().GetSubShopItem("skin_red")->shopItemUi();
    ASSERT_TRUE(cell.GetFirstAnimator()) << "the figure of its own record";
    // What a rebuild does: every figure of the shop's renderer goes.
    Shop().renderer3D().ClearAll();
    world.host().StepFrames(1);
    EXPECT_EQ(cell.GetFirstAnimator(), nullptr);
    platform::SceneObject& first = platform::Templates::Instantiate("shop/skins/skin_red");
    platform::SceneObject& second = platform::Templates::Instantiate("shop/skins/skin_gold");
    platform::Animator* firstAnimator = cell.Get3DObjectAnimator(&first);
    platform::Animator* secondAnimator = cell.Get3DObjectAnimator(&second);
    ASSERT_TRUE(firstAnimator && secondAnimator);
    EXPECT_EQ(cell.GetFirstAnimator(), firstAnimator);
    first.Destroy();
    world.host().StepFrames(1);
    EXPECT_EQ(cell.GetFirstAnimator(), secondAnimator) << "the dead figure's animator was handed out";
    EXPECT_EQ(cell.Get3DObjectAnimator(nullptr), nullptr);
}

TEST(ShopRenderRecords, ACellOfATownWithoutASectionEntryGoesToTheFirstSection) {
    GameWorld world(3);
    platform::SceneObject& page = platform::SceneObject::Create("Page");
    platform::SceneObject& first = page.CreateChild("First");
    platform::SceneObject& second = page.CreateChild("Second");
    platform::SceneObject& title = page.CreateChild("SecondTitle");
    auto& organizer = page.AddComponent<ShopPageOrganizer>();
    organizer.contentsGroups = {
        {platform::Ref<platform::SceneObject>(&first), {}},
        {platform::Ref<platform::SceneObject>(&second), {platform::Ref<platform::SceneObject>(&title)}}};
    // Entries for Rewarded (0) and Default (1) only.
    organizer.TownTypeSort = {1, 1};
    for (const char* id : {"skin_red", "skin_paris", "skin_premium_missing"}) {
        auto item = Shop().GetSubShopItem(id);
        if (!item) continue;
        platform::SceneObject& cellObject = platform::Templates::Instantiate("shop/ui/ItemCell", &first);
        cellObject.GetComponent<SubShopItemUI>()->SetItem(item);
    }
    organizer.SetupUI({});
    EXPECT_EQ(second.ChildCount(), 1u) << "skin_red (Rewarded) goes to section 1";
    EXPECT_EQ(first.ChildCount(), 1u) << "skin_paris has no entry: section 0, and the sort goes on";
    EXPECT_TRUE(title.IsActiveSelf());
    // A section left empty hides what belongs to it.
    organizer.TownTypeSort = {0, 0};
    second.Child(0).SetParent(&first, false);
    organizer.SetupUI({});
    EXPECT_FALSE(title.IsActiveSelf());
}

TEST(ShopRenderRecords, TheShopOpensOnAPageAndACategoryWithoutAViewIsPassedOver) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    shop.categories.emplace_back("Hats");
    shop.SetupPaginationDots();
    shop.OpenShopOnPage(1);
    world.host().StepSeconds(0.5);
    EXPECT_EQ(shop.GetCurrentScrollView()->CurrentPage(), 0) << "the page changes a second after opening";
    world.host().StepSeconds(0.7);
    EXPECT_EQ(shop.GetCurrentScrollView()->CurrentPage(), 1);
    // The redeem-code page's town section holds nothing shown: hidden with its title.
    const std::string special = "ShopCanvas/Skins Scrollview/Viewport/Pages/Special/Sections/";
    EXPECT_FALSE(world.At(special + "Special").IsActiveSelf());
    EXPECT_TRUE(world.At("ShopCanvas/Skins Scrollview/Viewport/Pages/Skins/Sections/Special").IsActiveSelf());
}

TEST(ShopRenderRecords, AnUnlockTakesTheCellOffTheLockedLookWhenItIsAnotherFigure) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    auto paris = shop.GetSubShopItem("skin_paris");
    // The item is a shared asset: its locked look is put back whatever happens.
    struct Restore {
        std::shared_ptr<SubShopItem> item;
        ~Restore() {
            item->useLockedBlueprint = false;
            item->lockedBlueprint = {};
        }
    } restore{paris};
    paris->useLockedBlueprint = true;
    paris->lockedBlueprint = platform::TemplateRef("shop/skins/skin_gold");
    shop.CreateItemsUI(true);
    auto locked = paris->GetRendererFor(ShopItemStatus::Locked, 0, 0, false);
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->DisplayCount(), 1u) << "the cell shows the locked figure";
    paris->Unlock(false);
    EXPECT_EQ(locked->DisplayCount(), 0u);
    auto unlocked = paris->GetRendererFor(ShopItemStatus::Unlocked, 0, 0, false);
    EXPECT_NE(unlocked->object3D.Get(), locked->object3D.Get());
    EXPECT_EQ(unlocked->DisplayCount(), 1u);
    world.host().StepFrames(2);
    EXPECT_FALSE(locked->enabled);
}
