#pragma once
// Base of the SDK's managers that the game never calls and that have no operations here: the manager pattern all
// the same (an object named after the type, made on first access and kept across scene loads), so the channel
// layer's messages to that object and the lookups of the manager find it.
//
//   class PvpManager : public EmptyManager<PvpManager> {};

#include <memory>

#include "channel/bridge/SceneSingleton.h"

namespace Zq {

// The platform interface of a manager without operations, and so also its whole Android implementation.
class EmptyManagerBase {
public:
    virtual ~EmptyManagerBase() = default;
};

template <class T>
class EmptyManager : public SceneSingleton<T, EmptyManagerBase> {
protected:
    void init() override {
        if (!this->mInterface) this->mInterface = std::make_unique<EmptyManagerBase>();
    }
};

}  // namespace Zq
