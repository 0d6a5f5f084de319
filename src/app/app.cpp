#include "app.hpp"

#include "shell/globals.hpp"
#include "shell/registry.hpp"

namespace fortivo {

App::App(Services& services)
    : services_(services),
      registry_(std::make_unique<ShellRegistry>()),
      state_(std::make_unique<Globals>()),
      engine_(services) {
    auto* g = static_cast<Globals*>(state_.get());
    g->registry = registry_.get();
    engine_.setAppState(g);
    register_screens(engine_);
    register_dialogs(*registry_);
}

App::~App() = default;

void App::start() { engine_.start(0); }

}  // namespace fortivo
