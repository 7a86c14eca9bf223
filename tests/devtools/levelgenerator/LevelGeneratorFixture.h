#pragma once
// A generator on a scene object with parts made in code over the shipped sample pieces
// (content/templates/levelgenerator/): a deck picker with the decks "Alpha" (straight, turn, ramp) and "Beta"
// (gap, wall), a classic spawner, and the chooser each test sets. Restart ends the run and starts a new one over the
// same data folder, as a new launch of the app would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/levelgenerator/ClassicSpawner.h"
#include "devtools/levelgenerator/DeckPicker.h"
#include "devtools/levelgenerator/LevelGeneratorBehaviour.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/RuntimeFixture.h"

namespace devtoolstest {

namespace lg = Orvane::Services::GameTools::LevelGenerator;

class LevelGeneratorTest : public platform::testing::RuntimeFixture {
protected:
    static platform::TemplateRef Piece(const std::string& name) {
        return platform::TemplateRef("levelgenerator/" + name);
    }

    LevelGeneratorTest() {
        picker->Decks = {{"Alpha", {Piece("straight"), Piece("turn"), Piece("ramp")}},
                         {"Beta", {Piece("gap"), Piece("wall")}}};
    }

    // A generator over the picker, the spawner and this chooser, initialised as the scene would.
    lg::LevelGeneratorBehaviour& Generator(std::shared_ptr<lg::PatternChooser> chooser) {
        auto& generator = platform::SceneObject::Create("Generator").AddComponent<lg::LevelGeneratorBehaviour>();
        generator.PatternPicker = picker;
        generator.PatternSpawner = spawner;
        generator.PatternChooser = std::move(chooser);
        generator.Init();
        return generator;
    }

    void Restart() {
        runtime.reset();
        platform::RuntimeSettings settings = DefaultSettings(folder.Path());
        settings.http = http;
        runtime = std::make_unique<platform::Runtime>(std::move(settings));
    }

    std::shared_ptr<lg::DeckPicker> picker = std::make_shared<lg::DeckPicker>();
    std::shared_ptr<lg::ClassicSpawner> spawner = std::make_shared<lg::ClassicSpawner>();
    platform::LogCapture log;
};

}  // namespace devtoolstest
