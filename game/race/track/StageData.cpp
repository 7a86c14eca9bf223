/*
 * Turns a stage file into checked StageData, or throws one ContentError that names the file and
 * the entry at fault. Load reads the JSON, fills the fields through reflection and hands the
 * result to Check, which can also be called on data set in code. Check goes from list sizes to
 * single entries and then to the piece templates, since the later steps rely on the earlier ones.
 * The helpers that look into templates follow a template's own base templates down to a fixed
 * depth.
 */
#include "game/race/track/StageData.h"

#include <fmt/format.h>

#include "platform/content/ContentLibrary.h"
#include "platform/json/JSON.h"
#include "platform/reflect/ContentError.h"
#include "platform/reflect/LoadContext.h"

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using platform::ContentError;
using platform::ContentLibrary;

SKYDASH_REGISTER_STRUCT(StageData);

namespace {

// Templates may be made of templates; deeper than this is a loop.
constexpr int kTemplateDepth = 16;

// A read fault leaves here as a ContentError about the template; Check catches it and reports it
// against the stage file's entry instead.
JSONNodePtr TemplateRoot(ContentLibrary& library, const std::string& name) {
    return library.ReadJSON(fmt::format("{}/{}.json", ContentLibrary::kTemplates, name));
}

// The name an object of a template file ends up with: its own, else that of the template it instances.
std::string ObjectName(ContentLibrary& library, const JSONNode& object, int depth) {
    // An object's own name wins over its template's, so a renamed instance of "Props" no longer
    // counts as "Props". Past the depth limit the name is empty, which matches no child looked
    // for.
    if (JSONNodePtr name = object.GetNode("name"); name && name->IsString()) return name->Value();
    JSONNodePtr base = object.GetNode("template");
    if (!base || !base->IsString() || depth >= kTemplateDepth) return {};
    return ObjectName(library, *TemplateRoot(library, base->Value()), depth + 1);
}

// Whether the root of the template has a direct child of that name, counting the children of the template the
// root instances.
bool HasDirectChild(ContentLibrary& library, const JSONNode& root, std::string_view child, int depth) {
    // The depth limit ends a chain of templates that loops back on itself; the answer is then
    // simply that there is no such child.
    if (!root.IsObject() || depth >= kTemplateDepth) return false;
    if (JSONNodePtr children = root.GetNode("children"); children && children->IsArray()) {
        for (int i = 0; i < children->Count(); ++i) {
            if (ObjectName(library, (*children)[i], depth) == child) return true;
        }
    }
    // Reached when none of the root's own children match, so base templates are read only as
    // needed. A piece that merely instances another piece holding "Props" passes at depth 1.
    JSONNodePtr base = root.GetNode("template");
    return base && base->IsString() && HasDirectChild(library, *TemplateRoot(library, base->Value()), child, depth + 1);
}

std::string Entry(std::string_view field, size_t index) {
    return fmt::format("field '{}[{}]'", field, index);
}

[[noreturn]] void Fail(const std::string& file, const std::string& entry, const std::string& what) {
    throw ContentError(file, entry, what);
}

// Checks that each entry has a name, without opening the template. For the tutorial pieces this is
// the only check per entry; the ordinary pieces are opened later in Check.
void CheckTemplates(const std::string& file, std::string_view field, const std::vector<platform::TemplateRef>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].IsEmpty()) Fail(file, Entry(field, i), "no piece is named");
    }
}

// `where` names the record ("_listStages[3]"); only an ordinary stage may leave its pieces to chance.
void CheckIndices(const std::string& file, const std::string& where, const Stage& stage, size_t pieces,
                  bool mayBeEmpty) {
    const size_t count = stage.PatternIndex.size();
    // Zero indices is a valid record for an ordinary stage but not for a chaos stage, which goes
    // on to fail the minimum below. One or two indices fail for both.
    if (count == 0 && mayBeEmpty) return;
    if (count < static_cast<size_t>(StageData::kPiecesPerStage)) {
        Fail(file, fmt::format("field '{}.PatternIndex'", where),
             mayBeEmpty ? fmt::format("{} {}; a stage of fixed pieces needs at least {} (or none, for pieces drawn "
                                      "at random)",
                                      count, count == 1 ? "index" : "indices", StageData::kPiecesPerStage)
                        : fmt::format("{} {}; a chaos stage needs at least {}, which it shuffles", count,
                                      count == 1 ? "index" : "indices", StageData::kPiecesPerStage));
    }
    // Indices past the first three are checked too, though a track uses only three. With a pool of
    // 6 pieces, 5 passes and 6 fails with "0 to 5". The `pieces - 1` in the message relies on
    // Check having refused an empty pool.
    for (size_t j = 0; j < count; ++j) {
        const int32_t index = stage.PatternIndex[j];
        if (index < 0 || static_cast<size_t>(index) >= pieces) {
            Fail(file, fmt::format("field '{}.PatternIndex[{}]'", where, j),
                 fmt::format("{} is not an index of _listPattern (0 to {})", index, pieces - 1));
        }
    }
}

}  // namespace

StageData StageData::Load(const std::string& file) {
    std::shared_ptr<ContentLibrary> library = ContentLibrary::Shared();
    JSONNodePtr document = library->ReadJSON(file);
    // The entry is left empty because the fault concerns the whole document.
    if (!document->IsObject()) Fail(file, "", "the stage data must be a JSON object");
    platform::LoadContext context(file);
    context.SetContent(&library->Folder());
    StageData data;
    platform::TypeOf<StageData>().LoadFields(&data, *document, context);
    // Checking before the return means a caller never receives data that broke a rule; it gets the
    // exception instead.
    data.Check(file);
    return data;
}

void StageData::Check(const std::string& file) const {
    // Only too few pieces is a fault; extra tutorial pieces are accepted.
    if (_tutoPattern.size() < static_cast<size_t>(kTutorialStages)) {
        Fail(file, "field '_tutoPattern'",
             fmt::format("{} {}; the two tutorial stages need one each", _tutoPattern.size(),
                         _tutoPattern.size() == 1 ? "piece" : "pieces"));
    }
    CheckTemplates(file, "_tutoPattern", _tutoPattern);
    // Must come before the stage checks, which compare indices with the pool's size and print its
    // last index.
    if (_listPattern.empty()) Fail(file, "field '_listPattern'", "no pieces; the stages need at least one");
    CheckTemplates(file, "_listPattern", _listPattern);
    if (_listStages.empty()) Fail(file, "field '_listStages'", "no stages");
    for (size_t i = 0; i < _listStages.size(); ++i) {
        CheckIndices(file, fmt::format("_listStages[{}]", i), _listStages[i], _listPattern.size(), true);
    }
    CheckIndices(file, "_chickStage", _chickStage, _listPattern.size(), false);
    CheckIndices(file, "_eagleStage", _eagleStage, _listPattern.size(), false);

    // The templates are read last, so plain mistakes in the record are reported without opening a
    // single piece.
    std::shared_ptr<ContentLibrary> library = ContentLibrary::Shared();
    for (size_t i = 0; i < _listPattern.size(); ++i) {
        const std::string& name = _listPattern[i].name;
        bool hasProps = false;
        try {
            hasProps = HasDirectChild(*library, *TemplateRoot(*library, name), kPropsChild, 0);
        } catch (const ContentError& e) {
            Fail(file, Entry("_listPattern", i), fmt::format("the piece '{}' cannot be read: {}", name, e.what()));
        }
        if (!hasProps) {
            Fail(file, Entry("_listPattern", i),
                 fmt::format("the piece '{}' has no direct child named \"{}\" (the egg is hidden among its props)",
                             name, kPropsChild));
        }
    }
}
