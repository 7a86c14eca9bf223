#include "app/Game.h"

#include <cstdio>

namespace app {

int Play(const PlayOptions& /*options*/) {
    std::printf("summary: frames 0\n");
    return 0;
}

}  // namespace app
