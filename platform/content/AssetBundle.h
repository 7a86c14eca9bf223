#pragma once
// A bundle of assets as the engine loads it from a file or a download: the bundle's name and its bytes. The platform
// does not unpack bundles; the code that reads a bundle's content does, from these bytes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class AssetBundle {
public:
    AssetBundle(std::string name, std::vector<uint8_t> bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}

    // The file name it was loaded from, without its folder.
    const std::string& Name() const { return _name; }
    const std::vector<uint8_t>& Bytes() const { return _bytes; }

private:
    std::string _name;
    std::vector<uint8_t> _bytes;
};

}  // namespace platform
