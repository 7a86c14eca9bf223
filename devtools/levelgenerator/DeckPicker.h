#pragma once
// A picker over named decks of piece templates. The request's "name" is one deck, several joined by commas (one
// drawn), or "RANDOM" (any deck); its "index" picks the piece, a random one without it. A name that matches no deck
// (ignoring case) throws UNKNOWN_DECK_ERROR; an empty deck list or deck gives no piece and an error line.

#include <string_view>
#include <vector>

#include "devtools/levelgenerator/LevelRecords.h"
#include "devtools/levelgenerator/PatternParts.h"

namespace Orvane::Services::GameTools::LevelGenerator {

class DeckPicker : public PatternPicker {
public:
    static constexpr std::string_view UNKNOWN_DECK_ERROR = "Name doesn't exists";

    static void Reflect(platform::TypeBuilder<DeckPicker>& type);

    // `output` gets "name" (the deck's own Name) and "index" (the piece's place in it).
    std::optional<platform::TemplateRef> GetPattern(const PatternData* data, PatternData& output) override;
    std::optional<platform::TemplateRef> GetPattern(const PatternData* data) override;

    std::vector<DeckDescritption> Decks;
};

}  // namespace Orvane::Services::GameTools::LevelGenerator
