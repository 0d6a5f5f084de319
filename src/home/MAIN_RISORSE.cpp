/*
 * Builds the resources page as one column: a title over the grid of apps, then a title over the
 * list of videos. create() sets the starting y, MAIN_RISORSE_LISTA() builds downwards from it, and
 * the y it leaves behind gives the page's height. The position and the tile width live in the
 * MAIN_RISORSE object, so the builder needs nothing else handed to it.
 */
#include "home/MAIN_RISORSE.hpp"

#include "platform/engine.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr double kSottoHeader = 30, kTitolo = 60, kFine = 25, kOltre = 10;
constexpr Color kColoreHeader{46, 46, 46};
}  // namespace

TxtMainRisorse TXT_MAIN_RISORSE(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Risorse Utili:", "Recursos Útiles:", "Utilities:"})};
}

// r.QuiY must hold the first free y on entry, and on return it holds the end of the column.
void MAIN_RISORSE_LISTA(MAIN_RISORSE& r) {
    Engine& e = r.engine();
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    r.PlaccaPiccola_W = placca_piccola_w(e);
    const std::string TxtApps = testo(l, {"Scopri Altre App Quorbel", "More Quorbel Apps", "More Quorbel Apps"});
    const std::string TxtVideoWorkout =
        testo(l, {"Video Workout Quorbel", "Video Workout Quorbel", "Quorbel Video Workouts"});
    // Puts a title at the current y and moves on by its 60, so what follows starts right at its
    // lower edge.
    auto titolo = [&](const std::string& testo_titolo) {
        auto* t = e.create<ITEM_TITOLO_SOCIAL>(25, r.QuiY);
        t->TestoTitolo = testo_titolo;
        t->AltezzaPlacca = kTitolo;
        t->Carattere = 1;
        t->ColoreFont = kBlack;
        r.QuiY += kTitolo;
    };
    titolo(TxtApps);
    ELENCO_APPLICAZIONI_HOME(e, r.QuiY, r.PlaccaPiccola_W, r.App);
    titolo(TxtVideoWorkout);
    ELENCO_VIDEO(e, r.QuiY, r.Video);
    r.QuiY += kFine;
}

void MAIN_RISORSE::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    const TxtMainRisorse txt = TXT_MAIN_RISORSE(e);
    g.GlobalYview = 0;
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    QuiY = BarraSuH + g.HeaderH + kSottoHeader;
    MAIN_RISORSE_LISTA(*this);
    // Must follow the builder, which moves QuiY; the bottom band's height and 10 more are added
    // below the column.
    AltezzaRoom = QuiY + g.BarraSottoH + kOltre;
    ListBuilder b(*this);
    b.chrome({Chrome::Back, Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    add_screen_extras(e, g.registry, Screen::MAIN_RISORSE);  // the developer counters entry
    side_menu_header(e, txt.TitoloRoom, kColoreHeader);
    // The view is sent by the build that a rebuild cuts short too.
    b.finish(AltezzaRoom, Fit::Tall);
    ANALYTICS_SCREEN_VIEW(e, VistaPassi::Ogni);
}

}  // namespace fortivo
