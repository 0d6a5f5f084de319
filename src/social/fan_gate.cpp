/*
 * Shows the two outcomes of a fan check: a refusal with three buttons, and a header over a list of
 * tip cards. A third, text-only object just loads its message. Texts are picked by the current
 * language in create and kept in the object, so drawing only reads them. NO_REGALO makes its tap
 * areas in create and paints the buttons in draw from the same constants, so moving a constant
 * moves both. SI_REGALO has to lay out its cards before anything else, because their total height
 * decides whether the screen is resized and rebuilt first.
 */
#include "social/fan_gate.hpp"

#include <algorithm>
#include <functional>

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "platform/services.hpp"
#include "platform/settings.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

namespace {
constexpr const char* kTrainer = "TRAINER_BIG_BIG";
constexpr Color kVerde{146, 217, 97}, kGiallo{254, 205, 64}, kBluTesto{39, 121, 255};
constexpr double kMargine = 20, kTrainerY = 100, kBoxY = 120, kBoxH = 160, kTestoMargine = 15;
constexpr double kAreaY = 300, kAreaH = 141;
constexpr double kInterlinea = 30;

constexpr const char* kConsigli = "EXTRA/INI_CONSIGLI.ini";
constexpr double kSottoHeader = 25, kLarghezzaMisura = 250, kPasso = 140, kSottoUltimo = 100;
constexpr double kFrecciaX = 30, kFrecciaY = 109, kTitoloX = 71;
constexpr double kDisplay = 1024;
}  // namespace

std::string TXT_FAN_SINO(Engine& e) {
    // The list runs Italian, Spanish, English, and a new text must keep that order.
    return testo(lingua_tabella(global(e).GlobalLingua), {"Controllando...", "Comprobando...", "Checking..."});
}

TxtNoRegalo TXT_NO_REGALO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    const char* nonFan = "Questo contenuto è riservato ai fan della pagina Facebook di Quorbel!";
    const char* seVuoi =
        "Non sei ancora tra i nostri fan: se vuoi, diventalo ora e poi controlla di nuovo.";
    return {.TxtNonFan = testo(l, {nonFan,
                                   "¡Este contenido está reservado a los fans de la página de Facebook de "
                                   "Quorbel!",
                                   nonFan}),
            .TxtSeVuoi = testo(l, {seVuoi,
                                   "Todavía no estás entre nuestros fans: si quieres, hazte fan ahora y "
                                   "compruébalo de nuevo.",
                                   seVuoi}),
            .TxtDiventaFan = testo(l, {"1. Apri la pagina Facebook", "1. Abre la página de Facebook",
                                       "1. Apri la pagina Facebook"}),
            .TxtControlla = testo(l, {"2. Controlla di nuovo", "2. Compruebalo de nuevo", "2. Contolla di nuovo"}),
            .TxtChiudi = testo(l, {"Non mi interessa", "No me interesa", "Non mi interessa"})};
}

std::string fan_page_link() { return setting("FanPageLink", "https://social.example/sanoria"); }

void FAN_SIONO::create() { TxtControllando = TXT_FAN_SINO(engine()); }

void NO_REGALO::create() {
    Engine& e = engine();
    txt_ = TXT_NO_REGALO(e);
    ListBuilder(*this).chrome({Chrome::View, Chrome::Back});
    e.view().y = global(*this).GlobalYview;
    // The buttons lie in the content and take taps short of their right edge.
    const auto pulsante = [&](double py, std::function<void(Engine&)> azione) {
        auto* a = e.create<TapArea>(0, 0);
        a->content = true;
        // The first button covers x 20 to 337 and y 461 to 531, but its taps stop at x 305, so the
        // last 32 units are painted without acting.
        a->area = {kPulsanteX, py, kPulsanteX + kPulsanteW, py + kPulsanteH};
        a->tapArea = Rect{kPulsanteX, py, kTapFinoA, py + kPulsanteH};
        a->onTap = std::move(azione);
    };
    // The link is looked up inside the tap, not when the screen is built, so it follows the
    // setting as it stands at that moment.
    pulsante(kDiventaFanY, [](Engine& en) { en.services().links->open(fan_page_link()); });
    pulsante(kControllaY, [](Engine& en) { en.rebuildScreen(); });
    pulsante(kChiudiY, [](Engine& en) { en.gotoScreen(Screen::MAIN_HOME); });
}

void NO_REGALO::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double R = g.Larghezza - kMargine;
    const Size trainer = c.pictureSize(kTrainer);
    c.picture(kTrainer, 0, kMargine, kTrainerY);
    // The box starts one margin after the picture, so a wider picture narrows the box and the wrap
    // width computed from it.
    const double boxX = kMargine + trainer.w + kMargine;
    c.rect(boxX, kBoxY, R, kBoxY + kBoxH, kWhite);
    c.text(boxX + kTestoMargine, kBoxY + kBoxH / 2, txt_.TxtNonFan,
           TextStyle{.font = FontTitolo, .valign = VAlign::Middle, .wrapWidth = R - boxX - 2 * kTestoMargine,
                     .lineSep = kInterlinea});
    c.rect(kMargine, kAreaY, R, kAreaY + kAreaH, kWhite);
    // The wrap width takes off both margins and both insets: on a width of 640, R is 620 and the
    // text wraps at 620 - 20 - 30 = 570.
    c.text(g.Larghezza / 2, kAreaY + kAreaH / 2, txt_.TxtSeVuoi,
           TextStyle{.font = FontCorpo, .color = kBluTesto, .halign = HAlign::Center, .valign = VAlign::Middle,
                     .wrapWidth = R - kMargine - 2 * kTestoMargine, .lineSep = kInterlinea});
    // The entries refer to the strings in txt_ without copying them, which holds because the table
    // lives only for this call. Positions must match the tap areas made in create.
    const struct {
        double y;
        Color colore;
        const std::string& testo;
    } pulsanti[] = {{kDiventaFanY, kVerde, txt_.TxtDiventaFan},
                    {kControllaY, kGiallo, txt_.TxtControlla},
                    {kChiudiY, ColoreRosaChiudi, txt_.TxtChiudi}};
    for (const auto& p : pulsanti) {
        c.rect(kPulsanteX, p.y, kPulsanteX + kPulsanteW, p.y + kPulsanteH, p.colore);
        c.text(kPulsanteX + kPulsanteW / 2, p.y + kPulsanteH / 2, p.testo, EtichettaBianca);
    }
}

// Places the cards, then either resizes the screen and stops, or goes on to add header and
// scroller.
void SI_REGALO::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    txt = TXT_SI_REGALO(e);
    ListBuilder(*this).chrome({Chrome::View, Chrome::TopBar, Chrome::BottomBand, Chrome::Back});
    const IniFile ini(content_file(e, kConsigli));
    const std::string l = lingua_tabella(g.GlobalLingua);
    TitoloRoom = ini.readString(l, "TitoloRoom", "NessunaDescrizione");
    // The count is stored as a real: 3.7 is cut to 3, and a negative value becomes 0 so that no
    // cards are asked for.
    TotaleConsigli = std::max(0, static_cast<int>(ini.readReal("generali", "TotaleConsigli", 0)));
    QuiY = BarraSuH + g.HeaderH + kSottoHeader;
    const TextStyle misura{.font = FontCorpo, .wrapWidth = kLarghezzaMisura, .lineSep = kInterlinea};
    // QuiY goes in as the top of the first card and comes back as the position after the cards,
    // which the height below is built on.
    QuiY = crea_carte_consigli(e, ini, l, TotaleConsigli, QuiY, misura, kPasso);
    // Leaves room for the bottom band plus 100 more. With QuiY at 900 and a band of 100 the result
    // is 1100, above the 1024 limit, so the screen grows.
    const double altezza = QuiY + g.BarraSottoH + kSottoUltimo;
    const int self = e.currentScreen();
    const Size s = e.screenSize(self);
    // The second test stops the cycle: once the screen has the computed height, the same cards
    // give the same value and creation carries on instead of rebuilding again.
    if (altezza > kDisplay && altezza != s.h) {
        e.setScreenSize(self, s.w, altezza);
        e.rebuildScreen();
        // Leaving here skips the header and scroller, which are made only on a pass that keeps its
        // size.
        return;
    }
    FRECCIA_BACK(e, TitoloRoom);
    e.create<SCROLL_MAIN>(0, 0);
    freccia_ = back_arrow_picture(e);
}

// The header band spans the screen, which has no side menu.
void SI_REGALO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    // The band fills the space that create skipped when it started the cards at BarraSuH + HeaderH
    // + 25, so both must use the same two heights.
    c.rect(0, BarraSuH, g.Larghezza, BarraSuH + g.HeaderH, g.ColoreHeader);
    draw_icon(c, freccia_, kFrecciaX, kFrecciaY, 1, kWhite);
    c.text(kTitoloX, BarraSuH + g.HeaderH / 2, TitoloRoom, TitoloBianco);
}

}  // namespace fortivo
