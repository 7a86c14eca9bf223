// The game's skin shop in the shipped game scene: each item's status as its stored flags and the selection give
// it, every unlock path through the controller and the store, the redeem codes, the channel filter, the selection
// across a restart, and what the race and the features are handed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel/features/FeatureGame.h"
#include "channel/features/TrialButton.h"
#include "core/data/DataCache.h"
#include "core/events/EventDispatcher.h"
#include "core/events/ListenerRef.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/device/Screen.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/game/screens/AnalyticsProbe.h"
#include "tests/game/screens/ScreensSupport.h"
#include "tests/platform/ui/UiSupport.h"

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::DevTools::Event::EventDispatcher;
using Orvane::Vorp::Shop::ShopController;
using Orvane::Vorp::Shop::ShopItem;
using Orvane::Vorp::Shop::ShopItemSocialNetwork;
using Orvane::Vorp::Shop::ShopItemStatus;
using screenstest::GameWorld;

namespace {

// The UI tests' rectangle helpers.
struct Ui : uitest::UiFixture {
    using UiFixture::Box;
    using UiFixture::MakeCanvas;
};

// Makes the runtime fixture's default settings reachable from free functions, so that Restart can
// build a second runtime the way the fixtures build theirs.
struct Fixture : platform::testing::RuntimeFixture {
    static platform::RuntimeSettings Settings(const std::filesystem::path& dir) { return DefaultSettings(dir); }
};

// Looks the shop up afresh on each call instead of caching it, because Restart replaces the scene
// and with it the instance. A missing shop throws, so the test fails with a message rather than on
// a null reference.
SubShopController& Shop() {
    SubShopController* shop = SubShopController::Instance();
    if (!shop) throw std::logic_error("the game scene has no shop");
    return *shop;
}

// The qualified call picks the base class's GetItem whatever SubShopController declares under that
// name. An unknown id throws, so callers can use the pointer unchecked; a test that expects an
// absent item calls GetItem itself.
ShopController::ItemPtr Item(const std::string& id) {
    ShopController::ItemPtr item = Shop().ShopController::GetItem(id);
    if (!item) throw std::logic_error("no shop item " + id);
    return item;
}

// The app closes and starts again on the same data folder: a new run, the store read afresh.
void Restart(GameWorld& world, const std::string& channel = "default") {
    // Torn down in the reverse of the order they are built in: the current-layer guard refers to
    // the layer, and the layer to the runtime's host, so each goes before the object it stands on.
    // References into the old scene, such as one from Shop(), dangle from here on.
    world.current.reset();
    world.layer.reset();
    world.runtime.reset();
    // The same folder is what carries the stored flags and selection into the new run; everything
    // held in memory is gone.
    platform::RuntimeSettings settings = Fixture::Settings(world.folder.Path());
    settings.http = std::make_shared<platform::ScriptedHttpClient>();
    world.runtime = std::make_unique<platform::Runtime>(std::move(settings));
    platform::DeviceProfile profile = platform::DeviceProfile::Default();
    // The channel has to be in the profile before the layer is built from it and before the scene
    // loads, as the shop picks its items by channel.
    profile.channel = channel;
    world.layer = std::make_unique<platform::SimulatedChannelLayer>(world.host(), std::move(profile));
    world.current.emplace(*world.layer);
    world.Load(3);
}

// Gives the argument text of each recorded showToast call in call order. Tests that count toasts
// call ClearCalls first, so that earlier ones do not add to the number.
std::vector<std::string> Toasts(GameWorld& world) {
    std::vector<std::string> texts;
    for (const auto& call : world.layer->CallsTo("showToast")) texts.push_back(call.ArgsText());
    return texts;
}

// The events of the shop's event names that reached a listener.
struct Notifications {
    // Subscribes to three events through the one handle. Each entry is stored as the event name, a
    // colon and the item id, so a test can check which event came and for which item with a single
    // string comparison.
    Notifications() {
        for (const char* name :
             {ShopController::SHOP_ITEM_UNLOCKED_NOTIFICATION, ShopController::SHOP_ITEM_SELECTED_NOTIFICATION,
              ShopController::LOCKED_SHOP_ITEM_CLICKED_NOTIFICATION}) {
            // The callback holds this object's address, so a Notifications has to stay where it
            // was built and must not be copied or moved while it listens.
            EventDispatcher::Listen<std::string>(handle, name,
                                                 [this, name](std::string id) { heard.push_back(name + (":" + id)); });
        }
    }
    Orvane::Services::DevTools::Event::ListenerRef handle;
    std::vector<std::string> heard;
};

}  // namespace

// Covers the state with nothing stored yet: each of the three categories must already have an
// owned, selected item, as the race asks for a look without checking whether the player ever chose
// one.
TEST(Shop, AFreshStartOwnsAndSelectsEachCategorysFirstItemAndTheRaceWearsIt) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    ASSERT_TRUE(shop.IsInitialized());
    for (const char* category : {"Skins", "Trails", "Tags"}) {
        SCOPED_TRACE(category);
        // The explicit std::string names the overload that takes a category; GetSelectedItemName
        // below takes the literal directly.
        const auto selected = shop.GetSelectedItem(std::string(category));
        ASSERT_TRUE(selected);
        // Compares pointers, so the selection must be the very same item object as the category's
        // default and not an equal copy.
        EXPECT_EQ(selected, shop.GetSelectDefaultItem(*shop.GetCategory(category)));
        EXPECT_EQ(selected->status(), ShopItemStatus::Selected);
        EXPECT_TRUE(shop.IsItemUnlockedByData(selected.get()));
        // Kept as the shop's rule has it: the selected owned item does not read "unlocked".
        EXPECT_FALSE(shop.IsItemUnlocked(selected.get()));
        // Goes through the RaceShop base, the view of the shop that the race has, and ties the
        // look back to the item by the figure's name.
        const auto look = static_cast<RaceShop&>(shop).GetShowSelectedItem(category);
        ASSERT_TRUE(look);
        EXPECT_EQ(look->figure.name, selected->blueprint.name);
    }
    EXPECT_EQ(shop.GetSelectedItemName("Skins"), "skin_default");
    // Redeem-code items stay locked, so the track hides an egg.
    EXPECT_TRUE(shop.HasLockedNativeItem());
    for (const ShopLook& look : shop.GetCategoryItems("Tags")) EXPECT_TRUE(look.preview);
}

// Pins down the precedence between the three inputs: selection beats both flags, and owned beats
// preview.
TEST(Shop, TheStatusFollowsTheStoredFlagsAndTheSelection) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    struct Case {
        bool unlocked;
        bool preview;
        bool selected;
        ShopItemStatus status;
    };
    // The fourth row has both flags set and reads Unlocked, so preview counts only for an item
    // that is not owned. The fifth has no flag at all and still reads Selected, as a locked item
    // can be the current selection.
    const Case cases[] = {
        {false, false, false, ShopItemStatus::Locked},  {false, true, false, ShopItemStatus::Preview},
        {true, false, false, ShopItemStatus::Unlocked}, {true, true, false, ShopItemStatus::Unlocked},
        {false, false, true, ShopItemStatus::Selected}, {true, false, true, ShopItemStatus::Selected},
    };
    const ShopController::ItemPtr item = Item("skin_gold");
    // A second skin, needed because the selection is moved away from the tested item by selecting
    // another one of the same category.
    const ShopController::ItemPtr other = Item("skin_default");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlocked) + std::to_string(c.preview) + std::to_string(c.selected));
        // Both keys are removed before each row, so a false is tested as an absent flag and
        // nothing carries over from the row before.
        DataCache::RemoveOne(ShopItem::ItemUnlockedKey + item->id);
        DataCache::RemoveOne(ShopItem::ItemPreviewKey + item->id);
        if (c.unlocked)
            DataCache::CacheValue(ShopItem::ItemUnlockedKey + item->id,
                                  std::make_shared<Orvane::Libs::JSON::JSONBool>(true));
        if (c.preview)
            DataCache::CacheValue(ShopItem::ItemPreviewKey + item->id,
                                  std::make_shared<Orvane::Libs::JSON::JSONBool>(true));
        // The result is ignored on purpose: in the fifth row the item is locked, so SelectItem
        // answers false and yet the item becomes the selection.
        shop.SelectItem(c.selected ? item : other);
        EXPECT_EQ(item->status(), c.status);
    }
}

// Walks one item from Locked through Preview and Unlocked back to Locked, and tells apart the two
// ways an unlock is reported: the analytics event and the dispatcher notification.
TEST(Shop, PreviewUnlockAndLockMoveTheFlagsAndAnUnlockIsAnnouncedOnce) {
    GameWorld world(3);
    auto analytics = screenstest::AnalyticsProbe::Install();
    Notifications notes;
    SubShopController& shop = Shop();
    const ShopController::ItemPtr item = Item("skin_tokyo");
    ASSERT_EQ(item->status(), ShopItemStatus::Locked);

    EXPECT_TRUE(item->Preview());
    EXPECT_EQ(item->status(), ShopItemStatus::Preview);
    // Unlocking does not clear the preview flag. The item reads Unlocked while IsPreview stays
    // true, so code that looks for a mere try-on has to check ownership as well.
    EXPECT_TRUE(shop.ShopController::UnlockItem(item, true));
    EXPECT_EQ(item->status(), ShopItemStatus::Unlocked);
    EXPECT_TRUE(item->IsPreview());
    // Owned already: true, with no second event.
    EXPECT_TRUE(shop.ShopController::UnlockItem(item, true));
    // Runs two frames before counting, so that an event sent later than the call itself would be
    // seen too.
    world.host().StepFrames(2);
    EXPECT_EQ(analytics->Of("shop unlocked item").size(), 1u);
    // Unlike the analytics event, the notification goes out for both calls, the second on an item
    // already owned. Listeners must therefore cope with hearing the same id twice.
    EXPECT_EQ(std::count(notes.heard.begin(), notes.heard.end(),
                         std::string(ShopController::SHOP_ITEM_UNLOCKED_NOTIFICATION) + ":skin_tokyo"),
              2);

    // One Lock undoes everything the steps above set: the owned flag, the preview flag left over
    // from the try-on, and the mark of a new item.
    EXPECT_TRUE(item->Lock());
    EXPECT_EQ(item->status(), ShopItemStatus::Locked);
    EXPECT_FALSE(item->IsUnlocked());
    EXPECT_FALSE(item->IsPreview());
    EXPECT_FALSE(item->IsNewlyUnlocked());
}

// A category must not be left with a selection the player no longer owns, so Lock on the selected
// item moves the selection before the status is read again.
TEST(Shop, LockingTheSelectedOwnedItemSelectsTheDefaultFirst) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    const ShopController::ItemPtr item = Item("skin_paris");
    // Owned first, because SelectItem answers true just for an owned item, and the assertion on
    // the next line relies on that.
    item->Unlock(false);
    ASSERT_TRUE(shop.SelectItem(item));
    ASSERT_EQ(item->status(), ShopItemStatus::Selected);
    item->Lock();
    EXPECT_EQ(item->status(), ShopItemStatus::Locked);
    // No frame is stepped between Lock and this check: the fallback to the default happens inside
    // the call.
    EXPECT_EQ(shop.GetSelectedItem(std::string("Skins"))->id, "skin_default");
}

// The unlock follows the click after a delay and does not wait for any answer from the opened
// page.
TEST(Shop, ASocialItemOpensItsPageAndUnlocksHalfASecondLaterAndAnUnknownNetworkOpensNothing) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    const ShopController::ItemPtr social = Item("trail_social");
    world.layer->ClearCalls();
    social->ClickedLocked();
    // Checked before time moves on: the page is opened during the click itself, while the item is
    // still locked.
    EXPECT_EQ(world.layer->CallsTo("openUrl").size(), 1u);
    EXPECT_EQ(social->status(), ShopItemStatus::Locked);
    // 0.6 s is just past the half-second delay. Time is stepped on the simulated host, so the test
    // does not really wait.
    world.host().StepSeconds(0.6);
    EXPECT_EQ(social->status(), ShopItemStatus::Unlocked);
    EXPECT_TRUE(social->IsNewlyUnlocked());

    // A network value beyond the table: no address without a host, and no unlock either.
    auto odd = std::make_shared<SubShopItem>(*std::dynamic_pointer_cast<SubShopItem>(Item("trail_paris")));
    // The copy keeps a valid item's category and other data and changes three fields, so a refusal
    // can only come from the network value. Its own id keeps its stored flags apart from those of
    // trail_paris.
    odd->id = "trail_odd";
    odd->type = Orvane::Vorp::Shop::ShopItemType::Social;
    odd->socialNetwork = static_cast<ShopItemSocialNetwork>(9);
    // Put in the shop's own list so that it is an item of this shop like the others when it is
    // clicked.
    shop.items.push_back(odd);
    world.layer->ClearCalls();
    odd->ClickedLocked();
    // The same wait as for the valid network, long enough for a wrongly scheduled unlock to have
    // happened by now.
    world.host().StepSeconds(0.6);
    EXPECT_TRUE(world.layer->CallsTo("openUrl").empty());
    EXPECT_EQ(odd->status(), ShopItemStatus::Locked);
}

// The preview meant here is the shop's previewingItem, kept in memory. The stored preview flag is
// not set, which is why the status still reads Locked at the end.
TEST(Shop, ALockedNormalItemClickedIsPreviewedAndAnnounced) {
    GameWorld world(3);
    Notifications notes;
    SubShopController& shop = Shop();
    const ShopController::ItemPtr item = Item("skin_rio");
    item->ClickedLocked();
    EXPECT_EQ(shop.previewingItem, item);
    // Exactly one event, which also rules out an unlock or a selection being announced by the same
    // click.
    ASSERT_EQ(notes.heard.size(), 1u);
    EXPECT_EQ(notes.heard[0], std::string(ShopController::LOCKED_SHOP_ITEM_CLICKED_NOTIFICATION) + ":skin_rio");
    EXPECT_EQ(item->status(), ShopItemStatus::Locked);
}

// An item may carry two codes. Either one unlocks it, but listings and the keypad use the second
// when it exists.
TEST(Shop, RedeemCodesUnlockTheirItemOnceAndTellWhyOtherwise) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    // Both codes of an item are keys; the locked ones are listed by the second code when it has one.
    EXPECT_EQ(shop.GetNativeItemByCode("731904"), shop.GetNativeItemByCode("265183"));
    // In spite of its name the method returns redeem codes, not item ids. For trail_dragon, which
    // has both 731904 and 265183, the list holds 265183 alone.
    auto codes = shop.GetAllLockedNativeItemId();
    EXPECT_NE(std::find(codes.begin(), codes.end(), "265183"), codes.end());
    EXPECT_EQ(std::find(codes.begin(), codes.end(), "731904"), codes.end());

    struct Case {
        const char* code;
        bool unlocks;
        const char* toast;
    };
    // The rows share one shop and their order matters: 428615 succeeds in the first row and is
    // refused in the second because the first has claimed it. An unknown code and an empty one get
    // the same message.
    const Case cases[] = {{"428615", true, nullptr},
                          {"428615", false, SubShopController::kAlreadyClaimed},
                          {"000000", false, SubShopController::kInvalidCode},
                          {"", false, SubShopController::kInvalidCode},
                          {"265183", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Cleared for each row, so the count below covers this one attempt.
        world.layer->ClearCalls();
        const ShopController::ItemPtr item = shop.UnlockNativeItem(c.code);
        EXPECT_EQ(item != nullptr, c.unlocks);
        if (item) {
            EXPECT_TRUE(item->IsUnlocked());
        }
        const auto toasts = Toasts(world);
        // A success shows no toast and a refusal exactly one. The count is asserted because the
        // next check indexes the first toast.
        ASSERT_EQ(toasts.size(), c.toast ? 1u : 0u);
        if (c.toast) {
            // Searches instead of comparing, as the recorded text holds all arguments of the call
            // and not the message alone.
            EXPECT_NE(toasts[0].find(c.toast), std::string::npos);
        }
    }
    // The keypad shows the second code when there is one.
    EXPECT_EQ(Item("skin_panda")->GetRedeemCodes(), (std::vector<std::string>{"4", "2", "8", "6", "1", "5"}));
    EXPECT_EQ(Item("trail_dragon")->GetRedeemCodes(), (std::vector<std::string>{"2", "6", "5", "1", "8", "3"}));
    // The code of the selected owned item is claimed already too.
    shop.SelectItem(std::string("skin_panda"));
    world.layer->ClearCalls();
    // The claimed check has to go by the stored flag: a selected owned item answers false to
    // IsItemUnlocked and would otherwise be handed out a second time.
    EXPECT_FALSE(shop.UnlockNativeItem("428615"));
    EXPECT_EQ(Toasts(world).size(), 1u);
}

// The result of SelectItem tells whether an owned item was selected, not whether the selection
// changed. An unknown id changes nothing, while a locked item is selected and still gives false.
TEST(Shop, SelectingAnUnknownIdIsRefusedAndALockedItemIsSelectedInMemoryOnly) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    EXPECT_FALSE(shop.SelectItem(std::string("no_such_item")));
    EXPECT_EQ(shop.GetSelectedItem(std::string("Skins"))->id, "skin_default");

    EXPECT_FALSE(shop.SelectItem(std::string("skin_newyork")));
    EXPECT_EQ(Item("skin_newyork")->status(), ShopItemStatus::Selected);
    // CurShopItem follows the locked item too, so the shop screen can show and offer what the
    // player is looking at.
    EXPECT_EQ(shop.CurShopItem->id, "skin_newyork");
    // The race still dresses in what the player owns.
    EXPECT_EQ(shop.ShopController::GetShowSelectedItem(std::string("Skins"))->id, "skin_default");

    // The shop reference above belongs to the closed scene, so from here on the shop is fetched
    // again through Shop() and Item().
    Restart(world);
    // The locked selection was not written to the store, so the new run finds the default.
    EXPECT_EQ(Shop().GetSelectedItem(std::string("Skins"))->id, "skin_default");
    EXPECT_EQ(Item("skin_newyork")->status(), ShopItemStatus::Locked);
}

// Sets up one category of each kind: Skins and Trails with an owned selection, Tags with a
// selection that is only tried on.
TEST(Shop, TheSelectionComesBackAfterARestartAndATriedOnOneGivesWayToTheLastOwned) {
    GameWorld world(3);
    auto analytics = screenstest::AnalyticsProbe::Install();
    Item("skin_paris")->Unlock(false);
    ASSERT_TRUE(Shop().SelectItem(std::string("skin_paris")));
    Item("trail_ice")->Unlock(false);
    Shop().SelectItem(std::string("trail_ice"));
    // The tag is only tried on: worn while it stays the stored selection, gone after a restart.
    FeatureGame::Current()->SaveDateTime(std::string(TrialButton::TrialItemKey) + "tag_rio", 300);
    Item("tag_rio")->Preview();
    Shop().SelectItem(std::string("tag_rio"));
    EXPECT_EQ(Shop().ShopController::GetShowSelectedItem(std::string("Tags"))->id, "tag_rio");

    Restart(world);
    // A new probe for the new run, so the unlocks made before the restart cannot be mistaken for
    // ones made while restoring.
    analytics = screenstest::AnalyticsProbe::Install();
    SubShopController& shop = Shop();
    EXPECT_EQ(shop.GetSelectedItem(std::string("Skins"))->id, "skin_paris");
    EXPECT_EQ(shop.GetSelectedItem(std::string("Trails"))->id, "trail_ice");
    // No tag besides the default was owned, so the default is the one that takes over from
    // tag_rio.
    EXPECT_EQ(shop.GetSelectedItem(std::string("Tags"))->id, "tag_default");
    world.host().StepFrames(2);
    // Restoring owned selections unlocks nothing again.
    EXPECT_TRUE(analytics->Of("shop unlocked item").empty());
}

// GetSpecialSkin is a lookup with a side effect: asking for an item that is not owned unlocks it.
TEST(Shop, ASpecialSkinIsUnlockedOnceWhenTheRaceFirstAsksForIt) {
    GameWorld world(3);
    auto analytics = screenstest::AnalyticsProbe::Install();
    SubShopController& shop = Shop();
    ASSERT_FALSE(Item("eagleskin")->IsUnlocked());
    ASSERT_TRUE(shop.GetSpecialSkin("eagleskin"));
    // Selected in between because an owned item that is selected no longer reads as unlocked
    // through IsItemUnlocked. The second request must see it as owned all the same, which the
    // event count of one confirms.
    shop.SelectItem(std::string("eagleskin"));
    ASSERT_TRUE(shop.GetSpecialSkin("eagleskin"));
    world.host().StepFrames(2);
    EXPECT_EQ(analytics->Of("shop unlocked item").size(), 1u);
    // An id the shop does not have gives null and unlocks nothing.
    EXPECT_FALSE(shop.GetSpecialSkin("no_such_skin"));
}

// Tests the rule on its own first, then its effect on a loaded shop.
TEST(Shop, TheShopKeepsOnlyTheItemsOfTheRunningChannel) {
    struct Case {
        std::vector<std::string> use;
        std::vector<std::string> unuse;
        bool kept;
    };
    // All rows ask for channel "oppo". Empty lists keep the item; a non-empty use list must name
    // the channel; being named in the unuse list drops it, even when the use list names it too, as
    // in the last row. "Oppo" does not match "oppo", so names are compared with their case.
    const Case cases[] = {{{}, {}, true},        {{}, {"oppo"}, false},
                          {{"vivo"}, {}, false}, {{"oppo", "vivo"}, {}, true},
                          {{}, {"Oppo"}, true},  {{"oppo"}, {"oppo"}, false}};
    for (const Case& c : cases) {
        ShopItem item;
        item.id = "x";
        item.ProIdForUse = c.use;
        item.ProIdForUnuse = c.unuse;
        EXPECT_EQ(ShopController::ExistsOnChannel(item, "oppo"), c.kept);
    }
    ShopItem unnamed;
    // An item with an empty id is on no channel, although both its lists are empty.
    EXPECT_FALSE(ShopController::ExistsOnChannel(unnamed, "oppo"));

    GameWorld world(3);
    EXPECT_FALSE(Shop().ShopController::GetItem("trail_vivo"));
    EXPECT_TRUE(Shop().ShopController::GetItem("trail_rainbow"));
    // The same data folder on another channel: trail_vivo and trail_rainbow change places, which
    // shows that the filter runs at each start and is not remembered.
    Restart(world, "vivo");
    EXPECT_TRUE(Shop().ShopController::GetItem("trail_vivo"));
    EXPECT_FALSE(Shop().ShopController::GetItem("trail_rainbow"));
}

// Validate returns the reason as text, and an empty string means that the item is accepted. The
// texts are compared whole, so the code complaint is known to state the rule without quoting the
// code.
TEST(Shop, AnItemThatCannotBeInTheShopIsNamedWithoutItsCodes) {
    GameWorld world(3);
    struct Case {
        const char* category;
        const char* code;
        int32_t adverts;
        const char* message;
    };
    // Each refused row breaks one rule, so the outcome does not depend on the order of the checks.
    // "12345" is one character short; an empty code is allowed, as the first and third rows show;
    // one advert is the lowest accepted number.
    const Case cases[] = {{"Hats", "", 2, "the category 'Hats' is not one of the shop's"},
                          {"Skins", "12345", 2, "a redeem code must have six characters"},
                          {"Skins", "", 0, "nbRewarded must be at least 1"},
                          {"Skins", "123456", 1, ""}};
    for (const Case& c : cases) {
        ShopItem item;
        item.id = "x";
        item.categoryName = c.category;
        item.CDKey2 = c.code;
        item.nbRewarded = c.adverts;
        EXPECT_EQ(Shop().Validate(item), c.message);
    }
}

// The features work with a FeatureShop and with plain FeatureShopItem values, so this checks that
// the shop's state is translated properly into them.
TEST(Shop, TheFeaturesSeeTheCurrentItemAndTheLockedSuit) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    // The cast matters for the comparison: a base subobject may sit at another address than the
    // whole shop.
    ASSERT_EQ(FeatureShop::Current(), static_cast<FeatureShop*>(&shop));
    // skin_red is locked, so this selection lives in memory only, and the features must still see
    // it as the current item.
    shop.SelectItem(std::string("skin_red"));
    const auto current = shop.GetCurShopItem();
    ASSERT_TRUE(current);
    EXPECT_TRUE(current->rewardedTown);
    EXPECT_FALSE(current->unlocked);
    for (const FeatureShopItem& item : shop.GetLockItemSuit("Skins")) {
        EXPECT_NE(item.id, "skin_panda");  // redeem-code items are never offered
        EXPECT_FALSE(item.unlocked);
    }
    // Through the FeatureShop interface an unlock also selects the item, as the check two lines
    // down shows; the controller's own UnlockItem is a different method.
    EXPECT_TRUE(static_cast<FeatureShop&>(shop).UnlockItem("skin_gold"));
    // skin_gold is counted although it is the selection at this moment, so the count cannot rest
    // on a status of Unlocked alone.
    EXPECT_EQ(shop.CountUnlockedCoinItems("Skins"), 1);
    EXPECT_EQ(shop.GetSelectedItem(std::string("Skins"))->id, "skin_gold");
    EXPECT_FALSE(static_cast<FeatureShop&>(shop).UnlockItem("no_such_item"));
}

// Items are shared assets that outlive the scene's shop: once it is gone they read their stored status alone.
TEST(Shop, AnItemOutlivingItsShopReadsItsStoredStatusWithoutIt) {
    GameWorld world(3);
    const ShopController::ItemPtr item = Item("skin_default");
    ASSERT_EQ(item->status(), ShopItemStatus::Selected);
    // The item pointer taken above shares ownership, so the item stays valid after its shop is
    // destroyed.
    Shop().Object().Destroy();
    // One frame for the destruction to be carried out before anything asks for the shop.
    world.host().StepFrames(1);
    EXPECT_EQ(item->shopController(), nullptr);
    EXPECT_EQ(SubShopController::Instance(), nullptr);
    EXPECT_EQ(FeatureShop::Current(), nullptr);
    // It read Selected a moment ago. With no shop there is no selection to ask about, so the
    // stored owned flag decides.
    EXPECT_EQ(item->status(), ShopItemStatus::Unlocked);
    // Lock has to work without a shop too: there is no default to fall back to, and just the flags
    // are cleared.
    EXPECT_TRUE(item->Lock());
    EXPECT_EQ(item->status(), ShopItemStatus::Locked);
}

// The count depends on the type: a MultiRewarded item starts at its own number, a Rewarded one
// needs a single advert, and skin_gold, which adverts do not unlock, gives 0.
TEST(Shop, TheAdvertsLeftToUnlockAreCountedPerItemAndType) {
    GameWorld world(3);
    const ShopController::ItemPtr star = Item("skin_star");  // MultiRewarded, 3 adverts
    const ShopController::ItemPtr red = Item("skin_red");    // Rewarded
    EXPECT_EQ(star->GetRemainingRewardedToUnlock(), 3);
    EXPECT_EQ(red->GetRemainingRewardedToUnlock(), 1);
    EXPECT_EQ(Item("skin_gold")->GetRemainingRewardedToUnlock(), 0);
    star->SetRemainingRewardedToUnlock(2);
    // For a Rewarded item the count follows ownership, going from 1 to 0 on unlock, whereas the
    // MultiRewarded count of 2 was set explicitly.
    red->Unlock(false);
    EXPECT_EQ(star->GetRemainingRewardedToUnlock(), 2);
    EXPECT_EQ(red->GetRemainingRewardedToUnlock(), 0);
    // A lock leaves the count where it was.
    star->Unlock(false);
    star->Lock();
    EXPECT_EQ(star->GetRemainingRewardedToUnlock(), 2);
}

// Before the shop has built its cells, an unlock with the notification still leaves the "new" flag for them; a
// selection, a lock or the reset clears it.
TEST(Shop, TheNewFlagOfAnUnlockIsKeptWithoutACellUntilSeen) {
    GameWorld world(3);
    SubShopController& shop = Shop();
    EXPECT_EQ(shop.GetNbNewItems(), 0);
    // A redeemed code marks its item as new, just like Unlock(true) on the next line.
    // Unlock(false) leaves no mark, so three unlocks give a count of two.
    shop.UnlockNativeItem("428615");
    Item("tag_bolt")->Unlock(true);
    Item("tag_heart")->Unlock(false);
    EXPECT_EQ(shop.GetNbNewItems(), 2);
    // Selecting counts as having seen the item: the mark of skin_panda goes and the count drops
    // from 2 to 1, leaving tag_bolt for the reset.
    shop.SelectItem(std::string("skin_panda"));
    EXPECT_FALSE(Item("skin_panda")->IsNewlyUnlocked());
    EXPECT_EQ(shop.GetNbNewItems(), 1);
    shop.ResetNewItems();
    EXPECT_EQ(shop.GetNbNewItems(), 0);
}

// A cell that never shows whole: the view scrolls toward it no further than its end, even one that would let the
// content run past it, and after 3.5 s of real time goes back to where it was.
TEST(Shop, ScrollingToACellStaysWithinTheViewAndGivesUpAfterThreeAndAHalfSeconds) {
    GameWorld world(3);
    const float w = static_cast<float>(platform::Screen::Width());
    const float h = static_cast<float>(platform::Screen::Height());
    platform::SceneObject& canvas = Ui::MakeCanvas("ShopCanvas");
    platform::SceneObject* view = &Ui::Box(canvas, "View", {0, 0}, {w, h});
    auto& scroll = view->AddComponent<platform::ScrollRect>();
    // This movement type lets the content leave the view, so the limit checked below has to come
    // from ScrollTo and not from the scroll view.
    scroll.SetMovementType(platform::ScrollRect::MovementType::Unrestricted);
    // The content is three views tall and is placed with its top at the view's top, which the
    // assertion below confirms as position 1. That leaves two view heights to scroll.
    platform::SceneObject* content = &Ui::Box(*view, "Content", {0, -2 * h}, {w, 3 * h});
    scroll.SetContent(&platform::RectTransform::Of(*content));
    // Ten view heights below the content's origin, far outside it, so no scroll position within
    // the limits can bring the cell into view.
    platform::SceneObject* cell = &Ui::Box(*content, "Cell", {0, -10 * h}, {100, 100});
    ASSERT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);

    Shop().ScrollTo(scroll, platform::RectTransform::Of(*cell));
    float lowest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        world.host().StepFrames(1);
        // Keeps the lowest position of all frames. An overshoot past the end would leave a
        // negative value here even if it were corrected a frame later.
        lowest = std::min(lowest, scroll.VerticalNormalizedPosition());
    }
    EXPECT_FLOAT_EQ(lowest, 0);
    // Together with the 120 frames above this passes the time limit, and the view must be back at
    // its starting position.
    world.host().StepSeconds(2.5);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
}
