#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/registry.hpp"

namespace fortivo {

struct TxtPrimaVoltaGenerica {
    std::string TxtChiudi;
};
TxtPrimaVoltaGenerica TXT_PRIMA_VOLTA_GENERICA(Engine& e);

// A shell for simple pages in the left content area: the chrome, a header with a back arrow
// and a title, and the content of the page named by GlobalRoomGenericaCorrente.
class MAIN_SINISTRA_GENERICO : public Object {
public:
    // Read and set by the page's routines.
    std::string TitoloRoom = "Room Generica";
    double QuiY = 0;  // the running y of the content; 79 + HeaderH before the page's creation
    TxtPrimaVoltaGenerica txt;

    void create() override;
    void release(const Touch& t) override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    const PaginaGenerica& page() const { return pagina_; }

private:
    PaginaGenerica pagina_;
    std::string freccia_;
};

}  // namespace fortivo
