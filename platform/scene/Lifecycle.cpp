/*
 * Drives behaviours from creation to destruction and delivers their per-frame calls. Woken
 * behaviours go through Process, which creates, registers and enables them in (order, sequence)
 * order; RunStarts then delivers OnStart, and the phase passes call those that are live and
 * started. _entries holds the registered behaviours sorted, and _callLists are filtered copies of
 * it, rebuilt once _callListsStale is set. Game code may create, disable or destroy behaviours
 * from inside these calls, so work is held as Refs that are checked again before use, and _entries
 * is neither merged nor compacted while _iterating is above 0.
 */
#include "platform/scene/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/log/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ProcessSerial.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// A destruction that keeps asking for more is cut off here; the rest waits for the next frame.
constexpr int kMaxDestroyRounds = 100;

}  // namespace

// The call that threw may also have destroyed the behaviour, so its name is read only if the Ref
// still finds it.
void Lifecycle::Report(const Ref<Behaviour>& behaviour, std::string_view what) {
    const Behaviour* alive = behaviour.Get();
    Log::Errorf("{}: {}", alive ? std::string_view(alive->Name()) : std::string_view("<destroyed>"), what);
}

// Swallows every exception, so that one behaviour's failure does not end the pass or batch that
// made the call.
template <class F>
void Lifecycle::Guard(const Ref<Behaviour>& behaviour, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Report(behaviour, e.what());
    } catch (...) {
        Report(behaviour, "unknown exception");
    }
}

// The Ref is taken before the call, which may destroy the behaviour. The plain decrement is
// reached after an exception too, because Guard does not let it through.
template <class F>
void Lifecycle::Call(Behaviour& behaviour, F&& call) {
    const Ref<Behaviour> ref(behaviour);
    ++_busy;
    Guard(ref, call);
    --_busy;
}

// The enabled flag plays no part: a disabled behaviour on an active object still gets OnCreate.
bool Lifecycle::CanCreate(const Behaviour& behaviour) {
    return behaviour._object->_activeInHierarchy && !behaviour.IsBeingDestroyed();
}

// What _live ought to be; _live itself changes only just before OnEnable or OnDisable is
// delivered.
bool Lifecycle::ShouldBeLive(const Behaviour& behaviour) {
    return behaviour._state == Behaviour::State::Created && behaviour._enabled &&
           behaviour._object->_activeInHierarchy && !behaviour.IsBeingDestroyed();
}

Lifecycle::Entry Lifecycle::MakeEntry(Behaviour& behaviour) {
    return {Ref<Behaviour>(behaviour), behaviour._executionOrder, behaviour._sequence};
}

bool Lifecycle::RunsBefore(const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}

void Lifecycle::SortEntries(std::vector<Entry>& entries) {
    std::sort(entries.begin(), entries.end(), RunsBefore);
}

// Closing a nested batch only lowers the depth: 2 to 1 returns, 1 to 0 runs the calls. The depth
// is 0 by the time Process runs, so behaviours woken by those calls are processed at once unless a
// new batch is opened.
void Lifecycle::EndBatch() {
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    std::vector<Ref<Behaviour>> batch = std::move(_batch);
    _batch.clear();
    Process(batch);
}

void Lifecycle::OnAttached(Behaviour& behaviour) {
    if (CanCreate(behaviour)) Wake({Ref<Behaviour>(behaviour)});
}

void Lifecycle::OnEnabledChanged(Behaviour& behaviour) {
    if (behaviour._enabled) {
        // One not yet created needs nothing here, since Process reads the flag after its OnCreate.
        if (behaviour._state == Behaviour::State::Created && ShouldBeLive(behaviour)) {
            Wake({Ref<Behaviour>(behaviour)});
        }
    } else {
        Disable(behaviour);
    }
}

// Compares every behaviour under root with what it should be. It collects first and calls
// afterwards, because callbacks may change the components and children being walked. A Queued
// behaviour is passed over, as the batch already holds it.
void Lifecycle::Reconcile(SceneObject& root) {
    std::vector<Ref<Behaviour>> toDisable;
    std::vector<Ref<Behaviour>> toWake;
    auto visit = [&](auto& self, SceneObject& object) -> void {
        for (auto& component : object._components) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (!behaviour) continue;
            if (behaviour->_live) {
                if (!ShouldBeLive(*behaviour)) toDisable.emplace_back(*behaviour);
            } else if (behaviour->_state == Behaviour::State::Created     ? ShouldBeLive(*behaviour)
                       : behaviour->_state == Behaviour::State::Uncreated ? CanCreate(*behaviour)
                                                                          : false) {
                toWake.emplace_back(*behaviour);
            }
        }
        for (auto& child : object._children) self(self, *child);
    };
    visit(visit, root);
    for (auto& ref : toDisable) {
        if (Behaviour* behaviour = ref.Get()) Disable(*behaviour);
    }
    if (!toWake.empty()) Wake(std::move(toWake));
}

void Lifecycle::Wake(std::vector<Ref<Behaviour>> behaviours) {
    if (_batchDepth > 0) {
        for (auto& ref : behaviours) {
            Behaviour* behaviour = ref.Get();
            if (!behaviour) continue;
            // Queued keeps Reconcile from adding it a second time; whether it may still be created
            // is decided when the batch closes.
            if (behaviour->_state == Behaviour::State::Uncreated) behaviour->_state = Behaviour::State::Queued;
            _batch.push_back(std::move(ref));
        }
        return;
    }
    Process(behaviours);
}

// Each behaviour gets OnCreate and OnEnable before the next one gets its OnCreate. With orders -10
// and 0 the calls are OnCreate(-10), OnEnable(-10), OnCreate(0), OnEnable(0).
void Lifecycle::Process(const std::vector<Ref<Behaviour>>& behaviours) {
    std::vector<Entry> entries;
    entries.reserve(behaviours.size());
    for (const auto& ref : behaviours) {
        if (Behaviour* behaviour = ref.Get()) entries.push_back(MakeEntry(*behaviour));
    }
    SortEntries(entries);
    for (const Entry& entry : entries) {
        Behaviour* behaviour = entry.behaviour.Get();
        if (!behaviour) continue;
        if (behaviour->_state != Behaviour::State::Created) {
            if (!CanCreate(*behaviour)) {
                // Its object was deactivated or is being destroyed: back to Uncreated, so that a
                // later Reconcile can wake it again.
                behaviour->_state = Behaviour::State::Uncreated;
                continue;
            }
            // Set before the call, so that a destruction from inside OnCreate still sends
            // OnDestroy, and an OnCreate that throws is not run again.
            behaviour->_state = Behaviour::State::Created;
            Register(*behaviour);
            Call(*behaviour, [behaviour] { behaviour->OnCreate(); });
            behaviour = entry.behaviour.Get();
            if (!behaviour) continue;
        }
        // OnCreate may have disabled the behaviour, or switched it off and on, which already made
        // it live through a nested Process; hence the fresh look at both.
        if (!behaviour->_live && ShouldBeLive(*behaviour)) {
            behaviour->_live = true;
            NoteLiveChange(*behaviour);
            // RunStarts dropped its entry while it was off; without queuing it again here, its
            // OnStart would not come.
            if (behaviour->_startWaits) {
                behaviour->_startWaits = false;
                _unstarted.push_back(MakeEntry(*behaviour));
                _unstartedSorted = false;
            }
            Call(*behaviour, [behaviour] { behaviour->OnEnable(); });
        }
    }
}

void Lifecycle::Disable(Behaviour& behaviour) {
    if (!behaviour._live) return;
    // Lowered before the call, so that a destruction from inside OnDisable does not send OnDisable
    // twice.
    behaviour._live = false;
    NoteLiveChange(behaviour);
    Ref<Behaviour> ref(behaviour);
    Call(behaviour, [&behaviour] { behaviour.OnDisable(); });
    // OnDisable may have enabled it again; its new routines stay then.
    if (Behaviour* alive = ref.Get(); alive && !alive->_live) alive->StopAllRoutines();
}

// New entries wait in _pending, so a behaviour created during a pass does not shift the entries
// that pass is walking.
void Lifecycle::Register(Behaviour& behaviour) {
    Entry entry = MakeEntry(behaviour);
    _pending.push_back(entry);
    _unstarted.push_back(std::move(entry));
    _unstartedSorted = false;
}

// Sorts only the newcomers and merges them into the sorted rest: orders {-10, 0, 5} with {3, -1}
// pending become {-10, -1, 0, 3, 5}.
void Lifecycle::MergePending() {
    if (_iterating > 0 || _pending.empty()) return;
    SortEntries(_pending);
    // An index, not an iterator: the insert may reallocate.
    const auto middle = static_cast<std::ptrdiff_t>(_entries.size());
    _entries.insert(_entries.end(), std::make_move_iterator(_pending.begin()), std::make_move_iterator(_pending.end()));
    _pending.clear();
    std::inplace_merge(_entries.begin(), _entries.begin() + middle, _entries.end(), RunsBefore);
    _callListsStale = true;
}

void Lifecycle::Compact() {
    if (_iterating > 0 || !_hasDead) return;
    _hasDead = false;
    // Erasing keeps the remaining order, which the merge and the search in RunPhase depend on.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.behaviour; });
    _callListsStale = true;
}

void Lifecycle::RunStarts() {
    if (_unstarted.empty()) return;
    if (!_unstartedSorted) SortEntries(_unstarted);
    // Moved out first: behaviours created or woken by an OnStart land in the emptied _unstarted
    // and wait for the next RunStarts.
    std::vector<Entry> due = std::move(_unstarted);
    _unstarted.clear();
    _unstartedSorted = true;
    for (const Entry& entry : due) {
        Behaviour* behaviour = entry.behaviour.Get();
        if (!behaviour || behaviour->_started) continue;
        if (!behaviour->_live) {
            // Disabled or inactive: its OnStart waits for a frame that finds it live (it is queued again when it
            // goes live, so a behaviour that stays off costs the frames nothing).
            behaviour->_startWaits = true;
            continue;
        }
        behaviour->_started = true;
        Call(*behaviour, [behaviour] { behaviour->OnStart(); });
    }
}

// `count` is an end index, not a length: first 3 and count 8 visit entries 3 to 7. Liveness is
// read right before each call, so one disabled by an earlier call is skipped. A phase of 0
// switches the _unused filter off.
template <class F>
void Lifecycle::RunEntries(size_t first, size_t count, bool startedOnly, unsigned char phase, F&& call) {
    for (size_t i = first; i < count; ++i) {
        const Entry& entry = _entries[i];
        Behaviour* behaviour = entry.behaviour.Get();
        if (!behaviour) {
            _hasDead = true;
            continue;
        }
        if (!behaviour->_live || (startedOnly && !behaviour->_started) || (behaviour->_unused & phase) != 0) continue;
        Guard(entry.behaviour, [&] { call(*behaviour); });
    }
}

// When nested, the merge and the compaction both return at once, so the outer pass's entries keep
// still. Behaviours created during the pass stay in _pending and miss it.
template <class F>
void Lifecycle::RunOnLive(bool startedOnly, unsigned char phase, F&& call) {
    MergePending();
    ++_iterating;
    RunEntries(0, _entries.size(), startedOnly, phase, call);
    --_iterating;
    Compact();
}

void Lifecycle::NoteLiveChange(const Behaviour& behaviour) {
    ++_liveChanges;
    // Not in the current lists: going live makes them incomplete, while going off changes nothing
    // in them.
    if (behaviour._listedIn != _callListsSerial) {
        if (behaviour._live) _callListsStale = true;
        return;
    }
    // Listed: one that blinks off and on costs nothing, while a screen that goes off as a whole soon leaves the
    // lists, so that the frames do not step over it.
    if (behaviour._live) {
        if (_listedOff > 0) --_listedOff;
    } else if (++_listedOff > kMostListedOff) {
        // With a limit of N, the lists go stale when the count of listed behaviours that are off
        // reaches N + 1.
        _callListsStale = true;
    }
}

// The new serial takes every behaviour off the old lists at once, as its _listedIn no longer
// matches. Behaviours not yet started are listed too, so an OnStart needs no rebuild; RunPhase
// checks _started itself.
void Lifecycle::MakeCallLists() {
    constexpr unsigned char kPhases[] = {Behaviour::kUnusedPhysicsStep, Behaviour::kUnusedFrame,
                                         Behaviour::kUnusedAfterFrame};
    _callListsSerial = NextProcessSerial();
    _listedOff = 0;
    for (std::vector<Entry>& list : _callLists) list.clear();
    for (const Entry& entry : _entries) {
        Behaviour* behaviour = entry.behaviour.Get();
        if (!behaviour) {
            _hasDead = true;
            continue;
        }
        if (!behaviour->_live) continue;
        behaviour->_listedIn = _callListsSerial;
        for (size_t i = 0; i < _callLists.size(); ++i) {
            if ((behaviour->_unused & kPhases[i]) == 0) _callLists[i].push_back(entry);
        }
    }
    _callListsStale = false;
}

// Walks the short prepared list while nobody's liveness changes, and switches to the full _entries
// for the rest of the pass at the first change.
template <class F>
void Lifecycle::RunPhase(size_t list, unsigned char phase, F&& call) {
    MergePending();
    // Inside another pass the lists must keep still: that pass walks the entries themselves.
    if (_iterating > 0) {
        RunOnLive(true, phase, call);
        return;
    }
    if (_callListsStale) MakeCallLists();
    ++_iterating;
    // The reference stays valid during the calls, because a nested phase takes the branch above
    // and does not rebuild the lists.
    const std::vector<Entry>& entries = _callLists[list];
    const uint64_t liveChanges = _liveChanges;
    for (const Entry& entry : entries) {
        if (Behaviour* behaviour = entry.behaviour.Get()) {
            if (behaviour->_live && behaviour->_started && (behaviour->_unused & phase) == 0) {
                Guard(entry.behaviour, [&] { call(*behaviour); });
                // The call reached the base method, which set the bit: the next rebuild leaves
                // this behaviour out.
                if (const Behaviour* alive = entry.behaviour.Get(); alive && (alive->_unused & phase) != 0) {
                    _callListsStale = true;
                }
            }
        } else {
            _hasDead = true;
        }
        if (_liveChanges != liveChanges) {
            // A behaviour went live or stopped during the call: the rest of the pass goes over every entry after
            // this one, as they stand now, so that one woken by an earlier call still gets this pass's call.
            const auto next = std::upper_bound(_entries.begin(), _entries.end(), entry, RunsBefore);
            RunEntries(static_cast<size_t>(next - _entries.begin()), _entries.size(), true, phase, call);
            break;
        }
    }
    --_iterating;
    Compact();
}

void Lifecycle::RunPhysicsStep() {
    // The number picks the list and must match the bit's place in kPhases: 0, 1 and 2 in the order
    // given there.
    RunPhase(0, Behaviour::kUnusedPhysicsStep, [](Behaviour& behaviour) { behaviour.OnPhysicsStep(); });
}

void Lifecycle::RunFrame() {
    RunPhase(1, Behaviour::kUnusedFrame, [](Behaviour& behaviour) { behaviour.OnFrame(); });
}

void Lifecycle::RunAfterFrame() {
    RunPhase(2, Behaviour::kUnusedAfterFrame, [](Behaviour& behaviour) { behaviour.OnAfterFrame(); });
}

void Lifecycle::SendFocus(bool hasFocus) {
    // Goes to live behaviours even before their OnStart, as do pause and quit.
    RunOnLive(false, 0, [hasFocus](Behaviour& behaviour) { behaviour.OnFocus(hasFocus); });
}

void Lifecycle::SendPause(bool paused) {
    RunOnLive(false, 0, [paused](Behaviour& behaviour) { behaviour.OnPause(paused); });
}

void Lifecycle::SendQuit() {
    RunOnLive(false, 0, [](Behaviour& behaviour) { behaviour.OnQuit(); });
}

void Lifecycle::SendTriggerEnter(Behaviour& behaviour, Collider& other) {
    // Needs only a live behaviour, so it may arrive before OnStart.
    if (behaviour._live) Guard(Ref<Behaviour>(behaviour), [&] { behaviour.OnTriggerEnter(other); });
}

void Lifecycle::SendCollisionEnter(Behaviour& behaviour, const Collision& collision) {
    if (behaviour._live) Guard(Ref<Behaviour>(behaviour), [&] { behaviour.OnCollisionEnter(collision); });
}

void Lifecycle::RequestDestroy(SceneObject& object) {
    if (object._destroyPending || object._destroying) return;
    object._destroyPending = true;
    _destroyQueue.push_back({Ref<SceneObject>(object), nullptr});
}

void Lifecycle::RequestDestroy(Component& component) {
    if (component._destroyPending || component._destroying) return;
    component._destroyPending = true;
    _destroyQueue.push_back({nullptr, Ref<Component>(component)});
}

// Each round takes the queue as it stands; requests made by OnDisable or OnDestroy fill the
// emptied queue and form the next round. After rounds 0 to 99, what is left stays queued.
void Lifecycle::FlushDestroys() {
    for (int round = 0; !_destroyQueue.empty(); ++round) {
        if (round == kMaxDestroyRounds) {
            Log::Error("destructions keep asking for more; the rest waits for the next frame");
            return;
        }
        std::vector<DestroyRequest> queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& request : queue) {
            // Neither Ref finds anything when an earlier request, such as one for the parent,
            // already destroyed the target.
            if (SceneObject* object = request.object.Get()) {
                DestroyNow(*object);
            } else if (Component* component = request.component.Get()) {
                DestroyNow(*component);
            }
        }
    }
}

// Flags the whole subtree before any callback runs, so that nothing in it can go live or start a
// routine meanwhile. An object's own behaviours are collected before its children's.
void Lifecycle::MarkDestroying(SceneObject& object, std::vector<Ref<Behaviour>>& behaviours) {
    object._destroying = true;
    for (auto& component : object._components) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviours.emplace_back(*behaviour);
    }
    for (auto& child : object._children) MarkDestroying(*child, behaviours);
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (object._destroying) return;
    ++_busy;
    _hasDead = true;  // behaviours that no pass looks at (off, or leaving every call alone) go from the entries too
    Ref<SceneObject> ref(object);
    std::vector<Ref<Behaviour>> behaviours;
    MarkDestroying(object, behaviours);
    // Every OnDisable of the subtree runs before the first OnDestroy, and the objects are freed
    // only after both.
    for (auto& behaviour : behaviours) {
        if (Behaviour* alive = behaviour.Get()) Disable(*alive);
    }
    for (auto& behaviour : behaviours) {
        Behaviour* alive = behaviour.Get();
        if (alive && alive->_state == Behaviour::State::Created) Call(*alive, [alive] { alive->OnDestroy(); });
    }
    for (auto& behaviour : behaviours) {
        // Disable returns early for one that is not live, such as a behaviour destroyed inside its
        // own OnCreate; routines it started there are stopped here.
        if (Behaviour* alive = behaviour.Get()) alive->StopAllRoutines();
    }
    if (SceneObject* alive = ref.Get()) {
        std::unique_ptr<SceneObject> owned = alive->DetachFromOwner();
        owned.reset();
    }
    --_busy;
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.IsBeingDestroyed()) return;
    ++_busy;
    _hasDead = true;
    component._destroying = true;
    Ref<Component> ref(component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Disable(*behaviour);
        // OnDisable may have destroyed the whole object and this component with it, so the Ref is
        // tested before the pointer is used again.
        if (ref && behaviour->_state == Behaviour::State::Created)
            Call(*behaviour, [behaviour] { behaviour->OnDestroy(); });
        if (ref) behaviour->StopAllRoutines();
    }
    if (Component* alive = ref.Get()) {
        std::unique_ptr<Component> owned = alive->_object->RemoveComponent(*alive);
        owned.reset();
    }
    --_busy;
}

}  // namespace platform
