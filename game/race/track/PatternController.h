#pragma once
// The track builder: a race track is not a level file but three ready-made pieces chained end to end (one piece for
// each of the two tutorial stages), chosen by the stage list or drawn from a bag so that random stages use every
// piece once before any repeats. Every second pass through the stage list is mirrored (the pieces' x scale turned
// round). The finish goes to the end of the last piece and, while a redeem-code skin is still locked, an egg hides
// on one of the track's boost pads.
//
// The game flow calls Init once with the saved stage counter, then SpawnStage whenever it returns to the menu (a
// repeated index keeps the track as it is) and with kChickStage or kEagleStage when a chaos race starts. The race
// director reads the pieces and the finish through RaceTrack.
//
// The authored data (pieces, stages, chaos stages) comes from a stage file (StageData) or from the fields set in
// code, and is checked whole at Init; a build either completes or throws, and leaves no half-built track behind.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/race/common/RaceFlow.h"
#include "game/race/common/RaceSeam.h"
#include "game/race/track/PatternBehaviour.h"
#include "game/race/track/RaceTrack.h"
#include "game/race/track/RaceTrackBuilder.h"
#include "game/race/track/Stage.h"
#include "game/race/track/StageData.h"
#include "game/race/track/TrackShop.h"
#include "platform/reflect/Reflect.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class PatternController : public platform::Behaviour, public RaceTrack, public RaceTrackBuilder {
public:
    // Stage indices of the two chaos races.
    static constexpr int kChickStage = 9999;
    static constexpr int kEagleStage = 10000;
    // Tag of the objects the egg may hide on.
    static constexpr std::string_view kBoostTag = "Boost";
    // The egg's place in the frame of the object it hides on: 1.7 above and 6 behind its origin.
    static constexpr glm::vec3 kEggOffset{0.0f, 1.7f, -6.0f};
    // The stored index before the first complete build (and after a failed one).
    static constexpr int kNoStage = -1;

    static void Reflect(platform::TypeBuilder<PatternController>& type);

    // The component that ran Init last; null before, and once it is destroyed.
    static PatternController* Instance() { return s_instance.Get(); }

    // Once, from the game flow's initialisation, with the saved stage counter: takes and checks the stage data
    // (ContentError naming the file and the entry on a fault), fills the bag of ordinary pieces and builds the
    // stage.
    void Init(int stageIndex) override;
    // Builds the track of a stage index (kChickStage and kEagleStage: the chaos races). A negative index reads as
    // stage 0; an index past the list repeats its last stage, mirrored on every second pass. The index of the last
    // complete build is kept, and asking for it again does nothing.
    void SpawnStage(int stageIndex) override;
    // Destroys every piece of the current track, with whatever is parented to it (the egg).
    void DestroyAllPattern();
    // Replaces the record's pieces with its first three indices in a random order.
    void RandomPattern(Stage& stage);
    // The finish to the end of the last piece, at x = 0.
    void ClickOnDailyRace();
    void SetEndGameZPosition(const glm::vec3& position) override;
    float GetEndGameZPosition() const override { return _endGameZPosition; }
    void NextPattern(int runnerIndex, int patternIndex);
    // Throws std::out_of_range outside the current track.
    PatternBehaviour& GetCurrentPatternSpawned(int index) const;
    const std::vector<platform::Ref<PatternBehaviour>>& GetPatternSpawneds() const override {
        return _currentPatternSpawned;
    }

    int GetCurrentStageIndex() const { return _currentStageIndex; }
    const Stage& GetCurrentStage() const { return _currentStage; }
    int GetNbStageMax() const { return _nbStageMax; }
    // The ordinary pieces random stages have not drawn yet.
    const std::vector<int32_t>& GetUnusedPatterns() const { return _listPatternUnused; }

private:
    // The stage file's data, or the fields as set, checked whole.
    void TakeStageData();
    // Everything of a build after the old track is gone; throws with the pieces made so far still listed.
    void Build(int requested, int loop);
    PatternBehaviour& CreatePiece(const platform::TemplateRef& piece, const glm::vec3& position);
    // The ordinary piece for track position i, and (random stages) the bag position it was drawn from.
    int32_t ChoosePiece(int i, int& bagPosition);
    void PlaceFinish(int lastPiece);
    void HideEgg(int stageIndex);
    bool EggIsDue();
    void RefillBag();

    // Editor values.
    // Developer overrides, off in play.
    int _stageIndexToDebug = 0;    ///< the stage index every build uses while _debugStage
    int _patternIndexToDebug = 0;  ///< the piece (or bag position) every draw takes while _debugPattern
    bool _debugStage = false;
    bool _debugPattern = false;
    // The stage file under the content folder ("stages/stages.json"); empty: the fields below as set.
    std::string _stageFile;
    std::vector<Stage> _listStages;  ///< one per stage index, in order
    Stage _chickStage;               ///< the chick chaos race's stage (kChickStage)
    Stage _eagleStage;               ///< the eagle chaos race's stage (kEagleStage)

    // Editor references.
    std::vector<platform::TemplateRef> _tutoPattern;  ///< the one-piece tracks of stages 0 and 1
    std::vector<platform::TemplateRef> _listPattern;  ///< the pool of ordinary pieces the stages index
    // Held for the daily race; not used here.
    platform::TemplateRef _ChaosPattern;
    platform::Ref<platform::SceneObject> _dailyParentTransf;
    // Where the first piece starts.
    platform::Ref<platform::SceneObject> _initSpawnPoint;
    // Moved to the finish of the current track (the finish line sits on it).
    platform::Ref<platform::SceneObject> _endPatternTransf;
    // Parent of every spawned piece.
    platform::Ref<platform::SceneObject> _normalParentTransf;
    platform::TemplateRef _egg;  ///< the egg hidden on a boost pad

    // Run state.
    // The pieces of the current track, in track order; destroyed by the next build.
    std::vector<platform::Ref<PatternBehaviour>> _currentPatternSpawned;
    // Indices of _listPattern that random stages have not drawn yet; lives across builds.
    std::vector<int32_t> _listPatternUnused;
    int _currentStageIndex = kNoStage;  ///< the stage index of the last complete build, as requested
    int _currentIndexPattern = 0;       ///< 0 after every build; not read
    int _firstPlaceCurrentPattern = 0;  ///< 0 after every build; not read
    int _nbStageMax = 0;                ///< count of _listStages, taken at Init
    int _currentNbPatternToSpawn = 0;   ///< pieces in the current track: 1 for a tutorial stage, else 3
    float _endGameZPosition = 0;        ///< world z of the finish (the progress bar's full length)
    Stage _currentStage;                ///< the stage record of the current track
    bool _stageDataTaken = false;       ///< Init took and checked the stage data

    RaceSeam<RaceFlow> _flow;
    RaceSeam<TrackShop> _shop;

    inline static platform::Ref<PatternController> s_instance;
};
