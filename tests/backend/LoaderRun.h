#pragma once
// The data loader's runs: the backend run against the loopback HTTPS server, a record type with its own identity,
// the device clock held still so that lifetimes are exact, and a member session opened as the back office does.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backend/DataLoader.h"
#include "backend/MemberController.h"
#include "core/json/JSONBasedClass.h"
#include "platform/json/JSON.h"
#include "tests/backend/BackendRun.h"

namespace backendtest {

// A catalogue line that is the same record as another of the same "id"; an update takes the other's price.
class Item : public Orvane::Libs::JSON::JSONBasedClass {
public:
    static std::shared_ptr<Item> Make(std::string id, int64_t price = 0) {
        auto item = std::make_shared<Item>();
        item->Id = std::move(id);
        item->Price = price;
        return item;
    }

    using JSONBasedClass::Init;
    void Init(const Orvane::Libs::JSON::JSONObjectPtr& json) override {
        if (!json) return;
        Id = (*json)["id"].Value();
        Price = (*json)["price"].AsLong();
    }
    Orvane::Libs::JSON::JSONObjectPtr ToJSON() const override {
        auto json = Orvane::Libs::JSON::JSONObject::Make();
        json->Add("id", Id);
        json->Add("price", Price);
        return json;
    }
    bool IsSame(const Orvane::Libs::JSON::JSONBasedClassPtr& other) const override {
        auto item = std::dynamic_pointer_cast<Item>(other);
        return item && item->Id == Id;
    }
    bool Update(const Orvane::Libs::JSON::JSONBasedClassPtr& other) override {
        auto item = std::dynamic_pointer_cast<Item>(other);
        if (!item) return false;
        Price = item->Price;
        return true;
    }

    std::string Id;
    int64_t Price = 0;
};

// The same fields with no identity of its own: every network answer replaces the cached records.
class PlainItem : public Item {
public:
    bool IsSame(const Orvane::Libs::JSON::JSONBasedClassPtr&) const override { return false; }
};

inline Orvane::Libs::JSON::JSONObjectPtr Object(const std::string& text) {
    return Orvane::Libs::JSON::JSONNode::Parse(text)->AsObject();
}

template <class T>
std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<T>>& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(record ? record->Id : "<none>");
    return ids;
}

class LoaderRunFixture : public BackendRunFixture {
protected:
    using ENVIRONMENT = Orvane::Services::Backend::DataLoader::ENVIRONMENT;
    using Seconds = std::chrono::seconds;

    explicit LoaderRunFixture(std::string workspace = R"([{"environment":"PRODUCTION","requestTimeout":5000}])")
        : BackendRunFixture(std::move(workspace)) {
        HoldClockAt(Seconds(0));
    }

    // The device clock reads 2026-07-01T12:00:00Z + offset and stands still there.
    void HoldClockAt(std::chrono::milliseconds offset) {
        runtime->Clock().SetTimeSource([] { return 0.0; });
        runtime->Clock().SetStart(platform::DeviceClock::Instant(std::chrono::seconds(1782907200)) + offset);
    }

    static void OpenMember() {
        Orvane::Services::Backend::MemberController::SESSIONS()
            .at(ENVIRONMENT::PRODUCTION)
            ->Open(Object(R"({"id":"m-1","token":"mt-secret"})"));
    }

    void AnswerAt(const std::string& route, const std::string& body, int status = 200) {
        server.On("POST", Path(route), [reply = Reply(status, body)](const ReceivedRequest&) { return reply; });
    }

    size_t RequestsTo(const std::string& route) const {
        size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == Path(route) ? 1 : 0;
        return count;
    }
};

}  // namespace backendtest
