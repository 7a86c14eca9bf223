#pragma once
// A page of the developer console: a tree of nodes with a title, built by RebuildView. The console keeps a stack
// of them; the program extends a view by subclassing and overriding RebuildView.

#include <string>

#include "platform/console/ConsoleNode.h"

namespace platform {

class DeveloperConsole;

class ConsoleView {
public:
    explicit ConsoleView(std::string title) : _title(std::move(title)) {}
    // A view destroyed while on a console's stack leaves it.
    virtual ~ConsoleView();
    ConsoleView(const ConsoleView&) = delete;
    ConsoleView& operator=(const ConsoleView&) = delete;

    const std::string& Title() const { return _title; }
    ConsoleNode& Root() { return _root; }
    const ConsoleNode& Root() const { return _root; }

    // Fills the tree again from what the view shows; called when the view is pushed and when asked.
    virtual void RebuildView() {}
    // The console an open view belongs to; null while it is not on a console's stack.
    DeveloperConsole* Console() const { return _console; }
    // Rebuilds once the action in progress is over: a node's handler must not rebuild the tree it belongs to.
    void RequestRebuild() { _rebuildRequested = true; }

protected:
    void Clear() { _root.Clear(); }
    void SetTitle(std::string title) { _title = std::move(title); }

private:
    friend class DeveloperConsole;

    std::string _title;
    ConsoleNode _root{ConsoleNode::Kind::Category};
    DeveloperConsole* _console = nullptr;
    bool _rebuildRequested = false;
};

}  // namespace platform
