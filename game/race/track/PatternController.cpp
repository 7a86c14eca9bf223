/*
 * Builds the track of a stage by chaining pieces end to end, then places the finish and perhaps an
 * egg. Init takes the stage data and fills a bag of piece indices; SpawnStage clears the old
 * track, lets Build make the new one and rolls back if it fails. Pieces come from the stage's own
 * list or, when that is empty, from random draws out of the bag. The bag outlives a stage, so a
 * piece does not return until the bag has run out and been refilled.
 */
#include "game/race/track/PatternController.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/ContentError.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(PatternController);

using platform::Ref;
using platform::SceneObject;

namespace {

// An object waiting for destruction still exists but counts as gone, so nothing new is attached to
// it.
bool Alive(const SceneObject* object) {
    return object && !object->IsDestroyPending();
}

glm::vec3 WorldPosition(const Ref<SceneObject>& object) {
    return Alive(object.Get()) ? object->GetTransform().Position() : glm::vec3(0.0f);
}

}  // namespace

void PatternController::Reflect(platform::TypeBuilder<PatternController>& type) {
    type.Field("_stageIndexToDebug", &PatternController::_stageIndexToDebug)
        .Field("_patternIndexToDebug", &PatternController::_patternIndexToDebug)
        .Field("_debugStage", &PatternController::_debugStage)
        .Field("_debugPattern", &PatternController::_debugPattern)
        .Field("_stageFile", &PatternController::_stageFile)
        .Field("_tutoPattern", &PatternController::_tutoPattern)
        .Field("_listPattern", &PatternController::_listPattern)
        .Field("_listStages", &PatternController::_listStages)
        .Field("_chickStage", &PatternController::_chickStage)
        .Field("_eagleStage", &PatternController::_eagleStage)
        .Field("_ChaosPattern", &PatternController::_ChaosPattern)
        .Field("_dailyParentTransf", &PatternController::_dailyParentTransf)
        .Field("_initSpawnPoint", &PatternController::_initSpawnPoint)
        .Field("_endPatternTransf", &PatternController::_endPatternTransf)
        .Field("_normalParentTransf", &PatternController::_normalParentTransf)
        .Field("_egg", &PatternController::_egg)
        .Field("_currentPatternSpawned", &PatternController::_currentPatternSpawned)
        .Field("_listPatternUnused", &PatternController::_listPatternUnused)
        .Field("_currentStageIndex", &PatternController::_currentStageIndex)
        .Field("_currentIndexPattern", &PatternController::_currentIndexPattern)
        .Field("_firstPlaceCurrentPattern", &PatternController::_firstPlaceCurrentPattern)
        .Field("_nbStageMax", &PatternController::_nbStageMax)
        .Field("_currentNbPatternToSpawn", &PatternController::_currentNbPatternToSpawn)
        .Field("_endGameZPosition", &PatternController::_endGameZPosition)
        .Field("_currentStage", &PatternController::_currentStage);
}

// --- set-up ---

void PatternController::Init(int stageIndex) {
    s_instance = this;
    TakeStageData();
    _nbStageMax = static_cast<int>(_listStages.size());
    _listPatternUnused.clear();
    // Follows TakeStageData because the bag is filled from the size of _listPattern.
    RefillBag();
    SpawnStage(stageIndex);
}

void PatternController::TakeStageData() {
    if (!_stageFile.empty()) {
        StageData data = StageData::Load(_stageFile);
        _tutoPattern = std::move(data._tutoPattern);
        _listPattern = std::move(data._listPattern);
        _listStages = std::move(data._listStages);
        _chickStage = std::move(data._chickStage);
        _eagleStage = std::move(data._eagleStage);
    } else {
        // The fields set on the component are copied into a temporary StageData for the check, so
        // the check cannot alter them.
        StageData{_tutoPattern, _listPattern, _listStages, _chickStage, _eagleStage}.Check("");
    }
    _stageDataTaken = true;
}

void PatternController::RefillBag() {
    // Appends without clearing, so it is called on an empty bag. Four pieces add 0, 1, 2 and 3.
    for (size_t i = 0; i < _listPattern.size(); ++i) _listPatternUnused.push_back(static_cast<int32_t>(i));
}

// --- building ---

void PatternController::SpawnStage(int stageIndex) {
    if (!_stageDataTaken) throw std::logic_error("PatternController: SpawnStage before Init");
    // The index comes from the saved stage counter, which is outside data: a negative one reads as the first stage.
    int requested = stageIndex;
    if (requested < 0) {
        platform::Log::Warningf("PatternController: stage {} read as stage 0", stageIndex);
        requested = 0;
    }
    _firstPlaceCurrentPattern = 0;
    // Counts complete passes through the list, which must not be empty: with 20 stages, request 45
    // gives 2.
    const int loop = requested / _nbStageMax;
    // The track of this stage already stands, so it is kept and the bag is not drawn from again.
    if (requested == _currentStageIndex) return;

    DestroyAllPattern();
    // Stored only once the build is complete: a failed build must not pass for the stage it did not finish.
    _currentStageIndex = kNoStage;
    // Build removes drawn pieces as it goes. The copy lets a failed build put them back, so a
    // retry starts from the same bag.
    const std::vector<int32_t> bag = _listPatternUnused;
    try {
        Build(requested, loop);
    } catch (...) {
        // Takes down the pieces made before the failure. If Build failed before emptying the list,
        // the old pieces are still in it, already waiting for destruction, and are skipped.
        DestroyAllPattern();
        _currentPatternSpawned.clear();
        _listPatternUnused = bag;
        throw;
    }
    _currentStageIndex = requested;
}

void PatternController::Build(int requested, int loop) {
    // The debug stage replaces the stage to build, while loop still comes from the requested one
    // and decides the mirroring.
    int s = _debugStage ? std::max(_stageIndexToDebug, 0) : requested;
    _currentIndexPattern = 0;
    // An ordinary stage past the end of the list becomes the last one: with 20 stages, 25 builds
    // stage 19, mirrored because loop is 1. The two special stages are let through whatever the
    // length of the list.
    if (!(s < _nbStageMax || s < 1 || s == kChickStage || s == kEagleStage)) s = _nbStageMax - 1;

    if (s == kEagleStage) {
        // Shuffled before the copy, so that _currentStage receives the new order.
        RandomPattern(_eagleStage);
        _currentStage = _eagleStage;
    } else if (s == kChickStage) {
        RandomPattern(_chickStage);
        _currentStage = _chickStage;
    } else {
        _currentStage = _listStages.at(static_cast<size_t>(s));
    }
    _currentPatternSpawned.clear();

    // A tutorial stage is one fixed piece and returns early: it leaves the bag alone and is
    // neither mirrored nor given an egg. Debugging a pattern skips this branch.
    if (s < StageData::kTutorialStages && !_debugPattern) {
        _currentNbPatternToSpawn = 1;
        CreatePiece(_tutoPattern.at(static_cast<size_t>(s)), WorldPosition(_initSpawnPoint));
        PlaceFinish(0);
        return;
    }

    _currentNbPatternToSpawn = StageData::kPiecesPerStage;
    for (int i = 0; i < _currentNbPatternToSpawn; ++i) {
        // Stays -1 when the piece comes from the stage's own list, which tells the code below to
        // leave the bag alone.
        int bagPosition = -1;
        const int32_t index = ChoosePiece(i, bagPosition);
        if (index < 0 || static_cast<size_t>(index) >= _listPattern.size()) {
            throw std::out_of_range(fmt::format("PatternController: piece {} is not an index of _listPattern (0 to {})",
                                                index, _listPattern.size() - 1));
        }
        // The first piece stands at the spawn point and each later one at the end point of the
        // piece before it, so the pieces must be created in order.
        const glm::vec3 at = i == 0 ? WorldPosition(_initSpawnPoint)
                                    : _currentPatternSpawned[static_cast<size_t>(i) - 1]->GetEndPointPosition();
        CreatePiece(_listPattern[static_cast<size_t>(index)], at);
        // Removed once the piece exists, and by position because the bag holds indices in no fixed
        // relation to it. Taking position 1 from 4, 7, 9 uses piece 7 and leaves 4, 9. Refilling
        // at once keeps the next draw from meeting an empty bag.
        if (bagPosition >= 0 && !_debugPattern) {
            _listPatternUnused.erase(_listPatternUnused.begin() + bagPosition);
            if (_listPatternUnused.empty()) RefillBag();
        }
    }

    // Odd passes through the stage list run mirrored; a negative remainder does not count.
    if (loop % 2 == 1) {
        for (const Ref<PatternBehaviour>& piece : _currentPatternSpawned) {
            platform::Transform& transform = piece->GetTransform();
            const glm::vec3 scale = transform.LocalScale();
            transform.SetLocalScale(glm::vec3(-scale.x, scale.y, scale.z));
        }
    }
    PlaceFinish(_currentNbPatternToSpawn - 1);
    HideEgg(s);
}

// Returns an index into _listPattern and sets bagPosition just when it came from the bag. The
// debug number therefore has two meanings: a piece index for a stage with its own list, a bag
// position for one without.
int32_t PatternController::ChoosePiece(int i, int& bagPosition) {
    if (!_currentStage.PatternIndex.empty()) {
        // A stage list shorter than the number of pieces makes at() throw, and SpawnStage then
        // undoes the build.
        return _debugPattern ? _patternIndexToDebug : _currentStage.PatternIndex.at(static_cast<size_t>(i));
    }
    const int position =
        _debugPattern ? _patternIndexToDebug : platform::Random::Range(0, static_cast<int>(_listPatternUnused.size()));
    if (position < 0 || static_cast<size_t>(position) >= _listPatternUnused.size()) {
        throw std::out_of_range(fmt::format("PatternController: bag position {} is outside the {} pieces left",
                                            position, _listPatternUnused.size()));
    }
    bagPosition = position;
    return _listPatternUnused[static_cast<size_t>(position)];
}

PatternBehaviour& PatternController::CreatePiece(const platform::TemplateRef& piece, const glm::vec3& position) {
    SceneObject* parent = _normalParentTransf.Get();
    SceneObject& object = piece.Instantiate(Alive(parent) ? parent : nullptr);
    // Position and rotation are set in world space after parenting, so they override whatever the
    // template or the parent brought along.
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* pattern = object.GetComponent<PatternBehaviour>();
    if (!pattern) {
        // Destroyed here because the object has not joined _currentPatternSpawned, where the
        // clean-up after a failed build looks.
        object.Destroy();
        throw std::logic_error(fmt::format("PatternController: the piece '{}' has no PatternBehaviour", piece.name));
    }
    _currentPatternSpawned.emplace_back(pattern);
    return *pattern;
}

void PatternController::PlaceFinish(int lastPiece) {
    const glm::vec3 end = GetCurrentPatternSpawned(lastPiece).GetEndPointPosition();
    if (SceneObject* finish = _endPatternTransf.Get()) finish->GetTransform().SetPosition(end);
    // The finish height along z is kept even when no finish object is set.
    _endGameZPosition = end.z;
}

bool PatternController::EggIsDue() {
    RaceFlow* flow = _flow.Get();
    // Asks the game flow for its stage, which need not be the one being built. A missing flow or
    // shop means no egg.
    if (!flow || flow->GetCurrentStage() < 2) return false;
    TrackShop* shop = _shop.Get();
    return shop && shop->HasLockedNativeItem();
}

void PatternController::HideEgg(int stageIndex) {
    if (!EggIsDue()) return;
    std::vector<SceneObject*> candidates;
    // Looks at direct children and no deeper, which is why it runs once for the piece and once for
    // its props child.
    auto gather = [&candidates](const SceneObject& parent) {
        for (size_t i = 0; i < parent.ChildCount(); ++i) {
            SceneObject& child = parent.Child(i);
            if (Alive(&child) && child.CompareTag(kBoostTag)) candidates.push_back(&child);
        }
    };
    for (const Ref<PatternBehaviour>& piece : _currentPatternSpawned) {
        const SceneObject& object = piece->Object();
        gather(object);
        SceneObject* props = object.FindChild(StageData::kPropsChild, true);
        if (!props) {
            // Thrown during Build, so a piece without that child costs the whole track and not
            // just the egg.
            throw std::logic_error(fmt::format("PatternController: the piece '{}' has no child named \"{}\"",
                                               object.Name(), StageData::kPropsChild));
        }
        gather(*props);
    }
    if (candidates.empty()) {
        // The egg needs a pad to hide on; a track without one goes without the egg rather than without a track.
        platform::Log::Warningf("PatternController: stage {} has no object tagged \"{}\"; no egg is hidden", stageIndex,
                                kBoostTag);
        return;
    }
    // Checked once a pad has been found, so a track that hides no egg can do without the template.
    if (_egg.IsEmpty()) throw std::logic_error("PatternController: no egg template is set");
    SceneObject* pad = candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
    // The egg becomes a child of the pad, so the offset is measured from the pad.
    _egg.Instantiate(pad).GetTransform().SetLocalPosition(kEggOffset);
}

// Puts the first three pieces of the stage in random order and writes the result back, dropping
// any further ones. From 7, 8, 9, 10 with r1 = 1 the first is 8 and 7, 9, 10 remain; r2 = 1 then
// picks 9, and 1 - r2 = 0 leaves 7, giving 8, 9, 7.
void PatternController::RandomPattern(Stage& stage) {
    std::vector<int32_t> list = stage.PatternIndex;
    if (list.size() < static_cast<size_t>(StageData::kPiecesPerStage)) {
        throw std::out_of_range(fmt::format("PatternController: a chaos stage needs {} pieces, not {}",
                                            StageData::kPiecesPerStage, list.size()));
    }
    // The arithmetic relies on Range leaving out its upper bound, so r1 is 0 to 2 and r2 is 0 or
    // 1.
    const int r1 = platform::Random::Range(0, 3);
    const int32_t first = list[static_cast<size_t>(r1)];
    list.erase(list.begin() + r1);
    const int r2 = platform::Random::Range(0, 2);
    const int32_t second = list[static_cast<size_t>(r2)];
    const int32_t third = list[static_cast<size_t>(1 - r2)];
    stage.PatternIndex = {first, second, third};
}

// Destroys the objects but leaves their references in the list; the callers' next steps empty it.
void PatternController::DestroyAllPattern() {
    for (const Ref<PatternBehaviour>& piece : _currentPatternSpawned) {
        if (piece && Alive(&piece->Object())) piece->Object().Destroy();
    }
}

// --- the finish and the pieces ---

void PatternController::ClickOnDailyRace() {
    // Does nothing without a track or when its last piece has gone.
    if (_currentPatternSpawned.empty() || !_currentPatternSpawned.back()) return;
    SetEndGameZPosition(_currentPatternSpawned.back()->GetEndPointPosition());
}

void PatternController::SetEndGameZPosition(const glm::vec3& position) {
    _endGameZPosition = position.z;
    // Centres the finish at x and y 0, unlike PlaceFinish, which puts it exactly on the end point.
    if (SceneObject* finish = _endPatternTransf.Get()) finish->GetTransform().SetPosition(glm::vec3(0, 0, position.z));
}

void PatternController::NextPattern(int /*runnerIndex*/, int /*patternIndex*/) {}

PatternBehaviour& PatternController::GetCurrentPatternSpawned(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _currentPatternSpawned.size()) {
        throw std::out_of_range(
            fmt::format("PatternController: piece {} of a track of {}", index, _currentPatternSpawned.size()));
    }
    PatternBehaviour* piece = _currentPatternSpawned[static_cast<size_t>(index)].Get();
    // A piece can be destroyed while its reference stays in the list, so a valid index alone is
    // not enough.
    if (!piece) throw std::out_of_range(fmt::format("PatternController: piece {} is gone", index));
    return *piece;
}
