#include "NESSUNA_CONNESSIONE.hpp"

#include "shell/widgets/CHIUDI.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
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
    const Lingua l = lingua_tabella(global(e).GlobalLingua);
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
    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<CHIUDI>(0, 0)->RoomDefinita = number_of(Screen::MAIN_HOME);
    e.create<OVERLAY_NEW>(0, 0);
    e.create<BACK>(0, 0);

    L_ = g.Larghezza / 2 - g.GlobalMezzoOverlay;
    W_ = e.canvas().pictureSize(kTrainer).w;
    TextStyle misura;
    misura.font = FontCorpo;
    misura.wrapWidth = g.GlobalOverlayW - W_ - 20;
    misura.lineSep = kInterlinea;
    H_ = e.canvas().measureText(txt_.TxtAttivala, misura).h;
    P_ = kSopraMessaggio + H_;
    Q_ = g.Altezza - kFuoriPlacca - H_ - g.BarraSottoH;
    const double x1 = L_ + kBordoPulsante, x2 = x1 + g.GlobalOverlayW - 2 * kBordoPulsante;
    const double alto = Q_ / 2 - 15;
    riprova_ = {x1, P_ + 10, x2, P_ + 10 + alto};
    chiudi_ = {x1, P_ + Q_ / 2 + 5, x2, P_ + Q_ / 2 + 5 + alto};
}

void NESSUNA_CONNESSIONE::release(const Touch& t) {
    const ShellGlobals& g = global(*this);
    const View& v = engine().view();
    const double sx = t.x - v.x, sy = t.y - v.y;
    if (!strictly_inside(sx, L_ + kBordoPulsante, L_ + g.GlobalOverlayW - kFuoriTapDx)) return;
    if (strictly_inside(sy, riprova_.y1, riprova_.y2)) engine().restart();
    else if (strictly_inside(sy, chiudi_.y1, chiudi_.y2)) engine().end();
}

void NESSUNA_CONNESSIONE::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(L_, kBandaY, L_ + g.GlobalOverlayW, kBandaY + kBandaH, kVerde);

    TextStyle titolo;
    titolo.font = FontTitolo;
    titolo.color = kWhite;
    titolo.valign = VAlign::Middle;
    titolo.wrapWidth = g.GlobalOverlayW - W_ - 40;
    titolo.lineSep = kInterlinea;
    c.text(L_ + kTestoDx, kTitoloY, txt_.TxtNessunaConnessione, titolo);

    c.picture(kTrainer, 0, g.Larghezza / 2 + g.GlobalMezzoOverlay - W_ - 10, kTrainerY);

    TextStyle messaggio;
    messaggio.font = FontCorpo;
    messaggio.color = kBlack;
    messaggio.valign = VAlign::Middle;
    messaggio.wrapWidth = g.GlobalOverlayW - W_ - 20;
    messaggio.lineSep = kInterlinea;
    messaggio.xscale = messaggio.yscale = kScalaMessaggio;
    c.text(L_ + kTestoDx, kSopraMessaggio + H_ / 2, txt_.TxtAttivala, messaggio);

    c.rect(L_, P_, L_ + g.GlobalOverlayW, P_ + Q_, kGrigio);

    TextStyle didascalia;
    didascalia.font = FontTitolo;
    didascalia.color = kWhite;
    didascalia.halign = HAlign::Center;
    didascalia.valign = VAlign::Middle;
    const auto pulsante = [&](const Pulsante& p, Color colore, const std::string& testo) {
        c.rect(p.x1, p.y1, p.x2, p.y2, colore);
        c.text((p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2, testo, didascalia);
    };
    pulsante(riprova_, kVerde, txt_.TxtRiprova);
    pulsante(chiudi_, kRosa, txt_.TxtChiudiApplicazione);
}

}  // namespace fortivo
