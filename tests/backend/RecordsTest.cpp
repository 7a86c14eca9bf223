// The records every backend caller sees: reply envelopes, login replies, errors, kept requests and upload files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backend/APIRequest.h"
#include "backend/APIResponse.h"
#include "backend/FormFile.h"
#include "backend/LoginResponse.h"
#include "backend/OrvaneError.h"
#include "platform/log/Log.h"
#include "platform/render/Texture2D.h"
#include "tests/backend/BackendRun.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::Backend::APIRequest;
using Orvane::Services::Backend::APIResponse;
using Orvane::Services::Backend::ERROR_STATUS;
using Orvane::Services::Backend::ErrorStatusName;
using Orvane::Services::Backend::FormFile;
using Orvane::Services::Backend::LoginResponse;
using Orvane::Services::Backend::OrvaneError;

JSONObjectPtr Object(const std::string& text) {
    return JSONNode::Parse(text)->AsObject();
}

TEST(APIResponse, ReadsTheEnvelopeAndWritesItBackInItsOwnOrder) {
    const APIResponse reply(Object(
        R"({"errors":[{"code":703,"message":"Not enough coins"},{"code":5,"message":"odd"}],"status":0,"data":{"a":1}})"));
    EXPECT_FALSE(reply.IsSuccess());
    ASSERT_EQ(reply.Errors.size(), 2u);
    EXPECT_EQ(reply.Errors[0].Code, ERROR_STATUS::NOT_ENOUGH_COINS);
    EXPECT_STREQ(reply.Errors[0].what(), "Not enough coins");
    EXPECT_EQ((*reply.Data)["a"].AsInt(), 1);
    EXPECT_EQ(
        reply.ToJSON()->ToString(),
        R"({"data":{"a":1},"status":0,"errors":[{"code":703,"message":"Not enough coins"},{"code":5,"message":"odd"}]})");
    EXPECT_EQ(reply.ToString(),
              "Status : ERROR\nData : {\"a\":1}\nErrors : [\tCode : NOT_ENOUGH_COINS\n\tMessage : Not enough coins\n"
              "\tCode : 5\n\tMessage : odd\n]")
        << "a code outside the enumeration prints as its number";
    EXPECT_EQ(reply.Value(), reply.ToJSON()->ToString()) << "as a JSON node it is its JSON text";

    const APIResponse bare(Object(R"({"status":1,"data":[1]})"));
    EXPECT_TRUE(bare.IsSuccess());
    EXPECT_EQ(bare.Data, nullptr) << "data that is not an object reads as none";
    EXPECT_TRUE(bare.Errors.empty());
    EXPECT_EQ(bare.ToString(), "Status : SUCCESS\n");
    EXPECT_EQ(bare.ToJSON()->ToString(), R"({"data":null,"status":1,"errors":[]})");
}

TEST(APIResponse, TheSharedRecordsAndTheDefaultOne) {
    EXPECT_TRUE(APIResponse::SuccessResponse()->IsSuccess());
    EXPECT_EQ(APIResponse::FailResponse()->Status, 0);
    EXPECT_TRUE(APIResponse().IsSuccess())
        << "the record made without a reply is a success: never build one from a bad reply";
    EXPECT_EQ(APIResponse::SuccessResponse(), APIResponse::SuccessResponse());
}

TEST(LoginResponse, CopiesTheReplyAndReadsTheAccountFlags) {
    const APIResponse reply(Object(R"({"status":1,"data":{"new_user":true,"mergeFrom":"old-7","token":"t"}})"));
    const LoginResponse login(reply);
    EXPECT_TRUE(login.IsSuccess());
    EXPECT_TRUE(login.IsNewUser);
    EXPECT_EQ(login.MergeFrom, "old-7");
    EXPECT_EQ(login.ToJSON()->ToString(), reply.ToJSON()->ToString());

    EXPECT_TRUE(LoginResponse::ValidResponse()->IsSuccess());
    EXPECT_FALSE(LoginResponse::InvalidResponse()->IsSuccess());
    EXPECT_FALSE(LoginResponse::ValidResponse()->IsNewUser);
    EXPECT_FALSE(LoginResponse::ValidResponse()->MergeFrom);
}

TEST(OrvaneError, EveryCodeHasItsNameAndValue) {
    const auto& entries = platform::EnumNames<ERROR_STATUS>::Entries;
    EXPECT_EQ(std::size(entries), 41u);
    struct Case {
        ERROR_STATUS code;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {ERROR_STATUS::UNKNOWN_ERROR, -1, "UNKNOWN_ERROR"},   {ERROR_STATUS::NETWORK_ERROR, 66, "NETWORK_ERROR"},
        {ERROR_STATUS::WRONG_TOKEN, 601, "WRONG_TOKEN"},      {ERROR_STATUS::NOT_LOGGED_IN, 607, "NOT_LOGGED_IN"},
        {ERROR_STATUS::NOT_ENOUGH_X, 711, "NOT_ENOUGH_X"},    {ERROR_STATUS::CRYPTO_FAILED, 713, "CRYPTO_FAILED"},
        {ERROR_STATUS::YOU_ARE_BANNED, 901, "YOU_ARE_BANNED"}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.code), c.value);
        EXPECT_EQ(ErrorStatusName(c.code), c.name);
    }
    EXPECT_EQ(ErrorStatusName(static_cast<ERROR_STATUS>(712)), "712") << "712 is not used";

    const OrvaneError fromJson(*Object(R"({"code":302,"message":"User not found"})"));
    EXPECT_EQ(fromJson.Code, ERROR_STATUS::USER_NOT_FOUND);
    EXPECT_STREQ(fromJson.what(), "User not found");
}

TEST(APIRequest, KeepsRouteParametersAndSlugAndKnowsABackOfficeRoute) {
    const APIRequest request("/signed/shop/product/unlock", Object(R"({"product_id":"p1","deviceId":"d"})"), true);
    const std::string text = request.ToJSON()->ToString();
    EXPECT_EQ(
        text,
        R"({"route":"/signed/shop/product/unlock","parameters":{"product_id":"p1","deviceId":"d"},"useAppSlug":true})");
    APIRequest back;
    back.Init(Object(text));
    EXPECT_EQ(back.Route, request.Route);
    EXPECT_EQ(back.Parameters->ToString(), request.Parameters->ToString());
    EXPECT_TRUE(back.UseAppSlug);
    back.Init(nullptr);
    EXPECT_EQ(back.Route, request.Route) << "no object leaves the record as it is";

    struct Case {
        const char* route;
        bool admin;
    };
    const Case cases[] = {{"/admin/member/login", true},
                          {"/master/x", true},
                          {"/signed/shop", false},
                          {"/Admin/member/login", false},
                          {"/user/get", false}};
    for (const Case& c : cases) EXPECT_EQ(APIRequest(c.route, nullptr, false).UseAdmin(), c.admin) << c.route;
}

TEST(FormFile, IsMadeFromAnImageBytesOrAFile) {
    platform::Texture2D image(2, 2);
    image.Apply();
    const FormFile fromImage(image, "shot.png");
    ASSERT_TRUE(fromImage.Bytes);
    EXPECT_EQ(fromImage.Bytes->at(1), 'P') << "PNG bytes";
    EXPECT_EQ(fromImage.MimeType, "image/png");

    platform::testing::TemporaryFolder folder;
    backendtest::WriteFile(folder / "catalogue.json", "[{}]");
    const FormFile fromPath(folder / "catalogue.json");
    EXPECT_EQ(fromPath.Name, "catalogue.json");
    EXPECT_EQ(fromPath.Path, (folder / "catalogue.json").string());
    EXPECT_EQ(fromPath.MimeType, "text/json");
    EXPECT_EQ(fromPath.Bytes, (std::vector<uint8_t>{'[', '{', '}', ']'}));
    EXPECT_EQ(FormFile(folder / "catalogue.json", "upload.bin").Name, "upload.bin");

    backendtest::AllLogTags tags;
    platform::LogCapture capture;
    const FormFile missing(folder / "missing.png");
    EXPECT_FALSE(missing.Bytes) << "a file that cannot be read leaves no bytes";
    EXPECT_EQ(missing.MimeType, "image/png");
    EXPECT_TRUE(capture.Contains("missing.png"));
}

}  // namespace
