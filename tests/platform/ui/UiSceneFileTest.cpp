/*
 * Loads a menu scene from JSON and checks the placement, state and behaviour of its widgets, then
 * looks widget types up by name and saves fields from live ones. The fixture's Load writes a build
 * list and a scene file, registers them with the host's scene manager and loads the scene by name.
 * Field values are checked straight after loading, but the tap and the grid need the frames
 * stepped midway through the test, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentLibrary.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiSupport.h"

using namespace platform;

namespace {

class UiSceneFileTest : public uitest::UiFixture {
protected:
    // Takes a path relative to the content folder and creates missing parents, so the content
    // folder itself exists once the first file is written.
    void Write(const std::filesystem::path& relative, const std::string& text) {
        const std::filesystem::path path = folder / "content" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // The argument must be a JSON array, since it is pasted into the scene as text. Both files are
    // written before the library is built over them, and the build list goes to the scene manager
    // before LoadScene asks for the scene by name.
    Scene& Load(const std::string& objects) {
        Write("scenes.json", R"({"scenes": ["scenes/menu.json"]})");
        Write("scenes/menu.json", R"({"name": "Menu", "objects": )" + objects + "}");
        library = std::make_unique<ContentLibrary>(ContentFolder(folder / "content"));
        library->AddBuildList(host.Scenes());
        host.Scenes().LoadScene("Menu");
        return host.Scenes().ActiveScene();
    }

    std::unique_ptr<ContentLibrary> library;
};

}  // namespace

TEST_F(UiSceneFileTest, AMenuSceneIsPlacedFromItsFileAndPlaysLikeOneBuiltInCode) {
    // Fields refer to other objects by their path from the root, such as Canvas/Tabs for a
    // toggle's group. The textComponent of Code even names a child that the file lists after it.
    // An object listed without a RectTransform gets a rectangle of 100 x 100, centred in its
    // parent.
    Load(R"([
      { "name": "Canvas", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 2 } } ],
        "children": [
          { "name": "EventSystem", "components": [ { "type": "EventSystem", "fields": { "pixelDragThreshold": 14 } } ] },
          { "name": "Panel",
            "components": [
              { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0],
                                                     "anchoredPosition": [0, 0] } },
              { "type": "CanvasGroup", "fields": { "alpha": 3, "interactable": false } } ],
            "children": [
              { "name": "Locked", "components": [ { "type": "Image" }, { "type": "Button" } ] } ] },
          { "name": "Play",
            "components": [
              { "type": "RectTransform", "fields": { "anchorMin": [0.5, 0.75], "anchorMax": [0.5, 0.75],
                                                     "sizeDelta": [400, 200], "anchoredPosition": [0, 0] } },
              { "type": "Image", "fields": { "color": [1, 0, 0], "type": "Filled", "fillAmount": 0.25 } },
              { "type": "Button" } ],
            "children": [
              { "name": "Label", "components": [ { "type": "Text",
                  "fields": { "text": "<color=red>开始</color>", "alignment": "MiddleCenter", "raycastTarget": false } } ] } ] },
          { "name": "Tabs", "components": [ { "type": "ToggleGroup" } ],
            "children": [
              { "name": "A", "components": [ { "type": "Toggle", "fields": { "group": "Canvas/Tabs" } } ] },
              { "name": "B", "components": [ { "type": "Toggle", "fields": { "group": "Canvas/Tabs", "isOn": true } } ] } ] },
          { "name": "Grid",
            "components": [
              { "type": "RectTransform", "fields": { "sizeDelta": [1000, 1000] } },
              { "type": "GridLayoutGroup", "fields": { "constraint": "FixedColumnCount", "constraintCount": 2,
                                                       "cellSize": [300, 200], "spacing": [10, 10],
                                                       "padding": { "left": 5, "top": 7 } } } ],
            "children": [ { "name": "C0" }, { "name": "C1" }, { "name": "C2" } ] },
          { "name": "Header", "components": [ { "type": "Image" } ],
            "children": [
              { "name": "Title", "components": [ { "type": "RectTransform", "fields": {
                  "anchoredPosition": [10, -10], "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                  "sizeDelta": [50, 50] } } ] } ] },
          { "name": "Volume", "components": [ { "type": "Slider", "fields": { "value": 25, "maxValue": 10 } } ] },
          { "name": "Code", "components": [ { "type": "InputField", "fields": { "text": "ABCDEFGH", "characterLimit": 6,
                                                                           "textComponent": "Canvas/Code/Shown" } } ],
            "children": [ { "name": "Shown", "components": [ { "type": "Text" } ] } ] }
        ] }
    ])");
    SceneManager& scenes = host.Scenes();
    SceneObject& play = *scenes.FindByPath("Canvas/Play");
    EXPECT_EQ(scenes.FindByPath("Canvas")->GetComponent<Canvas>()->SortingOrder(), 2);
    EXPECT_EQ(scenes.FindByPath("Canvas/EventSystem")->GetComponent<EventSystem>()->PixelDragThreshold(), 14);
    EXPECT_EQ(scenes.FindByPath("Canvas/Panel")->GetComponent<CanvasGroup>()->Alpha(), 1);  // clamped
    // The file gives three numbers, and the missing alpha becomes 1.
    EXPECT_EQ(play.GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(play.GetComponent<Image>()->GetType(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(play.GetComponent<Image>()->FillAmount(), 0.25f);
    // The text comes back with its markup, just as the file holds it.
    EXPECT_EQ(play.FindChild("Label")->GetComponent<Text>()->GetText(), "<color=red>开始</color>");
    // Fields hold whatever order the file lists them in.
    EXPECT_FLOAT_EQ(scenes.FindByPath("Canvas/Volume")->GetComponent<Slider>()->Value(), 10);
    // The text stands before its limit in the file and is still cut to six characters, and the
    // linked Text shows the cut version. Volume is the same kind of case: 25 is listed ahead of
    // the maximum of 10 and ends at 10, not at the 1 a new slider allows.
    EXPECT_EQ(scenes.FindByPath("Canvas/Code")->GetComponent<InputField>()->GetText(), "ABCDEF");
    EXPECT_EQ(scenes.FindByPath("Canvas/Code/Shown")->GetComponent<Text>()->GetText(), "ABCDEF");

    // The play button sits a quarter from the top of the 1080 x 1920 screen; its label lets taps through.
    int clicks = 0;
    play.GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // The anchor gives the centre: 0.5 * 1080 = 540 and 0.75 * 1920 = 1440. The label is centred
    // on the same point, right where the tap lands.
    EXPECT_EQ(Centre(play), glm::vec2(540, 1440));
    input.Tap({540, 1440});
    // The tap becomes a click while these frames run. The toggle and grid checks further down come
    // after them for a reason: the group has started and the cells have been laid out by then.
    host.StepFrames(2);
    EXPECT_EQ(clicks, 1);
    // The button on Locked is not switched off itself; the refusal comes from the CanvasGroup on
    // its parent.
    EXPECT_EQ(EventSystem::CheckClick(*scenes.FindByPath("Canvas/Panel/Locked")), ClickRefusal::GroupNotInteractable);

    // The group keeps the toggle the file switched on.
    auto* b = scenes.FindByPath("Canvas/Tabs/B")->GetComponent<Toggle>();
    auto* a = scenes.FindByPath("Canvas/Tabs/A")->GetComponent<Toggle>();
    // A group that starts with nothing on switches on its first toggle, which would be A. B being
    // on already must prevent that.
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    // This click acts at once, without a frame, and the group turns B off as A goes on.
    EventSystem::Click(a->Object());
    EXPECT_TRUE(a->IsOn());
    EXPECT_FALSE(b->IsOn());

    // A parent listed without its rectangle still places its children against its own (100 x 100, centred).
    const auto title = RectTransform::Of(*scenes.FindByPath("Canvas/Header/Title")).GetWorldCorners();
    // Header spans 490 to 590 across and 910 to 1010 up. Title hangs from its top-left corner
    // (490, 1010), is moved by (10, -10) to (500, 1000), and its height of 50 puts its lower-left
    // corner at (500, 950).
    EXPECT_NEAR(title[0].x, 500, 1e-3);
    EXPECT_NEAR(title[0].y, 950, 1e-3);

    // The grid laid its cells out at the end of a frame: the third cell starts the second row.
    const auto corners = RectTransform::Of(*scenes.FindByPath("Canvas/Grid/C2")).GetWorldCorners();
    const auto grid = RectTransform::Of(*scenes.FindByPath("Canvas/Grid")).GetWorldCorners();
    // With two columns, index 2 falls in the first column of the second row. Its left edge is just
    // the padding of 5, while its top lies below the padding of 7, one cell of 200 and a gap of
    // 10, which makes 217. Corner 0 is the lower left and corner 1 the upper left.
    EXPECT_NEAR(corners[0].x - grid[0].x, 5, 1e-3);
    EXPECT_NEAR(grid[1].y - corners[1].y, 7 + 200 + 10, 1e-3);
}

TEST_F(UiSceneFileTest, EveryWidgetIsRegisteredUnderItsShortName) {
    // Scene and template files give these names as their "type" values, so renaming one breaks the
    // content that uses it.
    const char* names[] = {"RectTransform",
                           "Canvas",
                           "CanvasGroup",
                           "Image",
                           "RawImage",
                           "Text",
                           "Button",
                           "Toggle",
                           "ToggleGroup",
                           "Slider",
                           "InputField",
                           "ScrollRect",
                           "PageScrollView",
                           "LayoutElement",
                           "HorizontalLayoutGroup",
                           "VerticalLayoutGroup",
                           "GridLayoutGroup",
                           "EventSystem"};
    for (const char* name : names) {
        const TypeInfo* type = TypeRegistry::Get().Find(name);
        // Ends the test at a missing name, because the next line uses the pointer.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->CanCreate()) << name;
    }
    // Fields saved from a live widget read back the same.
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = Box(canvas, "Icon", {10, 20}, {30, 40}).AddComponent<Image>();
    // One half is exact in a float, so it still matches after being read back as a double.
    image.SetFillAmount(0.5f);
    image.SetFillMethod(Image::FillMethod::Vertical);
    const TypeInfo& type = *TypeRegistry::Get().Find<Image>();
    const auto saved = type.SaveFields(&image);
    EXPECT_EQ((*saved)["fillMethod"].AsString(), "Vertical");
    EXPECT_DOUBLE_EQ((*saved)["fillAmount"].AsDouble(), 0.5);
    // Nothing set this field here, so a default value is saved as well.
    EXPECT_EQ((*saved)["raycastTarget"].AsBool(), true);
    // Box places the rectangle with anchors and pivot at zero, so the anchored position is the
    // lower-left corner it was given.
    const auto rect = TypeRegistry::Get().Find<RectTransform>()->SaveFields(&RectTransform::Of(image.Object()));
    EXPECT_EQ((*rect)["anchoredPosition"].ToString(), "[10,20]");
}
