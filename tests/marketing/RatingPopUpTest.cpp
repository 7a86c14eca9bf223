// The rating request: its analytics event first, the rate-us popup over the simulated bridge, and the final answers
// (rated, declined) remembered in the custom user data so that later requests are refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/DataSave.h"
#include "marketing/RatingPopUp.h"
#include "platform/device/Device.h"
#include "tests/marketing/NativePopupSupport.h"

namespace {

using Orvane::Services::CustomUserData::DataSave;

class RatingPopUpTest : public marketingtest::NativePopupRun {
protected:
    // At most one of the two is set: the answer when the promise resolves, the error when it is
    // rejected. Both stay empty if it has not settled by the end of the wait.
    struct Outcome {
        std::optional<MESSAGE_STATE> answer;
        std::optional<std::string> error;
    };
    Outcome Request(const std::string& location) {
        // The callbacks write into this local by reference, so the popup's delay is waited out
        // before it is returned.
        Outcome outcome;
        RatingPopUp::ShowRatePopUp("Enjoying it?", "Tell the others", location)
            .Then([&](MESSAGE_STATE state) { outcome.answer = state; })
            .Catch([&](std::exception_ptr error) { outcome.error = platform::ErrorMessage(error); });
        AwaitAnswers();
        return outcome;
    }
    size_t RatingEvents(const std::string& location) const {
        size_t count = 0;
        for (const auto& event : provider->events) {
            // Each match adds one. The key is compared first, so the parameters, whose at() throws
            // when a name is absent, are read only for "show popup" events.
            count += event.key == "show popup" && marketingtest::Text(event.parameters.at("name")) == "rating" &&
                     marketingtest::Text(event.parameters.at("location")) == location;
        }
        return count;
    }
};

TEST_F(RatingPopUpTest, OnlyRatingOrDecliningIsAFinalAnswer) {
    struct Case {
        const char* press;
        MESSAGE_STATE answer;
        bool final;
    };
    // Two rows are final: "2" declines and "0" rates. Reminding and closing must leave the player
    // open to a later request.
    const Case cases[] = {
        {"1", MESSAGE_STATE::REMIND, false},     {"9", MESSAGE_STATE::CLOSED, false},
        {"later", MESSAGE_STATE::CLOSED, false}, {"2", MESSAGE_STATE::DECLINED, true},
        {"0", MESSAGE_STATE::RATED, true},
    };
    const std::string storePage =
        NativePopupSettings::Instance().RatingPageAddress + platform::Device::Current().AppIdentifier();
    for (const Case& c : cases) {
        // A final answer is stored under this key and would have the next request refused. Without
        // the reset, the "0" row would fail because the "2" row before it declined.
        DataSave::Clear(RatingPopUp::kAlreadyRatedKey);
        opener.Clear();
        Press("ShowRatePopup", c.press);
        const Outcome outcome = Request("menu");
        EXPECT_EQ(outcome.answer, c.answer) << c.press << ": " << outcome.error.value_or("");
        EXPECT_EQ(DataSave::Get<bool>(RatingPopUp::kAlreadyRatedKey, false), c.final) << c.press;
        // The page must open for RATED and for no other answer, so emptiness is compared with the
        // answer being something else.
        EXPECT_EQ(opener.Opened().empty(), c.answer != MESSAGE_STATE::RATED) << c.press;
        if (c.answer == MESSAGE_STATE::RATED) {
            EXPECT_EQ(opener.Opened().at(0), storePage) << "the store's page of this app";
        }
    }
}

TEST_F(RatingPopUpTest, AfterNoThanksTheNextRequestSendsItsEventThenIsRefused) {
    Press("ShowRatePopup", "2");
    EXPECT_EQ(Request("end screen").answer, MESSAGE_STATE::DECLINED);
    EXPECT_EQ(layer.CallsTo("ShowRatePopup").size(), 1u);

    // The stored press would still answer a popup, so the unchanged call count shows that the
    // refusal comes before the bridge is asked.
    const Outcome again = Request("shop");
    EXPECT_EQ(again.error, RatingPopUp::kAlreadyRated);
    EXPECT_EQ(RatingEvents("shop"), 1u) << "the popup event goes first, even for a refused request";
    EXPECT_EQ(layer.CallsTo("ShowRatePopup").size(), 1u) << "no popup for a player who answered";
}

}  // namespace
