/*
 * Reads a player record from JSON, writes it back, merges a SelfUser into it and stores it in the
 * data cache. Init fills the optional texts, which WriteInto and Update then test one by one, so
 * an unset text is neither written nor able to erase a known one. Update ends in Save when asked
 * to.
 */
#include "backend/User.h"

#include <charconv>

#include "backend/Media.h"
#include "backend/OptionalText.h"
#include "backend/OrvaneError.h"
#include "backend/SelfUser.h"
#include "core/data/DataCache.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONObject;

namespace {

// The whole text as a decimal 32-bit integer, or nothing.
std::optional<int32_t> DecimalInt(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts no leading space or plus sign and stops at the first character it cannot
    // use, so the end test is what refuses trailing text: "12" gives 12, while "12a" stops before
    // the a and gives nothing. A number beyond 32 bits sets the error.
    if (error != std::errc() || last != end || text.empty()) return std::nullopt;
    return value;
}

template <class T>
void CopySet(std::optional<T>& into, const std::optional<T>& from) {
    if (from) into = from;
}

}  // namespace

void User::Init(const JSONObjectPtr& json) {
    if (!json) return;
    const JSONObject& object = *json;
    Id = OptionalText(object, "id");
    FirstName = object.Has("firstname") ? OptionalText(object, "firstname") : OptionalText(object, "first_name");
    LastName = object.Has("lastname") ? OptionalText(object, "lastname") : OptionalText(object, "last_name");
    Slug = OptionalText(object, "slug");
    FacebookId = OptionalText(object, "facebook_id");
    Birthdate = OptionalText(object, "birthdate");
    GenderText = OptionalText(object, "gender");
    // Needs GenderText from the line above. WriteInto sends that text and not this number, so a
    // gender that is not numeric survives a round trip.
    Gender = GenderText ? DecimalInt(*GenderText).value_or(0) : 0;
    UpdatedUserName = object["updated_username"].AsBool();
    UserName = OptionalText(object, "username");
    IsFacebookOpponent = object["isFacebook"].AsBool();
    // Without a photo object PictureUrl keeps its earlier value, whereas the other texts are
    // reassigned on every call.
    if (const JSONObjectPtr photo = object["photo"].AsObject()) PictureUrl = OptionalText(*photo, "url");
    PageIndex = OptionalText(object, "page_index");
    DisplayName = OptionalText(object, "name");
    if (!DisplayName) {
        std::string name;
        if (FirstName && !FirstName->empty()) name = *FirstName + " ";
        if (LastName && !LastName->empty()) name += *LastName;
        // "Ana" and "Lee" give "Ana Lee". With neither name the result is an empty text that
        // counts as set, so WriteInto still sends "name".
        DisplayName = name;
    }
}

void User::WriteInto(JSONObject& json) const {
    const auto text = [&json](const char* key, const Text& value) {
        if (value) json.Add(key, *value);
    };
    text("id", Id);
    text("firstname", FirstName);
    text("lastname", LastName);
    text("username", UserName);
    text("slug", Slug);
    text("name", DisplayName);
    text("page_index", PageIndex);
    text("birthdate", Birthdate);
    text("gender", GenderText);
    text("facebook_id", FacebookId);
    json.Add("isFacebook", IsFacebookOpponent);
    json.Add("updated_username", UpdatedUserName);
    if (PictureUrl) {
        auto photo = JSONObject::Make();
        photo->Add("url", *PictureUrl);
        json.Add("photo", photo);
    }
}

User::JSONObjectPtr User::ToJSON() const {
    auto json = JSONObject::Make();
    WriteInto(*json);
    return json;
}

std::string User::GetPageIndex(const std::string&) const {
    return PageIndex.value_or("");
}

bool User::Update(const JSONBasedClassPtr& other, bool doSave) {
    auto user = std::dynamic_pointer_cast<SelfUser>(other);
    // The cast gives null for a null argument and for a record that is not a SelfUser. These, and
    // a record merged into itself, return before anything is copied or saved.
    if (!user || user.get() == this) return false;
    CopySet(FirstName, user->FirstName);
    CopySet(LastName, user->LastName);
    CopySet(FacebookId, user->FacebookId);
    CopySet(Slug, user->Slug);
    CopySet(Birthdate, user->Birthdate);
    Gender = user->Gender;
    CopySet(GenderText, user->GenderText);
    UpdatedUserName = user->UpdatedUserName;
    CopySet(UserName, user->UserName);
    IsFacebookOpponent = user->IsFacebookOpponent;
    CopySet(PictureUrl, user->PictureUrl);
    // Numbers and flags always count as set, so something was always copied.
    if (doSave) Save();
    return true;
}

void User::Save() {
    auto self = Shared<User>();
    // Shared locks weak_from_this, which is empty for a User that no shared_ptr owns, such as one
    // on the stack. Such a record, or one without an Id to build the key from, is silently not
    // cached.
    if (!self || !Id) return;
    DataCache::CacheOne<User>(CACHE_KEY + *Id, self, kLifetimeHours, TIME_UNIT::Hours);
}

platform::Promise<std::shared_ptr<platform::Sprite>> User::ProfilePicture() const {
    if (PictureUrl) return DevTools::Media::DownloadProfilePicture(*PictureUrl);
    if (FacebookId) return DevTools::Media::DownloadProfilePictureFacebook(*FacebookId);
    return platform::Promise<std::shared_ptr<platform::Sprite>>::Rejected(
        std::make_exception_ptr(OrvaneError(ERROR_STATUS::FORBIDDEN_ACTION, kNoPicture)));
}

}  // namespace Orvane::Services::Backend
