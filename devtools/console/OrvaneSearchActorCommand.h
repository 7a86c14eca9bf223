#pragma once
// "Orvane/Inspect Game Object": opens the object search, keeping the console open. The search view is made on
// first use and kept, so the inspector's choices last between inspections.

#include <memory>

#include "devtools/console/OrvaneSearchActorViewBuilder.h"
#include "platform/console/ConsoleCommand.h"

namespace Orvane::DevTools::Console {

class OrvaneSearchActorCommand : public platform::ConsoleCommand {
public:
    static constexpr const char* kPath = "Orvane/Inspect Game Object";

    OrvaneSearchActorCommand() { SetCloseAfterExecution(false); }

    std::string Path() const override { return kPath; }
    void Execute() override;

    OrvaneSearchActorViewBuilder& View();

private:
    std::unique_ptr<OrvaneSearchActorViewBuilder> _view;
};

}  // namespace Orvane::DevTools::Console
