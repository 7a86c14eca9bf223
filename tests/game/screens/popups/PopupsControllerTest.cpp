// The popups module made from templates of a content folder of the test's own: start-up, requests by id and for
// any popup, cooldowns counted in requests, forced popups by priority, weighted draws, the popup named to the
// analytics, and the programmer errors reported through the host's dispatcher.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/screens/popups/PopupColorPaletteScriptable.h"
#include "game/screens/popups/SubPopupsController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Resources.h"
#include "platform/content/Templates.h"
#include "platform/log/Log.h"
#include "tests/game/screens/AnalyticsProbe.h"
#include "tests/game/screens/ScreensSupport.h"
#include "tests/support/RuntimeFixture.h"

using Orvane::Vorp::PopupsManager::Popup;

namespace {

// One popup of the list: its id and its fields as a template file writes them.
struct Entry {
    std::string id;
    std::string fields = "{}";
};

class Popups : public platform::testing::RuntimeFixture {
protected:
    ~Popups() override {
        // The analytics calls queued for the executor go to this run's, and end with it.
        host().StepFrames(1);
        platform::ContentLibrary::SetShared(nullptr);
    }

    // Writes a template per popup and the controller's, and makes the controller from it.
    SubPopupsController& Make(const std::vector<Entry>& entries) {
        const std::filesystem::path templates = folder / "content" / "templates" / "popups";
        std::filesystem::create_directories(templates);
        std::string configs;
        for (const Entry& entry : entries) {
            std::ofstream(templates / (entry.id + ".json")) << fmt::format(
                R"({{"name": "{}", "components": [{{"type": "Popup", "fields": {}}}]}})", entry.id, entry.fields);
            if (!configs.empty()) configs += ", ";
            configs += fmt::format(R"({{"id": "{}", "blueprint": "popups/{}"}})", entry.id, entry.id);
        }
        std::ofstream(templates / "controller.json") << fmt::format(
            R"({{"name": "Popups", "components": [{{"type": "SubPopupsController",
                "fields": {{"popupsRootTransform": ".", "popupsConfig": [{}]}}}}]}})",
            configs);
        platform::ContentLibrary::SetShared(
            std::make_shared<platform::ContentLibrary>(platform::ContentFolder(folder / "content")));
        platform::SceneObject& made = platform::Templates::Instantiate("popups/controller");
        auto& controller = *made.GetComponent<SubPopupsController>();
        for (const Entry& entry : entries) {
            if (Popup* popup = controller.GetPopupById(entry.id)) {
                popup->OnPopupShow.AddListener([this, id = entry.id] { shown.push_back(id); });
            }
        }
        return controller;
    }

    // The popups shown by these requests (empty id: any), in order.
    std::vector<std::string> Requests(SubPopupsController& controller, const std::vector<std::string>& ids,
                                      bool force = false) {
        shown.clear();
        for (const std::string& id : ids) controller.ShowPopup(id, force);
        return shown;
    }

    std::vector<std::string> shown;
};

}  // namespace

TEST_F(Popups, StartUpMakesEachPopupInactiveUnderTheRoot) {
    SubPopupsController& controller = Make({{"a"}, {"b"}});
    EXPECT_EQ(Orvane::Vorp::PopupsManager::PopupsController::Instance(), &controller);
    for (const char* id : {"a", "b"}) {
        Popup* popup = controller.GetPopupById(id);
        ASSERT_NE(popup, nullptr) << id;
        EXPECT_EQ(popup->Object().Parent(), &controller.Object());
        EXPECT_FALSE(popup->Object().IsActiveSelf());
        EXPECT_EQ(popup->LastCalled(), -1);
    }
    EXPECT_EQ(controller.GetPopupById("c"), nullptr);
    EXPECT_EQ(controller.GetPopupOfType<Popup>(), controller.GetPopupById("a"));
    EXPECT_EQ(controller.GetAllPopupsOfType<Popup>()->size(), 2u);
    EXPECT_FALSE(controller.GetAllPopupsOfType<SubPopupsController>().has_value());
}

TEST_F(Popups, ACooldownCountsRequestsAfterTheShow) {
    struct Case {
        int cooldown;
        std::vector<std::string> expected;  // of six requests for the popup
    };
    const Case cases[] = {
        {0, {"p", "p", "p", "p", "p", "p"}},
        // Shown at request 1, then from request 1 + 2 + 1 = 4 on.
        {2, {"p", "p"}},
        {10, {"p"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cooldown);
        SubPopupsController& controller = Make({{"p", fmt::format(R"({{"callFrequencyCooldown": {}}})", c.cooldown)}});
        EXPECT_EQ(Requests(controller, {"p", "p", "p", "p", "p", "p"}), c.expected);
        EXPECT_EQ(controller.showPopupCounter(), 6);
        controller.Object().DestroyImmediate();
    }
}

TEST_F(Popups, ForceShowSkipsEveryTestAndAdvertBlockedPopupsShowOnlyForced) {
    SubPopupsController& controller =
        Make({{"blocked", R"({"blockPopupAfterAd": true, "randomWeight": 5, "displayMode": "ForcedIfAvailable"})"},
              {"cooling", R"({"callFrequencyCooldown": 100})"}});
    EXPECT_EQ(Requests(controller, {"blocked", "", ""}), std::vector<std::string>{});
    EXPECT_EQ(Requests(controller, {"blocked"}, true), std::vector<std::string>{"blocked"});
    EXPECT_EQ(Requests(controller, {"cooling", "cooling"}), std::vector<std::string>{"cooling"});
    EXPECT_EQ(Requests(controller, {"cooling"}, true), std::vector<std::string>{"cooling"});
}

TEST_F(Popups, AnyPopupGoesToTheForcedOneOfHighestPriorityFirst) {
    SubPopupsController& controller =
        Make({{"low", R"({"displayMode": "ForcedIfAvailable", "showPriority": 1, "callFrequencyCooldown": 100})"},
              {"first", R"({"displayMode": "ForcedIfAvailable", "showPriority": 5, "callFrequencyCooldown": 100})"},
              {"tie", R"({"displayMode": "ForcedIfAvailable", "showPriority": 5, "callFrequencyCooldown": 100})"},
              {"weighted", R"({"randomWeight": 1})"}});
    // The earlier of two equal priorities, then the other, then the lower one; once the forced popups cool down,
    // the weighted one.
    EXPECT_EQ(Requests(controller, {"", "", "", "", ""}),
              (std::vector<std::string>{"first", "tie", "low", "weighted", "weighted"}));
}

TEST_F(Popups, WithoutForcedPopupsTheDrawFollowsTheWeights) {
    SubPopupsController& controller = Make(
        {{"none", R"({"randomWeight": 0})"}, {"one", R"({"randomWeight": 1})"}, {"three", R"({"randomWeight": 3})"}});
    std::map<std::string, int> counts;
    for (const std::string& id : Requests(controller, std::vector<std::string>(4000, ""))) ++counts[id];
    EXPECT_EQ(counts.count("none"), 0u);
    EXPECT_NEAR(counts["three"] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(counts["one"] + counts["three"], 4000);

    SubPopupsController& silent = Make({{"a"}, {"b"}});
    EXPECT_TRUE(Requests(silent, {"", ""}).empty());
    EXPECT_EQ(silent.showPopupCounter(), 2);
}

TEST_F(Popups, ThePopupShownIsTheOneNamedToTheAnalytics) {
    auto analytics = screenstest::AnalyticsProbe::Install();
    SubPopupsController& controller = Make({{"a", R"({"randomWeight": 1})"}, {"b", R"({"randomWeight": 1})"}});
    const std::vector<std::string> shown = Requests(controller, {"", "", "", "b"});
    host().StepFrames(2);
    const auto opened = analytics->Of("open menu");
    // A request by id names nothing.
    ASSERT_EQ(opened.size(), 3u);
    for (size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(std::get<std::string>(opened[i]->parameters.at("name")), shown[i]) << i;
    }
}

TEST_F(Popups, ProgrammerErrorsAreReportedAndTheRequestStillCounts) {
    platform::LogCapture capture;
    SubPopupsController& controller = Make({{"a"}, {"b"}, {"a"}, {"c"}});
    EXPECT_TRUE(capture.Contains("Popups can't have duplicate ids. Popup with Id \"a\" already exists.",
                                 platform::LogLevel::Error));
    // The configs after the duplicate are not made.
    EXPECT_NE(controller.GetPopupById("b"), nullptr);
    EXPECT_EQ(controller.GetPopupById("c"), nullptr);

    EXPECT_THROW(controller.ShowPopup("missing"), std::out_of_range);
    EXPECT_EQ(controller.showPopupCounter(), 1);
}

TEST(PopupPalette, APaletteShortOfMaterialsIsEmptiedWhenValidated) {
    for (const size_t held : {size_t{0}, size_t{3}, size_t{12}}) {
        Orvane::Vorp::PopupsManager::PopupColorPaletteScriptable palette;
        for (size_t i = 0; i < held; ++i) palette.AddMaterial("Mat" + std::to_string(i));
        palette.OnValidate();
        EXPECT_EQ(palette.GetMaterialNames().size(), held == 12 ? 12u : 0u) << held;
        EXPECT_EQ(palette.GetMaterials().size(), held == 12 ? 12u : 0u) << held;
    }
}

// The controller's palette is named by its resource path in the file; a path with no asset, or with an asset of
// another type, is refused with the file's error.
TEST_F(Popups, ThePaletteIsTheSettingsAssetItsPathNames) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::create_directories(content / "resources" / "Popups");
    std::filesystem::create_directories(content / "templates" / "popups");
    std::ofstream(content / "resources" / "Popups" / "Palette.json")
        << R"({"type": "PopupColorPaletteScriptable", "fields": {"materialNames": ["BgOverlayMat", "BgPopupMat"]}})";
    std::ofstream(content / "resources" / "Popups" / "Tags.json") << R"({"type": "ConsoleTagEnablerObject"})";
    platform::ContentLibrary::SetShared(std::make_shared<platform::ContentLibrary>(platform::ContentFolder(content)));
    auto controllerNaming = [&](const std::string& name, const std::string& path) {
        std::ofstream(content / "templates" / "popups" / (name + ".json")) << fmt::format(
            R"({{"name": "Popups", "components": [{{"type": "SubPopupsController",
                "fields": {{"popupsRootTransform": ".", "popupsConfig": [], "colorPalette": {}}}}}]}})",
            path);
        return "popups/" + name;
    };

    platform::SceneObject& made = platform::Templates::Instantiate(controllerNaming("named", R"("Popups/Palette")"));
    const auto& palette = made.GetComponent<SubPopupsController>()->colorPalette;
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->GetMaterialNames(), (std::vector<std::string>{"BgOverlayMat", "BgPopupMat"}));
    EXPECT_EQ(palette,
              platform::Resources::Load<Orvane::Vorp::PopupsManager::PopupColorPaletteScriptable>("Popups/Palette"));
    made.DestroyImmediate();
    platform::SceneObject& none = platform::Templates::Instantiate(controllerNaming("none", "null"));
    EXPECT_EQ(none.GetComponent<SubPopupsController>()->colorPalette, nullptr);
    none.DestroyImmediate();

    for (const auto& [path, error] : {std::pair{"Popups/Missing", "there is no settings asset 'Popups/Missing'"},
                                      std::pair{"Popups/Tags", "Popups/Tags"}}) {
        SCOPED_TRACE(path);
        const std::string name =
            controllerNaming(std::string("bad") + (path[7] == 'M' ? "1" : "2"), std::string("\"") + path + "\"");
        try {
            platform::Templates::Instantiate(name);
            ADD_FAILURE() << "the palette's path was taken";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
        }
    }
}

TEST(PopupPalette, TheShippedPopupsPaintTheirTwelveMaterials) {
    screenstest::GameWorld world(0);
    const auto* controller = Orvane::Vorp::PopupsManager::PopupsController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->colorPalette, nullptr);
    const auto& names = controller->colorPalette->GetMaterialNames();
    const auto& expected = Orvane::Vorp::PopupsManager::PopupColorPaletteScriptable::kMaterialNames;
    EXPECT_EQ(names, std::vector<std::string>(expected.begin(), expected.end()));
    EXPECT_EQ(controller->colorPalette->GetSaves().size(), 1u);
}
