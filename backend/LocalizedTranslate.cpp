/*
 * Keeps one dictionary per run and fills it asynchronously. Init creates it and Start chains the
 * loads: the backend step answers first, and the local file is read when that step reports that it
 * loaded nothing. Both loaders end in FillDictionary, which flattens the JSON into the map that
 * GetLocalized reads. The callbacks hold the dictionary weakly, so a pending load does not keep it
 * alive.
 */
#include "backend/LocalizedTranslate.h"

#include <stdexcept>

#include "backend/APIResponse.h"
#include "backend/LanguageConverter.h"
#include "core/log/ZorbelLog.h"
#include "core/web/StreamingAssets.h"
#include "core/web/WebRequest.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::DevTools::Language {

using Libs::JSON::JSONNode;
using Libs::JSON::JSONObjectPtr;
using UI::Console::ZorbelLog;

namespace {

std::shared_ptr<LocalizedTranslate>& Instance() {
    static platform::RunState<std::shared_ptr<LocalizedTranslate>> instance;
    return instance.Get();
}

// A group's members are themselves objects of members; a word's are texts.
bool IsGroup(const JSONNode& node) {
    // The first member alone decides. {"en": "Yes"} is a word, {"yes": {"en": "Yes"}} is a group,
    // and an empty object counts as a word.
    if (!node.IsObject() || node.Count() == 0) return false;
    const auto first = node.GetNode(0);
    return first && first->IsObject();
}

}  // namespace

std::shared_ptr<LocalizedTranslate> LocalizedTranslate::Init(const std::optional<std::string>& route,
                                                             const std::optional<std::string>& path) {
    std::shared_ptr<LocalizedTranslate>& instance = Instance();
    if (instance || (!route && !path)) return instance;
    // The instance is stored before its load ends, so IsInitialized can be true while the map is
    // still empty; GetLocalized then returns the keys themselves.
    instance = std::make_shared<LocalizedTranslate>(route);
    // Start cannot move into the constructor: weak_from_this yields an empty pointer until a
    // shared_ptr owns the object.
    instance->Start(path);
    return instance;
}

bool LocalizedTranslate::IsInitialized() {
    return Instance() != nullptr;
}

std::string LocalizedTranslate::GetLocalized(const std::string& key, const std::optional<std::string>& language) {
    const std::shared_ptr<LocalizedTranslate>& instance = Instance();
    if (!instance) throw std::logic_error(kNotInitialized);
    auto found = instance->_translates.find(key);
    if (found == instance->_translates.end()) return key;
    const std::string code = language.value_or(LanguageConverter::GetSystemLanguageFormated());
    return found->second->TryGetTranslation(code).value_or(key);
}

void LocalizedTranslate::Start(const std::optional<std::string>& path) {
    std::weak_ptr<LocalizedTranslate> self = weak_from_this();
    LoadBack(std::nullopt)
        .Then([self, path](bool loaded) {
            auto alive = self.lock();
            // The file is skipped when the first step has loaded, no path was given or the
            // dictionary is gone.
            if (loaded || !path || !alive) return platform::Promise<bool>::Resolved(loaded);
            return alive->LoadLocalFile(*path);
        })
        .Catch([](std::exception_ptr error) { ZorbelLog::LogError(platform::ErrorMessage(error)); });
}

platform::Promise<bool> LocalizedTranslate::LoadLocalFile(const std::string& path) {
    std::weak_ptr<LocalizedTranslate> self = weak_from_this();
    return Tools::Engine::StreamingAssets::GetFile(path).Then([self](const std::string& text) {
        Libs::JSON::JSONNodePtr root;
        try {
            root = JSONNode::Parse(text);
        } catch (const std::exception&) {
            // The parser's own message is replaced, so broken JSON and a root that is not an
            // object reject alike.
            throw std::runtime_error(kInvalidContent);
        }
        if (!root || !root->IsObject()) throw std::runtime_error(kInvalidContent);
        if (auto alive = self.lock()) alive->FillDictionary(root->AsObject(), "");
        return true;
    });
}

platform::Promise<bool> LocalizedTranslate::LoadBack(const std::optional<std::string>& route) {
    if (!route) return platform::Promise<bool>::Resolved(false);
    std::weak_ptr<LocalizedTranslate> self = weak_from_this();
    return Tools::Web::WebRequest::PostRequest(*route, nullptr, kBackTimeout)
        .Then([self](const Libs::JSON::JSONNodePtr& reply) {
            auto alive = self.lock();
            if (!alive) return false;
            Backend::APIResponse response(reply && reply->IsObject() ? reply->AsObject() : nullptr);
            alive->_backfailed = false;
            // The map is emptied first because FillDictionary throws on a key it already holds,
            // which a repeated load would otherwise meet.
            alive->_translates.clear();
            alive->FillDictionary(response.Data, "");
            return true;
        });
}

void LocalizedTranslate::FillDictionary(const JSONObjectPtr& js, const std::string& upperKey) {
    if (!js) return;
    for (const std::string& key : js->Keys()) {
        const auto member = js->GetNode(key);
        // For example {"menu": {"play": {"en": "Play"}}} enters the group "menu" and stores the
        // word as "menu_play".
        if (IsGroup(*member)) {
            FillDictionary(member->AsObject(), key);
            continue;
        }
        const std::string fullKey = upperKey.empty() ? key : upperKey + "_" + key;
        // Tested explicitly, since emplace would silently keep the older word. A top-level
        // "menu_play" clashes with "play" inside "menu" as well.
        if (_translates.contains(fullKey)) {
            throw std::runtime_error("The translation key \"" + fullKey + "\" is given twice");
        }
        auto word = std::make_shared<WordTranslation>();
        word->Init(member->IsObject() ? member->AsObject() : nullptr);
        _translates.emplace(fullKey, word);
    }
}

}  // namespace Orvane::Services::DevTools::Language
