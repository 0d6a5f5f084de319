/*
 * Hosts a registered page inside a common frame. create() builds the chrome, copies the page whose
 * key is GlobalRoomGenericaCorrente out of the registry and runs its crea. Releases and both draw
 * passes are then forwarded to the page's left, draw and gui. Each routine is optional, so without
 * a matching page the frame appears alone.
 */
#include "MAIN_SINISTRA_GENERICO.hpp"

#include "shell/widgets/HEADER.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"

namespace fortivo {

namespace {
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
    ListBuilder b(*this);
    b.chrome({Chrome::Back, Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    add_screen_extras(e, g.registry, Screen::MAIN_SINISTRA_GENERICO);

    g.GlobalYview = 0;
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    TitoloRoom = "Room Generica";
    // Has to be set before crea runs, as the page places its content from here and moves it on;
    // finish() takes the final value.
    QuiY = BarraSuH + g.HeaderH;

    if (g.registry) {
        auto it = g.registry->pagine.find(g.GlobalRoomGenericaCorrente);
        if (it != g.registry->pagine.end()) pagina_ = it->second;
    }
    if (pagina_.crea) pagina_.crea(*this);

    // Comes after crea, which may have replaced TitoloRoom.
    FRECCIA_BACK(e, TitoloRoom);
    if (!b.finish(QuiY + kSottoContenuto + BarraSuH, Fit::Tall)) return;
    freccia_ = back_arrow_picture(e);
}

void MAIN_SINISTRA_GENERICO::release(const Touch& t) {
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
    c.text(kTitoloX, BarraSuH + g.HeaderH / 2, TitoloRoom, TitoloBianco);
    // Runs last, so the page's overlay lies over the header.
    if (pagina_.gui) pagina_.gui(*this, c);
}

}  // namespace fortivo
