/*
 * Opens the network's invitation as soon as the screen starts and waits for its result behind two
 * large plates. create() arms an alarm that sends the invite, or goes to the login first with this
 * screen as the return. step() then watches the shared invito record and leaves for the social
 * screen when a list of invited friends is there. The plates are the way on after a closed dialog:
 * one rebuilds the screen, the other leaves it.
 */
#include "social/INVITA_AMICI.hpp"

#include "platform/services.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/BARRA_GIU.hpp"
#include "shell/widgets/BARRA_SU.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

namespace {
constexpr Color kVerdePlacca{146, 217, 97};
constexpr Color kColoreInvita{46, 46, 46};
constexpr double kMargine = 10, kSopra = 89, kFra = 10, kRiduzione = 15;
constexpr double kLuce = 0.6, kSpegni = 0.2;
}  // namespace

TxtInvitaAmici TXT_INVITA_AMICI(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Invita Amici", "Invita Amigos", "Invite Friends"}),
            testo(l, {"Chiudi", "Cierra", "Close"}),
            testo(l, {"Inviti inviati!", "Invitaciones enviadas!", "Invitations sent!"})};
}

void INVITA_AMICI::create() {
    Engine& e = engine();
    txt_ = TXT_INVITA_AMICI(e);
    global(e).ColoreHeader = kColoreInvita;
    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<BACK_SOCIAL>(0, 0);
    e.create<BARRA_GIU>(0, 0);
    e.create<BARRA_SU>(0, 0);
    ANALYTICS_SCREEN_VIEW(e);
    ANALYTICS_EVENTO(e, "INVITA", 1);
    piastre();
    setAlarm(Apri, 1);
}

// Only y is tested: the plates take taps at every x of the display. A press lights a plate.
void INVITA_AMICI::piastre() {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    for (int i = 0; i < 2; ++i) {
        auto* a = e.create<TapArea>(0, 0);
        // The area passes both side edges by one unit, while the painted plate is inset by 10.
        a->area = {-1, plateTop(i), g.Larghezza + 1, plateTop(i) + plateHeight()};
        a->onPress = [this, i](Engine&) { luce_[i] = kLuce; };
        if (i == 0) a->onTap = [](Engine& en) { en.rebuildScreen(); };
        else a->onTap = [](Engine& en) { en.gotoScreen(Screen::MAIN_SOCIAL); };
    }
}

// Logged out, it logs in first and comes back.
void INVITA_AMICI::alarm(int) {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    if (g.Auth == 1) {
        SEND_INVITE(e, invito);
        return;
    }
    g.RoomRitorno = number_of(Screen::INVITA_AMICI);
    e.gotoScreen(Screen::CONNETTI_FACEBOOK);
}

void INVITA_AMICI::step() {
    // A press sets 0.6, which fades over the steps as 0.4, 0.2, 0. The small tolerance turns a
    // rounding remainder into a true 0 and keeps the light from going negative.
    for (double& l : luce_) l = l - kSpegni < 1e-9 ? 0 : l - kSpegni;
    if (invito.InvitiInviati != 1) return;
    const auto invitati = invito.invitati();
    if (!invitati) return;  // a closed dialog leaves the plates waiting
    Engine& e = engine();
    // Cleared before the result is handled, so later steps do not count the same invitation again.
    // An empty list shows no message and sends no event, but still leaves the screen.
    invito.InvitiInviati = 0;
    if (!invitati->empty()) {
        ANALYTICS_EVENTO(e, "Amici_Invitati", static_cast<long>(invitati->size()));
        e.services().messageBox->show(txt_.TxtInvitiInviati);
    }
    // Emptied only after the invited list has been used.
    if (invito.map) invito.map->clear();
    e.gotoScreen(Screen::MAIN_SOCIAL);
}

// The two plates share the height between the bars, less 15 each. With 640 free, each is 305 high;
// the tops are at 89 and 404, and the second ends at 709.
double INVITA_AMICI::plateHeight() const {
    const ShellGlobals& g = global(*this);
    return (g.Altezza - BarraSuH - g.BarraSottoH) / 2 - kRiduzione;
}

double INVITA_AMICI::plateTop(int i) const { return kSopra + i * (plateHeight() + kFra); }

void INVITA_AMICI::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double x1 = kMargine, x2 = g.Larghezza - kMargine, h = plateHeight();
    const Color colori[2] = {kVerdePlacca, ColoreRosaChiudi};
    const std::string* testi[2] = {&txt_.TxtInvitaAmici, &txt_.TxtChiudi};
    for (int i = 0; i < 2; ++i) {
        const double y1 = plateTop(i);
        c.rect(x1, y1, x2, y1 + h, colori[i]);
        c.text(g.Larghezza / 2, y1 + h / 2, *testi[i], EtichettaBianca);
        // Painted last, so the white light covers the caption as well as the plate.
        if (luce_[i] > 0) c.rect(x1, y1, x2, y1 + h, kWhite, luce_[i]);
    }
}

}  // namespace fortivo
