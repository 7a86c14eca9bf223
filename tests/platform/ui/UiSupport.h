#pragma once
// Test support for the UI model: a host with a device (whose screen size tests may change), an input system and
// helpers that build screen-space UI the way a scene would.

#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>

#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Host.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TemporaryFolder.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        platform::Device::SetCurrent(&device);
        platform::EventSystem::SetInputGate(true);
    }
    ~UiFixture() override { platform::EventSystem::SetInputGate(true); }

    // A root screen-space canvas: 1080 x 1920 world units, which are screen pixels.
    static platform::SceneObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        platform::SceneObject& object = platform::SceneObject::Create(name);
        object.AddComponent<platform::Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }

    // A child rectangle given by its lower-left corner and size inside the parent's rectangle.
    static platform::SceneObject& Box(platform::SceneObject& parent, const std::string& name, glm::vec2 lowerLeft,
                                      glm::vec2 size) {
        platform::SceneObject& object = parent.CreateChild(name);
        auto& rect = platform::RectTransform::Of(object);
        rect.SetAnchorMin(glm::vec2(0.0f));
        rect.SetAnchorMax(glm::vec2(0.0f));
        rect.SetPivot(glm::vec2(0.0f));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(lowerLeft);
        return object;
    }

    // A box with an image and a button that counts its clicks.
    static platform::Button& MakeButton(platform::SceneObject& parent, const std::string& name, glm::vec2 lowerLeft,
                                        glm::vec2 size, int* clicks = nullptr) {
        platform::SceneObject& object = Box(parent, name, lowerLeft, size);
        object.AddComponent<platform::Image>();
        auto& button = object.AddComponent<platform::Button>();
        if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    static glm::vec2 Centre(const platform::SceneObject& object) {
        const auto corners = platform::RectTransform::Of(const_cast<platform::SceneObject&>(object)).GetWorldCorners();
        return glm::vec2((corners[0] + corners[2]) * 0.5f);
    }

    platform::testing::TemporaryFolder folder;
    platform::KeyValueStore store{folder / "prefs.db"};
    platform::Device device{store};
    platform::Host host;
    platform::InputSystem input{host};
};

}  // namespace uitest
