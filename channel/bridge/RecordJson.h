#pragma once
// JSON forms of the channel SDK's records, whose keys are the records' field names. A record lists its fields once:
//
//   struct SafeArea {
//       int left = 0, top = 0, right = 0, bottom = 0;
//       template <class V> void Fields(V& v) { v("left", left); v("top", top); v("right", right); v("bottom", bottom);
//       }
//   };
//
// Reading: a missing member keeps the field's default, an unknown member is ignored, a member of the wrong kind
// fails. Texts also take numbers and booleans (as their JSON text); ints take whole numbers and integer texts.
// Writing: every field, in order. Error messages name the record and field but never quote the text, which may hold
// tokens and keys.

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "channel/bridge/TextMap.h"
#include "platform/json/JSON.h"

namespace Zq {

class RecordJson;

template <class R>
concept JsonRecord = requires(R& record, RecordJson& visitor) {
    record.Fields(visitor);
};

// Both directions share one visitor type so a record's Fields is one template.
class RecordJson {
public:
    using JSONNode = Orvane::Libs::JSON::JSONNode;
    using JSONObjectPtr = Orvane::Libs::JSON::JSONObjectPtr;

    // The text's object; throws std::invalid_argument("<what> is not a JSON object") without quoting the text.
    static Orvane::Libs::JSON::JSONNodePtr ParseObject(std::string_view text, std::string_view what);
    // Whether the text is a JSON object; false for anything else, the empty text included.
    static bool IsObject(std::string_view text);

    template <JsonRecord R>
    static R Read(const JSONNode& node, std::string_view what) {
        if (!node.IsObject()) throw std::invalid_argument(std::string(what) + " is not a JSON object");
        R record;
        RecordJson reader(&node, nullptr, what);
        record.Fields(reader);
        return record;
    }
    template <JsonRecord R>
    static R Parse(std::string_view text, std::string_view what) {
        return Read<R>(*ParseObject(text, what), what);
    }
    template <JsonRecord R>
    static JSONObjectPtr Write(const R& record) {
        JSONObjectPtr out = Orvane::Libs::JSON::JSONObject::Make();
        RecordJson writer(nullptr, out.get(), "");
        // Fields only reads the members while writing.
        const_cast<R&>(record).Fields(writer);
        return out;
    }
    template <JsonRecord R>
    static std::string Text(const R& record) {
        return Write(record)->ToString();
    }

    void operator()(std::string_view key, std::string& field);
    void operator()(std::string_view key, int32_t& field);
    void operator()(std::string_view key, bool& field);
    void operator()(std::string_view key, TextMap& field);
    template <JsonRecord R>
    void operator()(std::string_view key, R& field);
    template <JsonRecord R>
    void operator()(std::string_view key, std::optional<R>& field);
    template <JsonRecord R>
    void operator()(std::string_view key, std::vector<R>& field);

private:
    RecordJson(const JSONNode* in, Orvane::Libs::JSON::JSONObject* out, std::string_view what)
        : _in(in), _out(out), _what(what) {}
    // The member to read, or null when it is missing (or JSON null).
    const JSONNode* Member(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view expected) const;
    std::string Path(std::string_view key) const { return _what + "." + std::string(key); }

    const JSONNode* _in;
    Orvane::Libs::JSON::JSONObject* _out;
    std::string _what;
};

template <JsonRecord R>
void RecordJson::operator()(std::string_view key, R& field) {
    if (_out) {
        _out->Set(key, Write(field));
    } else if (const JSONNode* member = Member(key)) {
        field = Read<R>(*member, Path(key));
    }
}

template <JsonRecord R>
void RecordJson::operator()(std::string_view key, std::optional<R>& field) {
    if (_out) {
        if (field)
            _out->Set(key, Write(*field));
        else
            _out->Set(key, std::make_shared<Orvane::Libs::JSON::JSONNull>());
    } else if (const JSONNode* member = Member(key)) {
        field = Read<R>(*member, Path(key));
    }
}

template <JsonRecord R>
void RecordJson::operator()(std::string_view key, std::vector<R>& field) {
    if (_out) {
        auto list = Orvane::Libs::JSON::JSONArray::Make();
        for (const R& item : field) list->Add(Write(item));
        _out->Set(key, list);
    } else if (const JSONNode* member = Member(key)) {
        if (!member->IsArray()) Fail(key, "a list");
        field.clear();
        for (int i = 0; i < member->Count(); ++i) {
            field.push_back(Read<R>((*member)[i], Path(key) + "[" + std::to_string(i) + "]"));
        }
    }
}

}  // namespace Zq
