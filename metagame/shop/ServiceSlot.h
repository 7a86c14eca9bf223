#pragma once
// The one registered implementation of a seam of this library: filled at start-up by the library above that
// implements it, empty until then.

#include <utility>

namespace Orvane::Services::MetaGame::Shop {

template <class T>
class ServiceSlot {
public:
    static void Register(T value) { Slot() = std::move(value); }
    static const T& Registered() { return Slot(); }

private:
    static T& Slot() {
        static T value;
        return value;
    }
};

}  // namespace Orvane::Services::MetaGame::Shop
