#pragma once
#include "body/body_globals.hpp"
#include "consent/consent_globals.hpp"
#include "home/home_globals.hpp"
#include "platform/engine.hpp"
#include "player/player_globals.hpp"
#include "programmes/programmes_globals.hpp"
#include "settings/settings_globals.hpp"
#include "shell/globals.hpp"
#include "social/social_globals.hpp"
#include "tracking/tracking_globals.hpp"

namespace fortivo {

// The app's global state: every subsystem's part in one object, so that a field keeps its
// name (g.GlobalGiornoCorrente) and an app restart sets them all again in one assignment.
struct Globals final : ShellGlobals,
                       ProgrammesGlobals,
                       PlayerGlobals,
                       HomeGlobals,
                       BodyGlobals,
                       TrackingGlobals,
                       ConsentGlobals,
                       SocialGlobals,
                       SettingsGlobals {
    void reset() override {
        AppRegistry* r = registry;
        *this = Globals();
        registry = r;
    }
};

// The whole state, for the app's wiring and for tests.
inline Globals& app_global(const Engine& e) { return static_cast<Globals&>(global(e)); }

}  // namespace fortivo
