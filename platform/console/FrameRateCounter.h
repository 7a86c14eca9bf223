#pragma once
// The console's frame-rate counter: frames per second of unscaled time, measured over a short window, shown in a
// text when one is set.

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace platform {

class FrameRateCounter : public Behaviour {
public:
    static void Reflect(TypeBuilder<FrameRateCounter>& type);

    // The last full window's rate; 0 until one has passed.
    double Fps() const { return _fps; }

    float updateInterval = 0.5f;  // seconds of unscaled time per measure
    Ref<Text> text;

protected:
    void OnFrame() override;

private:
    double _fps = 0;
    double _elapsed = 0;
    int _frames = 0;
};

}  // namespace platform
