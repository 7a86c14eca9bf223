#pragma once
// A note of requirements attached to SDK operations; nothing reads it at run time. AssemblyCreate and IosBridge
// are the SDK's empty markers.

#include <string>

namespace Zq {

struct ZqVersionAttribute {
    std::string MinHYAndroidVersion;
    double MinAndroidOSVersion = 0;
    std::string WebGLMethod;
    bool IsSupportWebGL = false;
};

class AssemblyCreate {};
class IosBridge {};

}  // namespace Zq
