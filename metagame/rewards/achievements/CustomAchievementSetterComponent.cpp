/*
 * Turns the text typed in one row into an absolute achievement value. Init ties the row to its
 * achievement, and a press of the button runs OnSet, which checks the install, parses the text and
 * only then calls the controller. Each way of refusing ends before that call, so nothing is
 * changed by it.
 */
#include "metagame/rewards/achievements/CustomAchievementSetterComponent.h"

#include <charconv>
#include <string>

#include "backend/Session.h"
#include "core/log/ZorbelLog.h"
#include "marketing/OrvanerChecker.h"
#include "metagame/rewards/AchievementsController.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Template::Achievements {

using Services::MetaGame::Achievements::AchievementsController;

void CustomAchievementSetterComponent::Reflect(platform::TypeBuilder<CustomAchievementSetterComponent>& type) {
    type.Field("Name", &CustomAchievementSetterComponent::Name)
        .Field("ValueField", &CustomAchievementSetterComponent::ValueField)
        .Field("SetButton", &CustomAchievementSetterComponent::SetButton);
}

void CustomAchievementSetterComponent::OnCreate() {
    if (platform::Button* button = SetButton.Get()) {
        button->onClick.AddListener([self = platform::Ref<CustomAchievementSetterComponent>(this)] {
            if (auto* live = self.Get()) live->OnSet();
        });
    }
}

void CustomAchievementSetterComponent::Init(
    const Services::MetaGame::Achievements::Model::AchievementPtr& achievement) {
    // A null achievement is accepted: the name goes blank and OnSet returns at once.
    _achievement = achievement;
    if (platform::Text* name = Name.Get()) name->SetText(achievement ? achievement->Name.value_or("") : "");
}

std::optional<int32_t> CustomAchievementSetterComponent::ParseValue(std::string_view text) {
    // from_chars takes a minus but no plus; a plus is read here, and never before another sign.
    if (!text.empty() && text.front() == '+') {
        // "+12" goes on as "12". A lone "+" and "+-5" end here, and "++5" fails below because
        // from_chars takes no plus.
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Parsing must reach the end of the text: "12a" stops at the "a" and is refused. Empty text
    // and a leading space give an error, as does 2147483648, one above the upper bound.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void CustomAchievementSetterComponent::OnSet() {
    if (!_achievement) return;
    if (!OrvanerChecker::IsOrvaner(Services::Backend::Session::Instance().Id.value_or(""))) {
        platform::Log::Info(kNotStaff);
        return;
    }
    // A row without a field counts as empty text, which ParseValue refuses.
    const std::string text = ValueField ? ValueField.Get()->GetText() : std::string();
    const std::optional<int32_t> value = ParseValue(text);
    if (!value) {
        platform::Log::Info(kNotANumber + text);
        return;
    }
    // The value replaces the old one and is not added to it. A true reply means a prize is due; it
    // is logged here, not claimed.
    AchievementsController::SetUserValue(_achievement->Id, *value)
        .Then([](bool due) { platform::Log::Info("Got reward : " + Services::UI::Console::ZorbelLog::TextOf(due)); })
        .Catch([](std::exception_ptr error) { platform::Log::Info(platform::ErrorMessage(error)); });
}

}  // namespace Orvane::Template::Achievements

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Achievements::CustomAchievementSetterComponent);
