#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

struct TxtScriptAvvertenze {
    std::string TxtTitolo, TxtChiudi;
};
TxtScriptAvvertenze TXT_SCRIPT_AVVERTENZE(Engine& e);

// The terms and conditions from their one-line text file, under a fixed title strip and
// over a fixed CLOSE band.
class SCRIPT_AVVERTENZE : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    const std::string& testo() const { return Testo; }

private:
    TxtScriptAvvertenze txt_;
    std::string Testo;
};

}  // namespace fortivo
