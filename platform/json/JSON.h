#pragma once
// The JSON document model: objects with ordered members, arrays, strings, numbers that keep exact 64-bit integers,
// booleans and null. Nodes are shared (`JSONNodePtr`), so one node can sit in several containers, and a record type
// (see core/json/JSONBasedClass.h) can derive from JSONNode and be stored in a document as itself.
//
// Reading a missing member or index through operator[] gives the shared "none" node, which reads as 0, "" and false,
// so lookups chain without checks: `doc["a"]["b"].AsInt()`. Use Get/GetNode when the node itself is needed.

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane::Libs::JSON {

enum class JSONNODE_TYPE {
    Array = 1,
    Object = 2,
    String = 3,
    Number = 4,
    NullValue = 5,
    Boolean = 6,
    None = 7,
    Binary = 8
};
enum class JSON_TEXTMODE { Compact = 0, Indent = 1 };

class JSONNode;
class JSONObject;
class JSONArray;
using JSONNodePtr = std::shared_ptr<JSONNode>;
using JSONObjectPtr = std::shared_ptr<JSONObject>;
using JSONArrayPtr = std::shared_ptr<JSONArray>;

// Malformed text; the message names the byte offset (and line and column) of the fault.
class JSONParseError : public std::runtime_error {
public:
    JSONParseError(const std::string& message, size_t offset, int line = 0, int column = 0)
        : std::runtime_error(message), _offset(offset), _line(line), _column(column) {}
    size_t Offset() const { return _offset; }
    // 1-based; 0 when unknown.
    int Line() const { return _line; }
    int Column() const { return _column; }

private:
    size_t _offset;
    int _line;
    int _column;
};

class JSONNode : public std::enable_shared_from_this<JSONNode> {
public:
    virtual ~JSONNode() = default;

    virtual JSONNODE_TYPE Tag() const = 0;
    virtual bool IsObject() const { return Tag() == JSONNODE_TYPE::Object; }
    virtual bool IsArray() const { return Tag() == JSONNODE_TYPE::Array; }
    virtual bool IsString() const { return Tag() == JSONNODE_TYPE::String; }
    virtual bool IsNumber() const { return Tag() == JSONNODE_TYPE::Number; }
    virtual bool IsBoolean() const { return Tag() == JSONNODE_TYPE::Boolean; }
    virtual bool IsNull() const { return Tag() == JSONNODE_TYPE::NullValue; }
    virtual bool IsBinary() const { return Tag() == JSONNODE_TYPE::Binary; }
    bool IsNone() const { return Tag() == JSONNODE_TYPE::None; }
    // Whether this node is a record type that stands for its ToJSON object (core/json/JSONBasedClass.h).
    virtual bool IsRecord() const { return false; }

    // Children. Scalars have none; setting or adding on them does nothing.
    virtual int Count() const { return 0; }
    virtual JSONNodePtr GetNode(std::string_view key) const;  // nullptr when missing
    virtual JSONNodePtr GetNode(int index) const;             // nullptr when out of range
    const JSONNode& operator[](std::string_view key) const;   // the none node when missing
    const JSONNode& operator[](int index) const;
    const JSONNode& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    virtual void Set(std::string_view key, JSONNodePtr node);  // adds or replaces in place
    virtual void Set(int index, JSONNodePtr node);             // arrays: an index at or past the end appends
    virtual std::vector<JSONNodePtr> Children() const { return {}; }
    // Member names in order (objects only).
    virtual std::vector<std::string> Keys() const { return {}; }
    virtual bool Has(std::string_view /*key*/) const { return false; }

    // Adding: an object ignores a missing node (nullptr or a none node), a JSON null, an empty key, and a string node
    // whose text is empty; containers are always added, empty or not. An existing key gets the new node in place of
    // the old one. An array appends (Add(key, node) on an array appends too and ignores the key).
    virtual void Add(std::string_view key, JSONNodePtr node);
    virtual void Add(JSONNodePtr node);
    virtual JSONNodePtr Accumulate(std::string_view key, JSONNodePtr node);      // Add, then this node
    virtual JSONNodePtr SafeAccumulate(std::string_view key, JSONNodePtr node);  // Accumulate when node is present
    void AddStringified(std::string_view key, const JSONNodePtr& node);          // the node's text as a string member
    virtual JSONNodePtr Remove(std::string_view key);                            // the removed node, or nullptr
    virtual JSONNodePtr Remove(int index);
    virtual JSONNodePtr Remove(const JSONNodePtr& node);  // by identity

    // Values. Value is the text value ("" for containers, the none node and null; a number's JSON text); Stringified
    // is the text value but the compact JSON text for containers. Numeric reads saturate at the target type's bounds.
    virtual std::string Value() const { return {}; }
    virtual std::string Stringified() const { return Value(); }
    virtual int32_t AsInt() const { return 0; }
    virtual int64_t AsLong() const { return 0; }
    virtual double AsDouble() const { return 0.0; }
    virtual float AsFloat() const { return static_cast<float>(AsDouble()); }
    virtual bool AsBool() const { return false; }
    virtual std::string AsString() const { return Value(); }
    // Const so that they read through operator[] (`doc["a"].AsObject()`); nodes are shared, so the view is mutable.
    virtual JSONObjectPtr AsObject() const;
    virtual JSONArrayPtr AsArray() const;
    JSONNodePtr Self() { return shared_from_this(); }

    // Text forms. ToString is the compact text; records override WriteToStringBuilder to print their ToJSON.
    virtual std::string ToString() const;
    std::string ToString(JSON_TEXTMODE mode, int indentStep = 2) const;
    virtual void WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const = 0;

    // Structural equality; strings compare by text, numbers by value.
    virtual bool Equals(const JSONNode& other) const;
    // A deep copy of plain nodes. A record copies as the object of its ToJSON.
    virtual JSONNodePtr Clone() const = 0;

    // Parses text into a document; throws JSONParseError on malformed text or nesting deeper than MaxDepth. The
    // document is the text as it stands: members that Add would drop (null, "") are kept, and a repeated key keeps
    // its first position with the last value.
    static JSONNodePtr Parse(std::string_view text);
    static constexpr int MaxDepth = 512;

    // A node for a plain value (FromObject of the publisher code): numbers, text and booleans give their nodes, a
    // node gives itself (a record its ToJSON), nullptr gives nullptr.
    static JSONNodePtr FromObject(const JSONNodePtr& node);
    static JSONNodePtr FromObject(int32_t value);
    static JSONNodePtr FromObject(int64_t value);
    static JSONNodePtr FromObject(float value);
    static JSONNodePtr FromObject(double value);
    static JSONNodePtr FromObject(bool value);
    static JSONNodePtr FromObject(std::string_view value);
    static JSONNodePtr FromObject(const char* value) { return FromObject(std::string_view(value)); }
    // Other integer types (size_t, uint32_t, long long, ...): exact, or a double above INT64_MAX.
    template <std::integral T>
    static JSONNodePtr FromObject(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return FromObject(static_cast<bool>(value));
        } else if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
            if (value > static_cast<T>(INT64_MAX)) return FromObject(static_cast<double>(value));
        }
        return FromObject(static_cast<int64_t>(value));
    }

    // The shared none node that missing lookups return.
    static const JSONNode& NoneNode();
};

class JSONObject final : public JSONNode {
public:
    JSONObject();
    ~JSONObject() override;
    static JSONObjectPtr Make() { return std::make_shared<JSONObject>(); }

    JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::Object; }
    int Count() const override;
    JSONNodePtr GetNode(std::string_view key) const override;
    JSONNodePtr GetNode(int index) const override;
    using JSONNode::Set;
    void Set(std::string_view key, JSONNodePtr node) override;
    void Set(int index, JSONNodePtr node) override;
    std::vector<JSONNodePtr> Children() const override;
    std::vector<std::string> Keys() const override;
    bool Has(std::string_view key) const override;
    // Members in order, for iteration without copies.
    const std::vector<std::pair<std::string, JSONNodePtr>>& Members() const;
    using JSONNode::Add;
    void Add(std::string_view key, JSONNodePtr node) override;
    void Add(JSONNodePtr node) override;  // objects need a key: ignored
    JSONNodePtr Remove(std::string_view key) override;
    JSONNodePtr Remove(int index) override;
    JSONNodePtr Remove(const JSONNodePtr& node) override;
    std::string Stringified() const override { return ToString(); }
    JSONObjectPtr AsObject() const override;
    void WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const override;
    bool Equals(const JSONNode& other) const override;
    JSONNodePtr Clone() const override;

    // Typed shortcuts that add a plain value (the same rules as Add).
    void Add(std::string_view key, std::string_view value) { Add(key, FromObject(value)); }
    void Add(std::string_view key, const char* value) { Add(key, FromObject(value)); }
    void Add(std::string_view key, int32_t value) { Add(key, FromObject(value)); }
    void Add(std::string_view key, int64_t value) { Add(key, FromObject(value)); }
    void Add(std::string_view key, double value) { Add(key, FromObject(value)); }
    void Add(std::string_view key, bool value) { Add(key, FromObject(value)); }
    template <std::integral T>
    void Add(std::string_view key, T value) {
        Add(key, FromObject(value));
    }

private:
    friend class JSONDocumentBuilder;  // the parser, which hands over keys without copying them
    void SetOwnedKey(std::string&& key, JSONNodePtr node);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

class JSONArray final : public JSONNode {
public:
    static JSONArrayPtr Make() { return std::make_shared<JSONArray>(); }

    JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::Array; }
    int Count() const override { return static_cast<int>(_items.size()); }
    JSONNodePtr GetNode(std::string_view key) const override;
    JSONNodePtr GetNode(int index) const override;
    using JSONNode::Set;
    void Set(int index, JSONNodePtr node) override;  // a negative index is ignored
    std::vector<JSONNodePtr> Children() const override { return _items; }
    const std::vector<JSONNodePtr>& Items() const { return _items; }
    using JSONNode::Add;
    void Add(std::string_view key, JSONNodePtr node) override;
    void Add(JSONNodePtr node) override;
    JSONNodePtr Remove(int index) override;
    JSONNodePtr Remove(const JSONNodePtr& node) override;
    // Whether an element equals the node (strings compare by text).
    bool Contains(const JSONNodePtr& node) const;
    std::string Stringified() const override { return ToString(); }
    JSONArrayPtr AsArray() const override;
    void WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const override;
    bool Equals(const JSONNode& other) const override;
    JSONNodePtr Clone() const override;

    // A missing node is stored as a JSON null, so positions stay as the caller counted them.
    void Add(std::string_view value) { Add(FromObject(value)); }
    void Add(const char* value) { Add(FromObject(value)); }  // else a literal would convert to bool
    void Add(int32_t value) { Add(FromObject(value)); }      // else an int literal is ambiguous
    void Add(int64_t value) { Add(FromObject(value)); }
    void Add(double value) { Add(FromObject(value)); }
    void Add(bool value) { Add(FromObject(value)); }
    template <std::integral T>
    void Add(T value) {
        Add(FromObject(value));
    }

private:
    std::vector<JSONNodePtr> _items;
};

class JSONString final : public JSONNode {
public:
    explicit JSONString(std::string value) : _value(std::move(value)) {}
    JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::String; }
    std::string Value() const override { return _value; }
    const std::string& Text() const { return _value; }
    int32_t AsInt() const override;
    int64_t AsLong() const override;
    double AsDouble() const override;
    bool AsBool() const override;
    void WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const override;
    JSONNodePtr Clone() const override { return std::make_shared<JSONString>(_value); }

private:
    std::string _value;
};

// A number keeps an exact 64-bit integer when it was given or parsed as one, else a double.
class JSONNumber final : public JSONNode {
public:
    explicit JSONNumber(int64_t value) : _integer(value), _double(static_cast<double>(value)), _isInteger(true) {}
    explicit JSONNumber(double value) : _integer(0), _double(value), _isInteger(false) {}
    JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::Number; }
    bool IsInteger() const { return _isInteger; }
    std::string Value() const override;
    int32_t AsInt() const override;
    int64_t AsLong() const override;
    double AsDouble() const override { return _double; }
    bool AsBool() const override { return _double != 0.0; }
    void WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const override;
    bool Equals(const JSONNode& other) const override;
    JSONNodePtr Clone() const override;

private:
    int64_t _integer;
    double _double;
    bool _isInteger;
};

class JSONBool final : public JSONNode {
public:
    explicit JSONBool(bool value) : _value(value) {}
    JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::Boolean; }
    std::string Value() const override { return _value ? "true" : "false"; }
    int32_t AsInt() const override { return _value ? 1 : 0; }
    int64_t AsLong() const override { return _value ? 1 : 0; }
    double AsDouble() const override { return _value ? 1.0 : 0.0; }
    bool AsBool() const override { return _value; }
    void WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const override;
    JSONNodePtr Clone() const override { return std::make_shared<JSONBool>(_value); }

private:
    bool _value;
};

class JSONNull final : public JSONNode {
public:
    JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::NullValue; }
    std::string ToString() const override { return "null"; }
    void WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const override;
    JSONNodePtr Clone() const override { return std::make_shared<JSONNull>(); }
};

// Writes a JSON string literal with the escapes JSON requires; shared by every writer. Each ill-formed UTF-8 sequence
// is written as U+FFFD, so the text always parses again.
void WriteQuoted(std::string& out, std::string_view text);

}  // namespace Orvane::Libs::JSON
