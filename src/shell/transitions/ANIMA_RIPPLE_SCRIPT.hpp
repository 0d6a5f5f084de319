#pragma once
#include <functional>
#include <string>

#include "shell/transitions/ripple.hpp"

namespace fortivo {

// A ripple that runs an action instead of changing screen: on its first frame ("SUBITO")
// or when the circle covers the screen ("POI").
class ANIMA_RIPPLE_SCRIPT : public Ripple {
public:
    std::function<void(Engine&)> Script;
    std::string QuandoScripto = "SUBITO";

    void step() override;

protected:
    void covered() override;

private:
    void run();
};

}  // namespace fortivo
