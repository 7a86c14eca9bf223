/*
 * Pairs the numeric codes the backend sends with an exception type that carries them, and with
 * name tables for turning them into text. A JSON error node becomes an OrvaneError whose message
 * is what() and whose code stays readable in Code; StatusName and ErrorStatusName look the values
 * up in the EnumNames tables at the end. Enumeration and table are separate lists, so a new code
 * has to be added to both.
 */
#pragma once
// The error every backend refusal is rejected with: an ERROR_STATUS code and the server's message. It travels through
// promise chains as the exception itself, so a caller several steps on still reads its code. The client's own
// refusals ("OFFLINE SELECTED") and network failures are plain std::runtime_error without a code.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/json/JSON.h"
#include "platform/reflect/EnumNames.h"

namespace Orvane::Services::Backend {

// The envelope's "status".
enum class ORVANE_STATUS : int32_t { SUCCESS = 1, ERROR = 0 };

// The backend's error codes, in declared order (712 is not used).
enum class ERROR_STATUS : int32_t {
    // Not the value of an absent code: a JSON error without "code" reads as 0, which has no
    // enumerator here, so it compares unequal to UNKNOWN_ERROR and prints as "0".
    UNKNOWN_ERROR = -1,
    NETWORK_ERROR = 66,
    UNGIVEN_X = 100,
    ID_ALREADY_USED = 200,
    PREFIX_TOO_SHORT = 201,
    X_NOT_FOUND = 300,
    MEMBER_NOT_FOUND = 301,
    USER_NOT_FOUND = 302,
    LOGGING_NEEDS = 400,
    PAGE_NOT_FOUND = 404,
    FORM_ERROR = 408,
    ACCESS_DENIED = 500,
    MEMBER_NOT_IN_ORGANIZATION = 501,
    MEMBER_WRONG_ACCESS_ORGANIZATION = 502,
    MEMBER_NOT_IN_APPLICATION = 503,
    MEMBER_WRONG_ACCESS_APPLICATION = 504,
    WRONG_PASSWORD = 600,
    WRONG_TOKEN = 601,
    WRONG_APP_TOKEN = 602,
    DEPRECATED_APP_VERSION = 603,
    INCOMPATIBLE_FACEBOOK_ID_AND_MAIL = 604,
    WRONG_CODE = 605,
    ACCOUNT_NOT_VERIFIED = 606,
    NOT_LOGGED_IN = 607,
    FORBIDDEN_ACTION = 700,
    FEATURE_UNAVAILABLE = 701,
    ALREADY_OPERATED = 702,
    NOT_ENOUGH_COINS = 703,
    // From here the declared order leaves the numeric order (703, 711, 708, 709, 704), so check
    // the whole list before giving a number to a new code. The numbers are matched against what
    // the server sends and must not be renumbered.
    NOT_ENOUGH_X = 711,
    CANNOT_RECEIVE_MONEY = 708,
    INVALID_IAP_RECEIPT = 709,
    FRIENDSHIP_WRONG_STATUS = 704,
    GAME_GIFT_WRONG_STATUS = 705,
    GAME_REQUEST_WRONG_STATUS = 706,
    CHALLENGE_REQUEST_WRONG_STATUS = 707,
    COULD_NOT_FIND_OPPONENT = 710,
    CRYPTO_FAILED = 713,
    FILE_WRONG_EXTENSION = 800,
    FILE_FORBIDDEN_TYPE = 801,
    ARE_YOU_A_BOT = 900,
    YOU_ARE_BANNED = 901,
};

// Catch it by reference, and before any handler for std::runtime_error: copying it into a
// std::runtime_error slices Code away, and an earlier handler for the base class would take it
// first.
class OrvaneError : public std::runtime_error {
public:
    OrvaneError(ERROR_STATUS code, const std::string& message) : std::runtime_error(message), Code(code) {}
    // {"code": integer, "message": text}; missing members read as 0 and "".
    explicit OrvaneError(const Libs::JSON::JSONNode& json);

    // May hold a number that has no enumerator, since the JSON constructor casts whatever integer
    // arrives. The fixed int32_t underlying type makes that cast well defined, but a switch over
    // Code needs a default branch.
    ERROR_STATUS Code;
};

// The member's name, or the number for a value the enumeration does not name.
std::string StatusName(ORVANE_STATUS status);
std::string ErrorStatusName(ERROR_STATUS code);

}  // namespace Orvane::Services::Backend

// The specialisation has to be visible before the first use that would instantiate EnumNames for
// this type, which is why it sits in the header beside the enumeration.
template <>
struct platform::EnumNames<Orvane::Services::Backend::ORVANE_STATUS> {
    using E = Orvane::Services::Backend::ORVANE_STATUS;
    static constexpr platform::EnumEntry<E> Entries[] = {{E::SUCCESS, "SUCCESS"}, {E::ERROR, "ERROR"}};
};

// Follows the enumeration's declared order, one entry per code. A code left out here still
// compiles and still compares correctly, but ErrorStatusName then gives its number instead of its
// name: without the WRONG_CODE entry, 605 would print as "605".
template <>
struct platform::EnumNames<Orvane::Services::Backend::ERROR_STATUS> {
    using E = Orvane::Services::Backend::ERROR_STATUS;
    static constexpr platform::EnumEntry<E> Entries[] = {
        {E::UNKNOWN_ERROR, "UNKNOWN_ERROR"},
        {E::NETWORK_ERROR, "NETWORK_ERROR"},
        {E::UNGIVEN_X, "UNGIVEN_X"},
        {E::ID_ALREADY_USED, "ID_ALREADY_USED"},
        {E::PREFIX_TOO_SHORT, "PREFIX_TOO_SHORT"},
        {E::X_NOT_FOUND, "X_NOT_FOUND"},
        {E::MEMBER_NOT_FOUND, "MEMBER_NOT_FOUND"},
        {E::USER_NOT_FOUND, "USER_NOT_FOUND"},
        {E::LOGGING_NEEDS, "LOGGING_NEEDS"},
        {E::PAGE_NOT_FOUND, "PAGE_NOT_FOUND"},
        {E::FORM_ERROR, "FORM_ERROR"},
        {E::ACCESS_DENIED, "ACCESS_DENIED"},
        {E::MEMBER_NOT_IN_ORGANIZATION, "MEMBER_NOT_IN_ORGANIZATION"},
        {E::MEMBER_WRONG_ACCESS_ORGANIZATION, "MEMBER_WRONG_ACCESS_ORGANIZATION"},
        {E::MEMBER_NOT_IN_APPLICATION, "MEMBER_NOT_IN_APPLICATION"},
        {E::MEMBER_WRONG_ACCESS_APPLICATION, "MEMBER_WRONG_ACCESS_APPLICATION"},
        {E::WRONG_PASSWORD, "WRONG_PASSWORD"},
        {E::WRONG_TOKEN, "WRONG_TOKEN"},
        {E::WRONG_APP_TOKEN, "WRONG_APP_TOKEN"},
        {E::DEPRECATED_APP_VERSION, "DEPRECATED_APP_VERSION"},
        {E::INCOMPATIBLE_FACEBOOK_ID_AND_MAIL, "INCOMPATIBLE_FACEBOOK_ID_AND_MAIL"},
        {E::WRONG_CODE, "WRONG_CODE"},
        {E::ACCOUNT_NOT_VERIFIED, "ACCOUNT_NOT_VERIFIED"},
        {E::NOT_LOGGED_IN, "NOT_LOGGED_IN"},
        {E::FORBIDDEN_ACTION, "FORBIDDEN_ACTION"},
        {E::FEATURE_UNAVAILABLE, "FEATURE_UNAVAILABLE"},
        {E::ALREADY_OPERATED, "ALREADY_OPERATED"},
        {E::NOT_ENOUGH_COINS, "NOT_ENOUGH_COINS"},
        {E::NOT_ENOUGH_X, "NOT_ENOUGH_X"},
        {E::CANNOT_RECEIVE_MONEY, "CANNOT_RECEIVE_MONEY"},
        {E::INVALID_IAP_RECEIPT, "INVALID_IAP_RECEIPT"},
        {E::FRIENDSHIP_WRONG_STATUS, "FRIENDSHIP_WRONG_STATUS"},
        {E::GAME_GIFT_WRONG_STATUS, "GAME_GIFT_WRONG_STATUS"},
        {E::GAME_REQUEST_WRONG_STATUS, "GAME_REQUEST_WRONG_STATUS"},
        {E::CHALLENGE_REQUEST_WRONG_STATUS, "CHALLENGE_REQUEST_WRONG_STATUS"},
        {E::COULD_NOT_FIND_OPPONENT, "COULD_NOT_FIND_OPPONENT"},
        {E::CRYPTO_FAILED, "CRYPTO_FAILED"},
        {E::FILE_WRONG_EXTENSION, "FILE_WRONG_EXTENSION"},
        {E::FILE_FORBIDDEN_TYPE, "FILE_FORBIDDEN_TYPE"},
        {E::ARE_YOU_A_BOT, "ARE_YOU_A_BOT"},
        {E::YOU_ARE_BANNED, "YOU_ARE_BANNED"},
    };
};
