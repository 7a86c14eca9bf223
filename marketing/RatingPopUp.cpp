/*
 * Reports the rating popup, refuses players who have already given a final answer, and otherwise
 * shows it and remembers such an answer.
 */
#include "marketing/RatingPopUp.h"

#include "backend/DataSave.h"
#include "marketing/NativePopupSettings.h"
#include "marketing/NativeRateUS.h"
#include "marketing/PopupEvents.h"
#include "platform/device/Device.h"

using Orvane::Services::CustomUserData::DataSave;

platform::Promise<MESSAGE_STATE> RatingPopUp::ShowRatePopUp(const std::string& title, const std::string& message,
                                                            const std::string& location) {
    PopupEvents::ShowRatingPopUp(location);
    NativeRateUS rate(title, message);
    // Reads the current device without asking whether there is one, so a device must be set before
    // the call.
    rate.SetAppLink(NativePopupSettings::Instance().RatingPageAddress + platform::Device::Current().AppIdentifier());
    if (DataSave::Get<bool>(kAlreadyRatedKey, false)) {
        return platform::Promise<MESSAGE_STATE>::Rejected(platform::MakeError(kAlreadyRated));
    }
    // The local rate object ends with this call; the answer still arrives because the subscription
    // owns its own record.
    return rate.InitRateUS().Then([](MESSAGE_STATE answer) {
        if (answer == MESSAGE_STATE::RATED || answer == MESSAGE_STATE::DECLINED) {
            // Stored before the answer is passed on, so callers chained to the promise already
            // find the flag set.
            DataSave::Set<bool>(kAlreadyRatedKey, true);
        }
        return answer;
    });
}
