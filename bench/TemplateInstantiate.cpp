// Instantiating a template (a root with ten children, each with a behaviour of five fields, one a reference) against
// building the same objects and setting the same fields in code, in one creation batch each. Reports the template's
// time per instance as a ratio against the code's, measured in the same run.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "platform/content/ContentLibrary.h"
#include "platform/loop/Host.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/CreationBatch.h"

namespace benchtypes {

// The names passed to Field are the keys that the "fields" object of ContentRoot's JSON uses, so a
// field renamed here has to be renamed there too. BuildInCode sets the members directly and does
// not depend on those names.
class Piece : public platform::Behaviour {
public:
    float speed = 0;
    int32_t lane = 0;
    std::string label;
    glm::vec3 offset{0.0f};
    platform::Ref<platform::SceneObject> next;
    static void Reflect(platform::TypeBuilder<Piece>& type) {
        type.Field("speed", &Piece::speed)
            .Field("lane", &Piece::lane)
            .Field("label", &Piece::label)
            .Field("offset", &Piece::offset)
            .Field("next", &Piece::next);
    }
};

}  // namespace benchtypes

SKYDASH_REGISTER_COMPONENT(benchtypes::Piece);

namespace {

using benchtypes::Piece;
using platform::SceneObject;

constexpr int kChildren = 10;

// The static local makes the first call create the folder and write the template; later calls
// return the same path. mkdtemp replaces the X's in place, so after it succeeds pattern holds the
// real folder name.
std::filesystem::path ContentRoot() {
    static const std::filesystem::path root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "skydash-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        std::string children;
        for (int i = 0; i < kChildren; ++i) {
            // Doubled braces are fmt's escape for a literal brace. The first placeholder is the
            // separator, empty for child 0, so i = 2 yields ,{"name": "c2", "position": [0, 0, 2],
            // and so on. BuildInCode sets the same numbers and text by hand; change both together
            // or the ratio compares different work.
            children += fmt::format(
                R"({}{{"name": "c{}", "position": [0, 0, {}], "components": [{{"type": "Piece", "fields": {{)"
                R"("speed": 2.5, "lane": 1, "label": "piece", "offset": [1, 2, 3], "next": "."}}}}]}})",
                i ? "," : "", i, i);
        }
        std::filesystem::create_directories(std::filesystem::path(pattern) / "templates");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is handed to a library.
        std::ofstream(std::filesystem::path(pattern) / "templates/piece.json")
            << "{\"name\": \"Piece\", \"children\": [" << children << "]}";
        return std::filesystem::path(pattern);
    }();
    return root;
}

SceneObject& BuildInCode(SceneObject& parent) {
    // The batch lives until the function returns, so it spans the root, the children and their
    // fields, and it has ended before the caller destroys the instance.
    platform::CreationBatch batch(parent.Manager());
    SceneObject& root = parent.CreateChild("Piece");
    for (int i = 0; i < kChildren; ++i) {
        SceneObject& child = root.CreateChild(fmt::format("c{}", i));
        child.GetTransform().SetLocalPosition({0, 0, float(i)});
        auto& piece = child.AddComponent<Piece>();
        piece.speed = 2.5f;
        piece.lane = 1;
        piece.label = "piece";
        piece.offset = {1, 2, 3};
        piece.next = root;
    }
    return root;
}

// With a state the benchmark library decides the number of iterations and count is ignored; with a
// null state the loop runs count times. Both paths count in made, which is the divisor, so count
// must be above zero when state is null.
template <bool FromTemplate>
double SecondsPerInstance(benchmark::State* state, int count) {
    // The library, host and parent are set up before the clock starts, so writing the template
    // file is not part of the measured time.
    platform::ContentLibrary library{platform::ContentFolder(ContentRoot())};
    platform::Host host;
    SceneObject& parent = SceneObject::Create("parent");
    const auto begun = std::chrono::steady_clock::now();
    int made = 0;
    auto once = [&] {
        SceneObject& instance = FromTemplate ? library.Instantiate("piece", &parent) : BuildInCode(parent);
        // Destroying the instance inside the timed step keeps the parent from gathering children
        // as the loop runs. Both variants therefore measure creation plus destruction.
        instance.DestroyImmediate();
        ++made;
    };
    if (state) {
        for (auto _ : *state) once();
    } else {
        for (int i = 0; i < count; ++i) once();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count() / made;
}

void BM_Instantiate(benchmark::State& state) {
    // Being static, the baseline is measured once even if the library calls this function several
    // times. It finishes, and its host is gone, before the template run creates its own.
    static const double baseline = SecondsPerInstance<false>(nullptr, 20000);
    const double perInstance = SecondsPerInstance<true>(&state, 0);
    // At 3 microseconds by template and 2 in code this reads 1.5; above 1 the template is slower.
    state.counters["vs_code"] = perInstance / baseline;
    state.counters["us_per_instance"] = perInstance * 1e6;
}

void BM_BuildInCode(benchmark::State& state) {
    const double perInstance = SecondsPerInstance<false>(&state, 0);
    state.counters["us_per_instance"] = perInstance * 1e6;
}

BENCHMARK(BM_BuildInCode);
BENCHMARK(BM_Instantiate);

}  // namespace
