/*
 * Builds and paints a sheet with two choices. A subclass calls costruisci, which stores the texts
 * and measures and creates two buttons whose taps go to its sceltaA and sceltaB; drawOverlay then
 * paints plate, title band, trainer and message from the stored values. Both take the left edge
 * and the plate height from the same helpers, which keeps buttons and plate aligned.
 */
#include "player/proposta.hpp"

#include "shell/globals.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr double kBandaY = 40, kBandaH = 100, kTitoloY = 90, kTrainerY = 70, kCorpoY = 265;
constexpr double kPiastraY = 390, kAY = 400, kMargine = 10, kTestoX = 30, kSenzaTocco = 20;
constexpr Color kVerde{146, 217, 97};

double sinistra(const ShellGlobals& g) { return g.Larghezza / 2 - g.GlobalMezzoOverlay; }
// The grey plate's height under the buttons.
double piastra(const ShellGlobals& g) { return 1024 - 40 - 100 - 250 - 40 - g.BarraSottoH; }
}  // namespace

void Proposta::costruisci(const TxtProposta& txt, double menoTitolo, double menoCorpo, double interlinea) {
    txt_ = txt;
    menoTitolo_ = menoTitolo;
    menoCorpo_ = menoCorpo;
    interlinea_ = interlinea;
    const ShellGlobals& g = global(*this);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::Sheet});
    // Each button gets half the plate less 15, which leaves 10 units above, between and below
    // them. With BarraSottoH 0 the plate is 594 high, from 390 to 984, and h is 282: A spans 400
    // to 682 and B 692 to 974.
    const double L = sinistra(g), P = piastra(g), h = P / 2 - 15;
    const double x1 = L + kMargine, x2 = L + g.GlobalOverlayW - kMargine;
    const double bY = kPiastraY + P / 2 + 5;
    a_ = b.button({x1, kAY, x2, kAY + h}, kVerde, txt.Ripeto, [this](Engine& e) { sceltaA(e); });
    a_->tapArea = Rect{x1, kAY, x2 - kSenzaTocco, kAY + h};
    b_ = b.button({x1, bY, x2, bY + h}, ColoreRosaChiudi, txt.Basta, [this](Engine& e) { sceltaB(e); });
    b_->tapArea = Rect{x1, bY, x2 - kSenzaTocco, bY + h};
    // The buttons lie on the grey plate.
    a_->depth = b_->depth = depth - 1;
}

void Proposta::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    // T is the trainer's width. Both texts give it up from their wrap width, so they break before
    // they run under the picture.
    const double L = sinistra(g), T = c.pictureSize("TRAINER_BIG_BIG").w;
    c.rect(L, kPiastraY, L + g.GlobalOverlayW, kPiastraY + piastra(g), OVERLAY_NEW::kSfondo);
    c.rect(L, kBandaY, L + g.GlobalOverlayW, kBandaY + kBandaH, kVerde);
    c.text(L + kTestoX, kTitoloY, txt_.ScrittaSopra,
           {.font = FontTitolo, .color = kWhite, .valign = VAlign::Middle,
            .wrapWidth = g.GlobalOverlayW - T - menoTitolo_, .lineSep = interlinea_});
    c.picture("TRAINER_BIG_BIG", 0, g.Larghezza / 2 + g.GlobalMezzoOverlay - T - 10, kTrainerY);
    c.text(L + kTestoX, kCorpoY, txt_.ScrittaCentro,
           {.font = FontCorpo, .color = kBlack, .valign = VAlign::Middle,
            .wrapWidth = g.GlobalOverlayW - T - menoCorpo_, .lineSep = interlinea_});
}

}  // namespace fortivo
