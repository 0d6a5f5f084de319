#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine.hpp"
#include "platform/services.hpp"

namespace fortivo {

struct AppRegistry;

// The app on its services: the engine, the screen table and the app-wide state.
class App {
public:
    explicit App(Services& services);
    ~App();
    Engine& engine() { return engine_; }
    Services& services() { return services_; }
    AppRegistry& registry() { return *registry_; }
    void start();

private:
    Services& services_;
    std::unique_ptr<AppRegistry> registry_;
    std::unique_ptr<AppState> state_;
    Engine engine_;  // after the state: objects may reach the globals until they end
};

// Each subsystem's registration, in the order of the layers; then every registered screen
// goes into the engine under its id's number and name.
void register_app(AppRegistry& registry, Engine& engine);

}  // namespace fortivo
