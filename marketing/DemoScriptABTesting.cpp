/*
 * Shows the player's A/B groups when the scene starts and lets two event methods, "SetGroup" and
 * "NextScene", act on them. Both texts are built by static functions that go through GroupOf,
 * which turns a missing service, a missing group and an exception alike into an empty string.
 * GroupsText is static and public because the second demonstration scene shows the same text.
 */
#include "marketing/DemoScriptABTesting.h"

#include <exception>

#include "marketing/ABTesting.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(DemoScriptABTesting);

namespace {

// A test that cannot answer shows as none, and the other still shows.
std::string GroupOf(const std::string& test) {
    ABTesting* tests = ABTesting::Instance();
    if (!tests) return "";
    try {
        // No group and an unavailable service look the same to the callers: GroupsText then prints
        // TestAds : ''.
        return tests->GetGroup(test).value_or("");
    } catch (const std::exception& e) {
        platform::Log::Errorf("[ABTesting] {}: {}", test, e.what());
        return "";
    }
}

}  // namespace

void DemoScriptABTesting::Reflect(platform::TypeBuilder<DemoScriptABTesting>& type) {
    type.Field("text", &DemoScriptABTesting::text)
        .Field("groupText", &DemoScriptABTesting::groupText)
        .Field("abTestNameInput", &DemoScriptABTesting::abTestNameInput)
        .Field("groupNameInput", &DemoScriptABTesting::groupNameInput);
}

DemoScriptABTesting::DemoScriptABTesting() {
    OnEventMethod("SetGroup", [this] { SetGroup(); });
    OnEventMethod("NextScene", [this] { NextScene(); });
}

std::string DemoScriptABTesting::GroupsText() {
    return "TestAds : '" + GroupOf("TestAds") + "'\nTestIap : '" + GroupOf("TestIap") + "'";
}

std::string DemoScriptABTesting::TestAdsText() {
    const std::string group = GroupOf("TestAds");
    // Only these three names count as a group here. Any other group, for example one typed into
    // the input field, gets the "do not have a group" sentence while GroupsText still shows its
    // name.
    if (group == "inter10" || group == "inter20" || group == "inter30") {
        return "[" + group + "] User is in " + group + " group, had some awesome code here";
    }
    return "User do not have a group, had some awesome code here";
}

void DemoScriptABTesting::OnStart() {
    if (text) text->SetText(GroupsText());
    if (groupText) groupText->SetText(TestAdsText());
}

void DemoScriptABTesting::SetGroup() {
    ABTesting* tests = ABTesting::Instance();
    if (!tests || !abTestNameInput || !groupNameInput) return;
    // The labels are filled in OnStart and not here, so a changed group appears when a scene next
    // starts.
    const auto group = tests->SetMyGroup(abTestNameInput->GetText(), groupNameInput->GetText());
    platform::Log::Error(group ? group->groupName : "null");
}

void DemoScriptABTesting::NextScene() {
    platform::SceneManager::Current().LoadScene(kOtherScene);
}
