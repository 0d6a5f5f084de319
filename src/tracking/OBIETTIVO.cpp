/*
 * Opens one goal as a sheet: create picks the row, loads its texts and settles fatto_, and
 * pulsanti then lays tap areas over the buttons that drawOverlay paints. A finished goal gets a
 * single close button, an open one a pair, of which the left adds the goal to the list file. Tap
 * areas and paint are separate, so their positions must be kept equal by hand. Every button stops
 * the sound and leaves through back_target.
 */
#include "tracking/OBIETTIVO.hpp"

#include <algorithm>
#include <functional>

#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/tap_area.hpp"
#include "tracking/MAIN_OBIETTIVI.hpp"
#include "tracking/tracking_globals.hpp"

namespace fortivo {

namespace {
constexpr Color kBluBanda{74, 139, 245};
constexpr Color kVerdeFatto{127, 192, 76}, kRosa{221, 86, 130};
constexpr double kPannelloSopra = 108, kPulsantiSopra = 98, kPulsanteH = 60;

void esci(Engine& e) {
    e.services().audio->stopAll();
    e.gotoScreen(back_target(e));
}
}  // namespace

TxtOverObiettivo TXT_OVER_OBIETTIVO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtOverObiettivo t;
    t.TxtFatto = testo(l, {"Ce l'ho fatta!", "Lo conseguí!", "I did it!"});
    t.TxtNonCiRiesco = testo(l, {"Non ci riesco!", "No puedo!", "I can't!"});
    t.TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"});
    t.TxtLivello = testo(l, {"Livello di difficoltà:", "Grado de dificultad:", "Level of difficulty:"});
    t.TxtCompletato = testo(l, {"OBIETTIVO COMPLETO", "OBJETIVO COMPLETADO", "TARGET COMPLETED"});
    return t;
}

std::string TXT_LIVELLI_MULTI(const std::string& lingua, const std::string& livello) {
    const bool it = lingua == "it";
    if (livello == "Facile") return it ? "Facile" : "EASY";
    if (livello == "Difficile") return it ? "Difficile" : "HARD";
    if (livello == "Medio") return "MEDIUM";
    return livello;
}

void OBIETTIVO::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    TrackingGlobals& t = global<TrackingGlobals>(e);
    txt_ = TXT_OVER_OBIETTIVO(e);
    // The list may not have been built yet when the detail opens; the row lookup below needs it
    // filled.
    if (t.ArrayObiettivi.empty()) MOD_MAIN_OBIETTIVI(e);
    // Brings a stale row number back into the list: with 12 rows, 15 opens row 11 and goal number
    // 12. The list must hold at least one row, or the upper bound would be -1.
    const int riga =
        std::clamp(t.GlobalRigaArrayCorrente, 0, static_cast<int>(t.ArrayObiettivi.size()) - 1);
    const std::string& id = t.ArrayObiettivi[riga][0];
    numero_ = riga + 1;
    // The picture and the text file go by the row's id, while the list file stores numero_, the
    // row's position counted from 1.
    illustrazione_ = "O" + id + "_ILLUSTRAZIONE";
    IniFile f(content_file(e, "OBIETTIVI/SCR_O" + id + "_TESTO.ini"));
    descrizione_ = f.readString("Descrizione", g.GlobalLingua, "NessunaDescrizione");
    livello_ = TXT_LIVELLI_MULTI(g.GlobalLingua, t.ArrayObiettivi[riga][1]);
    // The detail may open without the list in the same run; the file is what it adds to.
    t.ListaObiettivi = read_list_file(e, g.File_Ini_Lista_Obiettivi);
    fatto_ = obiettivo_fatto(e, riga);
    ListBuilder(*this).chrome({Chrome::View, Chrome::Back, Chrome::Close, Chrome::Sheet});
    // Comes after fatto_ is settled, since that decides which buttons exist.
    pulsanti();
}

// The buttons take any release, whatever the tap gates say; they draw with the sheet.
void OBIETTIVO::pulsanti() {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    const double L = g.Larghezza, W = g.GlobalOverlayW;
    const double sinistra = L / 2 - g.GlobalMezzoOverlay, destra = L / 2 + g.GlobalMezzoOverlay;
    // The buttons stand 98 to 38 units above the bottom band, 10 inside the 80-unit panel that
    // drawOverlay paints from 108 to 28.
    const double top = 1024 - g.BarraSottoH - kPulsantiSopra;
    const auto pulsante = [&](double x1, double x2, std::function<void(Engine&)> azione) {
        auto* a = e.create<TapArea>(0, 0);
        a->area = {x1, top, x2, top + kPulsanteH};
        a->gated = false;
        a->onTap = std::move(azione);
    };
    if (fatto_) {
        pulsante(sinistra + 15, destra - 15, esci);
        return;
    }
    // Copies for the lambda, which then needs nothing from this object when the tap comes.
    const int numero = numero_;
    const std::string completato = txt_.TxtCompletato;
    pulsante(sinistra + 15, sinistra + W / 2 - 5, [numero, completato](Engine& en) {
        const ShellGlobals& gl = global(en);
        TrackingGlobals& tg = global<TrackingGlobals>(en);
        en.services().audio->stopAll();
        // Reads the file again so the new number is added to what it holds now, not to the copy
        // taken when the sheet opened.
        tg.ListaObiettivi = read_list_file(en, gl.File_Ini_Lista_Obiettivi);
        tg.ListaObiettivi.push_back(std::to_string(numero));
        if (!write_list_file(en, gl.File_Ini_Lista_Obiettivi, tg.ListaObiettivi))
            en.log().write({"OBIETTIVI NON SALVATI", gl.File_Ini_Lista_Obiettivi});
        en.services().messageBox->show(completato);
        en.gotoScreen(back_target(en));
    });
    pulsante(L / 2 + 5, L / 2 + W / 2 - 15, esci);
}

void OBIETTIVO::draw(Canvas& c) {
    const ShellGlobals& g = global(engine());
    const double L = g.Larghezza;
    // A goal whose picture does not exist shows its text alone.
    if (c.exists(illustrazione_)) draw_centred(c, illustrazione_, L / 2, 250, 1, kWhite);
    c.text(L / 2, 512, descrizione_,
           TextStyle{.font = FontCorpo, .color = kBlack, .halign = HAlign::Center,
                     .valign = VAlign::Middle, .wrapWidth = g.GlobalOverlayW - 60, .lineSep = 30});
}

void OBIETTIVO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(engine());
    const double L = g.Larghezza, W = g.GlobalOverlayW, B = g.BarraSottoH;
    const double sinistra = L / 2 - g.GlobalMezzoOverlay, destra = L / 2 + g.GlobalMezzoOverlay;
    c.rect(sinistra, 35, destra, 35 + 71, kBluBanda);
    c.text(L / 2 - 150, 71, txt_.TxtLivello + " " + livello_,
           TextStyle{.font = FontTitolo, .color = kWhite, .valign = VAlign::Middle,
                     .wrapWidth = W - 60, .lineSep = 28});
    const double pannello = 1024 - B - kPannelloSopra;
    c.rect(sinistra, pannello, destra, pannello + 80, kWhite);
    const double top = 1024 - B - kPulsantiSopra;
    const auto etichetta = [&](const std::string& s, double cx) {
        c.text(cx, top + 30, s, EtichettaBianca);
    };
    if (fatto_) {
        c.rect(sinistra + 15, top, sinistra + 15 + W - 30, top + kPulsanteH, kRosa);
        etichetta(txt_.TxtChiudi, L / 2);
    } else {
        // Half the sheet less 15 outside and 5 at the middle: a width of 600 gives 280, with a gap
        // of 10 between the buttons. These edges equal the tap areas in pulsanti as long as
        // GlobalMezzoOverlay is half of GlobalOverlayW.
        const double bw = W / 2 - 20;
        c.rect(sinistra + 15, top, sinistra + 15 + bw, top + kPulsanteH, kVerdeFatto);
        etichetta(txt_.TxtFatto, L / 2 - g.GlobalMezzoOverlay / 2);
        c.rect(L / 2 + 5, top, L / 2 + 5 + bw, top + kPulsanteH, kRosa);
        etichetta(txt_.TxtNonCiRiesco, L / 2 + g.GlobalMezzoOverlay / 2);
    }
}

}  // namespace fortivo
