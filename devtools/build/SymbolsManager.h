#pragma once
// The workspace's compile-time define symbols: symbols switched on by name, and symbols that follow a setting (one
// per key; the environment's under "ENVIRONMENT"). Kept in the data cache under "SYMBOLS", first read from the
// shipped "symbols.json". Each save builds the define list the editor would apply to the build ("A;B;C"); the game
// builds it and keeps the last one for the developer tools to show.

#include <string>
#include <vector>

#include "backend/WorkspaceSettings.h"
#include "core/json/JSONBasedClass.h"
#include "platform/async/Promise.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::DevTools {

class SymbolsManager : public Libs::JSON::JSONBasedClass, public Backend::WorkspaceSettings::SymbolStore {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    static constexpr const char* CACHE_KEY = "SYMBOLS";
    static constexpr const char* FILE_PATH = "symbols.json";

    // The cached store, else the shipped file's, else an empty one; the last two are saved at once. The store it
    // gives becomes the run's current one.
    static platform::Promise<std::shared_ptr<SymbolsManager>> Get();
    // The run's store: the one Get gave, else the cached one, else an empty one (saved once it changes). The
    // workspace settings keep their symbols in step through it.
    static SymbolsManager& Current();

    using JSONBasedClass::Init;
    // Replaces the lists the object has ("independentSymbols", "dependentSymbols"), then saves.
    void Init(const JSONObjectPtr& json) override;
    // {"independentSymbols": [...], "dependentSymbols": {key: symbol, ...}}.
    JSONObjectPtr ToJSON() const override;

    // These three do not save.
    void AddIndependentSymbol(const std::string& symbol);
    void RemoveIndependentSymbol(const std::string& symbol);
    void AffectIndependentSymbol(const std::string& symbol, bool isActive) override;
    // Each symbol on (or off), then save.
    void AddIndependentSymbols(const std::vector<std::string>& symbols);
    void RemoveIndependentSymbols(const std::vector<std::string>& symbols);
    bool ContainsIndependentSymbol(const std::string& symbol) const;

    // An empty symbol removes the key; then save.
    void SetDependentSymbol(const std::string& key, const std::string& symbol) override;
    void RemoveDependentSymbol(const std::string& key);
    // "" when the key has none.
    std::string GetDependentSymbol(const std::string& key) const;

    // Caches the store for good, hands it to the read-only file (written only in the editor) and builds the define
    // list.
    void Save() override;
    // The independent symbols, then the dependent ones, joined with ';' ("" with no symbols at all).
    std::string DefineList() const;
    // The list the last save built.
    const std::string& LastDefineList() const { return _lastDefineList; }

    const std::vector<std::string>& IndependentSymbols() const { return _independentSymbols; }
    const platform::OrderedMap<std::string, std::string>& DependentSymbols() const { return _dependentSymbols; }

private:
    std::vector<std::string> _independentSymbols;
    platform::OrderedMap<std::string, std::string> _dependentSymbols;
    std::string _lastDefineList;
};

}  // namespace Orvane::Services::DevTools
