/*
 * Clears the close flag on each execution, then pushes the lazily made view; without a console
 * nothing is pushed and no view is made.
 */
#include "devtools/console/OrvaneSearchActorCommand.h"

#include "platform/console/DeveloperConsole.h"

namespace Orvane::DevTools::Console {

OrvaneSearchActorViewBuilder& OrvaneSearchActorCommand::View() {
    if (!_view) _view = std::make_unique<OrvaneSearchActorViewBuilder>();
    return *_view;
}

void OrvaneSearchActorCommand::Execute() {
    SetCloseAfterExecution(false);
    if (Console()) Console()->Push(View());
}

}  // namespace Orvane::DevTools::Console
