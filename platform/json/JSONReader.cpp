// Parsing: nlohmann-json's SAX parser checks the grammar and hands us events; JSONDocumentBuilder turns them into our
// nodes directly, so no intermediate DOM is built.
#include <fmt/format.h>

#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/json/JSON.h"

namespace Orvane::Libs::JSON {

namespace {

using Json = nlohmann::json;

// The byte at which nesting first goes past the limit. Only called once the parser has accepted everything before
// that point, so brackets can be counted without a full grammar.
size_t FindTooDeepOffset(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JSONNode::MaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// nlohmann's texts read "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ...": the
// position is ours to give, so only the description after it is kept.
std::string Reason(const std::string& what) {
    std::string_view text = what;
    if (!text.empty() && text.front() == '[') {
        size_t close = text.find("] ");
        if (close != std::string_view::npos) text.remove_prefix(close + 2);
    }
    if (text.rfind("parse error", 0) == 0) {
        size_t colon = text.find(": ");
        if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
    }
    return std::string(text);
}

}  // namespace

class JSONDocumentBuilder {
public:
    explicit JSONDocumentBuilder(std::string_view text) : _text(text) {}

    // nlohmann's SAX interface.
    bool null() { return Put(std::make_shared<JSONNull>()); }
    bool boolean(bool value) { return Put(std::make_shared<JSONBool>(value)); }
    bool number_integer(Json::number_integer_t value) {
        return Put(std::make_shared<JSONNumber>(static_cast<int64_t>(value)));
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        if (value <= static_cast<Json::number_unsigned_t>(std::numeric_limits<int64_t>::max()))
            return Put(std::make_shared<JSONNumber>(static_cast<int64_t>(value)));
        return Put(std::make_shared<JSONNumber>(static_cast<double>(value)));
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Put(std::make_shared<JSONNumber>(static_cast<double>(value)));
    }
    bool string(Json::string_t& value) { return Put(std::make_shared<JSONString>(std::move(value))); }
    bool binary(Json::binary_t&) { return false; }  // text input never produces binary values
    bool key(Json::string_t& value) {
        _key = std::move(value);
        return true;
    }
    bool start_object(std::size_t) {
        if (TooDeep()) return false;
        auto object = JSONObject::Make();
        JSONObject* raw = object.get();
        Put(std::move(object));
        _stack.push_back({raw, nullptr});
        return true;
    }
    bool end_object() {
        _stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        if (TooDeep()) return false;
        auto array = JSONArray::Make();
        JSONArray* raw = array.get();
        Put(std::move(array));
        _stack.push_back({nullptr, raw});
        return true;
    }
    bool end_array() {
        _stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        // nlohmann counts the characters it has read, the faulty one included.
        size_t offset = position > 0 ? position - 1 : 0;
        // It reads a NUL byte as the end of the input, and would say so.
        if (offset < _text.size() && _text[offset] == '\0')
            SetError(offset, "unexpected NUL byte");
        else
            SetError(offset, Reason(error.what()));
        return false;
    }

    JSONNodePtr TakeRoot() { return std::move(_root); }

    [[noreturn]] void Throw() const {
        size_t offset = std::min(_errorOffset, _text.size());
        int line = 1;
        size_t lineStart = 0;
        for (size_t i = 0; i < offset; ++i)
            if (_text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        int column = static_cast<int>(offset - lineStart) + 1;
        std::string reason = _errorReason.empty() ? "malformed JSON" : _errorReason;
        throw JSONParseError(
            fmt::format("JSON parse error at byte {} (line {}, column {}): {}", offset, line, column, reason), offset,
            line, column);
    }

    void SetError(size_t offset, std::string reason) {
        _errorOffset = offset;
        _errorReason = std::move(reason);
    }

private:
    struct Frame {
        JSONObject* object;
        JSONArray* array;
    };

    bool TooDeep() {
        if (_stack.size() < static_cast<size_t>(JSONNode::MaxDepth)) return false;
        SetError(FindTooDeepOffset(_text), fmt::format("nesting deeper than {} levels", JSONNode::MaxDepth));
        return true;
    }

    bool Put(JSONNodePtr node) {
        if (_stack.empty())
            _root = std::move(node);
        else if (Frame& top = _stack.back(); top.object)
            top.object->SetOwnedKey(std::move(_key), std::move(node));
        else
            top.array->Add(std::move(node));
        return true;
    }

    std::string_view _text;
    JSONNodePtr _root;
    std::vector<Frame> _stack;
    std::string _key;
    size_t _errorOffset = 0;
    std::string _errorReason;
};

JSONNodePtr JSONNode::Parse(std::string_view text) {
    JSONDocumentBuilder builder(text);
    bool accepted = false;
    try {
        accepted = Json::sax_parse(text.data(), text.data() + text.size(), &builder);
    } catch (const Json::exception& error) {
        // The SAX parser reports through parse_error; this only guards against a path that throws instead.
        builder.SetError(text.size(), Reason(error.what()));
    }
    if (!accepted) builder.Throw();
    // nlohmann's reader takes a NUL byte for the end of the input, so "[1]" followed by a NUL and anything would pass
    // as "[1]". A NUL can stand nowhere in JSON text: once the document is accepted, one can only follow it.
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        builder.SetError(static_cast<size_t>(static_cast<const char*>(nul) - text.data()),
                         "unexpected NUL byte after the document");
        builder.Throw();
    }
    return builder.TakeRoot();
}

}  // namespace Orvane::Libs::JSON
