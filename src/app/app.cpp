/*
 * Gathers each subsystem's screens in a registry and copies them into the engine. The constructor
 * hands the engine its state before registering, and the screens are in place before start() can
 * run.
 */
#include "app.hpp"

#include "app/globals.hpp"
#include "body/register_body.hpp"
#include "consent/register_consent.hpp"
#include "home/register_home.hpp"
#include "player/register_player.hpp"
#include "programmes/register_programmes.hpp"
#include "settings/register_settings.hpp"
#include "shell/register_shell.hpp"
#include "shell/registry.hpp"
#include "social/register_social.hpp"
#include "tracking/register_tracking.hpp"

namespace fortivo {

void register_app(AppRegistry& r, Engine& engine) {
    register_shell(r);
    register_programmes(r);
    register_player(r);
    register_home(r);
    register_body(r);
    register_tracking(r);
    register_consent(r);
    register_social(r);
    register_settings(r);
    // Runs after all the registrations: the loop passes over r.screens once, so a screen added
    // later would not reach the engine.
    for (const SchermataRegistrata& s : r.screens) {
        ScreenDef d;
        d.number = number_of(s.id);
        d.name = std::string(screen_name(s.id));
        d.width = s.width;
        d.height = s.height;
        d.background = s.background;
        d.build = s.build;
        engine.addScreen(std::move(d));
    }
}

App::App(Services& services)
    : services_(services),
      registry_(std::make_unique<AppRegistry>()),
      state_(std::make_unique<Globals>()),
      engine_(services) {
    auto* g = static_cast<Globals*>(state_.get());
    // Globals::reset() carries this pointer across its reassignment, so it is set once here.
    g->registry = registry_.get();
    engine_.setAppState(g);
    register_app(*registry_, engine_);
}

App::~App() = default;

void App::start() { engine_.start(0); }

}  // namespace fortivo
