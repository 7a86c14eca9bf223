/*
 * Routes a chosen entry with a live object to the single inspector this view owns, and leaves
 * other entries to the base search.
 */
#include "devtools/console/OrvaneSearchActorViewBuilder.h"

#include "platform/console/DeveloperConsole.h"

namespace Orvane::DevTools::Console {

void OrvaneSearchActorViewBuilder::Inspect(platform::SceneObject& object) {
    _detail.SetObject(&object);
    // The view's own console comes first; the current one serves when it has none.
    platform::DeveloperConsole* console = Console() ? Console() : &platform::DeveloperConsole::Current();
    console->Push(_detail);
}

void OrvaneSearchActorViewBuilder::OnEntrySelected(platform::ConsoleNode& node) {
    if (platform::SceneObject* object = node.Object().Get()) {
        Inspect(*object);
        return;
    }
    ObjectSearchView::OnEntrySelected(node);
}

}  // namespace Orvane::DevTools::Console
