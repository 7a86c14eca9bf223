#include "channel/bridge/RecordJson.h"

#include "channel/bridge/PayloadText.h"

namespace Zq {

using Orvane::Libs::JSON::JSONNode;

Orvane::Libs::JSON::JSONNodePtr RecordJson::ParseObject(std::string_view text, std::string_view what) {
    Orvane::Libs::JSON::JSONNodePtr node;
    try {
        node = JSONNode::Parse(text);
    } catch (const Orvane::Libs::JSON::JSONParseError& error) {
        throw std::invalid_argument(std::string(what) + " is not valid JSON (fault at byte " +
                                    std::to_string(error.Offset()) + ")");
    }
    if (!node->IsObject()) throw std::invalid_argument(std::string(what) + " is not a JSON object");
    return node;
}

bool RecordJson::IsObject(std::string_view text) {
    try {
        return JSONNode::Parse(text)->IsObject();
    } catch (const Orvane::Libs::JSON::JSONParseError&) {
        return false;
    }
}

const JSONNode* RecordJson::Member(std::string_view key) const {
    auto node = _in->GetNode(key);
    if (!node || node->IsNull() || node->IsNone()) return nullptr;
    return node.get();
}

void RecordJson::Fail(std::string_view key, std::string_view expected) const {
    throw std::invalid_argument(Path(key) + " is not " + std::string(expected));
}

void RecordJson::operator()(std::string_view key, std::string& field) {
    if (_out) {
        _out->Set(key, JSONNode::FromObject(field));
    } else if (const JSONNode* member = Member(key)) {
        if (member->IsObject() || member->IsArray()) Fail(key, "a text");
        field = member->Value();
    }
}

void RecordJson::operator()(std::string_view key, int32_t& field) {
    if (_out) {
        _out->Set(key, JSONNode::FromObject(field));
    } else if (const JSONNode* member = Member(key)) {
        if (member->IsNumber()) {
            const double value = member->AsDouble();
            if (value != static_cast<double>(member->AsLong()) || value < INT32_MIN || value > INT32_MAX) {
                Fail(key, "a whole number within an int's range");
            }
            field = member->AsInt();
        } else if (member->IsString()) {
            std::optional<int32_t> value = PayloadText::ParseInt(member->Value());
            if (!value) Fail(key, "a whole number");
            field = *value;
        } else {
            Fail(key, "a whole number");
        }
    }
}

void RecordJson::operator()(std::string_view key, bool& field) {
    if (_out) {
        _out->Set(key, JSONNode::FromObject(field));
    } else if (const JSONNode* member = Member(key)) {
        if (!member->IsBoolean()) Fail(key, "true or false");
        field = member->AsBool();
    }
}

void RecordJson::operator()(std::string_view key, TextMap& field) {
    if (_out) {
        auto object = Orvane::Libs::JSON::JSONObject::Make();
        for (const auto& [name, value] : field) object->Set(name, JSONNode::FromObject(value));
        _out->Set(key, object);
    } else if (const JSONNode* member = Member(key)) {
        if (!member->IsObject()) Fail(key, "an object of texts");
        field = TextMap();
        for (const std::string& name : member->Keys()) {
            const JSONNode& value = (*member)[name];
            if (value.IsObject() || value.IsArray()) Fail(key, "an object of texts");
            field.insert_or_assign(name, value.Value());
        }
    }
}

}  // namespace Zq
