#pragma once
// Test support for dressing runners: a content folder the test writes its skin figures and materials into, installed
// as the shared material and content libraries, and the tag sprite the figures are dressed with.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/TemporaryFolder.h"

namespace racetest {

class SkinContentTest : public ::testing::Test {
protected:
    ~SkinContentTest() override {
        platform::ContentLibrary::SetShared(nullptr);
        platform::MaterialLibrary::SetCurrent(nullptr);
    }

    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = _folder.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void WriteMaterials(std::initializer_list<const char*> names) {
        for (const char* material : names) {
            Write(std::string("materials/") + material + ".json", R"({"shader": "Standard"})");
        }
    }
    // Once the folder is written: its libraries become the shared ones, and the tag is made.
    void Install() {
        _materials = std::make_unique<platform::MaterialLibrary>(platform::ContentFolder(_folder.Path()));
        platform::MaterialLibrary::SetCurrent(_materials.get());
        platform::ContentLibrary::SetShared(
            std::make_shared<platform::ContentLibrary>(platform::ContentFolder(_folder.Path())));
        tag = platform::Sprite::Create(std::make_shared<platform::Texture2D>(4, 4), platform::Rect(0, 0, 4, 4));
    }

    // The body slots and plate slot that show the tag, by material name.
    std::vector<std::string> Tagged(platform::SceneObject& figure) const {
        std::vector<std::string> tagged;
        for (const char* part : {"Body", "Plate"}) {
            for (const auto& material : figure.FindChild(part)->GetComponent<platform::Renderer>()->SharedMaterials()) {
                if (material && material->MainTexture() == tag->GetTexture()) tagged.push_back(material->Name());
            }
        }
        return tagged;
    }

    platform::testing::TemporaryFolder _folder;
    std::unique_ptr<platform::MaterialLibrary> _materials;
    std::shared_ptr<platform::Sprite> tag;
};

}  // namespace racetest
