/*
 * Checks how a click travels from a screen point or an object to its handler, and what stops it on
 * the way. Some tests call EventSystem directly, asking for the refusal reason, the delivery or
 * the order of hits; the others feed pointer events or a script into the fixture's input and step
 * frames with an EventSystem component in the scene. Counters raised by button listeners show
 * whether a click arrived. The input gate is static and outlives a scene, so the loops that close
 * it open it again before each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiSupport.h"

using namespace platform;

namespace {

// These tests place no EventSystem component unless a case asks for one; a scene without it still
// takes direct clicks.
class EventSystemTest : public uitest::UiFixture {};

// A component of the game that takes clicks without being a selectable.
class ClickCounter : public Behaviour, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// Keeps the order of the hits, topmost first, so expectations can be written as lists of names.
std::vector<std::string> Names(const std::vector<UiHit>& hits) {
    std::vector<std::string> names;
    for (const UiHit& hit : hits) names.push_back(hit.object->Name());
    return names;
}

}  // namespace

// A menu: a canvas, a panel with a canvas group, a button on it with a label, and a second group inside.
struct Menu {
    // The pointers own nothing: the scene holds the objects, and the struct is filled anew for
    // each case.
    SceneObject* canvas;
    SceneObject* panel;
    CanvasGroup* panelGroup;
    SceneObject* inner;
    CanvasGroup* innerGroup;
    Button* play;
    SceneObject* label;
};

TEST_F(EventSystemTest, AClickHonoursActiveStateInteractableFlagsCanvasGroupsAndTheGate) {
    struct Case {
        const char* label;
        std::function<void(Menu&)> arrange;
        // None also means that the click must be delivered; any other value means that the
        // button's listener must not run.
        ClickRefusal expected;
        bool onLabel = false;  // click the button's label instead of the button
    };
    // Each arrangement starts from a menu whose plain click succeeds, so a refusal comes from what
    // the case changes. Alpha 0 and a group that lets rays through do not refuse, because a click
    // addressed to an object skips the hit test; the same group setting does remove its images
    // from RaycastAll.
    const Case cases[] = {
        {"plain", [](Menu&) {}, ClickRefusal::None},
        {"on the label, delivered to the button", [](Menu&) {}, ClickRefusal::None, true},
        {"button object inactive", [](Menu& m) { m.play->Object().SetActive(false); }, ClickRefusal::Inactive},
        {"ancestor inactive", [](Menu& m) { m.panel->SetActive(false); }, ClickRefusal::Inactive},
        {"button disabled", [](Menu& m) { m.play->SetEnabled(false); }, ClickRefusal::HandlerDisabled},
        {"button not interactable", [](Menu& m) { m.play->SetInteractable(false); }, ClickRefusal::NotInteractable},
        {"outer group not interactable", [](Menu& m) { m.panelGroup->SetInteractable(false); },
         ClickRefusal::GroupNotInteractable},
        {"inner group not interactable", [](Menu& m) { m.innerGroup->SetInteractable(false); },
         ClickRefusal::GroupNotInteractable},
        {"outer group off, inner ignores its parents",
         [](Menu& m) {
             // The outer group alone would refuse the click. Ignoring the parents ends the search
             // at the inner group, which is still interactable.
             m.panelGroup->SetInteractable(false);
             m.innerGroup->SetIgnoreParentGroups(true);
         },
         ClickRefusal::None},
        {"outer group off but disabled",
         [](Menu& m) {
             // A disabled group has no say, even though its interactable flag is still off.
             m.panelGroup->SetInteractable(false);
             m.panelGroup->SetEnabled(false);
         },
         ClickRefusal::None},
        {"hidden by alpha 0 only", [](Menu& m) { m.panelGroup->SetAlpha(0); }, ClickRefusal::None},
        {"not blocking raycasts", [](Menu& m) { m.panelGroup->SetBlocksRaycasts(false); }, ClickRefusal::None},
        {"input gate closed", [](Menu&) { EventSystem::SetInputGate(false); }, ClickRefusal::InputBlocked},
        {"the scene's event system disabled",
         [](Menu& m) { m.canvas->CreateChild("EventSystem").AddComponent<EventSystem>().SetEnabled(false); },
         ClickRefusal::InputBlocked},
        {"the scene's event system enabled",
         [](Menu& m) { m.canvas->CreateChild("EventSystem").AddComponent<EventSystem>(); }, ClickRefusal::None},
        {"destroyed this frame", [](Menu& m) { m.play->Object().Destroy(); }, ClickRefusal::Inactive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A host for each case keeps arrangements apart; a disabled event system left in the scene
        // would otherwise block the cases after it.
        Host caseHost;
        // The gate is not part of the scene, so a new host does not open it. Without this line the
        // cases after "input gate closed" would all be refused as InputBlocked.
        EventSystem::SetInputGate(true);
        int clicks = 0;
        Menu menu{};
        menu.canvas = &MakeCanvas("Canvas");
        menu.panel = &Box(*menu.canvas, "Panel", {0, 0}, {1080, 1920});
        menu.panelGroup = &menu.panel->AddComponent<CanvasGroup>();
        menu.inner = &Box(*menu.panel, "Inner", {0, 0}, {1080, 960});
        menu.innerGroup = &menu.inner->AddComponent<CanvasGroup>();
        menu.play = &MakeButton(*menu.inner, "Play", {100, 100}, {300, 120}, &clicks);
        menu.label = &Box(menu.play->Object(), "Label", {0, 0}, {300, 120});
        menu.label->AddComponent<Text>().SetText("Play");

        // No frame runs between the arrangement and the check, so a button object passed to
        // Destroy must be refused as inactive at once, before the frame ends.
        c.arrange(menu);
        // The label carries only a Text, which handles no clicks, so that case passes only if the
        // click climbs to the button above it.
        SceneObject& target = c.onLabel ? *menu.label : menu.play->Object();
        // CheckClick answers without delivering, which is why the single Click below leaves the
        // count at exactly 1.
        EXPECT_EQ(EventSystem::CheckClick(target), c.expected) << ClickRefusalName(EventSystem::CheckClick(target));
        const bool delivered = EventSystem::Click(target);
        EXPECT_EQ(delivered, c.expected == ClickRefusal::None);
        EXPECT_EQ(clicks, delivered ? 1 : 0);
    }
}

TEST_F(EventSystemTest, ClicksReachGameHandlersAndNothingElse) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& image = Box(canvas, "Picture", {0, 0}, {100, 100});
    image.AddComponent<Image>();
    // An image can be hit by a ray but does nothing with a click. The same object becomes
    // clickable below once a component with the handler interface is added.
    EXPECT_EQ(EventSystem::CheckClick(image), ClickRefusal::NoHandler);
    EXPECT_FALSE(EventSystem::Click(image));

    auto& counter = image.AddComponent<ClickCounter>();
    EXPECT_TRUE(EventSystem::Click(image));
    EXPECT_EQ(counter.clicks, 1);
    // Canvas groups gate every handler, not only selectables.
    canvas.AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_EQ(EventSystem::CheckClick(image), ClickRefusal::GroupNotInteractable);
}

TEST_F(EventSystemTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
    SceneObject& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button& button = MakeButton(canvas, "Shop", {0, 0}, {100, 100}, &clicks);
    std::vector<int> order;
    button.onClick.AddListener([&] { order.push_back(1); });
    // The id is kept because it is the only way this test can name the listener when removing it.
    const auto failing = button.onClick.AddListener([&] {
        // Recorded before the throw, so the order proves that this listener really ran.
        order.push_back(2);
        throw std::runtime_error("no shop yet");
    });
    button.onClick.AddListener([&] { order.push_back(3); });

    LogCapture log;
    // True says that the click was delivered, not that every listener succeeded.
    EXPECT_TRUE(EventSystem::Click(button.Object()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The log line joins the name of the button's object with the text of the exception.
    EXPECT_TRUE(log.Contains("Shop: no shop yet", LogLevel::Error));

    EXPECT_TRUE(button.onClick.RemoveListener(failing));
    // An id works once: the listener is already gone, so a second removal reports false and
    // changes nothing.
    EXPECT_FALSE(button.onClick.RemoveListener(failing));
    order.clear();
    EventSystem::Click(button.Object());
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(EventSystemTest, ListenersAddedOrRemovedWhileAClickRunsTakeEffectAsDocumented) {
    SceneObject& canvas = MakeCanvas("Canvas");
    Button& button = MakeButton(canvas, "Button", {0, 0}, {100, 100});
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference, and filled in only when
    // the second one is added. The click comes later still, so the listener reads the real id.
    Signal<>::ListenerId second = 0;
    button.onClick.AddListener([&] {
        calls.push_back("first");
        // A removal counts within the running click: "second" has not had its turn yet and is
        // skipped.
        button.onClick.RemoveListener(second);
        // An addition waits for the next click, so it neither runs now nor makes the running loop
        // longer.
        button.onClick.AddListener([&] { calls.push_back("added"); });
    });
    second = button.onClick.AddListener([&] { calls.push_back("second"); });
    EventSystem::Click(button.Object());
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first listener runs again: its removal finds nothing to remove, and it adds another
    // "added", which has to wait for a third click. That is why "added" appears once here and not
    // twice.
    EventSystem::Click(button.Object());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventSystemTest, TheHitTestFindsTheTopmostTargetInSortingAndDrawingOrder) {
    // Menu canvas (order 0): a background, a button drawn over it, a decoration that ignores rays, a panel whose
    // group lets rays through, an inactive cover. Popup canvas (order 3): a dialog in the middle of the screen.
    SceneObject& menu = MakeCanvas("Menu", 0);
    // Siblings are drawn in the order they are created, so whatever is made later on this canvas
    // lies above the background.
    Box(menu, "Background", {0, 0}, {1080, 1920}).AddComponent<Image>();
    MakeButton(menu, "Play", {100, 100}, {400, 200});
    // Covers exactly the same area as Play. If it took rays, it would head the hits at (200, 150).
    Box(menu, "Glow", {100, 100}, {400, 200}).AddComponent<Image>().SetRaycastTarget(false);
    SceneObject& ghost = Box(menu, "GhostPanel", {600, 100}, {400, 200});
    ghost.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Box(ghost, "GhostImage", {0, 0}, {400, 200}).AddComponent<Image>();
    SceneObject& cover = Box(menu, "Cover", {600, 1500}, {400, 200});
    cover.AddComponent<Image>();
    cover.SetActive(false);
    Box(menu, "Disabled", {0, 1700}, {200, 200}).AddComponent<Image>().SetEnabled(false);

    SceneObject& popup = MakeCanvas("Popup", 3);
    Box(popup, "Dialog", {240, 760}, {600, 400}).AddComponent<Image>();
    // A nested canvas that sorts on its own, below the menu.
    SceneObject& under = Box(popup, "Under", {0, 0}, {1080, 1920});
    Canvas& underCanvas = under.AddComponent<Canvas>();
    // Without the override the nested canvas would sort with its parent at order 3; with it, order
    // -1 puts its image below the menu at 0.
    underCanvas.SetOverrideSorting(true);
    underCanvas.SetSortingOrder(-1);
    Box(under, "UnderImage", {0, 0}, {1080, 1920}).AddComponent<Image>();

    struct Case {
        glm::vec2 point;
        std::vector<std::string> hits;
    };
    // Each point aims at one rule. (700, 150) lies in the ghost panel, (700, 1600) in the inactive
    // cover and (50, 1750) in the disabled image, so none of those may appear. (540, 960) is
    // inside the dialog, which spans 240 to 840 by 760 to 1160. (-5, 10) is off the screen and
    // hits nothing.
    const Case cases[] = {
        {{200, 150}, {"Play", "Background", "UnderImage"}},   {{700, 150}, {"Background", "UnderImage"}},
        {{540, 960}, {"Dialog", "Background", "UnderImage"}}, {{700, 1600}, {"Background", "UnderImage"}},
        {{50, 1750}, {"Background", "UnderImage"}},           {{-5, 10}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(EventSystem::RaycastAll(c.point)), c.hits) << c.point.x << "," << c.point.y;
        EXPECT_EQ(EventSystem::IsPointerOverUI(c.point), !c.hits.empty());
    }

    // A higher order moves the menu over the popup; a disabled canvas drops out.
    menu.GetComponent<Canvas>()->SetSortingOrder(5);
    EXPECT_EQ(Names(EventSystem::RaycastAll({540, 960})),
              (std::vector<std::string>{"Background", "Dialog", "UnderImage"}));
    // Only the images of this canvas drop out; the popup and the canvas nested in it are still
    // tested.
    menu.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Names(EventSystem::RaycastAll({540, 960})), (std::vector<std::string>{"Dialog", "UnderImage"}));
    underCanvas.SetEnabled(false);
    EXPECT_EQ(Names(EventSystem::RaycastAll({540, 960})), (std::vector<std::string>{"Dialog"}));
}

TEST_F(EventSystemTest, TheHitTestFollowsTheScreenSize) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& corner = canvas.CreateChild("TopRight");
    RectTransform& rect = RectTransform::Of(corner);
    // Anchors and pivot at the upper right tie the square to that corner: it covers 980 to 1080 by
    // 1820 to 1920 at first, and 620 to 720 by 1180 to 1280 once the screen is 720 x 1280.
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 100});
    rect.SetAnchoredPosition({0, 0});
    corner.AddComponent<Image>();
    EXPECT_TRUE(EventSystem::IsPointerOverUI({1050, 1900}));
    device.SetScreenSize(720, 1280);
    // Asked before any frame ran: the canvas follows at once.
    EXPECT_TRUE(EventSystem::IsPointerOverUI({700, 1260}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI({1050, 1900}));
}

// The members are public because the case lambdas reach them through a PointerClickTest reference;
// from the class TEST_F derives, protected members could not be used that way.
class PointerClickTest : public uitest::UiFixture {
public:
    PointerClickTest() {
        canvas = &MakeCanvas("Canvas");
        canvas->CreateChild("EventSystem").AddComponent<EventSystem>();
        // Play covers x 100 to 500 and Shop 600 to 1000, both y 100 to 300, so the fixed points
        // used below fall clearly in one button or in neither.
        play = &MakeButton(*canvas, "Play", {100, 100}, {400, 200}, &playClicks);
        shop = &MakeButton(*canvas, "Shop", {600, 100}, {400, 200}, &shopClicks);
    }

    SceneObject* canvas;
    Button* play;
    Button* shop;
    int playClicks = 0;
    int shopClicks = 0;
};

TEST_F(PointerClickTest, ATapOverAButtonClicksItOnTheRelease) {
    input.Tap(Centre(play->Object()));
    // A tap is spread over two frames: the press arrives in this one and the release in the next,
    // so the pressed state can be seen in between.
    host.StepFrames(1);
    EXPECT_TRUE(play->IsPressed());
    EXPECT_EQ(playClicks, 0);
    host.StepFrames(1);
    EXPECT_FALSE(play->IsPressed());
    EXPECT_EQ(playClicks, 1);
    // Idle frames after the release must not repeat the click.
    host.StepFrames(3);
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(shopClicks, 0);
}

TEST_F(PointerClickTest, APressThatEndsElsewhereClicksNothing) {
    struct Case {
        const char* label;
        glm::vec2 down, up;
    };
    // (300, 200) is in Play, (800, 200) in Shop and (300, 900) in neither. A click needs the press
    // and the release on the same button.
    const Case cases[] = {
        {"slid from one button to the other", {300, 200}, {800, 200}},
        {"slid off the button", {300, 200}, {300, 900}},
        {"pressed outside, released on it", {300, 900}, {300, 200}},
    };
    for (const Case& c : cases) {
        input.PointerDown(c.down);
        host.StepFrames(1);
        // The move and the release fall in the same frame, so the release has to be judged at the
        // new position and not where the finger was last frame.
        input.PointerMove(c.up);
        input.PointerUp();
        host.StepFrames(3);
        EXPECT_EQ(playClicks + shopClicks, 0) << c.label;
    }
}

TEST_F(PointerClickTest, WhatCoversOrBlocksAButtonStopsTheTap) {
    struct Case {
        const char* label;
        std::function<void(PointerClickTest&)> arrange;
        int clicks;
    };
    const Case cases[] = {
        {"nothing in the way", [](PointerClickTest&) {}, 1},
        {"a blocking panel over it",
         [](PointerClickTest& t) {
             // Created after Play on the same canvas, so it is drawn over the button and takes the
             // ray first.
             Box(*t.canvas, "Panel", {0, 0}, {1080, 1920}).AddComponent<Image>();
         },
         0},
        {"a panel that lets rays through",
         [](PointerClickTest& t) {
             SceneObject& panel = Box(*t.canvas, "Panel", {0, 0}, {1080, 1920});
             panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             panel.AddComponent<Image>();
         },
         1},
        {"its group not interactable",
         [](PointerClickTest& t) { t.play->Object().AddComponent<CanvasGroup>().SetInteractable(false); }, 0},
        {"the event system disabled",
         [](PointerClickTest& t) {
             t.canvas->FindChild("EventSystem")->GetComponent<EventSystem>()->SetEnabled(false);
         },
         0},
        {"the gate closed", [](PointerClickTest&) { EventSystem::SetInputGate(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case on a fresh screen of its own.
        for (size_t i = canvas->ChildCount(); i-- > 0;) canvas->Child(i).DestroyImmediate();
        EventSystem::SetInputGate(true);
        // Clearing the canvas destroyed the event system and both buttons. Only the event system
        // and Play are made again, so shop must not be used in this test.
        canvas->CreateChild("EventSystem").AddComponent<EventSystem>();
        playClicks = 0;
        play = &MakeButton(*canvas, "Play", {100, 100}, {400, 200}, &playClicks);
        c.arrange(*this);
        input.Tap({300, 200});
        // One frame for the press and one for the release, so a tap that gets through has clicked
        // by now.
        host.StepFrames(2);
        EXPECT_EQ(playClicks, c.clicks);
    }
}

TEST_F(PointerClickTest, TwoFingersPressTwoButtons) {
    input.PointerDown(Centre(play->Object()), 0);
    input.PointerDown(Centre(shop->Object()), 1);
    host.StepFrames(1);
    EXPECT_TRUE(play->IsPressed());
    EXPECT_TRUE(shop->IsPressed());
    // Each finger keeps its own press: lifting finger 1 clicks Shop while finger 0 still holds
    // Play down.
    input.PointerUp(1);
    host.StepFrames(1);
    EXPECT_EQ(shopClicks, 1);
    EXPECT_EQ(playClicks, 0);
    input.PointerUp(0);
    host.StepFrames(1);
    EXPECT_EQ(playClicks, 1);
}

// A script's click events reach widgets by their scene path, by the rules of Click, in the frame they are due.
TEST_F(PointerClickTest, AScriptClicksWidgetsByTheirPath) {
    shop->SetInteractable(false);
    LogCapture capture;
    // Three events are due at 0, and the first frame handles them all: the refused click and the
    // missing path are logged, and neither stops the script. The last one, at 0.1, writes the path
    // with a leading slash, which names the same button.
    input.Play(InputScript::Parse(R"([{"t": 0, "type": "click", "path": "Canvas/Play"},
        {"t": 0, "type": "click", "path": "Canvas/Shop"}, {"t": 0, "type": "click", "path": "Canvas/Nowhere"},
        {"t": 0.1, "type": "click", "path": "/Canvas/Play"}])"));
    host.StepFrames(1);
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(shopClicks, 0);
    EXPECT_TRUE(capture.Contains("click on 'Canvas/Shop' refused: it is not interactable", LogLevel::Info));
    EXPECT_TRUE(capture.Contains("no object at 'Canvas/Nowhere' to click", LogLevel::Warning));
    // Far enough past 0.1 for the last event to fall due.
    host.StepSeconds(0.2);
    EXPECT_EQ(playClicks, 2);
}
