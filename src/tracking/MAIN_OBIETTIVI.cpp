/*
 * Fills the goal table, lists the goals as rows that can be tapped and opens the chosen goal. The
 * list reads the reached goals and builds the table in the tracking globals, then makes a row for
 * each table entry; a row holds only its index and looks up its data there whenever it draws. A
 * tap leaves the row index and the scroll position in globals before the screen changes, and the
 * list takes the position back when it is next created.
 */
#include "tracking/MAIN_OBIETTIVI.hpp"

#include <algorithm>

#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"
#include "tracking/tracking_globals.hpp"

namespace fortivo {

namespace {
constexpr Color kColoreLista{46, 46, 46};
constexpr Color kGrigioChiaro{211, 211, 211};
constexpr Color kVerde{127, 192, 76}, kBlu{74, 139, 245}, kRosa{221, 86, 130};
constexpr Color kPlacca{58, 58, 58};
constexpr double kRigaH = 150, kPasso = 170, kPrimaRiga = 180;
constexpr double kTestataSopra = 79, kTestataSotto = 150, kRigheDa = 190;
}  // namespace

void MOD_MAIN_OBIETTIVI(Engine& e) {
    TrackingGlobals& t = global<TrackingGlobals>(e);
    // The table is global and outlives the screen, so without the clear each visit to the list
    // would append eight more goals.
    t.ArrayObiettivi.clear();
    // Row 0 becomes "13" and "Facile", row 7 becomes "20" and "Difficile". TotaleObiettivi below
    // must match the number of entries, as it bounds the loop that makes the rows.
    for (int i = 0; i < 8; ++i)
        t.ArrayObiettivi.push_back({std::to_string(13 + i), i % 2 == 0 ? "Facile" : "Difficile"});
    t.TotaleObiettivi = 8;
}

bool obiettivo_fatto(Engine& e, int riga) {
    const TextList& l = global<TrackingGlobals>(e).ListaObiettivi;
    // Rows count from 0 but the stored list from 1, so row 0 is looked for as "1"; the ids "13" to
    // "20" play no part here.
    return std::find(l.begin(), l.end(), std::to_string(riga + 1)) != l.end();
}

// Levels are compared by their Italian keys whatever the language shown, and a key other than
// "Medio" or "Difficile" gets the green of the easy level.
Color colore_linea_livello(const std::string& livello) {
    if (livello == "Medio") return kBlu;
    if (livello == "Difficile") return kRosa;
    return kVerde;
}
Color colore_titolo_livello(const std::string& livello) { return colore_linea_livello(livello); }

TxtMainObiettivi TXT_MAIN_OBIETTIVI(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"COMPLETA GLI OBIETTIVI:", "COMPLETA LOS OBJETIVOS:", "ACCOMPLISH GOALS:"})};
}

TxtItemObiettivo TXT_ITEM_OBIETTIVO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtItemObiettivo t;
    t.TxtObiettivo = testo(l, {"Obiettivo", "Objetivo", "CHALLENGE"});
    t.Facile = testo(l, {"Facile", "Fácil", "Easy"});
    t.Medio = testo(l, {"Medio", "Medio", "Medium"});
    t.Difficile = testo(l, {"Difficile", "Difícil", "Hard"});
    return t;
}

// An unknown key falls back to the easy text, in step with the colours. The reference points into
// this object, so it must not be kept longer than the object.
const std::string& TxtItemObiettivo::livello(const std::string& chiave) const {
    if (chiave == "Medio") return Medio;
    if (chiave == "Difficile") return Difficile;
    return Facile;
}

void MAIN_OBIETTIVI::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    TrackingGlobals& t = global<TrackingGlobals>(e);
    txt_ = TXT_MAIN_OBIETTIVI(e);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::TopBar, Chrome::SideMenu, Chrome::BottomBand, Chrome::Back});
    e.create<STANZA_PRECEDENTE>(0, 0);
    // The header's right half, with no tap gate.
    auto* statistiche = e.create<TapArea>(0, 0);
    statistiche->area = {g.AreaSinistra / 2, kTestataSopra, g.AreaSinistra, kTestataSotto};
    statistiche->gated = false;
    statistiche->onTap = [](Engine& en) {
        // The width is read back and passed on unchanged, so only the height is set, before the
        // jump to that screen.
        en.setScreenSize(Screen::MAIN_STATISTICHE, en.screenSize(Screen::MAIN_STATISTICHE).w, 1071);
        en.gotoScreen(Screen::MAIN_STATISTICHE);
    };
    // Brings back the saved scroll position within the screen: a height of 1640 allows 0 to 616.
    // The inner max keeps the upper bound at 0 for a screen below 1024, because clamp needs bounds
    // in order.
    e.view().y = std::clamp(g.GlobalYview, 0.0, std::max(0.0, e.current().height - 1024));

    t.ListaObiettivi = read_list_file(e, g.File_Ini_Lista_Obiettivi);
    MOD_MAIN_OBIETTIVI(e);
    // Rows are 150 high at a step of 170, which leaves 20 between them: row 0 starts at 180, row 7
    // at 1370.
    for (int i = 0; i < t.TotaleObiettivi; ++i)
        e.create<ITEM_OBIETTIVO>(25, kPrimaRiga + kPasso * i)->RigaArrayCorrente = i;
    side_menu_header(e, txt_.TitoloRoom, kColoreLista);
    // When finish returns false, create ends here, so the screen view is reported only on a run
    // where it returns true.
    if (!b.finish(kAltezza)) return;
    ANALYTICS_SCREEN_VIEW(e);
}

void ITEM_OBIETTIVO::create() {
    txt_ = TXT_ITEM_OBIETTIVO(engine());
    const ShellGlobals& g = global(engine());
    w_ = g.AreaSinistra - 50;
    content = true;
    band = {{kRigheDa, 1024 - g.BarraSottoH}};
    onTap = [this](Engine& e) {
        // The index is read at the tap through this, since the list assigns it only after e.create
        // has returned.
        global<TrackingGlobals>(e).GlobalRigaArrayCorrente = RigaArrayCorrente;
        global(e).GlobalYview = e.view().y;
        e.gotoScreen(Screen::OBIETTIVO);
    };
}

Rect ITEM_OBIETTIVO::rect() const { return {x, y, x + w_, y + kRigaH}; }

void ITEM_OBIETTIVO::draw(Canvas& c) {
    Engine& e = engine();
    const auto& tab = global<TrackingGlobals>(e).ArrayObiettivi;
    // The table can be refilled apart from the rows, so an index outside it draws nothing instead
    // of reading past the end.
    if (RigaArrayCorrente < 0 || RigaArrayCorrente >= static_cast<int>(tab.size())) return;
    const std::string& id = tab[RigaArrayCorrente][0];
    const std::string& livello = tab[RigaArrayCorrente][1];
    const bool fatto = obiettivo_fatto(e, RigaArrayCorrente);

    c.rect(x, y, x + w_, y + kRigaH, kPlacca);
    // The picture name comes from the goal's id, not its row: row 0 looks for "O13_ICONA". If
    // there is no such picture, the rest of the row is still drawn.
    const std::string icona = "O" + id + "_ICONA";
    if (c.exists(icona)) draw_centred(c, icona, x + 95, y + 75, 1, kWhite);
    c.rect(x, y, x + w_, y + 1, colore_linea_livello(livello));
    c.text(x + w_ - 20, y + 11, txt_.TxtObiettivo + " " + std::to_string(RigaArrayCorrente + 1),
           TextStyle{.font = FontTitolo, .color = colore_titolo_livello(livello),
                     .halign = HAlign::Right});
    c.text(x + w_ - 20, y + 40, txt_.livello(livello),
           TextStyle{.font = FontCorpo, .color = kGrigioChiaro, .halign = HAlign::Right});
    c.picture("CHECK_OBIETTIVO", fatto ? 1 : 0, x + w_ - 65, y + 90,
              PictureStyle{.tint = kGrigioChiaro});
    c.rect(x, y + kRigaH, x + w_, y + kRigaH + 3, kGrigioChiaro);
}

}  // namespace fortivo
