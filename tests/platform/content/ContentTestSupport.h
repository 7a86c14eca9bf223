/*
 * Gives content tests a temporary folder to write JSON into, a library reading that folder, and
 * component and settings types for the files to name. Movers append to one shared list as their
 * lifecycle runs, so a test can check which objects came alive, in what order and with which
 * references resolved. The fixture empties that list before each test.
 */
#pragma once
// Test support for the content loaders: a content folder of small files written by the test, a library over it
// and a host, and the components those files use.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/loop/Host.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "tests/support/TemporaryFolder.h"

namespace contenttest {

// What the movers saw in OnCreate and OnEnable, in order: "<object>.OnCreate speed=<s> target=<path>".
inline std::vector<std::string>& Calls() {
    // One object for the whole program, shared by every source file that includes this header, so
    // entries last until someone clears them.
    static std::vector<std::string> calls;
    return calls;
}

// Walks up the parents and puts each name in front: for B under A, "B" becomes "A/B". A null
// object gives "-".
inline std::string PathOf(const platform::SceneObject* object) {
    if (!object) return "-";
    std::string path = object->Name();
    for (const platform::SceneObject* p = object->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Its fields cover a number, a small integer with a range to overflow, references to an object and
// to a component, a list of references and a template.
class Mover : public platform::Behaviour {
public:
    float speed = 1.0f;
    uint8_t count = 0;
    platform::Ref<platform::SceneObject> target;
    platform::Ref<Mover> buddy;
    std::vector<platform::Ref<platform::SceneObject>> waypoints;
    platform::TemplateRef spawn;

    // These strings are the keys that files use; a key not listed here is an unknown field.
    static void Reflect(platform::TypeBuilder<Mover>& type) {
        type.Field("speed", &Mover::speed)
            .Field("count", &Mover::count)
            .Field("target", &Mover::target)
            .Field("buddy", &Mover::buddy)
            .Field("waypoints", &Mover::waypoints)
            .Field("spawn", &Mover::spawn);
    }

protected:
    void OnCreate() override {
        // The cast drops the fraction, so 2.5 is recorded as 2. With no fields set, an object A
        // gives "A.OnCreate speed=1 target=- buddy=-". The buddy is tested first because its
        // object is reached through it.
        Calls().push_back(PathOf(&Object()) + ".OnCreate speed=" + std::to_string(static_cast<int>(speed)) +
                          " target=" + PathOf(target.Get()) + " buddy=" + PathOf(buddy ? &buddy->Object() : nullptr));
    }
    void OnEnable() override { Calls().push_back(PathOf(&Object()) + ".OnEnable"); }
};

// A plain component (no lifecycle).
class Marker : public platform::Component {
public:
    std::string label;
    static void Reflect(platform::TypeBuilder<Marker>& type) { type.Field("label", &Marker::label); }
};

// Registered, but a file cannot make one.
class NeedsArgs : public platform::Behaviour {
public:
    // Declaring this constructor leaves the class without a default one.
    explicit NeedsArgs(int value) : _value(value) {}
    static void Reflect(platform::TypeBuilder<NeedsArgs>& type) { type.Field("_value", &NeedsArgs::_value); }

private:
    int _value;
};

class Tuning : public platform::SettingsAsset {
public:
    int laps = 3;
    std::vector<std::string> names;
    platform::TemplateRef prize;
    static void Reflect(platform::TypeBuilder<Tuning>& type) {
        type.Field("laps", &Tuning::laps).Field("names", &Tuning::names).Field("prize", &Tuning::prize);
    }
};

// A second settings type without fields, for cases where the type itself must differ from Tuning.
class OtherTuning : public platform::SettingsAsset {
public:
    static void Reflect(platform::TypeBuilder<OtherTuning>&) {}
};

class ContentTest : public ::testing::Test {
protected:
    ContentTest() { Calls().clear(); }

    void Write(const std::filesystem::path& relative, const std::string& text) {
        const std::filesystem::path path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a library reads it. An existing file is replaced.
        std::ofstream(path) << text;
    }

    // Must stay ahead of the library, which takes its path on construction.
    platform::testing::TemporaryFolder folder;
    platform::ContentLibrary library{platform::ContentFolder(folder.Path())};
    platform::Host host;
};

}  // namespace contenttest
