#include "MAIN_SINISTRA_GENERICO.hpp"

#include "shell/widgets/BARRA_GIU.hpp"
#include "shell/widgets/BARRA_LATO.hpp"
#include "shell/widgets/BARRA_SU.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/rows/list_rows.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"

namespace fortivo {

namespace {
constexpr double kDisplay = 1024;
constexpr double kSottoContenuto = 100;
constexpr double kFrecciaX = 30, kFrecciaY = 109;
constexpr double kTitoloX = 71;
}  // namespace

TxtPrimaVoltaGenerica TXT_PRIMA_VOLTA_GENERICA(Engine& e) {
    return {testo(lingua_tabella(global(e).GlobalLingua), {"CHIUDI", "CIERRA", "CLOSE"})};
}

void MAIN_SINISTRA_GENERICO::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    txt = TXT_PRIMA_VOLTA_GENERICA(e);
    e.create<BACK>(0, 0);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<BARRA_LATO>(0, 0);
    e.create<BARRA_GIU>(0, 0);
    e.create<BARRA_SU>(0, 0);
    add_screen_extras(e, g.registry, Screen::MAIN_SINISTRA_GENERICO);

    g.GlobalYview = 0;
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    TitoloRoom = "Room Generica";
    QuiY = BarraSuH + g.HeaderH;

    if (g.registry) {
        auto it = g.registry->pagine.find(g.GlobalRoomGenericaCorrente);
        if (it != g.registry->pagine.end()) pagina_ = it->second;
    }
    if (pagina_.crea) pagina_.crea(*this);

    const double altezza = QuiY + kSottoContenuto + BarraSuH;
    if (altezza > kDisplay) {
        const int n = e.currentScreen();
        if (e.screenSize(n).h != altezza) {
            e.setScreenSize(n, e.screenSize(n).w, altezza);
            e.rebuildScreen();
            return;
        }
        e.create<SCROLL_MAIN>(0, 0);
    }
    freccia_ = back_arrow_picture(e);
}

void MAIN_SINISTRA_GENERICO::release(const Touch& t) {
    ShellGlobals& g = global(*this);
    if (row_taps_open(g)) PREMI_FRECCIA_BACK(engine(), t, g.ColoreHeader, TitoloRoom);
    // The page tests the gates and its own zones itself.
    if (pagina_.left) pagina_.left(*this, t);
}

void MAIN_SINISTRA_GENERICO::draw(Canvas& c) {
    if (pagina_.draw) pagina_.draw(*this, c);
}

void MAIN_SINISTRA_GENERICO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(0, BarraSuH, g.AreaSinistra, BarraSuH + g.HeaderH, g.ColoreHeader);
    draw_icon(c, freccia_, kFrecciaX, kFrecciaY, 1, kWhite);
    TextStyle st;
    st.font = FontTitolo;
    st.color = kWhite;
    st.valign = VAlign::Middle;
    c.text(kTitoloX, BarraSuH + g.HeaderH / 2, TitoloRoom, st);
    if (pagina_.gui) pagina_.gui(*this, c);
}

}  // namespace fortivo
