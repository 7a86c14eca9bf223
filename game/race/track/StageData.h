#pragma once
// The track builder's authored data, one file under content/stages/ ("stages/stages.json"): the two tutorial pieces,
// the pool of ordinary pieces, the stage list and the two chaos stages. Every record is checked when the file loads,
// so that a build never meets an index outside its list; a fault is one ContentError naming the file and the entry:
//
//   stages/stages.json: field '_listStages[4].PatternIndex[1]': 9 is not an index of _listPattern (0 to 5)
//
// File form (the keys are the fields; templates are names under content/templates/):
//   { "_tutoPattern": ["track/tutorial/first", "track/tutorial/second"],
//     "_listPattern": ["track/pieces/hurdles", "track/pieces/climb", "track/pieces/gaps"],
//     "_listStages":  [ {"PatternIndex": []}, {"PatternIndex": []}, {"PatternIndex": [0, 1, 2]}, {"PatternIndex": []}
//     ],
//     "_chickStage":  {"PatternIndex": [0, 1, 2]},
//     "_eagleStage":  {"PatternIndex": [2, 1, 0]} }

#include <string>
#include <string_view>
#include <vector>

#include "game/race/track/Stage.h"
#include "platform/reflect/Reflect.h"
#include "platform/reflect/TemplateRef.h"

struct StageData {
    // Stages 0 and 1 are the tutorial stages; each has one piece of its own.
    static constexpr int kTutorialStages = 2;
    // Pieces of every other stage's track.
    static constexpr int kPiecesPerStage = 3;
    // The child of every ordinary piece that holds its props (the egg search looks into it).
    static constexpr std::string_view kPropsChild = "Props";

    std::vector<platform::TemplateRef> _tutoPattern;  ///< the one-piece tracks of stages 0 and 1
    std::vector<platform::TemplateRef> _listPattern;  ///< the pool of ordinary pieces the stages index
    std::vector<Stage> _listStages;                   ///< one per stage index, in order
    Stage _chickStage;                                ///< the chick chaos race's stage
    Stage _eagleStage;                                ///< the eagle chaos race's stage

    static void Reflect(platform::TypeBuilder<StageData>& type) {
        type.Field("_tutoPattern", &StageData::_tutoPattern)
            .Field("_listPattern", &StageData::_listPattern)
            .Field("_listStages", &StageData::_listStages)
            .Field("_chickStage", &StageData::_chickStage)
            .Field("_eagleStage", &StageData::_eagleStage);
    }

    // Reads and checks a file of the shared content library (a path under the content folder). Throws
    // ContentError naming the file and the entry for a missing, malformed or inconsistent file.
    static StageData Load(const std::string& file);

    // Throws ContentError(file, entry, what) for the first inconsistent record; `file` names where the data came
    // from (empty for data set in code). The pieces' templates are read through the shared content library.
    void Check(const std::string& file) const;
};
