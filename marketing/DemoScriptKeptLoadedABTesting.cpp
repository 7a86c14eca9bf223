/*
 * Shows the player's groups at scene start with the text that DemoScriptABTesting builds, so both
 * scenes word it alike, and loads the first scene on the "NextScene" event method.
 */
#include "marketing/DemoScriptKeptLoadedABTesting.h"

#include "marketing/DemoScriptABTesting.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(DemoScriptKeptLoadedABTesting);

void DemoScriptKeptLoadedABTesting::Reflect(platform::TypeBuilder<DemoScriptKeptLoadedABTesting>& type) {
    type.Field("text", &DemoScriptKeptLoadedABTesting::text);
}

DemoScriptKeptLoadedABTesting::DemoScriptKeptLoadedABTesting() {
    OnEventMethod("NextScene", [this] { NextScene(); });
}

void DemoScriptKeptLoadedABTesting::OnStart() {
    // The groups are looked up again here; the previous scene hands nothing over.
    if (text) text->SetText(DemoScriptABTesting::GroupsText());
}

void DemoScriptKeptLoadedABTesting::NextScene() {
    platform::SceneManager::Current().LoadScene(kOtherScene);
}
