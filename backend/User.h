#pragma once
// A player's public record as the backend sends it (search results, ranking lines, another player's profile), kept
// in the data cache under "UserAccount_" + its id. Texts the record did not carry stay unset, so a merge copies only
// what the other record actually said.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "platform/async/Promise.h"

namespace platform {
class Sprite;
}

namespace Orvane::Services::Backend {

class User : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using JSONBasedClassPtr = Libs::JSON::JSONBasedClassPtr;
    using Text = std::optional<std::string>;

    static constexpr const char* CACHE_KEY = "UserAccount_";
    static constexpr int64_t kLifetimeHours = 2;

    using JSONBasedClass::Init;
    // "firstname" falls back to "first_name", "lastname" to "last_name"; a "gender" that is not a decimal integer
    // reads as 0 and its text is kept. Without "name" the display name is made of the first and last names.
    void Init(const JSONObjectPtr& json) override;
    // "id", "firstname", "lastname", "username", "slug", "name", "page_index", "birthdate", "gender",
    // "facebook_id", "isFacebook", "updated_username", "photo"; unset texts are left out.
    JSONObjectPtr ToJSON() const override;
    // The page index, whatever key is asked.
    std::string GetPageIndex(const std::string& pageIndexKey = "") const override;
    bool Update(const JSONBasedClassPtr& other) override { return Update(other, true); }
    // Copies each value the other record has set; only a SelfUser merges. True when anything was copied (and then
    // saved, with doSave).
    virtual bool Update(const JSONBasedClassPtr& other, bool doSave);
    // Kept under CACHE_KEY + Id for two hours.
    virtual void Save();

    bool IsFacebook() const { return FacebookId.has_value(); }

    static constexpr const char* kNoPicture = "Can't find url.";
    // The picture at PictureUrl when set, else the social network's picture of FacebookId when set (both from the
    // media cache); otherwise rejected with OrvaneError FORBIDDEN_ACTION kNoPicture.
    platform::Promise<std::shared_ptr<platform::Sprite>> ProfilePicture() const;

    Text Id;
    Text FirstName;
    Text LastName;
    Text Slug;
    Text FacebookId;
    Text Birthdate;
    int32_t Gender = 0;
    // The "gender" as sent.
    Text GenderText;
    bool UpdatedUserName = false;
    Text UserName;
    bool IsFacebookOpponent = false;
    Text PictureUrl;
    Text PageIndex;
    Text DisplayName;

protected:
    void WriteInto(Libs::JSON::JSONObject& json) const;
    // The record as a shared record of its own type, for the cache.
    template <class T>
    std::shared_ptr<T> Shared() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }
};

using UserPtr = std::shared_ptr<User>;

}  // namespace Orvane::Services::Backend
