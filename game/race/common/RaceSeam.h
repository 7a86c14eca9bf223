#pragma once
// Finds the component that implements one of the race's narrow interfaces to the rest of the game (the game flow,
// the follow camera, the skills, the shop), in the current host's scenes, and remembers it while it lives. Those
// parts are single instances elsewhere in the scene; the race only asks them for what it needs, and works on
// without them (tests, the benchmark) where one is missing.

#include <cstdint>

#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

template <class T>
class RaceSeam {
public:
    // Null while the scenes hold none; a missing one is looked for at most once a frame, and only once a component
    // was added since the last search found nothing.
    T* Get() {
        if (platform::Component* held = _held.Get(); held && !held->IsDestroyPending()) return _found;
        platform::Host* host = platform::Host::TryCurrent();
        if (!host) return nullptr;
        const int64_t frame = platform::Time::FrameCount();
        const uint64_t added = host->Scenes().GetLifecycle().LastSequence();
        if (_searched && (frame == _searchedFrame || (_foundNothing && added == _searchedAdded))) return nullptr;
        _searched = true;
        _searchedFrame = frame;
        _searchedAdded = added;
        T* found = host->Scenes().FindObjectOfType<T>(true);
        _held = dynamic_cast<platform::Component*>(found);
        _found = found;
        _foundNothing = found == nullptr;
        return found;
    }

private:
    platform::Ref<platform::Component> _held;
    T* _found = nullptr;  // what _held is, as a T: good while _held stands
    bool _searched = false;
    bool _foundNothing = false;
    int64_t _searchedFrame = 0;
    uint64_t _searchedAdded = 0;  // the lifecycle's LastSequence() at the last search
};
