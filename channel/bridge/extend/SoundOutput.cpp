#include "channel/bridge/extend/SoundOutput.h"

#include "channel/bridge/extend/RunState.h"

namespace Zq::Extend {
namespace {

class PauseFlag : public SoundOutput {
public:
    bool IsPaused() const override { return _paused; }
    void SetPaused(bool paused) override { _paused = paused; }

private:
    bool _paused = false;
};

SoundOutput* g_installed = nullptr;

}  // namespace

SoundOutput& SoundOutput::Current() {
    if (g_installed) return *g_installed;
    static RunState<PauseFlag> flag;
    return flag.Get();
}

void SoundOutput::SetCurrent(SoundOutput* output) {
    g_installed = output;
}

}  // namespace Zq::Extend
