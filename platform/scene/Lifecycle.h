#pragma once
// When behaviours get their calls: creation batches, the start queue, the per-frame call list in (execution order,
// creation order), and destruction, deferred or immediate. Owned by the scene manager and driven by the host; game
// code never calls it. Destruction of an object runs OnDisable on every live behaviour of its subtree (parent
// first, components in order), then OnDestroy on every created one in the same order, then frees the subtree, at
// which point every Ref to it reads empty.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

class Behaviour;
class Collider;
class Component;
class SceneObject;
struct Collision;

class Lifecycle {
public:
    Lifecycle() = default;
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    uint64_t NextSequence() { return ++_sequence; }
    // The newest component's sequence: it moves whenever a component is added, so a lookup that found nothing need
    // not look again while it stands.
    uint64_t LastSequence() const { return _sequence; }

    // While a batch is open, behaviours that come alive wait; closing the outermost batch runs their OnCreate and
    // OnEnable in (execution order, creation order). See CreationBatch.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    bool InBatch() const { return _batchDepth > 0; }

    // From the scene classes.
    void OnAttached(Behaviour& behaviour);
    void OnEnabledChanged(Behaviour& behaviour);
    // After the active-in-hierarchy state of the subtree under `root` changed.
    void Reconcile(SceneObject& root);

    // Frame phases, from the host.
    void RunStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunAfterFrame();
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void SendQuit();
    // For physics: delivered only to a live behaviour, with the usual exception guard.
    static void SendTriggerEnter(Behaviour& behaviour, Collider& other);
    static void SendCollisionEnter(Behaviour& behaviour, const Collision& collision);

    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component);
    // Runs the deferred destructions, also those asked for while they run.
    void FlushDestroys();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    // True while a lifecycle call or a destruction is under way: scene loads asked then wait for the frame's end.
    bool IsBusy() const { return _busy > 0; }

private:
    struct Entry {
        Ref<Behaviour> behaviour;
        int order;
        uint64_t sequence;
    };
    struct DestroyRequest {
        Ref<SceneObject> object;
        Ref<Component> component;
    };

    // Runs one call into a behaviour; what it throws is logged under the behaviour's name and stops there.
    template <class F>
    static void Guard(const Ref<Behaviour>& behaviour, F&& call);
    template <class F>
    void Call(Behaviour& behaviour, F&& call);
    // `phase` is the Behaviour::kUnused bit of the call, 0 for calls that every live behaviour gets.
    template <class F>
    void RunOnLive(bool startedOnly, unsigned char phase, F&& call);
    // The same over _entries from `first` on (to the end as it stood when the pass began: `count`).
    template <class F>
    void RunEntries(size_t first, size_t count, bool startedOnly, unsigned char phase, F&& call);
    // A per-frame call (started behaviours only) through its call list.
    template <class F>
    void RunPhase(size_t list, unsigned char phase, F&& call);
    void MakeCallLists();
    // A behaviour that goes off stays in the call lists (a pass skips what is not live) while few of them are off;
    // one that goes live needs them made again only if they were made while it was off.
    void NoteLiveChange(const Behaviour& behaviour);
    static void Report(const Ref<Behaviour>& behaviour, std::string_view what);
    static bool CanCreate(const Behaviour& behaviour);
    static bool ShouldBeLive(const Behaviour& behaviour);
    static Entry MakeEntry(Behaviour& behaviour);
    // The call order: execution order, then creation order.
    static bool RunsBefore(const Entry& a, const Entry& b);
    static void SortEntries(std::vector<Entry>& entries);

    void Wake(std::vector<Ref<Behaviour>> behaviours);
    void Process(const std::vector<Ref<Behaviour>>& behaviours);
    void Disable(Behaviour& behaviour);
    void Register(Behaviour& behaviour);
    void MergePending();
    void Compact();
    void MarkDestroying(SceneObject& object, std::vector<Ref<Behaviour>>& behaviours);

    uint64_t _sequence = 0;
    int _batchDepth = 0;
    std::vector<Ref<Behaviour>> _batch;
    std::vector<Entry> _entries;    // every created behaviour, sorted
    std::vector<Entry> _pending;    // created since the last merge
    std::vector<Entry> _unstarted;  // created, OnStart not yet run
    bool _unstartedSorted = true;
    bool _hasDead = false;
    int _iterating = 0;  // while above 0, _entries keeps its shape
    // For each per-frame call (physics step, frame, after frame): the entries, in call order, that were live and
    // not known to leave the call to the base when the list was made. Most behaviours sit on screens that are off
    // or leave every per-frame call alone, and a frame used to look at each of them three times. Made again after
    // an entry joined or left, a behaviour not in them went live, or one was seen to leave its call alone.
    std::array<std::vector<Entry>, 3> _callLists;
    bool _callListsStale = true;
    uint64_t _callListsSerial = 0;  // unique in the process, new each time the lists are made
    size_t _listedOff = 0;          // behaviours in the lists that are off now
    static constexpr size_t kMostListedOff = 16;
    uint64_t _liveChanges = 0;  // behaviours that went live or stopped, counted
    int _busy = 0;
    std::vector<DestroyRequest> _destroyQueue;
};

}  // namespace platform
