/*
 * Lets feature tests run against recording fakes: two components on scene objects are registered
 * as the game and the shop, and Java calls go to a simulated channel layer. A test sets public
 * fields to choose the answers, runs a feature and then reads the lists the fakes have filled.
 * Time does not pass by itself in the fakes: delayed calls and count-downs wait until the test
 * calls RunDelayed or EndCountDown. The fixture's constructor does the registering, so the
 * features can reach both fakes from the first line of a test.
 */
#pragma once
// Test support for the channel-edition features: a whole run with the simulated channel layer, and stand-ins for
// the game and the shop that the features reach through their interfaces (the real ones live in folders above).

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "channel/features/FeatureGame.h"
#include "channel/features/FeatureShop.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/FieldOf.h"
#include "tests/support/RuntimeFixture.h"

namespace featuretest {

using platform::testing::FieldOf;

// The game: its flags, and what the features asked of it.
class GameProbe : public platform::Behaviour, public FeatureGame {
public:
    bool vessa = true;
    bool vivo = false;
    int stage = 3;
    bool daily = false;
    // Set by LaunchGame and cleared by nothing here; a test that needs a second launch resets it
    // itself.
    bool launching = false;
    int32_t coins = 0;
    // Seconds left by key. The values do not run down with the clock: they change through
    // SaveDateTime, EndCountDown or the test.
    std::map<std::string, double> remaining;
    // One list for several methods, in order of arrival, so a test can check the sequence between
    // them as well as the calls themselves.
    std::vector<std::string> calls;
    std::array<std::string, 3> dressed;

    bool IsVessaVersion() const override { return vessa; }
    bool IsVivoVersion() const override { return vivo; }
    int GetCurrentStage() const override { return stage; }
    bool IsDailyModeActive() const override { return daily; }
    bool CanLaunch() const override { return !launching; }
    void LeaveDailyView() override {
        calls.push_back("LeaveDailyView");
        daily = false;
    }
    void PlayChaosMode(bool playerIsEagle) override { calls.push_back(playerIsEagle ? "Eagle" : "Chick"); }
    bool LaunchGame() override {
        // Recorded before the check, so a refused second launch shows up in the list too.
        calls.push_back("LaunchGame");
        if (launching) return false;
        launching = true;
        return true;
    }
    void TempEquipPlayer(const std::array<std::string, 3>& itemIds) override {
        dressed = itemIds;
        calls.push_back("TempEquipPlayer");
    }
    void SetSkinGiftRenderTexture() override { calls.push_back("SetSkinGiftRenderTexture"); }
    void ShowPlayerInTexture() override { calls.push_back("ShowPlayerInTexture"); }
    void HidePlayerTexture() override { calls.push_back("HidePlayerTexture"); }
    void EquipPlayer() override { calls.push_back("EquipPlayer"); }
    void HideVivoCenterButton() override { calls.push_back("HideVivoCenterButton"); }
    // As the wallet does: refused when short, given back when the grant fails.
    bool BuyCoins(int32_t price, const std::string&, const std::function<bool()>& grant) override {
        if (coins < price) return false;
        // The price is taken before the grant runs, so the grant sees the lower balance: with 100
        // coins and a price of 30 it sees 70, and returning false brings back 100. An empty grant
        // counts as success.
        coins -= price;
        if (grant && !grant()) {
            coins += price;
            return false;
        }
        return true;
    }
    double GetRemainTime(const std::string& key) const override {
        auto found = remaining.find(key);
        return found == remaining.end() ? 0 : found->second;
    }
    // The stored ends as seconds from now, and the count-downs' end steps by key.
    void SaveDateTime(const std::string& key, double secondsFromNow) override { remaining[key] = secondsFromNow; }
    void StartCountDown(const std::string& key, std::function<void()> timeUp) override {
        // Without time left the end step is dropped and never runs, so SaveDateTime has to come
        // first. Starting a key again replaces its earlier step.
        if (GetRemainTime(key) > 0) countDowns[key] = std::move(timeUp);
    }
    // Ends the count-down as the timer does: the key goes, then the end step runs.
    void EndCountDown(const std::string& key) {
        remaining.erase(key);
        auto found = countDowns.find(key);
        if (found == countDowns.end()) return;
        // Taken out and erased before it runs, so an end step may start the same key again without
        // its new entry being lost.
        auto timeUp = std::move(found->second);
        countDowns.erase(found);
        if (timeUp) timeUp();
    }
    void AddDelayInvoke(float seconds, std::function<void()> action) override {
        delayed.push_back({seconds, std::move(action)});
    }
    // Runs the delayed calls due within that many seconds.
    void RunDelayed(float seconds) {
        // The list is moved out first because an action may add further delays; pushing into the
        // vector being walked would invalidate the loop. Calls added this way wait for the next
        // RunDelayed, even with a delay of 0.
        auto due = std::move(delayed);
        // A moved-from vector is valid but its content is unspecified, so it is emptied
        // explicitly.
        delayed.clear();
        for (auto& [wait, action] : due) {
            if (wait <= seconds) {
                action();
            } else {
                // Keeps what is left of the wait: a call due in 5 seconds has 3 to go after
                // RunDelayed(2).
                delayed.push_back({wait - seconds, std::move(action)});
            }
        }
    }
    void ShowTips(const std::string& text) override { toasts.push_back(text); }
    void PlayerIdle() override { calls.push_back("PlayerIdle"); }
    // Fixed characters make generated texts predictable: length 3 gives "aaa" here and "777"
    // below. The length must not be negative, as the cast would turn it into a huge size.
    std::string RandomString(int length) override { return std::string(static_cast<size_t>(length), 'a'); }
    std::string RandomNumbers(int length) override { return std::string(static_cast<size_t>(length), '7'); }
    std::array<int32_t, 4> GetNativeAdPosAndSize() const override { return {648, 362, 36, 100}; }

    std::map<std::string, std::function<void()>> countDowns;
    std::vector<std::pair<float, std::function<void()>>> delayed;
    std::vector<std::string> toasts;
};

// The shop: items by id, and the locks and unlocks asked of it.
class ShopProbe : public platform::Behaviour, public FeatureShop {
public:
    std::vector<FeatureShopItem> items;
    std::optional<std::string> current;
    std::vector<std::string> locked;
    // Makes UnlockItem refuse, and with it Unlock and LimitBoxSelcet, which go through it.
    bool unlockFails = false;

    FeatureShopItem& Add(const std::string& id, const std::string& category, bool unlocked = false) {
        items.push_back({id, category, false, false, unlocked, false});
        // The reference is for adjusting the new item at once; a later Add may move the vector's
        // storage and leave it dangling.
        return items.back();
    }
    // Hands out a copy, so changing the result does not change the shop.
    std::optional<FeatureShopItem> GetItem(const std::string& id) override {
        for (const auto& item : items) {
            if (item.id == id) return item;
        }
        return std::nullopt;
    }
    std::optional<FeatureShopItem> GetCurShopItem() override { return current ? GetItem(*current) : std::nullopt; }
    std::vector<FeatureShopItem> GetLockItemSuit(const std::string& category) override {
        std::vector<FeatureShopItem> suit;
        for (const auto& item : items) {
            if (item.category == category && !item.unlocked) suit.push_back(item);
        }
        return suit;
    }
    void Lock(const std::string& id) override {
        // Unknown ids are recorded too: the list shows what was asked, not what was found.
        locked.push_back(id);
        for (auto& item : items) {
            if (item.id == id) item.unlocked = item.preview = false;
        }
    }
    bool UnlockItem(const std::string& id) override {
        if (unlockFails) return false;
        for (auto& item : items) {
            if (item.id != id) continue;
            item.unlocked = true;
            return true;
        }
        return false;
    }
    bool IsItemUnlockedByData(const std::string& id) override {
        const std::optional<FeatureShopItem> item = GetItem(id);
        return item && item->unlocked;
    }
    bool PreviewAndSelect(const std::string& id) override {
        for (auto& item : items) {
            if (item.id != id) continue;
            // Works on locked items as well and leaves unlocked alone. The flag stays set until
            // Lock clears it.
            item.preview = true;
            selected.push_back(id);
            return true;
        }
        return false;
    }
    bool Unlock(const std::string& id, bool /*displayNotificationUI*/) override { return UnlockItem(id); }
    bool Select(const std::string& id) override {
        if (!GetItem(id)) return false;
        selected.push_back(id);
        return true;
    }
    // The order matters: a failed unlock stops before Select, so nothing is added to selected.
    bool LimitBoxSelcet(const std::string& id) override { return Unlock(id, true) && Select(id); }
    // The raw images each item is drawn into now.
    void StartRendering(const std::string& id, FeatureItemStatus, platform::RawImage& image) override {
        // Keeps the address and no copy, so a test can tell which image was used. Starting the
        // same image twice gives two entries.
        if (GetItem(id)) rendering[id].push_back(&image);
    }
    void StopRendering(const std::string& id, FeatureItemStatus, platform::RawImage& image) override {
        // Removes all entries for this image, however often it was started. Looking up the id
        // creates an empty list if there was none, so test for an empty list, not for a missing
        // key.
        std::erase(rendering[id], &image);
    }
    std::map<std::string, std::vector<const platform::RawImage*>> rendering;
    void SetPreviewPose(const std::string& id, bool previewing) override {
        if (GetItem(id)) posed[id] = previewing;
    }
    std::map<std::string, bool> posed;
    std::vector<std::string> selected;
    int CountUnlockedCoinItems(const std::string& category) override {
        int count = 0;
        // The three conditions combine to a bool that adds 0 or 1.
        for (const auto& item : items) count += item.category == category && item.coinsTown && item.unlocked;
        return count;
    }
};

// The members below are set up before the constructor body runs, so the channel layer is already
// current when the two fakes are created.
class FeatureTest : public platform::testing::RuntimeFixture {
protected:
    FeatureTest() {
        // The scene object owns the component; the fixture keeps a plain pointer and must not
        // delete it.
        game = &platform::SceneObject::Create("GameController").AddComponent<GameProbe>();
        FeatureGame::Register(*game);
        shop = &platform::SceneObject::Create("Shop").AddComponent<ShopProbe>();
        FeatureShop::Register(*shop);
    }
    size_t CallCount(std::string_view method) const { return layer.CallsTo(method).size(); }
    void SetAdvertReady(const std::string& placement, bool ready, int result = 0) {
        // Replaces an existing placement whole, so a test can call this again to change its mind,
        // for example from ready to not ready.
        layer.Profile().placements.insert_or_assign(placement, platform::AdvertPlacement{ready, result, 1, true});
    }
    platform::KeyValueStore& Store() { return store(); }

    platform::LogCapture log;
    platform::SimulatedChannelLayer layer{host(), platform::DeviceProfile::Default()};
    // Declared after layer so that it is destroyed first and the bridge does not point to a layer
    // that is gone.
    platform::JavaBridge::ScopedCurrent current{layer};
    GameProbe* game = nullptr;
    ShopProbe* shop = nullptr;
};

}  // namespace featuretest
