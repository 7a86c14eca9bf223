#pragma once
// The console's object search for the game: choosing an entry that stands for a scene object opens the game's
// inspector on it.

#include "devtools/console/OrvaneActorDetailViewBuilder.h"
#include "platform/console/ObjectSearchView.h"

namespace Orvane::DevTools::Console {

class OrvaneSearchActorViewBuilder : public platform::ObjectSearchView {
public:
    OrvaneActorDetailViewBuilder& Detail() { return _detail; }
    // Sets the object on the inspector and pushes it onto the console.
    void Inspect(platform::SceneObject& object);

protected:
    void OnEntrySelected(platform::ConsoleNode& node) override;

private:
    OrvaneActorDetailViewBuilder _detail;
};

}  // namespace Orvane::DevTools::Console
