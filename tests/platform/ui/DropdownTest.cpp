/*
 * Drives a dropdown the way a player and a scene file do: clicks go through EventSystem by scene
 * path, and the outcome is read back from the value, the caption and the objects below the
 * dropdown. The fixture records each reported value, so a test can tell a silent change from a
 * notified one. The open list is a child named "Dropdown List" with items numbered from 0, and it
 * can be found only while the dropdown is expanded. The last test builds its dropdown from JSON
 * files instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/DropdownItem.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiSupport.h"

using namespace platform;

namespace {

// A dropdown of three options with a caption, on a canvas, that records what its listeners hear.
class DropdownTest : public uitest::UiFixture {
protected:
    // The listener is added last, so nothing the set-up itself might report ends up in heard.
    DropdownTest() {
        SceneObject& canvas = MakeCanvas("Canvas");
        SceneObject& box = Box(canvas, "Status", {0, 0}, {300, 80});
        box.AddComponent<Image>();
        dropdown = &box.AddComponent<Dropdown>();
        caption = &box.CreateChild("Label").AddComponent<Text>();
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"Locked", "Unlocked", "Selected"});
        dropdown->onValueChanged.AddListener([this](int value) { heard.push_back(value); });
    }

    // Looked up afresh on each call, because the list and its items come and go; null is how a
    // test sees that they are gone.
    SceneObject* Find(const std::string& path) { return host.Scenes().FindByPath(path); }
    // False means either that nothing is at the path or that the event system refused the click.
    bool ClickPath(const std::string& path) {
        SceneObject* object = Find(path);
        return object && EventSystem::Click(*object);
    }

    Dropdown* dropdown;
    Text* caption;
    // Reported values in order. It is not cleared within a test, so a later expectation also
    // covers the earlier entries.
    std::vector<int> heard;
};

TEST_F(DropdownTest, AClickOpensTheListAndAClickOnAnItemChoosesItAndClosesIt) {
    EXPECT_EQ(caption->GetText(), "Locked");
    EXPECT_EQ(Find("Canvas/Status/Dropdown List"), nullptr);

    ASSERT_TRUE(ClickPath("Canvas/Status"));
    ASSERT_TRUE(dropdown->IsExpanded());
    SceneObject* item = Find("Canvas/Status/Dropdown List/Item 2");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetComponent<Text>()->GetText(), "Selected");

    ASSERT_TRUE(ClickPath("Canvas/Status/Dropdown List/Item 2"));
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(dropdown->ValueText(), "Selected");
    EXPECT_EQ(caption->GetText(), "Selected");
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Find("Canvas/Status/Dropdown List"), nullptr) << "the closed list is gone for look-ups at once";

    // Choosing the option already chosen is no change; a second click on the dropdown closes it unchosen.
    ClickPath("Canvas/Status");
    // This click closes the list as well, so the next two open it and close it again. Had it
    // stayed open, that pair would leave the dropdown expanded and fail the check.
    ClickPath("Canvas/Status/Dropdown List/Item 2");
    ClickPath("Canvas/Status");
    ClickPath("Canvas/Status");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(DropdownTest, TheValueStaysWithinTheOptions) {
    struct Case {
        int set;
        int expected;
    };
    // Three options allow 0 to 2, so 5 becomes 2 and -1 becomes 0. Each case differs from the
    // value before it (0, 2, 0, 1), so each one adds an entry, and the entry is the value after
    // the limit.
    for (const Case c : {Case{5, 2}, Case{-1, 0}, Case{1, 1}}) {
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->Value(), c.expected) << c.set;
    }
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(caption->GetText(), "Selected") << "the caption follows without a notification";
    EXPECT_EQ(heard, (std::vector<int>{2, 0, 1}));

    dropdown->SetOptions({{"Only"}});
    EXPECT_EQ(dropdown->Value(), 0) << "cut back with the options";
    EXPECT_EQ(caption->GetText(), "Only");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(dropdown->ValueText(), "");
    EXPECT_TRUE(dropdown->Show()) << "an empty list opens empty";
    EXPECT_EQ(Find("Canvas/Status/Dropdown List/Item 0"), nullptr);
}

// A dropdown that takes no input neither opens nor lets an open list choose; disabling it closes the list.
TEST_F(DropdownTest, AListIsRefusedOrClosedWhenTheDropdownTakesNoInput) {
    dropdown->SetInteractable(false);
    EXPECT_FALSE(ClickPath("Canvas/Status")) << "refused by the event system";
    // A direct call does not pass through the event system, so the dropdown has to refuse by
    // itself.
    EXPECT_FALSE(dropdown->Show());

    dropdown->SetInteractable(true);
    ASSERT_TRUE(dropdown->Show());
    Find("Canvas/Status")->AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_FALSE(ClickPath("Canvas/Status/Dropdown List/Item 1"));
    EXPECT_EQ(dropdown->Value(), 0);

    dropdown->SetEnabled(false);
    EXPECT_FALSE(dropdown->IsExpanded());
}

// A scene file gives the options, the value and the caption; the value is kept within the options.
TEST_F(DropdownTest, ASceneFilePlacesItWithItsOptions) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::create_directories(content / "scenes");
    // Each temporary stream closes at the end of its statement, so both files are complete on disk
    // before the library is built on the folder.
    std::ofstream(content / "scenes.json") << R"({"scenes": ["scenes/menu.json"]})";
    std::ofstream(content / "scenes/menu.json") << R"({"name": "Menu", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Choice", "components": [{"type": "Image"},
          {"type": "Dropdown", "fields": {"options": [{"text": "A"}, {"text": "B"}], "value": 7,
                                          "captionText": "Canvas/Choice/Label"}}],
         "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]}]})";
    ContentLibrary library{ContentFolder(content)};
    library.AddBuildList(host.Scenes());
    host.Scenes().LoadScene("Menu");
    auto* loaded = Find("Canvas/Choice")->GetComponent<Dropdown>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Options().size(), 2u);
    // The file asks for 7, but two options allow at most 1, which is "B".
    EXPECT_EQ(loaded->Value(), 1);
    EXPECT_EQ(Find("Canvas/Choice/Label")->GetComponent<Text>()->GetText(), "B");
    ASSERT_TRUE(ClickPath("Canvas/Choice"));
    ASSERT_TRUE(ClickPath("Canvas/Choice/Dropdown List/Item 0"));
    EXPECT_EQ(loaded->Value(), 0);
}

}  // namespace
