#pragma once
// Lists the channel edition's popup panels (channel/features, below the screens) with the screens' popup markers:
// the hook it registers at start-up gives each such panel a PopupType marker on its object, in the run's list, and
// tells the marker of each change of the panel's visibility, as the game's own panels do.

#include "channel/features/FeaturePanel.h"

class FeaturePanelPopups {
public:
    FeaturePanelPopups() = delete;

    // The hook (registered by this file's static initialiser).
    static FeaturePanelBase::PopupVisibility List(FeaturePanelBase& panel);
};
