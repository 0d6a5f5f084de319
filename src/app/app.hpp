#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine.hpp"
#include "platform/services.hpp"

namespace fortivo {

struct ShellRegistry;

// The app on its services: the engine, the screen table and the app-wide state.
class App {
public:
    explicit App(Services& services);
    ~App();
    Engine& engine() { return engine_; }
    Services& services() { return services_; }
    ShellRegistry& registry() { return *registry_; }
    void start();

private:
    Services& services_;
    std::unique_ptr<ShellRegistry> registry_;
    std::unique_ptr<AppState> state_;
    Engine engine_;  // after the state: objects may reach the globals until they end
};

// Every screen of the app by number, name and size.
void register_screens(Engine& engine);
// The dialogs the dialog host shows by number.
void register_dialogs(ShellRegistry& registry);

}  // namespace fortivo
