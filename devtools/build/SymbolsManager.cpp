/*
 * Holds the define symbols in two lists and passes them on to the data cache and the shipped file.
 * The run's instance lives in RunStore, which Get fills with the loaded store and Current fills on
 * demand; a static initialiser hands Current to the workspace settings. The methods that change a
 * single independent symbol leave saving to the caller, while Init and the other changing methods
 * end in Save, which also rebuilds the define list.
 */
#include "devtools/build/SymbolsManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/data/DataCache.h"
#include "core/web/ShippedRecord.h"
#include "core/web/StreamingAssets.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::DevTools {

using Cache::DataCache;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;
using Tools::Engine::StreamingAssets;

namespace {

std::shared_ptr<SymbolsManager>& RunStore() {
    static platform::RunState<std::shared_ptr<SymbolsManager>> store;
    return store.Get();
}

// The initialiser exists for its side effect during static initialisation; the bool only gives it
// something to initialise. The lambda calls Current anew on each use, so it follows a store that
// Get puts in later.
[[maybe_unused]] const bool s_registered = [] {
    Backend::WorkspaceSettings::SetSymbolStoreSource(
        []() -> Backend::WorkspaceSettings::SymbolStore* { return &SymbolsManager::Current(); });
    return true;
}();

}  // namespace

platform::Promise<std::shared_ptr<SymbolsManager>> SymbolsManager::Get() {
    return Tools::Engine::CachedOrShipped<SymbolsManager>(CACHE_KEY, FILE_PATH)
        .Then([](const std::shared_ptr<SymbolsManager>& store) {
            // Replaces whatever Current made earlier, so a reference taken from Current must not
            // be held across this point.
            RunStore() = store;
            return store;
        });
}

SymbolsManager& SymbolsManager::Current() {
    std::shared_ptr<SymbolsManager>& store = RunStore();
    // The result stays in the run store, so the cache is not asked again once a store exists.
    if (!store) store = DataCache::GetOne<SymbolsManager>(CACHE_KEY);
    if (!store) store = std::make_shared<SymbolsManager>();
    return *store;
}

void SymbolsManager::Init(const JSONObjectPtr& json) {
    if (json) {
        const JSONObject& object = *json;
        // An absent key leaves its list as it is. A key that is present but of the wrong type
        // empties the list, because the clear comes before the type test.
        if (object.Has("independentSymbols")) {
            _independentSymbols.clear();
            if (const auto list = object["independentSymbols"].AsArray()) {
                // Going through AddIndependentSymbol drops repeats: A, B, A loads as A, B.
                for (const auto& symbol : list->Children()) AddIndependentSymbol(symbol->Value());
            }
        }
        if (object.Has("dependentSymbols")) {
            _dependentSymbols.clear();
            if (const auto map = object["dependentSymbols"].AsObject()) {
                for (const std::string& key : map->Keys()) _dependentSymbols[key] = (*map)[key].Value();
            }
        }
    }
    Save();
}

SymbolsManager::JSONObjectPtr SymbolsManager::ToJSON() const {
    auto json = std::make_shared<JSONObject>();
    auto independent = std::make_shared<JSONArray>();
    for (const std::string& symbol : _independentSymbols) independent->Add(symbol);
    auto dependent = std::make_shared<JSONObject>();
    for (const auto& [key, symbol] : _dependentSymbols) dependent->Add(key, symbol);
    // Both keys are written even when their lists are empty, so Init on this object replaces both
    // lists.
    json->Add("independentSymbols", independent);
    json->Add("dependentSymbols", dependent);
    return json;
}

void SymbolsManager::AddIndependentSymbol(const std::string& symbol) {
    if (!ContainsIndependentSymbol(symbol)) _independentSymbols.push_back(symbol);
}

void SymbolsManager::RemoveIndependentSymbol(const std::string& symbol) {
    std::erase(_independentSymbols, symbol);
}

void SymbolsManager::AffectIndependentSymbol(const std::string& symbol, bool isActive) {
    if (isActive) {
        AddIndependentSymbol(symbol);
    } else {
        RemoveIndependentSymbol(symbol);
    }
}

void SymbolsManager::AddIndependentSymbols(const std::vector<std::string>& symbols) {
    for (const std::string& symbol : symbols) AddIndependentSymbol(symbol);
    // One save covers the whole batch instead of one per symbol; an empty batch still saves.
    Save();
}

void SymbolsManager::RemoveIndependentSymbols(const std::vector<std::string>& symbols) {
    for (const std::string& symbol : symbols) RemoveIndependentSymbol(symbol);
    Save();
}

bool SymbolsManager::ContainsIndependentSymbol(const std::string& symbol) const {
    return std::find(_independentSymbols.begin(), _independentSymbols.end(), symbol) != _independentSymbols.end();
}

void SymbolsManager::SetDependentSymbol(const std::string& key, const std::string& symbol) {
    if (symbol.empty()) {
        _dependentSymbols.erase(key);
    } else {
        _dependentSymbols.insert_or_assign(key, symbol);
    }
    Save();
}

void SymbolsManager::RemoveDependentSymbol(const std::string& key) {
    _dependentSymbols.erase(key);
    Save();
}

std::string SymbolsManager::GetDependentSymbol(const std::string& key) const {
    const auto found = _dependentSymbols.find(key);
    return found == _dependentSymbols.end() ? std::string() : found->second;
}

std::string SymbolsManager::DefineList() const {
    std::vector<std::string> symbols = _independentSymbols;
    // Only the symbols go in, not their keys: A and B with ENVIRONMENT set to C give A;B;C. A
    // symbol held in both lists appears twice.
    for (const auto& [key, symbol] : _dependentSymbols) symbols.push_back(symbol);
    return fmt::format("{}", fmt::join(symbols, ";"));
}

void SymbolsManager::Save() {
    // A copy goes to the cache: the store itself may be a temporary of its caller.
    auto copy = std::make_shared<SymbolsManager>();
    // Only the two lists are copied; the copy's own _lastDefineList stays empty until it saves
    // itself.
    copy->_independentSymbols = _independentSymbols;
    copy->_dependentSymbols = _dependentSymbols;
    DataCache::CacheOne<SymbolsManager>(CACHE_KEY, copy, -1);
    StreamingAssets::SaveObject(FILE_PATH, ToJSON());
    _lastDefineList = DefineList();
}

}  // namespace Orvane::Services::DevTools
