#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiSupport.h"

using namespace platform;

namespace {

// Three tabs in a toggle group, each writing its changes into one list.
class ToggleGroupTest : public uitest::UiFixture {
protected:
    ToggleGroupTest() {
        SceneObject& canvas = MakeCanvas("Canvas");
        canvas.CreateChild("EventSystem").AddComponent<EventSystem>();
        SceneObject& bar = Box(canvas, "Tabs", {0, 0}, {900, 100});
        group = &bar.AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& tab = Box(bar, "Tab" + std::to_string(i), {300.0f * i, 0}, {300, 100});
            tab.AddComponent<Image>();
            Toggle& toggle = tab.AddComponent<Toggle>();
            toggle.onValueChanged.AddListener(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggle.SetGroup(group);
            tabs.push_back(&toggle);
        }
        host.StepFrames(1);  // the group starts and switches its first toggle on
    }

    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Toggle* tab : tabs) states.push_back(tab->IsOn());
        return states;
    }

    ToggleGroup* group;
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;
};

}  // namespace

TEST_F(ToggleGroupTest, ClickingTabsKeepsExactlyOneOn) {
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));
    changes.clear();

    EXPECT_TRUE(EventSystem::Click(tabs[2]->Object()));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    changes.clear();

    // The one on cannot be clicked off, and nobody hears a change that did not happen.
    EXPECT_TRUE(EventSystem::Click(tabs[2]->Object()));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(changes.empty());

    // With switching off allowed, it can.
    group->SetAllowSwitchOff(true);
    EventSystem::Click(tabs[2]->Object());
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());

    // By a tap too.
    input.Tap(Centre(tabs[1]->Object()));
    host.StepFrames(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{tabs[1]}));
}

TEST_F(ToggleGroupTest, SettingStateFromCodeFollowsTheSameRules) {
    tabs[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    tabs[1]->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(tabs[1]->IsOn());
    changes.clear();
    tabs[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(changes.empty());
    group->SetAllTogglesOff();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));

    // A toggle that leaves the group is on its own; a disabled one is out of the group until enabled again.
    tabs[2]->SetGroup(nullptr);
    tabs[0]->SetIsOn(true);
    tabs[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    tabs[1]->SetEnabled(false);
    EXPECT_EQ(group->Toggles(), (std::vector<Toggle*>{tabs[0]}));
    tabs[1]->SetEnabled(true);
    EXPECT_EQ(group->Toggles().size(), 2u);

    // Destroyed toggles leave the group.
    tabs[1]->Object().DestroyImmediate();
    EXPECT_EQ(group->Toggles(), (std::vector<Toggle*>{tabs[0]}));
}

TEST_F(ToggleGroupTest, AToggleWithoutGroupFlipsOnEveryClickButNotWhenLocked) {
    tabs[0]->SetGroup(nullptr);
    tabs[0]->SetIsOnWithoutNotify(false);
    changes.clear();
    EventSystem::Click(tabs[0]->Object());
    EventSystem::Click(tabs[0]->Object());
    tabs[0]->SetInteractable(false);
    EXPECT_FALSE(EventSystem::Click(tabs[0]->Object()));
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-"}));
}

class SliderTest : public uitest::UiFixture {};

TEST_F(SliderTest, TheValueStaysInItsRangeAndListenersHearRealChanges) {
    SceneObject& canvas = MakeCanvas("Canvas");
    Slider& slider = Box(canvas, "Progress", {0, 0}, {500, 40}).AddComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    struct Step {
        float set;
        float value;
    };
    const Step steps[] = {{0.25f, 0.25f}, {1.2f, 1.0f}, {-3.0f, 0.0f}, {0.0f, 0.0f}, {NAN, 0.0f}, {0.7f, 0.7f}};
    for (const Step& s : steps) {
        slider.SetValue(s.set);
        EXPECT_FLOAT_EQ(slider.Value(), s.value);
    }
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f, 0.0f, 0.7f}));

    // A new range and whole numbers move the value, and say so.
    heard.clear();
    slider.SetMaxValue(10);
    slider.SetMinValue(2);
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    slider.SetValue(7.3f);
    slider.SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider.Value(), 7);
    slider.SetValue(6.5f);  // halves go to the even neighbour
    EXPECT_FLOAT_EQ(slider.Value(), 6);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
    slider.SetNormalizedValue(1);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_EQ(heard, (std::vector<float>{2, 7.3f, 7, 6, 10}));
    slider.SetValueWithoutNotify(3);
    EXPECT_EQ(heard.size(), 5u);
    // Sliders are dragged, not clicked.
    EXPECT_EQ(EventSystem::CheckClick(slider.Object()), ClickRefusal::NoHandler);
}

class InputFieldTest : public uitest::UiFixture {
protected:
    InputFieldTest() {
        SceneObject& canvas = MakeCanvas("Canvas");
        SceneObject& box = Box(canvas, "Code", {0, 0}, {600, 100});
        box.AddComponent<Image>();
        field = &box.AddComponent<InputField>();
        shown = &Box(box, "Text", {0, 0}, {600, 100}).AddComponent<Text>();
        field->SetTextComponent(shown);
        field->onValueChanged.AddListener([this](const std::string& t) { values.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    // The host outlives these lists and ends the edit when it tears the field down.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }

    InputField* field;
    Text* shown;
    std::vector<std::string> values;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, APlayerClicksTypesAndSubmits) {
    EXPECT_FALSE(field->Type("12"));  // not focused yet
    EXPECT_TRUE(EventSystem::Click(field->Object()));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(field->Type("AB"));
    EXPECT_TRUE(field->Type("12"));
    EXPECT_EQ(shown->GetText(), "AB12");
    field->Submit();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(values, (std::vector<std::string>{"AB", "AB12"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"AB12"}));

    // Hiding the field ends the edit too; a locked field takes no focus.
    field->ActivateInputField();
    field->Object().SetActive(false);
    EXPECT_EQ(ended.size(), 2u);
    field->Object().SetActive(true);
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(6);
    struct Case {
        const char* set;
        const char* kept;
    };
    const Case cases[] = {
        {"ABCDEF", "ABCDEF"},
        {"ABCDEFGH", "ABCDEF"},
        {"金币不足金币不足", "金币不足金币"},
        {"ab金币😀cdef", "ab金币😀c"},
        {"", ""},
    };
    for (const Case& c : cases) {
        field->SetText(c.set);
        EXPECT_EQ(field->GetText(), c.kept) << c.set;
        EXPECT_EQ(shown->GetText(), c.kept);
    }
    // Typing past the limit drops the rest; a shorter limit cuts what is there.
    field->SetText("1234");
    field->ActivateInputField();
    field->Type("5678");
    EXPECT_EQ(field->GetText(), "123456");
    values.clear();
    field->SetCharacterLimit(3);
    EXPECT_EQ(field->GetText(), "123");
    EXPECT_EQ(values, (std::vector<std::string>{"123"}));
    field->SetCharacterLimit(-1);
    EXPECT_EQ(field->CharacterLimit(), 0);
    EXPECT_EQ(InputField::CountCharacters("a\xff"
                                          "b"),
              3u);  // a stray byte counts as one
}
