/*
 * Plain data holders whose Fields template hands a visitor each member together with its key, so
 * one listing describes the record to whatever visitor it is given. Records nest: PushConfig holds
 * a GameConfig and lists of PushListItem, and LocationInfo may hold a Location. A nested member is
 * passed to the visitor whole, so the visitor must know how to handle records, lists and optionals
 * as well as texts and numbers. The members are public and nothing checks them on assignment; the
 * few rules there are sit in getters such as GetErrCode and CanUpdate.
 */
#pragma once
// The records that CoreManager's operations and messages carry. JSON keys are the field names (RecordJson);
// texts default to "" unless stated.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "channel/bridge/RecordJson.h"
#include "channel/bridge/TextMap.h"

namespace Zq {

// UpdateInfo carries these numbers as text: flag "1" reads as Force and "2" as Optional, and any
// other text, the empty one included, reads as None.
enum class UpdateFlags { None = 0, Force = 1, Optional = 2 };

// An error of the channel layer.
struct Error {
    // The code has two keys, and both are kept apart so that each survives as received. With
    // errCode "5" and err_code "7", GetErrCode returns "7"; with err_code empty it returns "5".
    std::string errMsg, errCode, err_code;

    // The reference points into this record, so copy the text if it must outlive the record or a
    // later assignment to errMsg.
    const std::string& GetErrMsg() const { return errMsg; }
    // err_code when it is set, else errCode.
    const std::string& GetErrCode() const { return err_code.empty() ? errCode : err_code; }
    std::string ToString() const { return RecordJson::Text(*this); }
    // Calls the visitor once per member, in this order. A member added to the record must be added
    // here too, or visitors such as the one behind ToString never see it.
    template <class V>
    void Fields(V& v) {
        v("errMsg", errMsg);
        v("errCode", errCode);
        v("err_code", err_code);
    }
};

// What the channel knows of a newer package of the game.
struct UpdateInfo {
    // flag stays as text and is interpreted afresh by UpdateFlag on each call, so changing it
    // takes effect at once in CanUpdate, GetDownurl and GetVersion.
    std::string server, progressType, flag, downurl, domain, resultCode, notifyIcon, version, tips;

    UpdateFlags UpdateFlag() const;
    // A flag other than None, and a version and a download address that are not blank.
    bool CanUpdate() const;
    // "" when the flag is None.
    std::string GetDownurl() const;
    // Returned by value, because the empty answer for None has no member to refer to. The text
    // comes back untrimmed; trimming is done only for the test in CanUpdate.
    std::string GetVersion() const;
    // From here on the getters ignore the flag: a record whose flag reads as None still gives its
    // server or tips. They return references into the record.
    const std::string& GetServer() const { return server; }
    const std::string& GetProgressType() const { return progressType; }
    const std::string& GetDomain() const { return domain; }
    const std::string& GetResultCode() const { return resultCode; }
    const std::string& GetNotifyIcon() const { return notifyIcon; }
    const std::string& GetTips() const { return tips; }
    template <class V>
    void Fields(V& v) {
        v("server", server);
        v("progressType", progressType);
        v("flag", flag);
        v("downurl", downurl);
        v("domain", domain);
        v("resultCode", resultCode);
        v("notifyIcon", notifyIcon);
        v("version", version);
        v("tips", tips);
    }
};

// The channel's game configuration.
struct GameConfig {
    std::string mirabo_ad_flag, config, cash, late_config, level_config;
    template <class V>
    void Fields(V& v) {
        v("mirabo_ad_flag", mirabo_ad_flag);
        v("config", config);
        v("cash", cash);
        v("late_config", late_config);
        v("level_config", level_config);
    }
};

// One promoted app.
struct PushListItem {
    // Values that look like numbers or switches, such as gameStar and open, are held as text too,
    // so code that calculates with them has to convert them and deal with "".
    std::string gameIntroduce, pushAppID, extraData, openPath, icon, gameStar, plist, gameName, param, pushImage, extra,
        id, open, placement;
    template <class V>
    void Fields(V& v) {
        v("gameIntroduce", gameIntroduce);
        v("pushAppID", pushAppID);
        v("extraData", extraData);
        v("openPath", openPath);
        v("icon", icon);
        v("gameStar", gameStar);
        v("plist", plist);
        v("gameName", gameName);
        v("param", param);
        v("pushImage", pushImage);
        v("extra", extra);
        v("id", id);
        v("open", open);
        v("placement", placement);
    }
};

// Thirteen lists share one item type and differ only in their key. Swapping two of them in Fields
// would still compile and would file the items under the wrong key.
struct PushConfig {
    GameConfig gameConfig;
    std::vector<PushListItem> splashList, moregameList, plaquetimesList, fungameList, moregroupList, hotgameList;
    std::string projectStatus, plaqueRate;
    std::vector<PushListItem> bannerList, plaqueList, iconList, topList, grouppageList, bottomList, videoList;
    std::string projectVer;
    template <class V>
    void Fields(V& v) {
        v("gameConfig", gameConfig);
        v("splashList", splashList);
        v("moregameList", moregameList);
        v("plaquetimesList", plaquetimesList);
        v("fungameList", fungameList);
        v("moregroupList", moregroupList);
        v("hotgameList", hotgameList);
        v("projectStatus", projectStatus);
        v("plaqueRate", plaqueRate);
        v("bannerList", bannerList);
        v("plaqueList", plaqueList);
        v("iconList", iconList);
        v("topList", topList);
        v("grouppageList", grouppageList);
        v("bottomList", bottomList);
        v("videoList", videoList);
        v("projectVer", projectVer);
    }
};

struct GameSystemShareInfo {
    std::string sharePos, shareLoginId, imageUrl, title, imageUrlId, shareGiftInfo;
    std::string ToString() const { return RecordJson::Text(*this); }
    template <class V>
    void Fields(V& v) {
        v("sharePos", sharePos);
        v("shareLoginId", shareLoginId);
        v("imageUrl", imageUrl);
        v("title", title);
        v("imageUrlId", imageUrlId);
        v("shareGiftInfo", shareGiftInfo);
    }
};

// A freshly made record already has a title, a header colour and a visible header; only company
// starts empty.
struct PrivacyConfig {
    std::string company;
    // Chinese for "Privacy Policy".
    std::string title = "隐私政策";
    std::string headerBgColor = "#1E90FF";
    bool isShowHeader = true;
    template <class V>
    void Fields(V& v) {
        v("company", company);
        v("title", title);
        v("headerBgColor", headerBgColor);
        v("isShowHeader", isShowHeader);
    }
};

struct PermissionItem {
    std::string permission;
    // Follows Android's grant results, where 0 is granted and -1 is denied, so an item that was
    // never filled in reads as denied.
    int32_t grantResult = -1;
    template <class V>
    void Fields(V& v) {
        v("permission", permission);
        v("grantResult", grantResult);
    }
};

// The answer to a permission request; status 0 means granted.
struct Permission {
    int32_t requestCode = 0;
    // Starts at a value other than 0 so that an answer that was never filled in cannot pass for a
    // granted one.
    int32_t status = -1;
    std::vector<PermissionItem> list;
    template <class V>
    void Fields(V& v) {
        v("requestCode", requestCode);
        v("status", status);
        v("list", list);
    }
};

// latitude and longitude are texts, which keeps their digits unrounded; parse them before
// calculating, and expect "" when they were not set.
struct Location {
    std::string city, country_code, country_name, latitude, longitude, province;
    template <class V>
    void Fields(V& v) {
        v("city", city);
        v("country_code", country_code);
        v("country_name", country_name);
        v("latitude", latitude);
        v("longitude", longitude);
        v("province", province);
    }
};

struct LocationInfo {
    std::string ip;
    // Holds nothing until a location is set, which differs from a Location whose texts are all "".
    // Test it before reading.
    std::optional<Location> location;
    template <class V>
    void Fields(V& v) {
        v("ip", ip);
        v("location", location);
    }
};

// The screen's safe area in pixels.
struct SafeArea {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::string ToString() const { return RecordJson::Text(*this); }
    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("top", top);
        v("right", right);
        v("bottom", bottom);
    }
};

struct Msg {
    std::string title, subtitle, body, img;
    template <class V>
    void Fields(V& v) {
        v("title", title);
        v("subtitle", subtitle);
        v("body", body);
        v("img", img);
    }
};

struct PushBody {
    Msg msg;
    TextMap extra;
    template <class V>
    void Fields(V& v) {
        v("msg", msg);
        v("extra", extra);
    }
};

struct PushPolicy {
    std::string start_time;
    template <class V>
    void Fields(V& v) {
        v("start_time", start_time);
    }
};

// One points order.
struct OrdertListItem {
    std::string kbOrderId, orderId, productId;
    // An order whose quantity was never set counts as 0, not as 1.
    int32_t quantity = 0;
    template <class V>
    void Fields(V& v) {
        v("kbOrderId", kbOrderId);
        v("orderId", orderId);
        v("productId", productId);
        v("quantity", quantity);
    }
};

struct Order {
    // The key in Fields has this same spelling, so changing that string changes the JSON, not just
    // the code.
    std::vector<OrdertListItem> ordertList;
    template <class V>
    void Fields(V& v) {
        v("ordertList", ordertList);
    }
};

// The answer to a points report.
struct ReportInfo {
    // ret is text, so compare it with a text and not with a number.
    std::string msg, ret;
    template <class V>
    void Fields(V& v) {
        v("msg", msg);
        v("ret", ret);
    }
};

}  // namespace Zq
