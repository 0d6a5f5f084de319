/*
 * Lays out two screens about how often to train in the current programme: a scrolling sheet that
 * also carries the description, and an older one fitted to the screen's height. Both load their
 * texts and the programme in create, fit the frequency message into the room above the weekday
 * tiles, and keep the overflow in giu_. Their draw methods add giu_ to the tiles' position; the
 * sheet grows by it, while the older screen makes its tiles lower instead. Measuring and drawing
 * have to use the same widths and line spacings.
 */
#include "programmes/INFO_NEW.hpp"

#include <algorithm>

#include "programmes/day_screen.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"
#include "shell/navigation.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

namespace {
constexpr double kTestoX = 25, kMargineTesto = 50, kInterlinea = 35;
constexpr double kFrequenzaY = 110, kMessaggioY = 150, kInformazioniY = 545, kDescrizioneY = 585;
constexpr double kAltezzaFissa = 706;
constexpr double kColonnaSx = 15, kColonnaDx = 5, kTessera = 60, kPassoTessere = 70;
constexpr double kPrimaRiga = 235, kTesseraMeno = 20;
constexpr double kSopraGriglia = 10;  // kept free between the message and the grid
constexpr Color kVerde{127, 192, 76}, kRosa{221, 86, 130};
// The older screen.
constexpr double kVecchiaFrequenzaY = 70, kVecchiaMessaggioX = 35, kVecchiaMessaggioY = 120;
constexpr double kVecchiaLarghezza1 = 290, kVecchiaLarghezza2 = 300, kVecchiaInterlinea = 30;
constexpr double kVecchiaGriglia = 205, kVecchiaSpazio = 368, kVecchiaFra = 10;
constexpr double kPiastraW = 340, kPiastraH = 60, kPiastraSu = 113, kChiudiSu = 83;
constexpr double kTocco = 177, kToccoSopra = 185, kToccoSotto = 53;

// The left edge of the sheet, which is centred on the screen.
double sinistra(const ShellGlobals& g) { return g.Larghezza / 2 - g.GlobalMezzoOverlay; }

// Monday, Wednesday, Friday and Sunday on the left, the others on the right, row by row.
void tessere(Canvas& c, const ShellGlobals& g, const ProgrammeInfo& p,
             const std::array<std::string, 7>& nomi, double top, double altezza, double passo,
             const char* altrimenti) {
    // The 20 taken off is the outer margin of 15 plus 5 beside the centre line, so both columns
    // keep equal margins and a gap of 10 between them.
    const double w = g.GlobalMezzoOverlay - kTesseraMeno;
    for (int k = 0; k < 7; ++k) {
        const double x = k % 2 == 0 ? sinistra(g) + kColonnaSx : g.Larghezza / 2 + kColonnaDx;
        // The integer division puts two days on a row: Thursday, k = 3, goes to row 1 on the
        // right, and Sunday, k = 6, stands alone on row 3 at the left.
        const double y = top + (k / 2) * passo;
        c.pictureStretched(p.recommended(k) ? "TESSERA_CONSIGLIATA" : altrimenti, 0, x, y, w,
                           altezza);
        TextStyle st;
        st.font = FontTitolo;
        st.color = kWhite;
        st.halign = HAlign::Center;
        st.valign = VAlign::Middle;
        c.text(x + w / 2, y + altezza / 2, nomi[static_cast<std::size_t>(k)], st);
    }
}

// Shares its name with the language lookup used by the TXT functions; the canvas as first argument
// selects this one.
void testo(Canvas& c, double x, double y, const std::string& t, const char* font, Color colore,
           double wrap, double lineSep) {
    TextStyle st;
    st.font = font;
    st.color = colore;
    st.wrapWidth = wrap;
    st.lineSep = lineSep;
    c.text(x, y, t, st);
}

// The common base for measuring and drawing the message. Font and line spacing must be the same in
// both, while the colour is added only when drawing.
TextStyle stile_messaggio(double lineSep) { return {.font = FontCorpo, .lineSep = lineSep}; }

// The frequency message shrinks into the room above the weekday grid; at the smallest size
// the grid and what follows move down by the rest, which is returned.
double adatta_messaggio(Canvas& c, const std::string& t, double wrap, double lineSep, double room,
                        BloccoAdattato& fit) {
    // The fit is kept for draw, which takes its style from it. In a room of 75, a message still
    // 110 high at the smallest size returns 35, and the grid's top moves from 235 to 270.
    fit = fit_block(c, t, stile_messaggio(lineSep), wrap, room);
    return fit.entra ? 0 : fit.altezza - room;
}
}  // namespace

TxtProgrammaInfo TXT_PROGRAMMA_INFO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"INFORMAZIONI", "INFORMACIÓN", "INFORMATIONS"}),
            testo(l, {"CHIUDI", "CIERRA", "CLOSE"})};
}

TxtProgrammaFrequenza TXT_PROGRAMMA_FREQUENZA(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    // Monday comes first: tessere uses the same index for the name and for recommended(k), so
    // reordering the names would mark the wrong days.
    constexpr Testo kGiorni[7] = {{"Lunedì", "Lunes", "Monday"},       {"Martedì", "Martes", "Tuesday"},
                                  {"Mercoledì", "Miércoles", "Wednesday"}, {"Giovedì", "Jueves", "Thursday"},
                                  {"Venerdì", "Viernes", "Friday"},     {"Sabato", "Sábado", "Saturday"},
                                  {"Domenica", "Domingo", "Sunday"}};
    TxtProgrammaFrequenza t;
    t.TxtFrequenza = testo(l, {"FREQUENZA", "FREQUENCIA", "FREQUENCY"});
    for (std::size_t k = 0; k < 7; ++k) t.TxtGiorni[k] = testo(l, kGiorni[k]);
    t.TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"});
    return t;
}

void INFO_NEW::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    info_ = TXT_PROGRAMMA_INFO(e);
    freq_ = TXT_PROGRAMMA_FREQUENZA(e);
    programma_ = Content::of(e).programme(g.GlobalProgrammaCorrente, lingua_tabella(g.GlobalLingua));
    // Same wrap width and line spacing as the description in draw; the result goes into the
    // sheet's height below.
    const double h = altezza_testo(e, programma_.InfoProgramma, g.GlobalOverlayW - kMargineTesto,
                                   kInterlinea);
    giu_ = adatta_messaggio(e.canvas(), programma_.MessaggioFrequenza, g.GlobalOverlayW - kMargineTesto,
                            kInterlinea, kPrimaRiga - kSopraGriglia - kMessaggioY, messaggio_);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::Back});
    e.create<OVERLAY_NEW>(0, 0)->ColorOvelay = g.ColoreHeader;
    b.chrome({Chrome::Close});
    // The fixed 706 reaches 121 below the description's top at 585. A shift of 35 and a
    // description 400 high give 706 + 35 + 400 = 1141, plus the bottom band. giu_ must therefore
    // be known before this call.
    if (!b.finish(kAltezzaFissa + giu_ + h + g.BarraSottoH, Fit::Tall)) return;
    ANALYTICS_SCREEN_VIEW(e);
}

void INFO_NEW::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double tx = sinistra(g) + kTestoX, wrap = g.GlobalOverlayW - kMargineTesto;
    // The heading and the message stay where they are; what comes after them moves down by giu_.
    // Without a shift the last tile row ends at 235 + 3 * 70 + 60 = 505, which leaves 40 before
    // the next heading.
    testo(c, tx, kFrequenzaY, freq_.TxtFrequenza, FontTitolo, kVerde, -1, -1);
    TextStyle st = messaggio_.stile(stile_messaggio(kInterlinea));
    st.color = kBlack;
    c.text(tx, kMessaggioY, programma_.MessaggioFrequenza, st);
    tessere(c, g, programma_, freq_.TxtGiorni, kPrimaRiga + giu_, kTessera, kPassoTessere, "TESSERA_NORMALE");
    testo(c, tx, kInformazioniY + giu_, info_.TxtInformazioni, FontTitolo, kRosa, -1, -1);
    testo(c, tx, kDescrizioneY + giu_, programma_.InfoProgramma, FontCorpo, kBlack, wrap, kInterlinea);
}

void PROGRAMMA_FREQUENZA::create() {
    const ShellGlobals& g = global(*this);
    freq_ = TXT_PROGRAMMA_FREQUENZA(engine());
    programma_ = Content::of(engine()).programme(g.GlobalProgrammaCorrente, lingua_tabella(g.GlobalLingua));
    // The room is again 75, from 205 - 10 - 120, though the wrap width and line spacing are this
    // screen's own and must match those in draw.
    giu_ = adatta_messaggio(engine().canvas(), programma_.MessaggioFrequenza, kVecchiaLarghezza2,
                            kVecchiaInterlinea, kVecchiaGriglia - kSopraGriglia - kVecchiaMessaggioY,
                            messaggio_);
    // The close plate's tap zone, taller than the plate; any release, whatever the tap gates say.
    auto* chiudi = engine().create<TapArea>(0, 0);
    chiudi->content = true;
    chiudi->gated = false;
    // The lower edge is that of the drawn plate: 113 - 60 = 53 above the bottom band.
    chiudi->area = {g.Larghezza / 2 - kTocco, g.Altezza - kToccoSopra, g.Larghezza / 2 + kTocco,
                    g.Altezza - kToccoSotto - g.BarraSottoH};
    // The target is looked up at the tap, not when the screen is built.
    chiudi->onTap = [](Engine& en) { en.gotoScreen(back_target(en)); };
}

void PROGRAMMA_FREQUENZA::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double left = sinistra(g);
    testo(c, left + kTestoX, kVecchiaFrequenzaY, freq_.TxtFrequenza, FontTitolo, kVerde,
          kVecchiaLarghezza1, kVecchiaInterlinea);
    TextStyle st = messaggio_.stile(stile_messaggio(kVecchiaInterlinea));
    st.color = kBlack;
    c.text(left + kVecchiaMessaggioX, kVecchiaMessaggioY, programma_.MessaggioFrequenza, st);
    // The four rows still end at the close plate.
    const double h = (g.Altezza - kVecchiaSpazio - giu_ - g.BarraSottoH) / 4;
    tessere(c, g, programma_, freq_.TxtGiorni, kVecchiaGriglia + giu_, h, h + kVecchiaFra, "TESSERA_ALTRA");
    const double top = g.Altezza - kPiastraSu - g.BarraSottoH;
    c.rect(left + kColonnaSx, top, left + kColonnaSx + kPiastraW, top + kPiastraH, kRosa);
    TextStyle chiudi;
    chiudi.font = FontTitolo;
    chiudi.color = kWhite;
    chiudi.halign = HAlign::Center;
    chiudi.valign = VAlign::Middle;
    // 83 is 113 less half the plate's height, so the label sits at mid-plate.
    c.text(g.Larghezza / 2, g.Altezza - kChiudiSu - g.BarraSottoH, freq_.TxtChiudi, chiudi);
}

}  // namespace fortivo
