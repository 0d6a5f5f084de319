/*
 * Checks for received requests before the inbox is opened. CONTA_RICHIESTE reads them, counts
 * them, fits the height of the RICHIESTE screen to that count and then moves there. MAIL animates
 * the wait, and its controllando flag, cleared by CONTA_RICHIESTE when the count is zero, switches
 * it to the empty message and lets a release leave. SKIP_MESSAGGI offers a way out without waiting
 * for the answer. The inbox reads the requests again for itself; just the screen size is handed
 * over.
 */
#include "social/RICHIESTE_LOAD.hpp"

#include <algorithm>
#include <cmath>

#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/CHIUDI.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "social/RICHIESTE.hpp"
#include "social/coach_requests.hpp"

namespace fortivo {

namespace {
constexpr double kBustaAlta = 196, kBustaBassa = 228, kPassoBusta = 2;
constexpr double kCaricamentoY = 355, kControllandoY = 472, kNessunoY = 450;
constexpr double kTestoW = 300, kRiga = 30;
constexpr double kTastoW = 186, kTastoH = 72, kTastoY = 514, kChiudiY = 550;
constexpr double kVelocitaCaricamento = 0.2;
constexpr double kSopraFondo = 40;  // the white stops this far above the bottom band
constexpr double kSkipH = 100, kFrecciaDx = 120;
constexpr Color kArgento{192, 192, 192};
constexpr double kLoadingPointX = 96, kLoadingPointY = 352, kLoadingPointRiga = 20;

const TextStyle kCorpoCentrato{.font = FontCorpo,
                               .halign = HAlign::Center,
                               .valign = VAlign::Middle,
                               .wrapWidth = kTestoW,
                               .lineSep = kRiga};

// Moves an animation on and wraps it: frame 7 of 8 plus 1 gives 0. The fraction is kept, so a step
// of 0.2 changes the picture about every fifth call once draw() cuts it to an int. A picture with
// no frames gives 0, because fmod by zero would yield NaN.
double avanza(double frame, double passo, int frames) {
    return frames > 0 ? std::fmod(frame + passo, frames) : 0;
}
}  // namespace

TxtMail TXT_MAIL(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Sto controllando se ci sono messaggi per te...",
                      "Estoy comprobando si hay algún mensaje para ti...",
                      "Checking for new messages..."}),
            testo(l, {"Nessun Messaggio!", "No hay Mensajes!", "No Messages!"}),
            testo(l, {"CHIUDI", "CIERRA", "CLOSE"})};
}

std::string TXT_LOADING_POINT(Engine& e) { return TXT_MAIL(e).TxtControllando; }

void CONTA_RICHIESTE::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    if (g.Auth == 1) {
        // A handle is kept instead of the pointer, so arrived() can look the envelope up again and
        // cope if it is gone.
        mail_ = e.create<MAIL>(0, 0)->handle();
        e.create<OVERLAY_NEW>(0, 0);
        setAlarm(Leggi, 1);
    } else {
        // The return screen is set before the jump, so it is already in place when the login
        // screen opens.
        g.RoomRitorno = number_of(Screen::RICHIESTE_LOAD);
        e.gotoScreen(Screen::CONNETTI_FACEBOOK);
    }
    e.create<SKIP_MESSAGGI>(0, 0);
    e.create<CHIUDI>(0, 0);
}

void CONTA_RICHIESTE::alarm(int i) {
    // The base class's alarms go first; Leggi and Apri must not fall below kAllarmiLiberi, or they
    // would be taken for its own.
    if (i < kAllarmiLiberi) {
        LetturaGraph::alarm(i);
    } else if (i == Leggi) {
        startReading("me/apprequests", inbox_limit());
    } else if (i == Apri) {
        engine().gotoScreen(Screen::RICHIESTE);
    }
}

// The inbox grows to hold every card; fewer cards give back a height grown on an earlier visit.
void CONTA_RICHIESTE::arrived(const std::string& body) {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    // Capped like the cards themselves, so 203 requests are sized as 200 and leave no empty space
    // at the end.
    const auto n = static_cast<double>(
        std::min(read_received_requests(body).size(), RICHIESTE_RICEVUTE::kCarteMassime));
    const Size s = e.screenSize(Screen::RICHIESTE);
    // On a display 800 high, two cards need 758 and the height stays 800, while three need 987 and
    // the inbox grows.
    const double h = std::max(g.Altezza, RICHIESTE_RICEVUTE::altezza(n));
    if (h != s.h) e.setScreenSize(Screen::RICHIESTE, s.w, h);
    if (n == 0) {
        if (auto* m = e.find<MAIL>(mail_)) m->controllando = 0;
    } else {
        // The size is already stored when this alarm opens the inbox, whose create() reads it to
        // decide on scrolling.
        setAlarm(Apri, 2);
    }
}

void CONTA_RICHIESTE::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(0, 0, g.Larghezza, g.Altezza - g.BarraSottoH - kSopraFondo, kWhite);
}

void MAIL::create() { txt_ = TXT_MAIL(engine()); }

void MAIL::step() {
    yBusta_ += passo_;
    // The direction is set outright and not flipped, so a position at or past a limit always turns
    // back inwards. From 200 the envelope rises to 196, then takes 16 steps of 2 down to 228.
    if (yBusta_ <= kBustaAlta) passo_ = kPassoBusta;
    if (yBusta_ >= kBustaBassa) passo_ = -kPassoBusta;
    Canvas& c = engine().canvas();
    frame_ = avanza(frame_, 1, c.frameCount(kBusta));
    frameCaricamento_ = avanza(frameCaricamento_, kVelocitaCaricamento, c.frameCount(kCaricamento));
}

void MAIL::release(const Touch&) {
    // There is no test of where the release fell: the close plate in draw() is just a picture.
    // While the check runs, releases do nothing.
    if (controllando == 0) engine().gotoScreen(back_target(engine()));
}

void MAIL::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double cx = g.Larghezza / 2;
    c.picture(kBusta, static_cast<int>(frame_), cx, yBusta_);
    if (controllando == 1) {
        c.picture(kCaricamento, static_cast<int>(frameCaricamento_), cx, kCaricamentoY);
        c.text(cx, kControllandoY, txt_.TxtControllando, kCorpoCentrato);
        return;
    }
    c.picture(kCaricato, 0, cx, kCaricamentoY);
    c.text(cx, kNessunoY, txt_.TxtNessunMessaggio, kCorpoCentrato);
    c.rect(cx - kTastoW / 2, kTastoY, cx + kTastoW / 2, kTastoY + kTastoH, ColoreRosaChiudi);
    c.text(cx, kChiudiY, txt_.TxtChiudi, EtichettaBianca);
}

// The tap area is the band's middle 180 units, on the plate; it has no tap gate.
void SKIP_MESSAGGI::create() {
    const ShellGlobals& g = global(*this);
    const double fondo = g.Altezza - g.BarraSottoH;
    // Narrower than the drawn band, which spans the overlay: on a display 480 wide the area runs
    // from x 150 to 330.
    area = {g.Larghezza / 2 - kAreaW / 2, fondo - kAreaH, g.Larghezza / 2 + kAreaW / 2, fondo};
    gated = false;
    onTap = [](Engine& e) { e.gotoScreen(back_target(e)); };
}

void SKIP_MESSAGGI::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double fondo = g.Altezza - g.BarraSottoH, cx = g.Larghezza / 2;
    // kSkipH and kAreaH are separate constants with the same value; change them together so the
    // band and its tap area keep the same top.
    c.rect(cx - g.GlobalMezzoOverlay, fondo - kSkipH, cx + g.GlobalMezzoOverlay, fondo, kArgento);
    c.text(cx, fondo - kSkipH / 2, "SKIP", EtichettaBianca);
    draw_centred(c, kFreccia, cx + kFrecciaDx, fondo - kSkipH / 2, 1, kWhite);
}

void LOADING_POINT::create() { txt_ = TXT_LOADING_POINT(engine()); }

void LOADING_POINT::step() {
    frame_ = avanza(frame_, kVelocitaCaricamento, engine().canvas().frameCount(MAIL::kCaricamento));
}

void LOADING_POINT::draw(Canvas& c) {
    c.picture(MAIL::kCaricamento, static_cast<int>(frame_), x, y);
    // The caption has a fixed place while the picture follows the object's x and y, so moving the
    // object parts the two.
    c.text(kLoadingPointX, kLoadingPointY, txt_,
           TextStyle{.font = FontCorpo, .wrapWidth = kTestoW, .lineSep = kLoadingPointRiga});
}

}  // namespace fortivo
