/*
 * Turns a request into one piece in two steps: first a deck, by name or by draw, then a place in
 * that deck. What was chosen is written to `output` only on success, as a concrete deck name and
 * place, so a caller can store it and ask for the same piece later. The one-argument form runs the
 * same path and drops that record.
 */
#include "devtools/levelgenerator/DeckPicker.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/text/Ascii.h"

namespace Orvane::Services::GameTools::LevelGenerator {
namespace {

// Gives at least one part, so the draw over the parts has something to choose from: "A,B" gives
// "A" and "B", and an empty text gives one empty part. Spaces around a comma stay in the names.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

void DeckPicker::Reflect(platform::TypeBuilder<DeckPicker>& type) {
    type.Base<PatternPicker>().Field("Decks", &DeckPicker::Decks);
}

std::optional<platform::TemplateRef> DeckPicker::GetPattern(const PatternData* data, PatternData& output) {
    const std::string label = AssetLabel(*this, "DeckPicker");
    const std::string requested = DataText(data, "name");
    // -1 stands for no index; a negative index in the request leads to a random piece in the same
    // way.
    const int index = DataHas(data, "index") ? DataInt(data, "index") : -1;

    const DeckDescritption* deck = nullptr;
    if (requested != "RANDOM") {
        const std::vector<std::string> names = SplitAtCommas(requested);
        const std::string& name =
            names[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(names.size())))];
        auto found = std::find_if(Decks.begin(), Decks.end(), [&name](const DeckDescritption& d) {
            return platform::AsciiEqualsIgnoreCase(d.Name, name);
        });
        if (found == Decks.end()) throw std::runtime_error(std::string(UNKNOWN_DECK_ERROR));
        deck = &*found;
    } else {
        if (Decks.empty()) {
            LogEmptyList(label, "Decks");
            return std::nullopt;
        }
        deck = &Decks[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(Decks.size())))];
    }
    if (deck->Patterns.empty()) {
        LogEmptyList(label, fmt::format("Decks[{}] '{}'.Patterns", deck - Decks.data(), deck->Name));
        return std::nullopt;
    }
    const int count = static_cast<int>(deck->Patterns.size());
    // An index past the end takes the last piece: with 5 pieces, 7 becomes 4.
    const int chosen = index < 0 ? platform::Random::Range(0, count) : std::min(index, count - 1);
    // The deck's own name replaces the requested text, so "RANDOM" or a comma list is recorded as
    // the deck really drawn.
    output.Set("name", Orvane::Libs::JSON::JSONNode::FromObject(deck->Name));
    output.Set("index", Orvane::Libs::JSON::JSONNode::FromObject(chosen));
    return deck->Patterns[static_cast<size_t>(chosen)];
}

std::optional<platform::TemplateRef> DeckPicker::GetPattern(const PatternData* data) {
    auto output = MakePatternData();
    return GetPattern(data, *output);
}

}  // namespace Orvane::Services::GameTools::LevelGenerator

SKYDASH_REGISTER_ASSET(Orvane::Services::GameTools::LevelGenerator::DeckPicker);
