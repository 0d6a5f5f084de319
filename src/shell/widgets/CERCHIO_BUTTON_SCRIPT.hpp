#pragma once
#include <functional>
#include <string>

#include "platform/engine.hpp"
#include "shell/widgets/CERCHIO_BUTTON.hpp"

namespace fortivo {

// A circular button that runs Script, through the transition routine Transizione when one
// is set.
class CERCHIO_BUTTON_SCRIPT : public CERCHIO_BUTTON {
public:
    using Script_t = std::function<void(Engine&)>;
    using Transizione_t = std::function<void(Engine&, Script_t script, Color colore, int depth,
                                             const std::string& quandoScripto)>;

    Script_t Script;
    Transizione_t Transizione;
    Color Colore = kBlack;
    int Depth = 0;
    std::string QuandoScripto = "SUBITO";

protected:
    void fire() override;
};

}  // namespace fortivo
