/*
 * Shows the received requests as a column of cards. create() sets up the bars and the close button
 * and, when logged in, an alarm that starts the reading; arrived() then makes one POP_RICHIESTA
 * per request. A card draws its name and message at once but adds its picture and action band
 * later, when step() finds it near the view and its own alarm fires. The action band receives the
 * request's ids, so it can work on the right request.
 */
#include "social/RICHIESTE.hpp"

#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/BARRA_GIU.hpp"
#include "shell/widgets/BARRA_SU.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/button.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "social/request_actions.hpp"

namespace fortivo {

namespace {
constexpr int kAttesaLettura = 5;
constexpr double kBandaH = 100, kTastoSopra = 80, kTastoSotto = 20, kMargine = 20;
constexpr double kAlfaBarra = 0.8;
constexpr double kLoadingX = 200, kLoadingY = 180;
constexpr Color kColoreSocial{46, 46, 46};
constexpr Color kBlu{0, 0, 128};
// The card's texts and picture, from its corner.
constexpr double kTestoX = 100, kNomeY = 30, kMessaggioY = 60, kRigaMessaggio = 33;
constexpr double kFotoX = 28, kFotoY = 30, kAzioneY = 170;
}  // namespace

// The loader sends this same limit, so the height it gives the inbox is counted under the same cap
// as the cards made here.
FormFields inbox_limit() { return {{"limit", std::to_string(RICHIESTE_RICEVUTE::kCarteMassime)}}; }

TxtRichiesteRicevute TXT_RICHIESTE_RICEVUTE(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"CHIUDI", "CIERRA", "CLOSE"}),
            testo(l, {"Non Sei connesso", "No estás conectado", "No Connection"}),
            testo(l, {"NON SEI LOGGATO", "No has iniciado sesión", "NOT LOGGED IN"})};
}

std::string TXT_POP_RICHIESTA(Engine& e) {
    return testo(lingua_tabella(global(e).GlobalLingua), {"scrive:", "escribe:", "says:"});
}

void RICHIESTE_RICEVUTE::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    txt_ = TXT_RICHIESTE_RICEVUTE(e);
    depth = 1;  // its "loading..." lies under the cards
    g.ColoreHeader = kColoreSocial;
    // Without a login no reading is started, but the bars and the close button below are still
    // created, so the user can leave after the message.
    if (g.Auth == 1) setAlarm(Leggi, kAttesaLettura);
    else e.services().messageBox->show(txt_.TxtNoConnesso);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<BARRA_SU>(0, 0);
    e.create<BARRA_GIU>(0, 0);
    e.create<BACK>(0, 0);
    auto* chiudi = e.create<Button>(0, 0);
    const double fondo = g.Altezza - g.BarraSottoH;
    chiudi->area = {kMargine, fondo - kTastoSopra, g.Larghezza - kMargine, fondo - kTastoSotto};
    // Opaque in the colours the band and the button have over the screen's ground, so that the
    // cards scrolled under them do not show through.
    const Color barra = tinta_su(kBlack, kAlfaBarra, e.current().background);
    chiudi->colour = tinta_su(ColoreRosaChiudi, kAlfaBarra, barra);
    chiudi->caption = txt_.TxtChiudi;
    chiudi->onTap = [](Engine& en) { en.gotoScreen(back_target(en)); };
    // The scroller depends on the height the loader stored for this screen, so that size has to be
    // set before the screen is entered.
    if (e.screenSize(Screen::RICHIESTE).h > g.Altezza) e.create<SCROLL_MAIN>(0, 0);
    ANALYTICS_SCREEN_VIEW(e);
}

void RICHIESTE_RICEVUTE::alarm(int i) {
    // Numbers below kAllarmiLiberi belong to the base class and must be passed on, or its own
    // timers would be lost. Leggi has to stay at or above that bound.
    if (i < kAllarmiLiberi) LetturaGraph::alarm(i);
    else if (i == Leggi) startReading("me/apprequests", inbox_limit());
}

bool RICHIESTE_RICEVUTE::reading() {
    if (global(*this).Auth == 1) return true;
    engine().services().messageBox->show(txt_.TxtNonLoggato);
    return false;
}

void RICHIESTE_RICEVUTE::arrived(const std::string& body) {
    Engine& e = engine();
    double cy = kPrimaCarta;
    std::vector<ReceivedRequest> richieste = read_received_requests(body);
    // The cap is applied again to what actually came: a reply with 203 requests logs 3 and keeps
    // the first 200.
    if (richieste.size() > kCarteMassime) {
        e.log().write({"POSTA", "OLTRE LE CARTE", std::to_string(richieste.size() - kCarteMassime)});
        richieste.resize(kCarteMassime);
    }
    for (ReceivedRequest& r : richieste) {
        auto* carta = e.create<POP_RICHIESTA>(0, cy);
        // The cast limits the assignment to the request part, leaving the card's position alone.
        // The data comes after e.create() has returned, so nothing done during creation can use
        // it. Cards start at 79, 308, 537 and so on.
        static_cast<ReceivedRequest&>(*carta) = std::move(r);
        cy += kPassoCarta;
    }
}

void RICHIESTE_RICEVUTE::draw(Canvas& c) {
    c.text(kLoadingX, kLoadingY, "loading...",
           TextStyle{.font = FontCorpo, .halign = HAlign::Center, .valign = VAlign::Middle});
}

void RICHIESTE_RICEVUTE::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double fondo = g.Altezza - g.BarraSottoH;
    // Must use the same colour and alpha as barra in create(), since the button's colour was
    // blended over that result.
    c.rect(0, fondo - kBandaH, g.Larghezza, fondo, tinta_su(kBlack, kAlfaBarra, engine().current().background));
}

void POP_RICHIESTA::create() {
    global(*this).PulsantiAttivi = 1;
    TxtScrive = TXT_POP_RICHIESTA(engine());
}

// A card builds its picture and band once it comes within a screen of the view, so that a long
// inbox costs no more a frame than a short one.
void POP_RICHIESTA::step() {
    // A sender of "0000" counts as not yet known, so the card keeps waiting; visto_ makes the
    // alarm start once per card.
    if (visto_ || IdMittente == "0000") return;
    const View& v = engine().view();
    // With the view at 1000 and 800 high, a card qualifies when its top is at most 2600 and its
    // bottom at least 200, one view height beyond either edge.
    if (y > v.y + 2 * v.h || y + kAltezza < v.y - v.h) return;
    visto_ = true;
    setAlarm(0, kAttesa);
}

void POP_RICHIESTA::alarm(int) {
    Engine& e = engine();
    const auto kind = coach_card(*this);
    // A request that matches no card kind keeps its text but gets neither picture nor action band.
    if (!kind) return;
    e.create<FOTO_PROFILO>(x + kFotoX, y + kFotoY)->friendID = IdMittente;
    const double ay = y + kAzioneY;
    // Each case must set this, as it is used right after the switch; a new CoachCard value needs
    // its own case here.
    ActionBand* band = nullptr;
    switch (*kind) {
    case CoachCard::Vuoi: band = e.create<VUOI>(x, ay); break;
    case CoachCard::Accettato: band = e.create<ACCETTATO>(x, ay); break;
    case CoachCard::Valuta: band = e.create<VALUTA>(x, ay); break;
    case CoachCard::Punti: {
        // Held by its concrete type so that Punti can be filled in before it is treated as a plain
        // ActionBand.
        auto* p = e.create<PUNTI>(x, ay);
        p->Punti = coach_tag(Data).points;
        band = p;
        break;
    }
    }
    band->IdMittente = IdMittente;
    band->RichiestaId = RichiestaId;
}

void POP_RICHIESTA::draw(Canvas& c) {
    const double w = global(*this).Larghezza;
    c.rect(0, y, w, y + kAltezza, kWhite);
    c.text(x + kTestoX, y + kNomeY, NomeAmico + " " + TxtScrive,
           TextStyle{.font = FontTitolo, .color = kBlu});
    // The text starts 100 in from the card's edge, so taking off 140 leaves 40 free on the right:
    // a width of 480 wraps at 340.
    c.text(x + kTestoX, y + kMessaggioY, MessageAmico,
           TextStyle{.font = FontCorpo, .wrapWidth = w - 140, .lineSep = kRigaMessaggio});
}

}  // namespace fortivo
