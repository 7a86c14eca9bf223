#pragma once
// The two records the red-envelope feature keeps in the key-value store, each the JSON text of its public fields
// under its key. Reading is forgiving, as an old or damaged save must not stop the game: text that is not a JSON
// object gives the fresh record (one warning naming the key, no other key touched), and a member of the wrong kind
// keeps the field's initial value. Writing commits the store at once.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/JSON.h"

class StoredRecord {
public:
    StoredRecord() = delete;

    // Hundredths of a yuan: amounts are added and compared in whole fen, never in floats.
    using Fen = int64_t;

    // The stored object; null when the key is missing or empty, or its text is not an object (with the warning).
    static Orvane::Libs::JSON::JSONObjectPtr Read(std::string_view key);
    static void Write(std::string_view key, std::string_view text);

    static void ReadInt(const Orvane::Libs::JSON::JSONNode& record, std::string_view name, int& field);
    static void ReadBool(const Orvane::Libs::JSON::JSONNode& record, std::string_view name, bool& field);
    static void ReadString(const Orvane::Libs::JSON::JSONNode& record, std::string_view name, std::string& field);
    // A yuan amount, rounded half away from zero to whole fen.
    static void ReadFen(const Orvane::Libs::JSON::JSONNode& record, std::string_view name, Fen& field);

    // The shortest text of the yuan amount ("8.88", "30"), as a JSON number.
    static Orvane::Libs::JSON::JSONNodePtr Yuan(Fen fen);
    // a + b, held at the ends of the range rather than wrapping.
    static Fen Add(Fen a, Fen b);
};
