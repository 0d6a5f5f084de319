/*
 * Builds the tips screen: a daily video tile when one belongs, then a stack of tip cards read from
 * an ini file, each with a bar that shares its tip. The texts are measured in the style the cards
 * later draw with, so the running QuiY and the drawn cards agree. One frame after the build, the
 * gate alarm either starts the consent dialog through an overlay or shows the panel behind the
 * cards and sets the sweeper alarm. A tapped card suspends taps through the shared PulsantiAttivi
 * while its veil counts down.
 */
#include "home/TIPS.hpp"

#include <string>

#include "consent/GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE.hpp"
#include "home/daily_tiles.hpp"
#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SOCIAL.hpp"
#include "shell/texts.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr const char* kConsigli = "EXTRA/INI_CONSIGLI.ini";
constexpr double kSottoHeader = 25, kMargine = 50, kSopraTesto = 50, kInterlinea = 30;
// The white plate ends 120 below the text's height and the next card starts at 140. The grey line
// takes 3 of those 20, so 17 stay free between cards.
constexpr double kPiastra = 120, kPasso = 140;
constexpr double kBarraDa = 70, kBarraA = 120, kCerchioY = 85, kCerchioR = 15, kDidascaliaY = 77;
constexpr double kLineaGrigia = 3;
constexpr int kAlarmGate = 0, kAlarmSweeper = 1, kVeloFrames = 30;
constexpr Color kVerde{0, 128, 0}, kBluSocial{59, 89, 152}, kCerchio{58, 87, 149};
constexpr Color kGrigioLinea{211, 211, 211}, kPannello{229, 229, 229}, kColoreTips{69, 97, 157};
constexpr Color kOverlay{88, 193, 182};
}  // namespace

// Each list goes Italian, Spanish, English, and a new text must keep that order.
TxtTips TXT_TIPS(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {.TitoloStanza = testo(l, {"Consigli", "Consejos", "Tips"}),
            .TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"})};
}

TxtItemConsiglio TXT_ITEM_CONSIGLIO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {.TxtConsiglio = testo(l, {"CONSIGLIO", "CONSEJO", "TIP"}),
            .TxtCondividi = testo(l, {"CONDIVIDI", "COMPARTE", "SHARE"}),
            .TxtIntro = testo(l, {"Consiglio >>> ", "Consejo >>> ", "Tip >>> "})};
}

// The text starts 25 in from the card's left edge and wraps 50 narrower than the card, which
// leaves 25 on the right too.
TextStyle ITEM_CONSIGLIO::stileTesto(double larghezza) {
    return {.font = FontCorpo, .wrapWidth = larghezza - kMargine, .lineSep = kInterlinea};
}

// With y 200, passo 140 and texts 60 and 90 high, the cards lie at 200 and 400 and the result is
// 630, so the last card's step is included. A count of 0 gives y back unchanged.
double crea_carte_consigli(Engine& e, const IniFile& ini, const std::string& lingua, int count,
                           double y, const TextStyle& misura, double passo) {
    for (int n = 1; n <= count; ++n) {
        const std::string tip = ini.readString(lingua, std::to_string(n), "Nessun Consiglio");
        const double h = e.canvas().measureText(tip, misura).h;
        auto* card = e.create<ITEM_CONSIGLIO>(25, y);
        card->TestoConsiglio = tip;
        card->AltezzaConsiglio = h;
        card->ConsiglioNumero = n;
        y += h + passo;
    }
    return y;
}

void ITEM_CONSIGLIO::create() {
    depth = -1;  // the share veil lies over the header too, which the screen creates after the cards
    txt_ = TXT_ITEM_CONSIGLIO(engine());
    // Must equal the width TIPS::create measures with, or the text would wrap into a height other
    // than AltezzaConsiglio.
    w_ = global(*this).AreaSinistra - kMargine;
    content = true;
    // The handler reads TestoConsiglio at the tap, so it shares the text that was set after the
    // card was created. A card still holding "none" ignores the tap.
    onTap = [this](Engine& e) {
        if (TestoConsiglio == "none") return;
        velo_ = true;
        restano_ = kVeloFrames;
        global(e).PulsantiAttivi = 0;
        ANALYTICS_EVENTO(e, "CondivisoConsiglioTip");
        const DataLinkEsterni d = DATA_LINK_ESTERNI(e);
        e.services().social->feedDialog({{"picture", d.app.TxtPictureAppCondividi},
                                         {"link", d.app.TxtLinkSitoAppCondividi},
                                         {"name", d.TxtNomeApp},
                                         {"caption", d.TxtCaption},
                                         {"description", txt_.TxtIntro + TestoConsiglio}});
    };
}

// The bar moves down with the text: at y 200 with a text 60 high it spans 330 to 380. draw() uses
// the same two offsets, so the tap area and the painted bar must change together.
Rect ITEM_CONSIGLIO::rect() const {
    return {x, y + AltezzaConsiglio + kBarraDa, x + w_, y + AltezzaConsiglio + kBarraA};
}

// Taps stay suspended while the veil is on, whatever the scroller does with the release.
void ITEM_CONSIGLIO::step() {
    if (!velo_) return;
    ShellGlobals& g = global(*this);
    // From 30, the first 29 steps keep taps off and the thirtieth lifts the veil and turns them on
    // again.
    if (--restano_ > 0) {
        g.PulsantiAttivi = 0;
        return;
    }
    velo_ = false;
    g.PulsantiAttivi = 1;
}

void ITEM_CONSIGLIO::draw(Canvas& c) {
    if (TestoConsiglio == "none") return;
    const double h = AltezzaConsiglio;
    c.rect(x, y, x + w_, y + h + kPiastra, kWhite);
    c.line(x, y, x + w_, y, kVerde);
    TextStyle st = stileTesto(w_);
    st.color = kVerde;
    c.text(x + 25, y + 15, txt_.TxtConsiglio + " " + std::to_string(ConsiglioNumero), st);
    st.color = kBlack;
    c.text(x + 25, y + kSopraTesto, TestoConsiglio, st);

    c.rect(x, y + h + kBarraDa, x + w_, y + h + kBarraA, kBluSocial);
    draw_disc(c, x + w_ - 50, y + h + kCerchioY, kCerchioR, kCerchio);
    // The icon is drawn when its sprite exists; without it the plain disc remains.
    if (c.exists("ICONA_FACEBOOK")) draw_centred(c, "ICONA_FACEBOOK", x + w_ - 50, y + h + kCerchioY, 1, kWhite);
    const TextStyle bar{.font = FontCorpo, .color = kWhite, .halign = HAlign::Center, .wrapWidth = w_ - 60};
    c.text(x + (w_ - 80) / 2, y + h + kDidascaliaY, txt_.TxtCondividi, bar);
    c.rect(x, y + h + kBarraA, x + w_, y + h + kBarraA + kLineaGrigia, kGrigioLinea);
}

void ITEM_CONSIGLIO::drawOverlay(Canvas& c) {
    if (velo_) draw_velo_condivisione(c, engine());
}

void TIPS::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    const TxtTips txt = TXT_TIPS(e);
    depth = 10;  // the panel lies under the cards
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::TopBar, Chrome::BottomBand, Chrome::SideMenu});

    const IniFile ini(content_file(e, kConsigli));
    // A negative count becomes 0 and yields no cards; a fraction is cut off.
    TotaleConsigli = std::max(0, static_cast<int>(ini.readReal("generali", "TotaleConsigli", 0)));
    const std::string l = lingua_tabella(g.GlobalLingua);
    QuiY = BarraSuH + g.HeaderH + kSottoHeader;
    // QuiY goes in by reference: a created tile moves it down by 220, otherwise the cards start
    // right here.
    VIDEO_ZANTEO_DEL_GIORNO(e, QuiY);
    const double w = g.AreaSinistra - kMargine;
    const TextStyle misura = ITEM_CONSIGLIO::stileTesto(w);
    QuiY = crea_carte_consigli(e, ini, l, TotaleConsigli, QuiY, misura, kPasso);

    side_menu_header(e, txt.TitoloStanza, kColoreTips);
    // The view is sent by the build that a rebuild cuts short too.
    b.finish(QuiY + g.BarraSottoH, Fit::Tall);
    ANALYTICS_SCREEN_VIEW(e, VistaPassi::Ogni);
    // These two values are kept for the gate alarm. Their fallbacks, "0" and "NOONE", both lead to
    // the consent dialog.
    const IniFile main(data_file(e, g.IniPrincipale));
    AUTORIZZAZIONE_TRATTAMENTO_DATI = main.readString("AUTORIZZAZIONI", "AUTORIZZAZIONE_TRATTAMENTO_DATI", "0");
    FACEBOOK_id = main.readString("InfoBase", "FACEBOOK_id", "NOONE");
    setAlarm(kAlarmGate, 1);
}

void TIPS::alarm(int i) {
    Engine& e = engine();
    if (i == kAlarmSweeper) {
        start_sweeper(e);
        return;
    }
    // Both conditions must hold to stay here: a known FACEBOOK_id with the authorisation at "0"
    // still goes to the dialog. In that case neither the panel nor the sweeper is started.
    if (FACEBOOK_id == "NOONE" || AUTORIZZAZIONE_TRATTAMENTO_DATI != "1") {
        ShellGlobals& g = global(e);
        g.StanzaPrecedente = number_of(Screen::TIPS);
        g.OGGETTO_MAGICO = number_of(Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI);
        auto* o = e.create<ANIMA_OVERLAY>(0, 0);
        o->ColoreOverlay = kOverlay;
        o->Stanza = number_of(Screen::MAGICA);
        return;
    }
    pannello_ = true;
    setAlarm(kAlarmSweeper, 1);
}

void TIPS::draw(Canvas& c) {
    if (!pannello_) return;
    const ShellGlobals& g = global(*this);
    const double top = BarraSuH + g.HeaderH;
    // QuiY is the y after the last card's step, so the panel ends there, and two one-pixel lines
    // of falling opacity shade its lower edge.
    c.rect(0, top, g.AreaSinistra, QuiY, kPannello);
    c.rect(0, QuiY, g.AreaSinistra, QuiY + 1, kBlack, 0.1);
    c.rect(0, QuiY + 1, g.AreaSinistra, QuiY + 2, kBlack, 0.05);
}

}  // namespace fortivo
