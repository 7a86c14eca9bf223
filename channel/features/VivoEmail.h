#pragma once
// The feedback entry of the settings, and the feedback window it opens: both live on the channel configuration's
// "Feedback" value (or, when that cannot be read, the app's asset "Feedback.txt"). Without one the entry hides. The
// window shows the value as plain text: markup in it is not drawn.

#include <optional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class VivoEmail : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<VivoEmail>& type);

    // The configured feedback text; the asset's when the value cannot be read.
    static std::string FeedbackText();

protected:
    void OnStart() override;
};

class FeedBackWin : public platform::Behaviour {
public:
    static constexpr const char* kOpening = "当你遇到任何问题，\n请通过以下方式联系我们：\n";

    static void Reflect(platform::TypeBuilder<FeedBackWin>& type);

protected:
    void OnStart() override;

private:
    platform::Ref<platform::Text> text;
};
