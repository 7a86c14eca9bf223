/*
 * Starts three independent sequences: a delayed pair of log lines, a fade that builds a new
 * sequence for each step, and a routine that logs once a frame. None waits for another, so their
 * lines can mix in the log. An action that needs its own sequence holds it weakly, because the
 * sequence owns the action and a shared pointer would tie the two in a cycle.
 */
#include "devtools/scenes/services/SequenceTest.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/log/ZorbelLog.h"
#include "core/sequence/Sequence.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Routine.h"

namespace Orvane::Services::GameTools {
namespace {

using Services::UI::Console::ZorbelLog;

using DevTools::Sequence;

std::string Text(const platform::Color& color) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

platform::Routine CountFrames() {
    for (int i = 0; i < 10; ++i) {
        platform::Log::Info("i →" + std::to_string(i));
        co_await platform::NextFrame{};
    }
}

}  // namespace

void SequenceTest::Reflect(platform::TypeBuilder<SequenceTest>& type) {
    type.Field("renderer", &SequenceTest::renderer).Field("f", &SequenceTest::f);
}

void SequenceTest::OnStart() {
    // Replaces any renderer assigned in the scene, and must come before Fade, which reaches the
    // material through it.
    renderer = GetComponent<platform::SpriteRenderer>();

    auto timeline = Sequence::Create();
    std::weak_ptr<DevTools::Sequence> weak = timeline;
    timeline
        ->AddAction([weak] {
            const auto self = weak.lock();
            platform::Log::Info("first action " + ZorbelLog::TextOf(self && self->IsRunning()));
        })
        .AddDelay(5)
        .AddAction([] { platform::Log::Info("second action"); });
    // Logged before Run, to compare with the value the first action logs from inside the running
    // sequence.
    platform::Log::Info(ZorbelLog::TextOf(timeline->IsRunning()));
    timeline->Run();

    Fade();

    Sequence::Create()->AddAction(CountFrames()).Run();
}

// From f = 1, ten calls each take off 0.1 and the eleventh finds f at 0 or below. It then stops
// its own sequence before the last action can call Fade again, which ends the chain.
void SequenceTest::Fade() {
    platform::Ref<SequenceTest> self(this);
    auto step = Sequence::Create();
    std::weak_ptr<DevTools::Sequence> weak = step;
    step->AddAction([self, weak] {
            SequenceTest* live = self.Get();
            if (!live || live->f <= 0) {
                if (const auto sequence = weak.lock()) sequence->StopNow();
                return;
            }
            live->f -= 0.1f;
            platform::SpriteRenderer* sprite = live->renderer.Get();
            const std::shared_ptr<platform::Material> material = sprite ? sprite->GetMaterial() : nullptr;
            // f has already been lowered by now, so the chain still comes to its end when there is
            // no sprite or material to fade.
            if (!material) return;
            platform::Color color = material->GetMainColor();
            color.a = live->f;
            platform::Log::Info(Text(color));
            material->SetMainColor(color);
        })
        .AddFrameDelay(1)
        .AddAction([self] {
            if (SequenceTest* live = self.Get()) live->Fade();
        });
    step->Run();
}

}  // namespace Orvane::Services::GameTools

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::SequenceTest);
