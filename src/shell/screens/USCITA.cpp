/*
 * Builds the exit screen: thanks, sharing and link rows, and two buttons that end the app or
 * return home. create() gathers the texts, lets USCITA_LISTA add the rows, and keeps the end of
 * the list as AltezzaRoom, which sizes the backdrop in draw() and is passed to finish(). draw()
 * paints what scrolls with the content, while drawOverlay() paints the strips that stay fixed on
 * the display, among them the band behind the buttons. The buttons' rectangles are worked out from
 * the globals on each call.
 */
#include "USCITA.hpp"

#include "shell/rows/ITEM_SOCIAL.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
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

// Both buttons change screen without a transition; where the platform keeps the app running
// after it ends, home is what the user sees next.
void chiudi_app(Engine& e) {
    e.end();
    e.gotoScreen(Screen::MAIN_HOME);
}
void torna_home(Engine& e) { e.gotoScreen(Screen::MAIN_HOME); }
}  // namespace

TxtRoomEnd TXT_ROOM_END(Engine& e) {
    TxtRoomEnd t;
    t.link = DATA_LINK_ESTERNI(e);
    t.TxtYoutube = "Youtube";
    t.TxtGoogle = "Google+";
    t.TxtFacebook = "Facebook";
    t.TxtTwitter = "Twitter";
    // The key picks one of the texts in each testo() call, which are listed as Italian, Spanish,
    // English; a new text has to keep that order.
    const std::string l = lingua_tabella(global(e).GlobalLingua);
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

// Adds rows at the builder's running position, so the order of the calls is the order on the
// screen. b.social() returns the new row, which lets its argument be set at once: Script for
// "SCRIPT", LinkItem for "LINK". The "SHARE" row gets neither.
void USCITA_LISTA(Engine& e, ListBuilder& b, const TxtUscita& txt) {
    const bool ios = e.services().device->system() == SystemProfile::Ios;
    b.title(txt.TxtUtile, kTitoloH);
    b.social(txt.TxtConsiglia, ios ? "ICONA_CONDIVIDI_IOS" : "ICONA_CONDIVIDI", kColoreCondividi,
             "SHARE", kRigaH);
    const AppRegistry* r = global(e).registry;
    // Without a registry the row is still listed, with a default-constructed routine.
    b.social(txt.TxtInvitaAmici, "ICONA_INVITA", kColoreInvita, "SCRIPT", kRigaH)->Script =
        r ? r->hooks.get(Hook::InviteFriends) : Costruttore();
    b.title(txt.TxtTitoSeguici, kTitoloH);
    const auto link = [&](const std::string& testo, const char* icona, Color cerchio,
                          const std::string& indirizzo) {
        b.social(testo, icona, cerchio, "LINK", kRigaH)->LinkItem = indirizzo;
    };
    link(txt.TxtYoutube, "ICONA_VIDEO", kColoreVideo, txt.link.TxtLinkYoutube);
    link(txt.TxtFacebook, "ICONA_PAGINA_SOCIAL", kColorePagina, txt.link.TxtLinkFacebook);
    link(txt.TxtGoogle, "ICONA_RETE_CHIUSA", kColoreRete, txt.link.TxtLinkGoogle);
    link(txt.TxtTwitter, "ICONA_MICROBLOG", kColoreMicroblog, txt.link.TxtLinkTwitter);
}

void USCITA::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    depth = kDepth;
    // The social screen's texts, the exit screens' own, then the settings screen's.
    const AppRegistry* r = g.registry;
    // When the registry or the hook is missing, the field keeps the value it had.
    if (const TextOf* t = r ? r->texts.find(TextHook::InviteFriends) : nullptr)
        txt_.TxtInvitaAmici = (*t)(e);
    // Replaces only the TxtRoomEnd part of txt_; members that the derived type adds keep their
    // values. This also writes TxtChiudi, so the settings screen's text has to be fetched
    // afterwards to win.
    static_cast<TxtRoomEnd&>(txt_) = TXT_ROOM_END(e);
    if (const TextOf* t = r ? r->texts.find(TextHook::SettingsClose) : nullptr)
        txt_.TxtChiudi = (*t)(e);

    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::Close, Chrome::Sheet});
    const double L = g.Larghezza / 2 - g.GlobalMezzoOverlay;
    // Leaves 25 free on each side of the sheet, hence a width of GlobalOverlayW - 50.
    b.at(L + 25, kListaY)
        .rows({.width = g.GlobalOverlayW - 50, .safeArea = kSafeArea + g.BarraSottoH, .icon = kWhite});
    USCITA_LISTA(e, b, txt_);
    // Has to follow USCITA_LISTA, since b.y() moves on with each title and row.
    AltezzaRoom = b.y() + kSottoLista;

    const TextStyle etichetta = scaled(EtichettaBianca, kScalaEtichetta);
    b.button(buttonClose(), ColoreRosaChiudi, txt_.TxtChiudi, chiudi_app)->style = etichetta;
    b.button(buttonStay(), kVerde, txt_.TxtRitorna, torna_home)->style = etichetta;
    b.finish(AltezzaRoom);
}

Rect USCITA::buttonClose() const {
    const ShellGlobals& g = global(*this);
    const double L = g.Larghezza / 2 - g.GlobalMezzoOverlay;
    // The 40 is made of two outer margins of 15 and a gap of 10. On a centred sheet 600 wide w is
    // 280: this button spans L + 15 to L + 295, and the one from buttonStay() L + 305 to L + 585.
    const double w = (g.GlobalOverlayW - 40) / 2;
    // With BarraSottoH at 0 the button spans 899 to 969, which leaves 15 above and below it in the
    // band that drawOverlay() paints from 884 to 984. buttonStay() repeats the formula, and the
    // two must agree for the buttons to line up.
    const double y1 = kDisplay - g.BarraSottoH - kPulsantiSopraFondo;
    return {L + kPulsanteDalBordo, y1, L + kPulsanteDalBordo + w, y1 + kPulsanteH};
}

Rect USCITA::buttonStay() const {
    const ShellGlobals& g = global(*this);
    const double c = g.Larghezza / 2;
    const double w = (g.GlobalOverlayW - 40) / 2;
    const double y1 = kDisplay - g.BarraSottoH - kPulsantiSopraFondo;
    return {c + kPulsantiDistanza / 2, y1, c + kPulsantiDistanza / 2 + w, y1 + kPulsanteH};
}

// Ends the app without the change to MAIN_HOME that chiudi_app() adds.
void USCITA::backKey() { engine().end(); }

// The head band moves at half the speed of the list.
void USCITA::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double vy = engine().view().y;
    const double centro = g.Larghezza / 2, L = centro - g.GlobalMezzoOverlay;
    const double R = L + g.GlobalOverlayW;
    // These are content coordinates: at vy 100 the band starts at 50 + 90 = 140, which is 40 on
    // the display instead of 90, so it has moved 50 for a scroll of 100.
    c.rect(L, vy / 2 + kBandaY, R, vy / 2 + kBandaY + kBandaH, kBandaTesta);
    draw_centred(c, kTesta, centro, vy / 2 + kTestaY, 1, kWhite);
    // Has to be drawn after the band. At rest the two meet at 340, but at vy 100 the band reaches
    // down to 390 and the backdrop covers its last 50.
    c.rect(L, kSfondoY, R, kSfondoY + AltezzaRoom, kSfondoLista);
    c.line(L, kSfondoY, R, kSfondoY, kGrigio);
}

void USCITA::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double L = g.Larghezza / 2 - g.GlobalMezzoOverlay, R = L + g.GlobalOverlayW;
    c.rect(L, kStrisciaY, R, kStrisciaY + kStrisciaH, kWhite);
    c.line(L, kStrisciaY + kStrisciaH, R, kStrisciaY + kStrisciaH, kGrigio);

    // Measured on the display and not from the view, so the band keeps its place under the buttons
    // while the list scrolls.
    const double banda = kDisplay - g.BarraSottoH - kBandaPulsanti;
    c.rect(L, banda, R, banda + kBandaPulsantiH, kWhite);
    c.line(L, banda, R, banda, kGrigio);
}

}  // namespace fortivo
