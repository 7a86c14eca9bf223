/*
 * Scrolls invented winner lines across the menu by reusing a fixed set of line objects. Show
 * starts ScrollLoop, which waits a random time and calls ShowTitle to activate one hidden line;
 * OnFrame moves the active lines and hides those that have left. A line's active state is thus the
 * only mark of whether it is free. Hide stops the loop and frees every line.
 */
#include "channel/features/BulletScreenPanelController.h"

#include <fmt/format.h>

#include "channel/features/FeatureGame.h"
#include "channel/features/LuckyDrawSettings.h"
#include "platform/device/Screen.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"

void BulletScreenPanelController::Reflect(platform::TypeBuilder<BulletScreenPanelController>& type) {
    type.Field("_listTitleItems", &BulletScreenPanelController::_listTitleItems)
        .Field("MinSpeed", &BulletScreenPanelController::MinSpeed)
        .Field("MaxSpeed", &BulletScreenPanelController::MaxSpeed)
        .Field("MinIntervalTime", &BulletScreenPanelController::MinIntervalTime)
        .Field("MaxIntervalTime", &BulletScreenPanelController::MaxIntervalTime);
}

// Fills three lists that share one index: line, text and speed. They must keep the same length,
// since ShowTitle and OnFrame use one index for all of them.
void BulletScreenPanelController::Init() {
    // Lines already listed are kept; the children are taken only when the list is empty.
    if (_listTitleItems.empty()) {
        for (size_t i = 0; i < Object().ChildCount(); ++i) _listTitleItems.emplace_back(&Object().Child(i));
    }
    _itemTexts.clear();
    for (const auto& line : _listTitleItems) {
        platform::SceneObject* object = line.Get();
        platform::SceneObject* text = object ? object->FindChild("Image/Text", true) : nullptr;
        // A line without a text still gets an empty entry, so the later indexes do not shift.
        _itemTexts.emplace_back(text ? text->GetComponent<platform::Text>() : nullptr);
    }
    _itemsMoveSpeed.assign(_listTitleItems.size(), 0);
    const platform::SceneObject* first = _listTitleItems.empty() ? nullptr : _listTitleItems.front().Get();
    const auto* rect = first ? first->GetComponent<platform::RectTransform>() : nullptr;
    _rightItemPos = (rect ? rect->GetRect().width / 2 : 0) + static_cast<float>(platform::Screen::Width()) / 2 + 100;
    for (const auto& line : _listTitleItems) {
        if (platform::SceneObject* object = line.Get()) object->SetActive(false);
    }
}

// The base call comes first, so whatever it sets on the group cannot undo the two settings below.
void BulletScreenPanelController::SetVisible(bool visible) {
    FeaturePanelBase::SetVisible(visible);
    // The bullet screen is only ever looked at: it never takes a touch meant for the menu.
    Group().SetInteractable(false);
    Group().SetBlocksRaycasts(false);
}

void BulletScreenPanelController::Show() {
    const FeatureGame* game = FeatureGame::Current();
    if (!game || !game->IsVessaVersion()) return;
    FeaturePanelBase::Show();
    _isScroll = true;
    if (!_loop) _loop = StartRoutine(ScrollLoop());
}

void BulletScreenPanelController::Hide() {
    FeaturePanelBase::Hide();
    _isScroll = false;
    // The loop is probably in the middle of a wait; left running, it would carry on beside the one
    // the next Show starts. Clearing the handle lets Show start a new one.
    StopRoutine(_loop);
    _loop = {};
    for (const auto& line : _listTitleItems) {
        if (platform::SceneObject* object = line.Get()) object->SetActive(false);
    }
}

platform::Routine BulletScreenPanelController::ScrollLoop() {
    while (_isScroll) {
        co_await platform::WaitSeconds(_random.Range(MinIntervalTime, MaxIntervalTime));
        // Scrolling may have ended during the wait, so the flag is read again.
        if (_isScroll) ShowTitle();
    }
    _loop = {};
}

void BulletScreenPanelController::ShowTitle() {
    FeatureGame* game = FeatureGame::Current();
    for (size_t i = 0; i < _listTitleItems.size(); ++i) {
        platform::SceneObject* line = _listTitleItems[i].Get();
        if (!line || line->IsActiveSelf()) continue;
        line->SetActive(true);
        // Without a game the line still scrolls, with the text it already has.
        if (platform::Text* text = _itemTexts[i].Get(); text && game) {
            const std::string user = game->RandomString(3) + game->RandomNumbers(4);
            const char* card = randomCard[_random.Range(0, static_cast<int>(std::size(randomCard)))];
            text->SetText(fmt::format("恭喜用户({})：<color=red>获得{}VIP({})</color>", user,
                                      LuckyDrawSettings::Shared().PrizePlatformName, card));
        }
        // Drawn anew at each entrance, so a reused line changes its pace.
        _itemsMoveSpeed[i] = _random.Range(MinSpeed, MaxSpeed);
        return;
    }
}

void BulletScreenPanelController::OnFrame() {
    if (!_isScroll) return;
    const auto step = static_cast<float>(platform::Time::DeltaTime());
    for (size_t i = 0; i < _listTitleItems.size(); ++i) {
        platform::SceneObject* line = _listTitleItems[i].Get();
        auto* rect = line && line->IsActiveSelf() ? line->GetComponent<platform::RectTransform>() : nullptr;
        if (!rect) continue;
        glm::vec2 position = rect->AnchoredPosition();
        // The speed is per second: at 300 and a frame of 0.02 s the line moves 6 units.
        position.x -= _itemsMoveSpeed[i] * step;
        if (position.x < -_rightItemPos) {
            // Hiding the line frees it for ShowTitle, and it waits at the right edge for its next
            // entrance.
            line->SetActive(false);
            position.x = _rightItemPos;
        }
        rect->SetAnchoredPosition(position);
    }
}

SKYDASH_REGISTER_COMPONENT(BulletScreenPanelController);
