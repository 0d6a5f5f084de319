/*
 * Builds the social screen as one column that grows downwards. create() loads the texts and starts
 * QuiY under the header, then MAIN_SOCIAL_LISTA adds the rows and writes the new height back to
 * QuiY. The room's height is taken from QuiY afterwards, so the texts must be loaded before the
 * list runs and the list must run before the height is worked out.
 */
#include "social/MAIN_SOCIAL.hpp"

#include "home/daily_tiles.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/rows/ITEM_SOCIAL.hpp"

namespace fortivo {

namespace {
constexpr double kX = 25, kTitolo = 60, kRiga = 100, kDopoTwitter = 10, kSotto = 30;
constexpr Color kColoreHeader{46, 46, 46};
constexpr Color kCondividi{168, 211, 36};
constexpr Color kYoutube{224, 41, 39}, kInstagram{223, 47, 190}, kFacebook{58, 87, 149},
    kTwitter{85, 172, 238};
}  // namespace

void MAIN_SOCIAL_LISTA(MAIN_SOCIAL& s) {
    Engine& e = s.engine();
    const ShellGlobals& g = global(e);
    const TxtMainSocial& t = s.txt;
    ListBuilder b(s);
    b.at(kX, s.QuiY).rows({.safeArea = g.BarraSottoH, .icon = kWhite});
    if (g.Auth == 1) {
        b.title(t.TxtTitoCndividi, kTitolo);
        const bool ios = e.services().device->system() == SystemProfile::Ios;
        b.social(t.TxtConsiglia, ios ? "ICONA_CONDIVIDI_IOS" : "ICONA_CONDIVIDI", kCondividi,
                 "SHARE", kRiga);
    }
    b.title(t.TxtTitoCommunity, kTitolo);
    const auto link = [&](const std::string& testo, const char* icona, Color cerchio,
                          const std::string& indirizzo) {
        // No address for this language means no row and no gap; the result tells the caller
        // whether a row was added.
        if (indirizzo.empty()) return false;
        b.social(testo, icona, cerchio, "LINK", kRiga)->LinkItem = indirizzo;
        return true;
    };
    link(t.TxtYoutube, "ICONA_VIDEO", kYoutube, t.TxtLinkYoutube);
    link(t.TxtInstagram, "ICONA_FOTOCAMERA", kInstagram, t.TxtLinkInstagram);
    link(t.TxtFacebook, "ICONA_PAGINA_SOCIAL", kFacebook, t.TxtLinkFacebook);
    // The extra 10 units belong to this row, so they are skipped along with it.
    if (link(t.TxtTwitter, "ICONA_MICROBLOG", kTwitter, t.TxtLinkTwitter))
        b.at(kX, b.y() + kDopoTwitter);
    s.QuiY = b.y();
    VIDEO_DEL_GIORNO(e, s.QuiY);
}

void MAIN_SOCIAL::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    txt = TXT_MAIN_SOCIAL(e);
    g.GlobalYview = 0;
    // A side-menu section: back leads home, never into the login that may have sent us here.
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    QuiY = BarraSuH + g.HeaderH;
    MAIN_SOCIAL_LISTA(*this);
    // The last row can scroll clear of the bottom band: with QuiY at 900 and a band of 50 the room
    // is 980 high.
    AltezzaRoom = QuiY + kSotto + g.BarraSottoH;
    ListBuilder b(*this);
    b.chrome({Chrome::Back, Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    side_menu_header(e, txt.TitoloRoom, kColoreHeader);
    ANALYTICS_SCREEN_VIEW(e, VistaPassi::Ogni);
    b.finish(AltezzaRoom, Fit::Tall);
}

}  // namespace fortivo
