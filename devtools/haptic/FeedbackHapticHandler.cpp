#include "devtools/haptic/FeedbackHapticHandler.h"

#include <exception>
#include <string>

#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"
#include "platform/android/JavaBridge.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::GameTools::FeedbackHaptic {
namespace {

using Orvane::Services::UI::Console::ZorbelLog;

// What the handler keeps for one run: a new run starts as a new process would.
struct HandlerRun {
    bool started = false;
    bool generatorsSetUp = false;
    bool warnedNoVibrator = false;
    platform::JavaValue activity;
    platform::JavaValue vibrator;
};

HandlerRun& Run() {
    static platform::RunState<HandlerRun> state;
    HandlerRun& run = state.Get();
    if (!run.started) {
        run.started = true;
        auto stored = Orvane::Services::DevTools::Cache::DataCache::GetValue(
            std::string(FeedbackHapticHandler::kHapticEnabledKey));
        FeedbackHapticHandler::canHaptic = !(stored && stored->IsBoolean() && !stored->AsBool());
    }
    return run;
}

const std::vector<int64_t> kTwoPulses = {0, 70, 50, 70};
const std::vector<int64_t> kThreePulses = {0, 75, 50, 75, 50, 75};

void LogStep(std::string_view step, FeedbackHapticType id, std::string_view rest = {}) {
    if (!FeedbackHapticHandler::Debug) return;
    ZorbelLog::Log(std::string(step) + std::string(FeedbackHapticTypeName(id)) + std::string(rest));
}

// The vibrator, looked up when first needed; a failed look-up is tried again at the next vibration.
const platform::JavaValue* Vibrator() {
    HandlerRun& run = Run();
    if (run.vibrator.IsObject()) return &run.vibrator;
    platform::JavaBridge* bridge = platform::JavaBridge::Current();
    std::string missing = "no Java bridge";
    try {
        if (bridge) {
            if (!run.activity.IsObject()) {
                run.activity = bridge->GetStaticField(platform::JavaBridge::kPlayerClass, "currentActivity");
            }
            if (!run.activity.IsObject()) {
                missing = "no activity";
            } else {
                run.vibrator = bridge->CallObject(run.activity, "getSystemService", {platform::JavaValue("vibrator")},
                                                  platform::JavaType::Object);
                if (run.vibrator.IsObject()) return &run.vibrator;
                missing = "no vibrator";
            }
        }
    } catch (const std::exception& e) {
        missing = e.what();
    }
    if (!run.warnedNoVibrator) {
        run.warnedNoVibrator = true;
        platform::Log::Warning("FeedbackHapticHandler: haptic feedback vibrates nothing: " + missing);
    }
    return nullptr;
}

void Vibrate(const platform::JavaArgs& args) {
    const platform::JavaValue* vibrator = Vibrator();
    if (!vibrator) return;
    try {
        platform::JavaBridge::Current()->CallObject(*vibrator, "vibrate", args, platform::JavaType::Void);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("FeedbackHapticHandler: vibrate failed: ") + e.what());
    }
}

}  // namespace

bool FeedbackHapticHandler::canHaptic = true;
bool FeedbackHapticHandler::Debug = true;

std::string_view FeedbackHapticTypeName(FeedbackHapticType type) {
    switch (type) {
        case FeedbackHapticType::SelectionChange:
            return "SelectionChange";
        case FeedbackHapticType::ImpactLight:
            return "ImpactLight";
        case FeedbackHapticType::ImpactMedium:
            return "ImpactMedium";
        case FeedbackHapticType::ImpactHeavy:
            return "ImpactHeavy";
        case FeedbackHapticType::Success:
            return "Success";
        case FeedbackHapticType::Warning:
            return "Warning";
        case FeedbackHapticType::Failure:
            return "Failure";
        case FeedbackHapticType::None:
            return "None";
    }
    return "None";
}

void FeedbackHapticHandler::Trigger(FeedbackHapticType feedbackHapticType) {
    Run();
    if (!canHaptic) return;
    Init();
    TriggerFeedbackGenerator(feedbackHapticType, false);
}

void FeedbackHapticHandler::SetCanHaptic(bool haptic) {
    // Taken for the run: the stored preference must not overwrite it at a later first use.
    Run();
    canHaptic = haptic;
}

void FeedbackHapticHandler::Init() {
    HandlerRun& run = Run();
    if (run.generatorsSetUp) return;
    for (int id = 0; id <= static_cast<int>(FeedbackHapticType::Success); ++id) {
        InstantiateFeedbackGenerator(static_cast<FeedbackHapticType>(id));
    }
    run.generatorsSetUp = true;
}

void FeedbackHapticHandler::InstantiateFeedbackGenerator(FeedbackHapticType id) {
    LogStep("Instantiate iOS feedback generator ", id);
}

void FeedbackHapticHandler::PrepareFeedbackGenerator(FeedbackHapticType id) {
    LogStep("Prepare iOS feedback generator ", id);
}

void FeedbackHapticHandler::ReleaseFeedbackGenerator(FeedbackHapticType id) {
    LogStep("Release iOS feedback generator ", id);
}

void FeedbackHapticHandler::TriggerFeedbackGenerator(FeedbackHapticType id, bool advanced) {
    LogStep("Trigger iOS feedback generator ", id, advanced ? ", advanced mode: True" : ", advanced mode: False");
    HandleAndroidVibration(id);
}

void FeedbackHapticHandler::HandleAndroidVibration(FeedbackHapticType id) {
    Run();
    if (!canHaptic) return;
    switch (id) {
        case FeedbackHapticType::SelectionChange:
        case FeedbackHapticType::Success:
            AndroidVibrate(kTwoPulses);
            break;
        case FeedbackHapticType::ImpactLight:
            AndroidVibrate(int64_t{300});
            break;
        case FeedbackHapticType::ImpactMedium:
            AndroidVibrate(int64_t{500});
            break;
        case FeedbackHapticType::ImpactHeavy:
            AndroidVibrate(int64_t{1000});
            break;
        case FeedbackHapticType::Warning:
        case FeedbackHapticType::Failure:
            AndroidVibrate(kThreePulses);
            break;
        case FeedbackHapticType::None:
            break;
    }
}

void FeedbackHapticHandler::AndroidVibrate(int64_t milliseconds) {
    Vibrate({platform::JavaValue::Long(milliseconds)});
}

void FeedbackHapticHandler::AndroidVibrate(const std::vector<int64_t>& pattern) {
    Vibrate({platform::JavaValue::LongArray(pattern), platform::JavaValue::Int(-1)});
}

}  // namespace Orvane::Services::GameTools::FeedbackHaptic
