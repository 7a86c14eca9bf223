#pragma once
// The game's chest room screen: the module's, which also closes the end screen's native advert when it opens,
// shows the number of keys an advert gives, and can exchange the contents of two chests (the weighted draw of the
// best prize, done before a clicked chest opens).

#include "game/screens/chestroom/ChestRoomUI.h"

namespace platform {
template <class T>
class TypeBuilder;
class Text;
}  // namespace platform

class SubChestRoomItemUI;

class SubChestRoomUI : public Orvane::Vorp::ChestRoom::ChestRoomUI {
public:
    static constexpr const char* kNativeAdvert = "load_msg";
    static constexpr const char* kNoBestRewardChest = "BestReward Chest shouldn't be null here";

    static void Reflect(platform::TypeBuilder<SubChestRoomUI>& type);

    platform::Ref<platform::Text> moreKeysText;

    void Open() override;
    void AnimateNoMoreKeysUI(bool offerMoreKeys) override;
    void SwitchChests(SubChestRoomItemUI& first, SubChestRoomItemUI& second);
    // Before the clicked chest opens: in weight mode the best prize is moved into it, or out of it, as the key set's
    // draw decides.
    void OpenWeightedRandomChest(SubChestRoomItemUI& clicked);

private:
    SubChestRoomItemUI* FindChest(bool (*wanted)(const Orvane::Vorp::ChestRoom::ChestRoomItem&)) const;
};
