/*
 * Builds an end screen from one set of texts. create loads txt_ first, because the rows, the two
 * buttons and later draw all take their words from it; ROOM_END then creates the titles and link
 * rows as separate objects, and the buttons are placed from the bottom of the display upwards. The
 * object itself draws only the thank-you text.
 */
#include "ADS_END.hpp"

#include "shell/rows/ITEM_SOCIAL.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/rows/list_rows.hpp"
#include "shell/navigation.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr double kX = 25;
constexpr double kRigaH = 60, kTitoloH = 50;
// The rows and the second title share one rhythm of 71: rows at 125, 196, 267, 338 and 409, the
// title at 480 and the share row at 551. Adding a row means moving kUtileY and kCondividiY too.
constexpr double kTitoloY = 54, kPrimaRigaY = 125, kPasso = 71, kUtileY = 480, kCondividiY = 551;
constexpr double kGrazieX = 25, kGrazieY = 17, kGrazieMargine = 60, kGrazieInterlinea = 33;
constexpr double kDisplay = 1024;
constexpr double kPulsantiSopraFondo = 100, kPulsanteH = 90;
constexpr double kBordo = 10, kMezzaDistanza = 5;
constexpr Color kVerde{76, 175, 80};
}  // namespace

void ROOM_END(Engine& e, const TxtRoomEnd& txt) {
    const auto titolo = [&](double y, const std::string& testo) {
        auto* t = e.create<ITEM_TITOLO_SOCIAL>(kX, y);
        t->TestoTitolo = testo;
        t->AltezzaPlacca = kTitoloH;
        t->Carattere = 2;
        t->ColoreFont = kWhite;
    };
    const auto riga = [&](double y, const std::string& testo, const std::string& icona,
                          const std::string& tipo, const std::string& link) {
        auto* r = e.create<ITEM_SOCIAL>(kX, y);
        r->TestoItem = testo;
        r->SpriteItem = icona;
        r->TipoItem = tipo;
        r->LinkItem = link;
        r->AltezzaItem = kRigaH;
    };
    // The table gives this title no caption of its own: the follow-us line fits its rows.
    titolo(kTitoloY, txt.TxtTitoSeguici);
    const DataLinkEsterni& l = txt.link;
    // y is raised inside each call's first argument, so the order of these calls is the order on
    // screen.
    double y = kPrimaRigaY;
    riga(y, l.TxtPortale, "ICONA_PORTALE", "LINK", l.TxtLinkPortale);
    riga(y += kPasso, txt.TxtYoutube, "ICONA_VIDEO", "LINK", l.TxtLinkYoutube);
    riga(y += kPasso, txt.TxtGoogle, "ICONA_RETE_CHIUSA", "LINK", l.TxtLinkGoogle);
    riga(y += kPasso, txt.TxtFacebook, "ICONA_PAGINA_SOCIAL", "LINK", l.TxtLinkFacebook);
    riga(y += kPasso, txt.TxtTwitter, "ICONA_MICROBLOG", "LINK", l.TxtLinkTwitter);
    titolo(kUtileY, txt.TxtUtile);
    const bool ios = e.services().device->system() == SystemProfile::Ios;
    // The share row opens no address, so it carries "none" as its link and differs by its type;
    // only its icon depends on the system.
    riga(kCondividiY, txt.TxtConsiglia, ios ? "ICONA_CONDIVIDI_IOS" : "ICONA_CONDIVIDI", "SHARE", "none");
}

void ADS_END::create() {
    Engine& e = engine();
    txt_ = TXT_ROOM_END(e);
    global(*this).GlobalYview = 0;
    e.create<SCRIPT_VIEW_SX>(0, 0);
    ROOM_END(e, txt_);
    // Primary taps only, whatever the tap gates say.
    const ShellGlobals& g = global(*this);
    const double y1 = kDisplay - kPulsantiSopraFondo - g.BarraSottoH;
    // The 15 is the outer margin of 10 plus half the gap: at Larghezza 600 the buttons span 10 to
    // 295 and 305 to 590.
    const double w = g.Larghezza / 2 - 15;
    ListBuilder b(*this);
    const auto pulsante = [&](double x1, Color colore, const std::string& testo, auto azione) {
        Button* p = b.button({x1, y1, x1 + w, y1 + kPulsanteH}, colore, testo, azione);
        p->gated = false;
        p->primaryOnly = true;
    };
    pulsante(kBordo, ColoreRosaChiudi, txt_.TxtChiudi, [](Engine& en) {
        en.end();
        en.gotoScreen(Screen::MAIN_HOME);
    });
    pulsante(g.Larghezza / 2 + kMezzaDistanza, kVerde, txt_.TxtRitorna,
             [](Engine& en) { en.gotoScreen(Screen::MAIN_HOME); });
}

void ADS_END::draw(Canvas& c) {
    // Starting at x 25 and wrapping at Larghezza - 60 leaves 35 units free on the right.
    const TextStyle st{.font = FontLista,
                       .wrapWidth = global(*this).Larghezza - kGrazieMargine,
                       .lineSep = kGrazieInterlinea};
    c.text(kGrazieX, kGrazieY, txt_.TxtGrazie, st);
}

}  // namespace fortivo
