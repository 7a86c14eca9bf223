#pragma once
// The second A/B testing demonstration scene: shows the groups kept by the first one, and goes back to it.

#include "core/extensions/EventMethodTarget.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
template <class T>
class TypeBuilder;
}  // namespace platform

class DemoScriptKeptLoadedABTesting : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static constexpr const char* kOtherScene = "ABTestingDemoScene";

    platform::Ref<platform::Text> text;

    static void Reflect(platform::TypeBuilder<DemoScriptKeptLoadedABTesting>& type);

    DemoScriptKeptLoadedABTesting();
    void NextScene();

protected:
    void OnStart() override;
};
