#include "channel/features/StoredRecord.h"

#include <cmath>
#include <exception>
#include <limits>

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Libs::JSON::JSONObjectPtr;

JSONObjectPtr StoredRecord::Read(std::string_view key) {
    const std::string text = platform::KeyValueStore::Current().GetString(key);
    if (text.empty()) return nullptr;
    JSONNodePtr parsed;
    try {
        parsed = JSONNode::Parse(text);
    } catch (const std::exception&) {
        parsed = nullptr;
    }
    if (!parsed || !parsed->IsObject()) {
        platform::Log::Warningf("The stored record \"{}\" cannot be read; it starts afresh", key);
        return nullptr;
    }
    return parsed->AsObject();
}

void StoredRecord::Write(std::string_view key, std::string_view text) {
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    store.SetString(key, text);
    store.Commit();
}

void StoredRecord::ReadInt(const JSONNode& record, std::string_view name, int& field) {
    const JSONNode& value = record[name];
    if (!value.IsNumber()) return;
    const double number = value.AsDouble();
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return;
    field = static_cast<int>(number);
}

void StoredRecord::ReadBool(const JSONNode& record, std::string_view name, bool& field) {
    const JSONNode& value = record[name];
    if (value.IsBoolean()) field = value.AsBool();
}

void StoredRecord::ReadString(const JSONNode& record, std::string_view name, std::string& field) {
    const JSONNode& value = record[name];
    if (value.IsString()) field = value.Value();
}

void StoredRecord::ReadFen(const JSONNode& record, std::string_view name, Fen& field) {
    const JSONNode& value = record[name];
    if (!value.IsNumber()) return;
    const double fen = std::round(value.AsDouble() * 100);  // std::round goes half away from zero
    if (!std::isfinite(fen) || std::fabs(fen) > 1e15) return;
    field = static_cast<Fen>(fen);
}

JSONNodePtr StoredRecord::Yuan(Fen fen) {
    return JSONNode::FromObject(static_cast<double>(fen) / 100);
}

StoredRecord::Fen StoredRecord::Add(Fen a, Fen b) {
    Fen sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<Fen>::max() : std::numeric_limits<Fen>::min();
    }
    return sum;
}
