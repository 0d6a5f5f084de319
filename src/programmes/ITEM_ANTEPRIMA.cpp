/*
 * Draws the exercise cards and opens the preview when one is tapped. ExerciseCard supplies the
 * plate, the width and the tap, while a derived card chooses the preview screen and draws its own
 * texts. The tap passes the exercise and the scroll position on through globals, which are written
 * before the transition starts.
 */
#include "programmes/ITEM_ANTEPRIMA.hpp"

#include <charconv>

#include "platform/engine.hpp"
#include "shell/screen_ids.hpp"
#include "programmes/programmes.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

namespace {
constexpr double kMargine = 50;
constexpr double kSottoHeader = 30, kSopraStart = 100;
constexpr double kStrisciaH = 149;
constexpr double kTestoDx = 20, kRiga1 = 11, kRiga2 = 40, kLente = 41;
constexpr Color kBlu{74, 139, 245}, kVerde{76, 175, 80}, kGrigioChiaro{192, 192, 192};
constexpr const char* kLenteIcona = "ICONA_LENTE";

// The card keeps the id as text; the global holds it as a number (0 when it is none).
int id_numero(const std::string& text) {
    // from_chars leaves v alone when the text starts with no number or the number overflows, so
    // this 0 is the fallback: "none" gives 0, "007" gives 7 and "12a" gives 12.
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}
}  // namespace

TxtItemAnteprima TXT_ITEM_ANTEPRIMA(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Esercizio", "Ejercicio", "Exercise"}),
            testo(l, {"anteprima", "avance", "preview"})};
}

// A derived create must call this one, as the width and the tap are set here.
void ExerciseCard::create() {
    txt_ = TXT_ITEM_ANTEPRIMA(engine());
    const ShellGlobals& g = global(*this);
    w_ = g.AreaSinistra - kMargine;
    content = true;
    // Not under the header, nor over the START bar the day screens pin above the bottom band.
    band = {{BarraSuH + g.HeaderH + kSottoHeader, g.Altezza - g.BarraSottoH - kSopraStart}};
    // The fields are read at the tap, so whoever creates the card can fill them in after create
    // has run.
    onTap = [this](Engine& e) {
        ShellGlobals& gl = global(e);
        global<ProgrammesGlobals>(e).GlobalIdEsercizio = id_numero(IdEsercizio);
        gl.GlobalNumeroEsercizio = NumeroEsercizio;
        gl.GlobalYview = e.view().y;
        APRI_CON_OVERLAY(e, anteprima(), gl.ColoreHeader);
    };
}

void ExerciseCard::draw(Canvas& c) {
    const double r = x + w_, b = y + altezza;
    c.rect(x - 1, y - 1, r + 1, y, kBlack, 0.1);
    c.rect(x - 1, y, x, b, kBlack, 0.2);
    c.rect(r, y, r + 1, b, kBlack, 0.2);
    c.rect(x - 1, b, r + 1, b + 1, kBlack, 0.2);
    c.rect(x - 1, b + 1, r + 1, b + 2, kBlack, 0.15);
    c.rect(x - 1, b + 2, r + 1, b + 3, kBlack, 0.1);
    c.rect(x, b + 3, r, b + 4, kBlack, 0.05);
    c.rect(x, y, r, b, kWhite);
    // Number 0 means a blank card: the plate and its shadow, without strip or texts.
    if (NumeroEsercizio == 0) return;
    // The strip's height is fixed: it ends at y + 150, the bottom of a normal card but only the
    // middle of the double one.
    c.rect(x + StrisciaX, y + 1, x + StrisciaX + StrisciaW, y + 1 + kStrisciaH, kWhite);
    drawTesti(c);
}

int ITEM_ANTEPRIMA::anteprima() const { return number_of(Screen::ANTEPRIMA); }

void ITEM_ANTEPRIMA::drawTesti(Canvas& c) {
    TextStyle st;
    st.font = FontCorpo;
    st.color = kBlu;
    st.halign = HAlign::Right;
    c.text(x + w_ - kTestoDx, y + kRiga1, txt_.TxtEsercizio + " " + std::to_string(NumeroEsercizio), st);
    st.color = kVerde;
    c.text(x + w_ - kTestoDx, y + kRiga2, txt_.TxtAnteprima, st);
    // Placed from the bottom edge, so it follows the card's height: y + 109 at 150 high, y + 259
    // at 300.
    draw_centred(c, kLenteIcona, x + w_ - kLente, y + altezza - kLente, 1, kGrigioChiaro);
}

}  // namespace fortivo
