/*
 * Takes the user-data store through set, read, push, clear, pull and read again, logging what each
 * stage shows. The pull sits inside the push's callback because it must follow a push that
 * succeeded, while the rest of OnStart runs on at once. The request callbacks use only static
 * functions and nothing of the component, so they may answer after it is destroyed; the trigger
 * sequence is the one thing OnDestroy has to stop.
 */
#include "devtools/scenes/services/datacacheTest.h"

#include <exception>

#include "backend/DataSave.h"
#include "core/log/ZorbelLog.h"
#include "core/sequence/Sequence.h"
#include "devtools/scenes/services/MyClass.h"
#include "platform/async/Promise.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools {
namespace {

using Services::UI::Console::ZorbelLog;

using CustomUserData::DataSave;

constexpr const char* kKeys[] = {"key_test", "key_test2", "key_test3"};
constexpr const char* kShouldBeHere = "SHOULD_BE_HERE";

void LogFailure(const std::exception_ptr& error) {
    platform::Log::Error(platform::ErrorMessage(error));
}

}  // namespace

void datacacheTest::Reflect(platform::TypeBuilder<datacacheTest>&) {}

std::string datacacheTest::TextOf(const std::string& key) {
    if (!DataSave::Exist(key)) return {};
    try {
        return DataSave::Get<MyClass>(key).ToString();
    } catch (const std::exception& error) {
        // A value of another shape under the key: the scene goes on.
        platform::Log::Error(error.what());
        return {};
    }
}

void datacacheTest::OnStart() {
    for (const char* key : kKeys) DataSave::Set(key, MyClass(true, "Tessssst"));
    for (const char* key : kKeys) platform::Log::Info("PRE PULL TEST_KEY DATA → " + TextOf(key));
    // Looked up before the Set that follows, so a hit means the record was in the store before
    // this start, for instance from an earlier run.
    platform::Log::Info(std::string("EXIST FROM CACHE → ") +
                        (DataSave::Exist(kShouldBeHere) ? TextOf(kShouldBeHere) : " but it's not"));
    DataSave::Set(kShouldBeHere, MyClass(false, "SHOULD BE PRIVATE"));

    DataSave::Push()
        .Then([](const Libs::JSON::JSONObjectClassPtr&) {
            // Emptied so that the sample records logged after the pull come from the pull and not
            // from the sets made in OnStart.
            DataSave::ClearCache();
            platform::Log::Info("PUSH → ok");
            platform::Log::Info("TEST_KEY EXIST → " + ZorbelLog::TextOf(DataSave::Exist(kKeys[0])));
            platform::Log::Info("TEST_KEY DATA → " + TextOf(kKeys[0]));
            // This promise is not handed back to the outer chain, whose Catch would therefore not
            // see a failed pull, so it carries a Catch of its own.
            DataSave::Pull()
                .Then([](const Backend::APIResponsePtr&) {
                    platform::Log::Info("PULL → ok");
                    platform::Log::Info("POST PULL TEST_KEY EXIST → " + ZorbelLog::TextOf(DataSave::Exist(kKeys[0])));
                    for (const char* key : kKeys) platform::Log::Info("POST PULL TEST_KEY DATA → " + TextOf(key));
                })
                .Catch(LogFailure);
        })
        .Catch(LogFailure);

    // Without waiting for the push.
    DataSave::ClearCache();
    // Stores the bare text null, to show what Exist and TextOf make of a key that is present but
    // holds no record.
    DataSave::SetText("test_null", "null");
    platform::Log::Info("TEST NULL →" + ZorbelLog::TextOf(DataSave::Exist("test_null")));
    platform::Log::Info("TEST NULL DATA →" + TextOf("test_null"));

    _triggers = DevTools::Sequence::Create();
    _triggers->AddDelay(30)
        .AddAction([] {
            // Ten sets of one key, each with a new value, reach the count trigger. The single set
            // after the second delay is for the time trigger, with 31 seconds leaving one to spare
            // over its thirty.
            for (int64_t i = 1; i <= 10; ++i) DataSave::Set<int64_t>("test_push", i);
            DataSave::Set<int64_t>("test_push_date_time", 1);
        })
        .AddRealTimeDelay(31)
        .AddAction([] { DataSave::Set<int64_t>("test_push_date_time", 2); });
    _triggers->Run();
}

// There is no sequence if OnStart never ran, and one that has already run to its end is left
// alone.
void datacacheTest::OnDestroy() {
    // The sequence runs on the executor's object, which outlives the scene.
    if (_triggers && _triggers->IsRunning()) _triggers->StopNow();
}

}  // namespace Orvane::Services::GameTools

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::datacacheTest);
