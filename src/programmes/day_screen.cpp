/*
 * Building blocks shared by the day screens: restoring the scroll position, creating a card with
 * its picture, drawing the title band, panel and rest block, and measuring text. They take the
 * column width from the globals at each call, so the drawings follow a change of AreaSinistra.
 */
#include "programmes/day_screen.hpp"

#include <algorithm>

#include "programmes/ITEM_ANTEPRIMA.hpp"
#include "programmes/ITEM_ANTEPRIMA_ELENCO.hpp"
#include "programmes/ITEM_ANTEPRIMA_SPRITE.hpp"
#include "programmes/calendar_plan.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kDisplay = 1024;
constexpr double kColonnaX = 25;
constexpr double kBanda = 71, kAlfaLinea = 0.2;
constexpr double kOmbra[] = {0.3, 0.25, 0.2, 0.15, 0.1, 0.05, 0.02};
constexpr Color kGrigioPannello{229, 229, 229};
constexpr double kMargineRiposo = 40, kInterlineaRiposo = 30;
constexpr const char* kRiposo = "RIPOSO_ESECUZIONE";
}  // namespace

void vista_da_yview(Engine& e, double altezza) {
    // The lower limit of 0 keeps the bounds of std::clamp in order when the content is shorter
    // than the display. With a height of 2000 the limit is 976, so a saved 1200 becomes 976.
    const double massimo = std::max(0.0, altezza - kDisplay);
    e.view().y = std::clamp(global(e).GlobalYview, 0.0, massimo);
}

void crea_carta(Engine& e, const CartaEsercizio& c) {
    ExerciseCard* card = nullptr;
    // A catalogue card takes precedence over the big flag. All three classes are filled through
    // their common base below.
    if (c.elenco) card = e.create<ITEM_ANTEPRIMA_ELENCO>(kColonnaX, c.y);
    else if (c.big) card = e.create<ITEM_ANTEPRIMA_BIG>(kColonnaX, c.y);
    else card = e.create<ITEM_ANTEPRIMA>(kColonnaX, c.y);
    card->NumeroEsercizio = c.numero;
    card->IdEsercizio = c.id;
    card->altezza = c.altezza;
    // The picture is a separate object with its own y, so it needs the entry number and id as
    // well.
    auto* p = e.create<ITEM_ANTEPRIMA_SPRITE>(kColonnaX, c.spriteY);
    p->NumeroEsercizio = c.numero;
    p->IdEsercizio = c.id;
    p->Sprite_W = p->Sprite_H = c.scalaSprite;
    p->SpriteOffsetY = c.spriteOffsetY;
}

void draw_banda_titolo(Canvas& c, Engine& e, double y, const std::string& testo) {
    const double w = global(e).AreaSinistra;
    c.rect(0, y, w, y + kBanda, kWhite);
    // The line lies on the last unit inside the band, so the band's height stays 71.
    c.rect(0, y + kBanda - 1, w, y + kBanda, kBlack, kAlfaLinea);
    TextStyle st;
    st.font = FontCorpo;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    c.text(w / 2, y + kBanda / 2, testo, st);
}

void draw_pannello(Canvas& c, Engine& e, double top, double bottom) {
    const double w = global(e).AreaSinistra;
    c.rect(0, top, w, bottom, kGrigioPannello);
    // The shadow lies below the panel and takes seven units more than bottom. The loop count must
    // match the entries of kOmbra.
    for (int i = 0; i < 7; ++i) c.rect(0, bottom + i, w, bottom + i + 1, kBlack, kOmbra[i]);
}

void draw_riposo(Canvas& c, Engine& e, double centroY, double testoY, const std::string& testo) {
    const double w = global(e).AreaSinistra;
    // The picture is placed by its centre, while the text has its own y and wraps 40 narrower than
    // the column.
    draw_centred(c, kRiposo, w / 2, centroY, 1, kWhite);
    TextStyle st;
    st.font = FontCorpo;
    st.halign = HAlign::Center;
    st.wrapWidth = w - kMargineRiposo;
    st.lineSep = kInterlineaRiposo;
    c.text(w / 2, testoY, testo, st);
}

double altezza_testo(Engine& e, const std::string& testo, double wrap, double lineSep) {
    // Uses the same measure as the calendar, so equal text, width and spacing give equal heights
    // on both.
    return misura_testo(e.canvas())(testo, wrap, lineSep);
}

}  // namespace fortivo
