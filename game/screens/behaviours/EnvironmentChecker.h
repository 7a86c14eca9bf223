#pragma once
// The warning banner of builds that talk to the staging backend: in the STAGE environment CheckEnv puts it up
// (kept across scene loads) and its "Show" animation starts a second later; in every other environment, this
// build's PRODUCTION among them, nothing happens.

#include "platform/scene/Ref.h"

class EnvironmentCheckerBehaviour;

class EnvironmentChecker {
public:
    // The banner's template.
    static constexpr const char* kBanner = "EnvironmentChecker/EnvironmentCheckHolder";

    EnvironmentChecker() = delete;

    static void CheckEnv();
    // The banner's behaviour, empty while no banner shows.
    static platform::Ref<EnvironmentCheckerBehaviour>& environmentCheckerBehaviour();
};
