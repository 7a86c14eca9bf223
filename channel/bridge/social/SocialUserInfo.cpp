/*
 * Looks up one member by parsing the stored answer again on each call, which also reaches members
 * that have no field of their own.
 */
#include "channel/bridge/social/SocialUserInfo.h"

#include "platform/json/JSON.h"

namespace Zq {

std::string SocialUserInfo::GetValueByKey(const std::string& key) const {
    if (userInfo.empty()) return "";
    try {
        auto node = Orvane::Libs::JSON::JSONNode::Parse(userInfo);
        auto member = node->IsObject() ? node->GetNode(key) : nullptr;
        return member ? member->Stringified() : "";
    } catch (const Orvane::Libs::JSON::JSONParseError&) {
        return "";
    }
}

}  // namespace Zq
