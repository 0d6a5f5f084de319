#pragma once
#include <string>

#include "home/ELENCO_APPLICAZIONI_HOME.hpp"
#include "platform/object.hpp"

namespace fortivo {

struct TxtMainRisorse {
    std::string TitoloRoom;
};
TxtMainRisorse TXT_MAIN_RISORSE(Engine& e);

// The resources screen: the maker's other apps as a grid and its workout videos as a list,
// each tile opening its page.
class MAIN_RISORSE : public Object {
public:
    void create() override;

    double QuiY = 0;
    double AltezzaRoom = 0;
    double PlaccaPiccola_W = 0;
    // The slots the builder used; tests may set them before the screen starts.
    Slot8 App = MOD_ORDINE_APP();
    Slot8 Video = MOD_ORDINE_VIDEO();
};

// The builder: the apps title, the grid, the videos title, the video list, 25 below.
void MAIN_RISORSE_LISTA(MAIN_RISORSE& r);

}  // namespace fortivo
