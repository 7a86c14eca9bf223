#pragma once
// Which of the 32 object layers make contacts and trigger events with which: all pairs do until told otherwise.
// Symmetric; a version count lets the world notice a change and re-filter the pairs it already holds.

#include <array>
#include <cstdint>
#include <stdexcept>

namespace platform {

class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { _collides.fill(~uint32_t{0}); }

    bool Collide(int a, int b) const { return (_collides[Checked(a)] >> Checked(b)) & 1u; }
    void SetIgnore(int a, int b, bool ignore) {
        Checked(a);
        Checked(b);
        const uint32_t before = _collides[a];
        if (ignore) {
            _collides[a] &= ~(1u << b);
            _collides[b] &= ~(1u << a);
        } else {
            _collides[a] |= 1u << b;
            _collides[b] |= 1u << a;
        }
        if (_collides[a] != before) ++_version;
    }
    uint64_t Version() const { return _version; }

private:
    static int Checked(int layer) {
        if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("a layer is a number from 0 to 31");
        return layer;
    }

    std::array<uint32_t, kLayerCount> _collides{};
    uint64_t _version = 0;
};

}  // namespace platform
