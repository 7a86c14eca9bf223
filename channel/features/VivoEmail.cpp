/*
 * Both components call FeedbackText from their own OnStart and nothing is cached, so the text is
 * looked up afresh for the entry and again for the window, and neither depends on the other having
 * started.
 */
#include "channel/features/VivoEmail.h"

#include "channel/bridge/core/CoreManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

void VivoEmail::Reflect(platform::TypeBuilder<VivoEmail>& /*type*/) {}

std::string VivoEmail::FeedbackText() {
    Zq::CoreManager& core = Zq::CoreManager::Instance();
    try {
        return core.getConfigMiraboValue("Feedback");
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("VivoEmail: Feedback: ") + error.what());
    }
    // Reached only when reading the configured value threw. A configured value that is merely
    // empty has already been returned, so it hides the entry without the asset being tried.
    try {
        return core.getAssetsFileData("Feedback.txt");
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("VivoEmail: Feedback.txt: ") + error.what());
        return "";
    }
}

void VivoEmail::OnStart() {
    if (FeedbackText().empty()) Object().SetActive(false);
}

void FeedBackWin::Reflect(platform::TypeBuilder<FeedBackWin>& type) {
    type.Field("text", &FeedBackWin::text);
}

void FeedBackWin::OnStart() {
    platform::Text* label = text.Get();
    if (!label) return;
    // The configuration is outside text: shown as it stands.
    label->SetSupportRichText(false);
    label->SetText(kOpening + VivoEmail::FeedbackText());
}

SKYDASH_REGISTER_COMPONENT(VivoEmail);
SKYDASH_REGISTER_COMPONENT(FeedBackWin);
