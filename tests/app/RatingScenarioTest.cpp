// The rating request across two runs of the game on one data folder, its popup answered through the simulated popup
// bridge: "No, thanks" in the first run is kept, and the next run's request sends its popup event and is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/GameRun.h"
#include "marketing/AnalyticsCenter.h"
#include "marketing/RatingPopUp.h"
#include "platform/analytics/AnalyticsClient.h"
#include "tests/support/BootedRun.h"
#include "tests/support/StoredValue.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using platform::testing::BootedRun;

struct Request {
    std::optional<MESSAGE_STATE> answer;
    std::optional<std::string> error;
    size_t waitingAtTheEnd = 0;  // analytics calls handed to the centre and not yet delivered when it settled
    size_t popupEventsSent = 0;  // "show popup" lines at the end of the run
    size_t popupsShown = 0;      // rate-us popups the Android layer was asked to show
};

size_t PopupEvents() {
    const auto& lines = platform::AnalyticsClient::Lines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(R"("id":"show popup")") != std::string::npos;
    });
}

// One run of the game up to its menu, where a rating request is made and its popup has time to be answered.
Request RunAndAskForARating(const platform::testing::TemporaryFolder& data) {
    app::PlayOptions options;
    options.seed = 1;
    platform::DeviceProfile profile = BootedRun::Profile();
    profile.popups.answers.insert_or_assign("ShowRatePopup", "2");  // "No, thanks"
    app::GameRun run(BootedRun::Settings(data.Path(), options, nullptr), std::move(profile), options);
    BootedRun::RunToGameScene(run);
    // The game starts neither the analytics centre nor the client; a game that asks for ratings does.
    platform::AnalyticsClient::Initialize();
    AnalyticsCenter::Init();
    run.Host().StepSeconds(1);
    EXPECT_EQ(AnalyticsCenter::WaitingCount(), 0u) << "the centre's own start has been delivered";

    Request request;
    RatingPopUp::ShowRatePopUp("Enjoying it?", "Tell the others", "menu")
        .Then([&](MESSAGE_STATE state) { request.answer = state; })
        .Catch([&](std::exception_ptr error) { request.error = platform::ErrorMessage(error); })
        .Finally([&] { request.waitingAtTheEnd = AnalyticsCenter::WaitingCount(); });
    run.Host().StepSeconds(3);
    request.popupEventsSent = PopupEvents();
    const auto* layer = dynamic_cast<const platform::SimulatedChannelLayer*>(platform::JavaBridge::Current());
    if (layer) request.popupsShown = layer->CallsTo("ShowRatePopup").size();
    EXPECT_EQ(run.Errors().First(), std::nullopt);
    return request;
}

TEST(RatingScenario, NoThanksIsKeptAndTheNextRunsRequestIsRefusedAfterItsEvent) {
    platform::testing::TemporaryFolder data;

    const Request first = RunAndAskForARating(data);
    EXPECT_EQ(first.answer, MESSAGE_STATE::DECLINED) << first.error.value_or("");
    EXPECT_EQ(first.popupEventsSent, 1u);
    EXPECT_EQ(first.popupsShown, 1u);
    EXPECT_NE(platform::testing::StoredValue(data, "user_data_alreadyRatedApp").find("true"), std::string::npos)
        << "the final answer is in the store when the run ends";

    const Request second = RunAndAskForARating(data);
    EXPECT_EQ(second.error, RatingPopUp::kAlreadyRated);
    EXPECT_FALSE(second.answer);
    EXPECT_EQ(second.waitingAtTheEnd, 1u) << "the popup event was on its way when the request was refused";
    EXPECT_EQ(second.popupEventsSent, 1u);
    EXPECT_EQ(second.popupsShown, 0u);
}

}  // namespace
