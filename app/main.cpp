#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "play") {
        std::printf("summary: nothing to play yet\n");
        return 0;
    }
    std::fprintf(stderr, "usage: skydash play [options]\n");
    return 2;
}
