/*
 * Ties the chest room to the rest of the game: it counts won keys, picks the configuration and
 * prizes of a visit, opens the room and pays out what the chests hold. InitModule has to run
 * before a visit, because it adds the listeners that lead to ChestOpened and ChestRoomClosed.
 * OpenChestRoom clears the last visit's state and shows the room; a best reward found there is
 * remembered until closing, when it is selected in the shop. The stored visit counter moves the
 * player through the list of configurations.
 */
#include "game/screens/chestroom/ChestRoomWrapper.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "backend/DataSave.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "core/collections/ListExtension.h"
#include "game/race/economy/CoinsController.h"
#include "game/race/flow/GameController.h"
#include "game/race/view/CameraController.h"
#include "game/screens/chestroom/SubChestRoomController.h"
#include "game/screens/chestroom/SubChestRoomItem.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(ChestRoomWrapper);
SKYDASH_REGISTER_STRUCT(ChestRoomWrapper::ChestRoomConfig);

using Orvane::Services::CustomUserData::DataSave;
using Orvane::Tools::Extensions::ListExtension;
using Orvane::Vorp::ChestRoom::ChestRoomItemPtr;
using Orvane::Vorp::Shop::ShopItemStatus;
using Orvane::Vorp::Shop::TownType;

namespace {

void SetFog(bool on) {
    platform::GraphicsDevice::Current().Settings().fog = on;
}

}  // namespace

void ChestRoomWrapper::ChestRoomConfig::Reflect(platform::TypeBuilder<ChestRoomConfig>& type) {
    type.Field("bestItem", &ChestRoomConfig::bestItem)
        .Field("weightedRandomValues", &ChestRoomConfig::weightedRandomValues);
}

void ChestRoomWrapper::Reflect(platform::TypeBuilder<ChestRoomWrapper>& type) {
    type.Field("_buttonGetMyLoot", &ChestRoomWrapper::_buttonGetMyLoot)
        .Field("_buttonRewarded", &ChestRoomWrapper::_buttonRewarded)
        .Field("_keysToOpen", &ChestRoomWrapper::_keysToOpen)
        .Field("_instancesConfig", &ChestRoomWrapper::_instancesConfig);
}

void ChestRoomWrapper::OnCreate() {
    const platform::Ref<ChestRoomWrapper> self(this);
    // Gives both buttons the same guarded listener; a button not linked in the scene is passed
    // over.
    auto wire = [&self](const platform::Ref<platform::Button>& button, void (ChestRoomWrapper::*handler)()) {
        if (platform::Button* widget = button.Get()) {
            widget->onClick.AddListener([self, handler] {
                if (ChestRoomWrapper* wrapper = self.Get()) (wrapper->*handler)();
            });
        }
    };
    wire(_buttonGetMyLoot, &ChestRoomWrapper::OpenChestRoom);
    wire(_buttonRewarded, &ChestRoomWrapper::OpenWithRewarded);
}

void ChestRoomWrapper::OnStart() {
    try {
        // A negative stored value counts as zero visits.
        _nbChestRoomOpened = std::max(DataSave::Get<int>(NB_OPENED_KEY, 0), 0);
    } catch (const std::exception& error) {
        // A stored counter that is not a number starts the visits again from the first configuration.
        platform::Log::Warning(std::string("ChestRoomWrapper: the stored visit counter is unreadable: ") +
                               error.what());
        _nbChestRoomOpened = 0;
    }
}

void ChestRoomWrapper::InitModule() {
    SubChestRoomController* module = SubChestRoomController::Instance();
    if (!module) {
        platform::Log::Error("ChestRoomWrapper: the scene has no chest room controller");
        return;
    }
    module->Init();
    _keysCount = module->GetNbKeys();
    // Init and the key count are repeated on each call, but the listeners are added once. A second
    // pair would handle each opened chest twice and pay its coins twice. The early return above
    // leaves the flag unset, so a later call can still add them once the controller exists.
    if (_listening) return;
    _listening = true;
    const platform::Ref<ChestRoomWrapper> self(this);
    module->OnChestOpen.AddListener([self](ChestRoomItemPtr item) {
        if (ChestRoomWrapper* wrapper = self.Get()) wrapper->ChestOpened(item);
    });
    module->OnChestRoomClose.AddListener([self] {
        if (ChestRoomWrapper* wrapper = self.Get()) wrapper->ChestRoomClosed();
    });
}

void ChestRoomWrapper::SetCoinAmounts(std::vector<int> amounts) {
    if (SubChestRoomController* module = SubChestRoomController::Instance()) module->coinAmounts = std::move(amounts);
}

void ChestRoomWrapper::WinKey() {
    SubChestRoomController* module = SubChestRoomController::Instance();
    if (!module) return;
    module->AddKey();
    // Read back from the controller after adding, so the comparison uses its count and not a
    // separate tally.
    _keysCount = module->GetNbKeys();
    if (_keysCount >= _keysToOpen) _chestRoomUnlocked = true;
}

// Forgetting the best reward matters here: otherwise ChestRoomClosed could select the prize of an
// earlier visit. The local `_keysCount` is left to the caller.
void ChestRoomWrapper::Reset() {
    _chestRoomBestReward.reset();
    _chestRoomUnlocked = false;
    if (SubChestRoomController* module = SubChestRoomController::Instance()) module->ResetAllKeys();
}

// The visit counter is the index, and the last entry serves all later visits: with three
// configurations, counters 0, 1, 2 and 7 give entries 0, 1, 2 and 2. Null means the list is empty.
// The pointer leads into the list, so it must not outlive a change to it.
const ChestRoomWrapper::ChestRoomConfig* ChestRoomWrapper::GetCurrentConfig() const {
    if (_instancesConfig.empty()) return nullptr;
    const size_t last = _instancesConfig.size() - 1;
    return &_instancesConfig[std::min(static_cast<size_t>(std::max(_nbChestRoomOpened, 0)), last)];
}

// Opens the room through the advert helper; OpenChestRoom is handed over as the callback and runs
// if the wrapper's Ref still gives an object.
void ChestRoomWrapper::OpenWithRewarded() {
    const platform::Ref<ChestRoomWrapper> self(this);
    Orvane::Tools::UI::RewardedAds::OpenFor(*this, _openAdvertPending, kOpenAdvert, [self] {
        if (ChestRoomWrapper* wrapper = self.Get()) wrapper->OpenChestRoom();
    });
}

// Returns at most two prizes, the main one first, and an empty list when there is no shop or
// nothing fits. A configured item that is still locked comes first, then a random skin, then a
// trail, then a tag. A skin brings a second prize from the tags and trails; other main prizes come
// alone.
std::vector<ChestRoomItemPtr> ChestRoomWrapper::ChoosePrizes(const ChestRoomConfig* config) const {
    std::vector<ChestRoomItemPtr> prizes;
    const SubShopController* shop = SubShopController::Instance();
    if (!shop) return prizes;
    std::vector<std::shared_ptr<SubShopItem>> skins, trails, tagsOrTrails;
    for (const auto& item : shop->GetAllSubShopItem()) {
        // Random prizes come from locked items of the default town. The configured best item is
        // looked up directly and has to pass the locked test alone.
        if (item->status() != ShopItemStatus::Locked || item->TownType != TownType::Default) continue;
        if (item->categoryName == CATEGORY_SKIN) skins.push_back(item);
        if (item->categoryName == CATEGORY_TRAILS) trails.push_back(item);
        // Trails are in this list too, so the second prize beside a skin can be a tag or a trail.
        if (item->categoryName == CATEGORY_TAGS || item->categoryName == CATEGORY_TRAILS) tagsOrTrails.push_back(item);
    }
    auto prize = [](const std::shared_ptr<SubShopItem>& item) {
        return std::make_shared<SubChestRoomItem>(item, ShopItemStatus::Selected);
    };
    auto addSecond = [&] {
        if (!tagsOrTrails.empty()) prizes.push_back(prize(ListExtension::RandomElement(tagsOrTrails)));
    };
    std::shared_ptr<SubShopItem> best;
    if (config && !config->bestItem.empty()) best = shop->GetSubShopItem(config->bestItem);
    if (best && best->status() == ShopItemStatus::Locked) {
        prizes.push_back(prize(best));
        // A trail or tag as the main prize gets no companion, which also keeps the same item from
        // being drawn twice.
        if (best->categoryName == CATEGORY_SKIN) addSecond();
    } else if (!skins.empty()) {
        prizes.push_back(prize(ListExtension::RandomElement(skins)));
        addSecond();
    } else if (!trails.empty()) {
        prizes.push_back(prize(ListExtension::RandomElement(trails)));
    } else if (!tagsOrTrails.empty()) {
        // Reached when `trails` is empty, so the list holds nothing but tags here.
        prizes.push_back(prize(ListExtension::RandomElement(tagsOrTrails)));
    }
    return prizes;
}

void ChestRoomWrapper::OpenChestRoom() {
    SubChestRoomController* module = SubChestRoomController::Instance();
    if (!module) {
        platform::Log::Error("ChestRoomWrapper: the scene has no chest room controller");
        return;
    }
    if (platform::Button* button = _buttonGetMyLoot.Get()) button->SetInteractable(false);
    SetFog(false);
    // Clears keys, unlock flag and the remembered best reward before the new visit is shown.
    Reset();
    _keysCount = 0;
    // Read before the counter goes up: the first visit uses entry 0 and then stores 1.
    const ChestRoomConfig* config = GetCurrentConfig();
    // Set before Show; without a configuration an empty list replaces the previous visit's
    // weights.
    module->weightsByKeySet = config ? config->weightedRandomValues : std::vector<int>{};
    GameController* game = GameController::Instance();
    if (game) game->OpenChestroom();
    module->Show(ChoosePrizes(config));
    // Stops at the largest int instead of overflowing; GetCurrentConfig stays on the last entry
    // long before that.
    if (_nbChestRoomOpened < std::numeric_limits<int>::max()) ++_nbChestRoomOpened;
    DataSave::Set<int>(NB_OPENED_KEY, _nbChestRoomOpened);
    // The end screen goes; the chest room stays in front until it closes.
    if (game) game->ReturnToMenu(false);
}

// Pays out one chest. A linked shop item is unlocked and gives no coins, a unique item without a
// link grants nothing here, and a coin chest adds its amount to the wallet, so 50 units add 50
// coins.
void ChestRoomWrapper::ChestOpened(const ChestRoomItemPtr& item) {
    if (!item) return;
    if (const auto& shopItem = item->linkedShopItem) {
        if (Orvane::Vorp::Shop::ShopController* shop = SubShopController::Instance()) shop->UnlockItem(shopItem, true);
        // Kept for ChestRoomClosed, which selects it; a second prize that is not the best is
        // unlocked without being selected.
        if (item->isBestReward()) _chestRoomBestReward = item;
        return;
    }
    if (item->isUnique) return;
    if (item->numberOfUnits <= 0) {
        platform::Log::Warning("ChestRoomWrapper: a coin chest of " + std::to_string(item->numberOfUnits) +
                               " coins grants nothing");
        return;
    }
    if (CoinsController* wallet = CoinsController::Instance()) wallet->AddCoins(item->numberOfUnits);
}

// Switches the fog back on after OpenChestRoom turned it off, then returns to the menu. A best
// reward found during the visit is selected in the shop; if there is none, the cameras are closed
// instead.
void ChestRoomWrapper::ChestRoomClosed() {
    SetFog(true);
    GameController* game = GameController::Instance();
    if (game) game->SetPopupShown(true);
    if (_chestRoomBestReward && _chestRoomBestReward->linkedShopItem) {
        _chestRoomBestReward->linkedShopItem->Select();
    } else if (CameraController* camera = CameraController::Instance()) {
        camera->CloseAllCamera();
    }
    if (game) game->ReturnToMenu(false);
}
