#pragma once
// A developer tool: one row of the setter panel, which sets its achievement's value to the number typed in its
// field. It acts only on staff installs (OrvanerChecker); elsewhere, and for text that is not a decimal integer
// within 32 bits, it sends nothing and logs one line.

#include <cstdint>
#include <optional>
#include <string_view>

#include "metagame/rewards/Achievement.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Template::Achievements {

class CustomAchievementSetterComponent : public platform::Behaviour {
public:
    static constexpr const char* kNotStaff = "Achievement values are set only on staff installs";
    static constexpr const char* kNotANumber = "Not a decimal integer within 32 bits: ";

    static void Reflect(platform::TypeBuilder<CustomAchievementSetterComponent>& type);

    void Init(const Services::MetaGame::Achievements::Model::AchievementPtr& achievement);
    void OnSet();

    // An optional sign and decimal digits only, within the 32-bit bounds.
    static std::optional<int32_t> ParseValue(std::string_view text);

    platform::Ref<platform::Text> Name;
    platform::Ref<platform::InputField> ValueField;
    platform::Ref<platform::Button> SetButton;

protected:
    void OnCreate() override;

private:
    Services::MetaGame::Achievements::Model::AchievementPtr _achievement;
};

}  // namespace Orvane::Template::Achievements
