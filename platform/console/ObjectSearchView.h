#pragma once
// The console's object search: a filter and the scene objects whose name holds it (any case), each entry carrying
// its object. Selecting an entry calls OnEntrySelected, which the program overrides to open its inspector.

#include <string>

#include "platform/console/ConsoleView.h"

namespace platform {

class SceneObject;

class ObjectSearchView : public ConsoleView {
public:
    static constexpr size_t kMaxEntries = 100;

    ObjectSearchView() : ConsoleView("Search") {}

    const std::string& Filter() const { return _filter; }
    void SetFilter(std::string filter);

    void RebuildView() override;

protected:
    // An entry was pressed; an entry without an object (the line of results left out) does nothing here.
    virtual void OnEntrySelected(ConsoleNode& node);

private:
    std::string _filter;
};

}  // namespace platform
