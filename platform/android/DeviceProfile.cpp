/*
 * Turns a JSON text into a DeviceProfile by laying its values over the built-in defaults, stopping
 * at the first problem with a DeviceProfileError. LoadDeviceProfile reads the file and hands its
 * text to DeviceProfile::Parse, which walks the top-level keys and passes values with their dotted
 * paths to a ProfileReader. The reader checks a value's type and range before it is stored, and
 * the path ends up in the error message. Parse fills a local profile and returns it at the end, so
 * a failed text never yields a half-filled one.
 */
#include "platform/android/DeviceProfile.h"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/android/ChannelMethods.h"
#include "platform/android/SimulatedPopupBridge.h"
#include "platform/files/FileError.h"
#include "platform/files/ReadFileUpTo.h"
#include "platform/json/JSON.h"

namespace platform {
namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Libs::JSON::JSONNumber;
using Orvane::Libs::JSON::JSONObject;

// Methods whose answers come from their own sections, so that one value cannot be given in two places.
struct OwnSection {
    std::string_view method;
    std::string_view section;
};
// Answer looks a method up here before it reads the value: "answers": {"getCountry": "US"} fails
// with "answers.getCountry: set through 'country'". A method that gets its own section in the
// profile needs a row here too, or it could be given twice.
constexpr OwnSection kOwnSections[] = {
    {"getChannel", "channel"},
    {"getCountry", "country"},
    {"getLanguage", "language"},
    {"getConfigValue", "configValues"},
    {"getConfigMiraboValue", "miraboValues"},
    {"getCustomSwitch", "customSwitches"},
    {"getAssetsFileData", "assets"},
    {"isAdReady", "adverts"},
};

// Checks and converts single JSON values for Parse. It holds only the source name for messages;
// results go back by value or into the caller's output argument.
class ProfileReader {
public:
    explicit ProfileReader(std::string source) : _source(std::move(source)) {}

    // The other methods lean on this never returning: Object casts, Method dereferences and Answer
    // leaves its switch cases without a break right after a call to it. An empty `where` means the
    // text as a whole and drops the middle part, giving "<source>: <what>".
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw DeviceProfileError(_source + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // An empty `allowed` list accepts every key, which suits maps whose keys are names chosen by
    // the profile. Otherwise all keys are checked before the caller reads a value. The result
    // refers into the node, so the parsed tree must stay alive while it is used.
    const JSONObject& Object(const JSONNode& node, const std::string& where,
                             std::initializer_list<std::string_view> allowed = {}) const {
        if (!node.IsObject()) Fail(where, "an object is expected");
        const auto& object = static_cast<const JSONObject&>(node);
        if (allowed.size() > 0) {
            for (const auto& [key, value] : object.Members()) {
                bool known = false;
                for (std::string_view name : allowed) known = known || name == key;
                if (!known) Fail(Join(where, key), "unknown key");
            }
        }
        return object;
    }

    std::string Text(const JSONNode& node, const std::string& where) const {
        if (!node.IsString()) Fail(where, "a text is expected");
        return node.Value();
    }

    bool Bool(const JSONNode& node, const std::string& where) const {
        if (!node.IsBoolean()) Fail(where, "true or false is expected");
        return node.AsBool();
    }

    // A text such as "2" is refused, not converted. The range is checked on the 64-bit value,
    // because after the cast 3000000000 would already have turned into some other int.
    int32_t Int(const JSONNode& node, const std::string& where) const {
        const auto* number = dynamic_cast<const JSONNumber*>(&node);
        if (!number || !number->IsInteger()) Fail(where, "a whole number is expected");
        const int64_t value = number->AsLong();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
            Fail(where, fmt::format("{} is out of range for an int", value));
        }
        return static_cast<int32_t>(value);
    }

    double Seconds(const JSONNode& node, const std::string& where) const {
        if (!node.IsNumber()) Fail(where, "a number of seconds is expected");
        const double value = node.AsDouble();
        // The finite check is needed beside the comparison, since NaN < 0 is false and would pass.
        // Zero is accepted here; a caller that needs a positive time tests for it itself.
        if (!std::isfinite(value) || value < 0) Fail(where, "seconds must be 0 or more");
        return value;
    }

    // Adds to `out` and replaces entries with the same key; entries the node doesn't name stay as
    // they were.
    void TextMap(const JSONNode& node, const std::string& where, OrderedMap<std::string, std::string>& out) const {
        for (const auto& [key, value] : Object(node, where).Members()) {
            out.insert_or_assign(key, Text(*value, Join(where, key)));
        }
    }

    // Writes only the keys that are present, so `out` must already hold the values to fall back
    // on. With delay 1.0 in `out`, {"result": 1} changes the result and leaves the delay at 1.0.
    void Placement(const JSONNode& node, const std::string& where, AdvertPlacement& out) const {
        const JSONObject& object = Object(node, where, {"ready", "result", "delay", "end"});
        for (const auto& [key, value] : object.Members()) {
            const std::string at = Join(where, key);
            if (key == "ready") out.ready = Bool(*value, at);
            if (key == "result") out.result = Int(*value, at);
            if (key == "delay") out.delay = Seconds(*value, at);
            if (key == "end") out.end = Bool(*value, at);
        }
    }

    // The channel class is searched first, so a name found in both tables takes its result type
    // from there.
    const ChannelMethod& Method(const std::string& name, const std::string& where) const {
        const ChannelMethod* method = ChannelMethods::Find(name);
        if (!method) method = ChannelMethods::FindActivity(name);
        if (!method) Fail(where, "not a method of the channel layer");
        return *method;
    }

    // Converts by the method's declared result type, not by the kind of JSON value: a Bool method
    // given 1 fails instead of reading it as true. Void and Object methods can't be answered from
    // a profile at all.
    JavaValue Answer(const JSONNode& node, const ChannelMethod& method, const std::string& where) const {
        for (const OwnSection& own : kOwnSections) {
            if (own.method == method.name) Fail(where, fmt::format("set through '{}'", own.section));
        }
        switch (method.result) {
            case JavaType::Void:
                Fail(where, "the method returns nothing");
            case JavaType::Bool:
                return JavaValue::Bool(Bool(node, where));
            case JavaType::Int:
                return JavaValue::Int(Int(node, where));
            case JavaType::Text:
                return JavaValue(Text(node, where));
            case JavaType::Object:
                Fail(where, "the method returns an object");
        }
        // Reached only by a result type without a case above; a new JavaType needs its own case to
        // become usable in `answers`.
        Fail(where, "unknown result type");
    }

    // Builds the whole list before returning it, in the order of the text. An empty array gives an
    // empty list. Positions go into the path, so a bad delay in the second reply of login is
    // reported at "replies.login[1].delay".
    std::vector<ChannelReply> Replies(const JSONNode& node, const std::string& where) const {
        if (!node.IsArray()) Fail(where, "a list of replies is expected");
        std::vector<ChannelReply> replies;
        for (int i = 0; i < node.Count(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            const JSONObject& object = Object(node[i], at, {"to", "message", "payload", "delay"});
            ChannelReply reply;
            for (const auto& [key, value] : object.Members()) {
                if (key == "to") reply.to = Text(*value, Join(at, key));
                if (key == "message") reply.message = Text(*value, Join(at, key));
                if (key == "payload") reply.payload = Text(*value, Join(at, key));
                if (key == "delay") reply.delay = Seconds(*value, Join(at, key));
            }
            // Catches a missing key as well as an empty text, since both leave the field empty.
            // Payload and delay may be left out and stay "" and 0.
            if (reply.to.empty()) Fail(at, "'to' names the object the reply goes to");
            if (reply.message.empty()) Fail(at, "'message' names the method of the object");
            replies.push_back(std::move(reply));
        }
        return replies;
    }

    // Like Placement, this changes only what the node names, so the built-in class name and delay
    // survive a section that holds just answers. Both forms of an answer end up as text: 2 and "2"
    // are stored alike.
    void Popups(const JSONNode& node, const std::string& where, PopupBridgeProfile& out) const {
        for (const auto& [key, value] : Object(node, where, {"className", "delay", "answers"}).Members()) {
            const std::string at = Join(where, key);
            if (key == "className") out.className = Text(*value, at);
            if (key == "delay") out.delay = Seconds(*value, at);
            if (key != "answers") continue;
            for (const auto& [method, answer] : Object(*value, at).Members()) {
                const std::string answerAt = Join(at, method);
                if (!SimulatedPopupBridge::ShowsPopup(method)) Fail(answerAt, "not a popup of the popup bridge");
                // An index is the usual answer; a text stands for whatever else the Java layer might send.
                out.answers.insert_or_assign(
                    method, answer->IsString() ? Text(*answer, answerAt) : std::to_string(Int(*answer, answerAt)));
            }
        }
        // The built-in name isn't empty, so this fails only when the profile sets className to "".
        if (out.className.empty()) Fail(Join(where, "className"), "the popup bridge needs a class name");
    }

    static std::string Join(const std::string& where, std::string_view key) {
        return where.empty() ? std::string(key) : where + "." + std::string(key);
    }

private:
    std::string _source;
};

}  // namespace

DeviceProfile DeviceProfile::Default() {
    DeviceProfile profile;
    // The last value is `end`: the banner is ready but sends no end message.
    profile.placements.insert_or_assign("banner", AdvertPlacement{true, 0, 1.0, false});
    profile.replies.insert_or_assign("initGameConfig",
                                     std::vector<ChannelReply>{{"CoreManager", "GetGameConfigCallBack", "0", 0.5}});
    profile.replies.insert_or_assign("login",
                                     std::vector<ChannelReply>{{"SocialManager", "LoginCallBack", "true", 0.5}});
    // The two raw literals join into one payload, the JSON object followed by "#true".
    profile.replies.insert_or_assign(
        "getUserInfo",
        std::vector<ChannelReply>{{"SocialManager", "GetUserInfoCallBack",
                                   R"({"openid":"sim-openid","accesstoken":"sim-token","nickname":"Player",)"
                                   R"("headimgUrl":"","unionid":"sim-unionid"}#true)",
                                   0.5}});
    profile.replies.insert_or_assign(
        "openWxCustomer", std::vector<ChannelReply>{{"SocialManager", "WxConsumerCallBack", "1000#ok", 0.2}});
    return profile;
}

// The sections may come in any order in the text. An empty object gives exactly the default
// profile.
DeviceProfile DeviceProfile::Parse(std::string_view text, const std::string& source) {
    ProfileReader reader(source);
    JSONNodePtr root;
    try {
        root = JSONNode::Parse(text);
    } catch (const Orvane::Libs::JSON::JSONParseError& error) {
        // The empty path gives a message with just the source and the parser's own text.
        reader.Fail("", error.what());
    }
    const JSONObject& object =
        reader.Object(*root, "",
                      {"channel", "country", "language", "timeZone", "configValues", "miraboValues", "customSwitches",
                       "assets", "adverts", "answers", "replies", "popups", "vibrator", "activity"});

    DeviceProfile profile = Default();
    for (const auto& [key, value] : object.Members()) {
        const JSONNode& node = *value;
        if (key == "channel") profile.channel = reader.Text(node, key);
        if (key == "country") profile.country = reader.Text(node, key);
        if (key == "language") profile.language = reader.Text(node, key);
        if (key == "timeZone") profile.timeZone = reader.Text(node, key);
        if (key == "vibrator") profile.vibrator = reader.Bool(node, key);
        if (key == "activity") profile.activity = reader.Bool(node, key);
        if (key == "configValues") reader.TextMap(node, key, profile.configValues);
        if (key == "miraboValues") reader.TextMap(node, key, profile.miraboValues);
        if (key == "customSwitches") reader.TextMap(node, key, profile.customSwitches);
        if (key == "assets") reader.TextMap(node, key, profile.assets);
        if (key == "adverts") {
            const JSONObject& adverts = reader.Object(node, key, {"endTimeout", "default", "placements"});
            // The three keys are fetched by name, not in file order, because placements copy the
            // default advert and it must be complete by then.
            if (JSONNodePtr timeout = adverts.GetNode("endTimeout")) {
                profile.advertEndTimeout = reader.Seconds(*timeout, "adverts.endTimeout");
                if (profile.advertEndTimeout == 0) reader.Fail("adverts.endTimeout", "a time-out must be more than 0");
            }
            if (JSONNodePtr fallback = adverts.GetNode("default")) {
                reader.Placement(*fallback, "adverts.default", profile.defaultAdvert);
            }
            if (JSONNodePtr placements = adverts.GetNode("placements")) {
                for (const auto& [name, settings] : reader.Object(*placements, "adverts.placements").Members()) {
                    // A placement the file names starts from the file's default advert, not from a built-in entry.
                    AdvertPlacement placement = profile.defaultAdvert;
                    // If the file gives banner only {"delay": 2}, its `end` comes from the default
                    // advert, true unless the file changed it, and the built-in false is lost. A
                    // banner entry must therefore state "end": false again to stay silent.
                    reader.Placement(*settings, "adverts.placements." + name, placement);
                    profile.placements.insert_or_assign(name, placement);
                }
            }
        }
        if (key == "answers") {
            for (const auto& [name, answer] : reader.Object(node, key).Members()) {
                const std::string at = "answers." + name;
                profile.answers.insert_or_assign(name, reader.Answer(*answer, reader.Method(name, at), at));
            }
        }
        if (key == "popups") reader.Popups(node, key, profile.popups);
        if (key == "replies") {
            for (const auto& [name, list] : reader.Object(node, key).Members()) {
                const std::string at = "replies." + name;
                // Called only to refuse unknown names; the result type doesn't matter for replies.
                reader.Method(name, at);
                // Replaces the built-in list as a whole instead of adding to it, which is how
                // "login": [] silences the login reply.
                profile.replies.insert_or_assign(name, reader.Replies(*list, at));
            }
        }
    }
    return profile;
}

// The reference points into this profile, so it must not be kept beyond the profile's life.
const AdvertPlacement& DeviceProfile::Advert(std::string_view placement) const {
    auto found = placements.find(std::string(placement));
    return found == placements.end() ? defaultAdvert : found->second;
}

DeviceProfile LoadDeviceProfile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overloads report a failed lookup as false instead of throwing, so callers see
    // a DeviceProfileError here and no filesystem_error.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw DeviceProfileError(path.string() +
                                 (std::filesystem::exists(path, error) ? ": not a regular file" : ": no such file"));
    }
    // A profile is a page of settings; a larger file is refused rather than read whole.
    constexpr size_t kMaxFileBytes = 1024 * 1024;
    std::string text;
    try {
        text = ReadFileUpTo(path, kMaxFileBytes);
    } catch (const FileError& error) {
        throw DeviceProfileError(std::string("device profile: ") + error.what());
    }
    return DeviceProfile::Parse(text, path.string());
}

}  // namespace platform
