#include "app/StopSignal.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t g_requested = 0;

extern "C" void OnStopSignal(int) {
    g_requested = 1;
}

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // A second signal ends the process at once, should a frame never end.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopSignal::Requested() {
    return g_requested != 0;
}

}  // namespace app
