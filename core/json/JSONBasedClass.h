#pragma once
// The base of every data record: a record is itself a node of the JSON document model that stands, opaquely, for the
// object its ToJSON gives. It can sit in JSON arrays and objects, be kept in the data cache, and prints as that
// object; as a node it has no children and ignores edits.
//
// A record that overrides one Init overload hides the other for calls through its own type; add
// `using JSONBasedClass::Init;` to keep both visible.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/json/JSON.h"

namespace Orvane::Libs::JSON {

class JSONBasedClass;
using JSONBasedClassPtr = std::shared_ptr<JSONBasedClass>;

// An operation a type leaves to its subclasses and that was called on one that does not provide it.
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class JSONBasedClass : public JSONNode {
public:
    // ---- The record's own operations ----

    // Fills the record from the object; a missing object leaves the defaults.
    virtual void Init(const JSONObjectPtr& json) = 0;
    // Records that take their id from outside the object (a map member's name) override this; the base ignores it.
    virtual void Init(const JSONObjectPtr& json, const std::string& id);
    virtual JSONObjectPtr ToJSON() const = 0;
    // The record's key within a paged result; paged record types override it, the base throws
    // NotImplementedException.
    virtual std::string GetPageIndex(const std::string& pageIndexKey = "") const;
    virtual bool IsSame(const JSONBasedClassPtr& other) const;
    // Takes the other record's values; true when the record accepted them.
    virtual bool Update(const JSONBasedClassPtr& other);

    // ---- As a node: one opaque object ----

    JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::Object; }
    bool IsRecord() const override { return true; }
    void Set(std::string_view, JSONNodePtr) override {}
    void Set(int, JSONNodePtr) override {}
    void Add(std::string_view, JSONNodePtr) override {}
    void Add(JSONNodePtr) override {}
    JSONNodePtr Accumulate(std::string_view, JSONNodePtr) override { return nullptr; }
    JSONNodePtr SafeAccumulate(std::string_view, JSONNodePtr) override { return nullptr; }
    JSONNodePtr Remove(std::string_view) override { return nullptr; }
    JSONNodePtr Remove(int) override { return nullptr; }
    JSONNodePtr Remove(const JSONNodePtr&) override { return nullptr; }

    std::string Value() const override { return ToString(); }
    std::string Stringified() const override { return ToString(); }
    std::string AsString() const override { return {}; }
    int32_t AsInt() const override { return 0; }
    int64_t AsLong() const override { return 0; }
    double AsDouble() const override { return 0.0; }
    float AsFloat() const override { return 0.0f; }
    bool AsBool() const override { return false; }
    JSONObjectPtr AsObject() const override { return JSONOrEmpty(); }
    JSONArrayPtr AsArray() const override { return nullptr; }

    std::string ToString() const override { return JSONOrEmpty()->ToString(); }
    // Prints ToJSON with the surrounding text's settings, so a record inside a container prints as its object.
    void WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const override;
    // Records are equal only to themselves.
    bool Equals(const JSONNode& other) const override { return this == &other; }
    // A plain copy of ToJSON.
    JSONNodePtr Clone() const override { return JSONOrEmpty()->Clone(); }

protected:
    // ToJSON, or an empty object when a record gives none, so that printing never meets a missing node.
    JSONObjectPtr JSONOrEmpty() const;
};

}  // namespace Orvane::Libs::JSON
