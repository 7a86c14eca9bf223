#pragma once
// Small records shaped like the backend's, for the record and conversion tests.

#include <string>

#include "core/json/JSONBasedClass.h"

namespace testrecords {

using namespace Orvane::Libs::JSON;

// A record with typed fields that takes its id from the object or, when given, from outside it.
class Product : public JSONBasedClass {
public:
    std::string id;
    std::string name;
    int64_t price = 0;
    bool initialised = false;

    void Init(const JSONObjectPtr& json) override {
        if (!json) return;
        initialised = true;
        id = (*json)["id"].AsString();
        name = (*json)["name"].AsString();
        price = (*json)["price"].AsLong();
    }
    void Init(const JSONObjectPtr& json, const std::string& outsideId) override {
        Init(json);
        if (!outsideId.empty()) id = outsideId;
    }
    JSONObjectPtr ToJSON() const override {
        auto json = JSONObject::Make();
        json->Add("id", id);
        json->Add("name", name);
        json->Add("price", price);
        return json;
    }
};

// A record that only overrides the one-argument Init, as most records do.
class Tag : public JSONBasedClass {
public:
    std::string label;
    using JSONBasedClass::Init;
    void Init(const JSONObjectPtr& json) override { label = (*json)["label"].AsString(); }
    JSONObjectPtr ToJSON() const override {
        auto json = JSONObject::Make();
        json->Add("label", label);
        return json;
    }
};

}  // namespace testrecords
