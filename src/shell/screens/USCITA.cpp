#include "USCITA.hpp"

#include "shell/widgets/CHIUDI.hpp"
#include "shell/rows/ITEM_SOCIAL.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/rows/list_rows.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"

namespace fortivo {

namespace {
constexpr int kDepth = 100;  // under the rows, over the sheet's backdrop
constexpr double kDisplay = 1024;
constexpr double kTitoloH = 60, kRigaH = 100;
// No row acts at or below the view's top + 889 - BarraSottoH, just above the button band.
constexpr double kSafeArea = 135 - 74;

constexpr Color kColoreCondividi{168, 211, 36}, kColoreInvita{80, 192, 233},
    kColoreVideo{224, 41, 39}, kColorePagina{58, 87, 149}, kColoreRete{223, 74, 50},
    kColoreMicroblog{85, 172, 238};

constexpr Color kBandaTesta{20, 151, 241};
constexpr double kBandaH = 250, kBandaY = 90, kTestaY = 215;
constexpr Color kSfondoLista{229, 229, 229}, kGrigio{192, 192, 192};
constexpr double kSfondoY = 340;
constexpr const char* kTesta = "TESTA_USCITA";

constexpr double kStrisciaY = 50, kStrisciaH = 44;
constexpr double kBandaPulsanti = 140, kBandaPulsantiH = 100;
constexpr double kPulsantiSopraFondo = 125, kPulsanteH = 70;
constexpr double kPulsanteDalBordo = 15, kPulsantiDistanza = 10;
constexpr Color kVerde{76, 175, 80};
constexpr double kScalaEtichetta = 0.8;
}  // namespace

TxtRoomEnd TXT_ROOM_END(Engine& e) {
    TxtRoomEnd t;
    t.link = DATA_LINK_ESTERNI(e);
    t.TxtYoutube = "Youtube";
    t.TxtGoogle = "Google+";
    t.TxtFacebook = "Facebook";
    t.TxtTwitter = "Twitter";
    const Lingua l = lingua_tabella(global(e).GlobalLingua);
    t.TxtTitoSeguici = testo(l, {"Puoi seguirci su...", "Puedes seguirnos en...", "Follow us on..."});
    t.TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"});
    t.TxtRitorna = testo(l, {"NON CHIUDERE", "NO CIERRES", "DON'T CLOSE"});
    t.TxtGrazie = testo(
        l, {"Grazie per averci scelto...", "Gracias por elegirnos...", "Thanks for choosing us..."});
    t.TxtUtile = testo(
        l, {"Se ti è piaciuta...", "Se encuentras útiles las app...", "If you like the app..."});
    t.TxtConsiglia =
        testo(l, {"Consiglia l'app", "Recomienda la aplicación", "Share With Friends"});
    return t;
}

double USCITA_LISTA(Engine& e, const TxtUscita& txt, double x, double y) {
    const ShellGlobals& g = global(e);
    const double larghezza = g.GlobalOverlayW - 50;
    const double safe = kSafeArea + g.BarraSottoH;
    const auto titolo = [&](const std::string& testo) {
        auto* t = e.create<ITEM_TITOLO_SOCIAL>(x, y);
        t->TestoTitolo = testo;
        t->AltezzaPlacca = kTitoloH;
        y += kTitoloH;
    };
    const auto riga = [&](const std::string& testo, const std::string& icona, Color cerchio,
                          const std::string& tipo) {
        auto* r = e.create<ITEM_SOCIAL>(x, y);
        r->TestoItem = testo;
        r->SpriteItem = icona;
        r->ColoreCerchio = cerchio;
        r->ColoreIcona = kWhite;
        r->TipoItem = tipo;
        r->AltezzaItem = kRigaH;
        r->LarghezzaItem = larghezza;
        r->SAFE_AREA = safe;
        y += kRigaH;
        return r;
    };
    const bool ios = e.services().device->system() == SystemProfile::Ios;
    titolo(txt.TxtUtile);
    riga(txt.TxtConsiglia, ios ? "ICONA_CONDIVIDI_IOS" : "ICONA_CONDIVIDI", kColoreCondividi, "SHARE");
    const AppRegistry* r = global(e).registry;
    riga(txt.TxtInvitaAmici, "ICONA_INVITA", kColoreInvita, "SCRIPT")->Script =
        r ? r->inviteFriends : Costruttore();
    titolo(txt.TxtTitoSeguici);
    riga(txt.TxtYoutube, "ICONA_VIDEO", kColoreVideo, "LINK")->LinkItem = txt.link.TxtLinkYoutube;
    riga(txt.TxtFacebook, "ICONA_PAGINA_SOCIAL", kColorePagina, "LINK")->LinkItem =
        txt.link.TxtLinkFacebook;
    riga(txt.TxtGoogle, "ICONA_RETE_CHIUSA", kColoreRete, "LINK")->LinkItem = txt.link.TxtLinkGoogle;
    riga(txt.TxtTwitter, "ICONA_MICROBLOG", kColoreMicroblog, "LINK")->LinkItem =
        txt.link.TxtLinkTwitter;
    return y;
}

void USCITA::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    depth = kDepth;
    // The social screen's texts, the exit screens' own, then the settings screen's.
    const AppRegistry* r = g.registry;
    if (r && r->inviteFriendsText) txt_.TxtInvitaAmici = r->inviteFriendsText(e);
    static_cast<TxtRoomEnd&>(txt_) = TXT_ROOM_END(e);
    if (r && r->settingsCloseText) txt_.TxtChiudi = r->settingsCloseText(e);

    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<CHIUDI>(0, 0);
    e.create<OVERLAY_NEW>(0, 0);

    const double L = g.Larghezza / 2 - g.GlobalMezzoOverlay;
    AltezzaRoom = USCITA_LISTA(e, txt_, L + 25, kListaY) + kSottoLista;

    const int n = e.currentScreen();
    if (e.screenSize(n).h != AltezzaRoom) {
        e.setScreenSize(n, e.screenSize(n).w, AltezzaRoom);
        e.rebuildScreen();
        return;
    }
    e.create<SCROLL_MAIN>(0, 0);
}

USCITA::Pulsante USCITA::buttonClose() const {
    const ShellGlobals& g = global(*this);
    const double L = g.Larghezza / 2 - g.GlobalMezzoOverlay;
    const double w = (g.GlobalOverlayW - 40) / 2;
    const double y1 = kDisplay - g.BarraSottoH - kPulsantiSopraFondo;
    return {L + kPulsanteDalBordo, y1, L + kPulsanteDalBordo + w, y1 + kPulsanteH};
}

USCITA::Pulsante USCITA::buttonStay() const {
    const ShellGlobals& g = global(*this);
    const double c = g.Larghezza / 2;
    const double w = (g.GlobalOverlayW - 40) / 2;
    const double y1 = kDisplay - g.BarraSottoH - kPulsantiSopraFondo;
    return {c + kPulsantiDistanza / 2, y1, c + kPulsantiDistanza / 2 + w, y1 + kPulsanteH};
}

void USCITA::release(const Touch& t) {
    const ShellGlobals& g = global(*this);
    if (t.secondary || !row_taps_open(g)) return;
    const double vy = engine().view().y;
    const Pulsante chiudi = buttonClose(), resta = buttonStay();
    if (!strictly_inside(t.y, vy + chiudi.y1, vy + chiudi.y2)) return;
    if (strictly_inside(t.x, chiudi.x1, chiudi.x2)) {
        // Where the platform keeps the app running, home is what the user sees next.
        engine().end();
        engine().gotoScreen(Screen::MAIN_HOME);
    } else if (strictly_inside(t.x, resta.x1, resta.x2)) {
        engine().gotoScreen(Screen::MAIN_HOME);
    }
}

void USCITA::backKey() { engine().end(); }

// The head band moves at half the speed of the list.
void USCITA::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double vy = engine().view().y;
    const double centro = g.Larghezza / 2, L = centro - g.GlobalMezzoOverlay;
    const double R = L + g.GlobalOverlayW;
    c.rect(L, vy / 2 + kBandaY, R, vy / 2 + kBandaY + kBandaH, kBandaTesta);
    draw_centred(c, kTesta, centro, vy / 2 + kTestaY, 1, kWhite);
    c.rect(L, kSfondoY, R, kSfondoY + AltezzaRoom, kSfondoLista);
    c.line(L, kSfondoY, R, kSfondoY, kGrigio);
}

void USCITA::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double L = g.Larghezza / 2 - g.GlobalMezzoOverlay, R = L + g.GlobalOverlayW;
    c.rect(L, kStrisciaY, R, kStrisciaY + kStrisciaH, kWhite);
    c.line(L, kStrisciaY + kStrisciaH, R, kStrisciaY + kStrisciaH, kGrigio);

    const double banda = kDisplay - g.BarraSottoH - kBandaPulsanti;
    c.rect(L, banda, R, banda + kBandaPulsantiH, kWhite);
    c.line(L, banda, R, banda, kGrigio);

    TextStyle st;
    st.font = FontTitolo;
    st.color = kWhite;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    st.xscale = st.yscale = kScalaEtichetta;
    const auto pulsante = [&](const Pulsante& p, Color colore, const std::string& testo) {
        c.rect(p.x1, p.y1, p.x2, p.y2, colore);
        c.text((p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2, testo, st);
    };
    pulsante(buttonClose(), ColoreRosaChiudi, txt_.TxtChiudi);
    pulsante(buttonStay(), kVerde, txt_.TxtRitorna);
}

}  // namespace fortivo
