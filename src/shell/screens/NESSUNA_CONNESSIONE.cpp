/*
 * Offers a restart or an exit when the network is missing. create() measures the trainer picture
 * and the translated message first, because the layout rests on them: the message height H_
 * decides where the grey plate starts and how tall it is, and the plate is then split between two
 * buttons. drawOverlay() paints from these stored values, so it relies on create() having run and
 * does not measure again.
 */
#include "NESSUNA_CONNESSIONE.hpp"

#include "shell/widgets/CHIUDI.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/navigation.hpp"

namespace fortivo {

namespace {
constexpr const char* kTrainer = "TRAINER_BIG_BIG";
constexpr Color kVerde{76, 175, 80};
constexpr Color kRosa = ColoreRosaChiudi;
constexpr Color kGrigio{229, 229, 229};
constexpr double kBandaY = 40, kBandaH = 100;
constexpr double kTitoloY = 90, kTrainerY = 70;
constexpr double kTestoDx = 30, kInterlinea = 30;
constexpr double kScalaMessaggio = 0.9;
// Above the message and below the plate: the band's 140 and the sheet's bottom margin 40.
constexpr double kSopraMessaggio = 140, kFuoriPlacca = 180;
constexpr double kBordoPulsante = 10;
// The rightmost 20 units of a button take no taps.
constexpr double kFuoriTapDx = 30;
}  // namespace

TxtNessunaConnessione TXT_NESSUNA_CONNESSIONE(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {
        testo(l, {"Nessuna connessione...", "No hay conexión...", "No internet connection..."}),
        testo(l, {"Quesa Funzione richiede l'accesso ad internet. Attivala e riprova.",
                  "Esta función requiere el acceso a Internet. Actívala y vuelve a intentarlo.",
                  "This function requests an internet connection. Please connect and try again."}),
        testo(l, {"Riprova!", "Inténtalo de nuevo!", "Try again!"}),
        testo(l, {"Chiudi l'applicazione", "Cierra la aplicación", "Close the Application"}),
    };
}

void NESSUNA_CONNESSIONE::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    txt_ = TXT_NESSUNA_CONNESSIONE(e);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::Close, Chrome::Sheet, Chrome::Back});
    b.close()->RoomDefinita = number_of(Screen::MAIN_HOME);

    L_ = g.Larghezza / 2 - g.GlobalMezzoOverlay;
    W_ = e.canvas().pictureSize(kTrainer).w;
    const TextStyle misura{
        .font = FontCorpo, .wrapWidth = g.GlobalOverlayW - W_ - 20, .lineSep = kInterlinea};
    // The wrap width has to match the one drawOverlay() gives the message, or H_ would stand for a
    // different number of lines. The 0.9 drawing scale is not part of this measurement.
    H_ = e.canvas().measureText(txt_.TxtAttivala, misura).h;
    P_ = kSopraMessaggio + H_;
    // The plate gives up whatever the message takes: P_ + Q_ is Altezza - 40 - BarraSottoH for any
    // H_, so its lower edge stays put in every language.
    Q_ = g.Altezza - kFuoriPlacca - H_ - g.BarraSottoH;
    const double x1 = L_ + kBordoPulsante, x2 = x1 + g.GlobalOverlayW - 2 * kBordoPulsante;
    // Two equal buttons with gaps of 10 above, between and below. With Q_ at 600 each is 285 high,
    // and they span P_ + 10 to P_ + 295 and P_ + 305 to P_ + 590.
    const double alto = Q_ / 2 - 15;
    riprova_ = {x1, P_ + 10, x2, P_ + 10 + alto};
    chiudi_ = {x1, P_ + Q_ / 2 + 5, x2, P_ + Q_ / 2 + 5 + alto};

    // Any release answers, whatever the tap gates say.
    const auto pulsante = [&](const Rect& r, Color colore, const std::string& testo,
                              void (*azione)(Engine&)) {
        // azione is a plain function pointer, so the lambdas passed in below cannot capture
        // anything and work on the Engine they are given.
        Button* p = b.button(r, colore, testo, azione);
        p->tapArea = Rect{r.x1, r.y1, L_ + g.GlobalOverlayW - kFuoriTapDx, r.y2};
        p->gated = false;
    };
    pulsante(riprova_, kVerde, txt_.TxtRiprova, [](Engine& en) { en.restart(); });
    pulsante(chiudi_, kRosa, txt_.TxtChiudiApplicazione, [](Engine& en) { en.end(); });
}

void NESSUNA_CONNESSIONE::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(L_, kBandaY, L_ + g.GlobalOverlayW, kBandaY + kBandaH, kVerde);

    TextStyle titolo = TitoloBianco;
    titolo.wrapWidth = g.GlobalOverlayW - W_ - 40;
    titolo.lineSep = kInterlinea;
    c.text(L_ + kTestoDx, kTitoloY, txt_.TxtNessunaConnessione, titolo);

    c.picture(kTrainer, 0, g.Larghezza / 2 + g.GlobalMezzoOverlay - W_ - 10, kTrainerY);

    const TextStyle messaggio{.font = FontCorpo,
                              .color = kBlack,
                              .valign = VAlign::Middle,
                              .wrapWidth = g.GlobalOverlayW - W_ - 20,
                              .lineSep = kInterlinea,
                              .xscale = kScalaMessaggio,
                              .yscale = kScalaMessaggio};
    c.text(L_ + kTestoDx, kSopraMessaggio + H_ / 2, txt_.TxtAttivala, messaggio);

    c.rect(L_, P_, L_ + g.GlobalOverlayW, P_ + Q_, kGrigio);
}

}  // namespace fortivo
