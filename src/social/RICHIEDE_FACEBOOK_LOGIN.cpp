/*
 * Asks the user to agree to personalised messages before a Facebook login. create() restores the
 * scroll, sends the documents query and prepares the texts; until async() accepts a reply,
 * drawOverlay() shows just the loading line. The accepted reply sets risposta_ and creates the
 * four buttons in the same call, so texts and buttons appear together. Login records the consent
 * and leaves through an alarm, while refusing goes straight to RoomDefinita. The texts and styles
 * come from shared helpers, so what is prepared early is what gets drawn later.
 */
#include "social/RICHIEDE_FACEBOOK_LOGIN.hpp"

#include "consent/consent_records.hpp"
#include "platform/engine.hpp"
#include "platform/services.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr Color kBluSocial{58, 87, 149}, kGrigio{229, 229, 229};
constexpr Color kGrigioLink{192, 192, 192}, kGrigioDidascalia{128, 128, 128};
constexpr Color kGrigioLegale{64, 64, 64};
constexpr double kBandaY = 40, kBandaH = 200, kGrigioY = 240, kGrigioH = 1024;
constexpr double kStrisciaY = 50, kStrisciaH = 44;
constexpr double kDomandaY = 170, kDomandaInterlinea = 40, kDomandaMargine = 60;
constexpr double kLegaleY = 405, kLegaleOltre = 80, kLegaleInterlinea = 30, kLegaleScala = 0.65;
constexpr double kDidascaliaScala = 0.7;
constexpr double kPrivacyY = 669, kTerminiY = 729, kLinkH = 50;
constexpr double kPlaccaY = 794, kPlaccaH = 200;
constexpr double kLoginY = 819, kRifiutaY = 899, kRispostaH = 70;
}  // namespace

TxtRichiedeFacebookLogin TXT_RICHIEDE_FACEBOOK_LOGIN(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    // The zero-width spaces before "may" and "See" are the table's own.
    const char* optOutEn =
        "You \u200bmay opt out at any time. \u200bSee our Privacy Policy.";
    // Each list runs Italian, Spanish, English. The question and the opt-out line carry English
    // wording in the Spanish place too, so an edit to the question's English has to be made in
    // both entries.
    return {
        .TxtNeedLogin = testo(l, {"Vuoi ricevere consigli, statistiche, informazioni e contenuti personalizzati?",
                                  "Would you like to receive personalized tips, stats and messages?",
                                  "Would you like to receive personalized tips, stats and messages?"}),
        .TxtPrivacy = testo(l, {"Informativa completa sulla privacy.", "Política de datos",
                                "Privacy and Data Policy"}),
        .TxtTerms = testo(l, {"Termini e condizioni di utilizzo.", "Condiciones", "Terms and conditions."}),
        .TxtLogin = testo(l, {"OK, EFFETTUA IL LOGIN CON FACEBOOK", "SI, LOGIN CON FACEBOOK",
                              "YES, LOGIN ME IN WITH FACEBOOK"}),
        .TxtChiudi = testo(l, {"NO GRAZIE, CHIUDI", "NO, CIERRA", "NO THANKS, CLOSE"}),
        .TxtCliccando = testo(
            l, {"Premendo il pulsante di login confermi di voler ricevere statistiche, consigli mirati, "
                "informazioni, contenuti multimediali personalizzati e suggerimenti commerciali basati sui "
                "tuoi dati e sulla tua attività nei servizi e nei prodotti Quorbel, tramite notifiche, "
                "messaggi e newsletter. Per continuare devi leggere e accettare l'informativa completa "
                "sulla privacy.",
                "Al pulsar el botón de login aceptas nuestra política de datos, incluido el uso de datos y "
                "cookies, y confirmas que quieres recibir estadísticas, consejos, información, newsletters, "
                "mensajes y contenidos multimedia personalizados según tus datos y tu actividad.",
                "By pressing the login button you agree with our Data Policy, including our use of data and "
                "cookies, and confirm that you want to receive personalised stats, tips, information, "
                "newsletters, messages and multimedia content based on your data and activity."}),
        .TextOptOut = testo(l, {"Puoi cambiare le impostazioni in qualsiasi momento e leggere l'informativa "
                                "sulla privacy.",
                                optOutEn, optOutEn}),
    };
}

void RICHIEDE_FACEBOOK_LOGIN::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    txt_ = TXT_RICHIEDE_FACEBOOK_LOGIN(e);
    ListBuilder(*this).chrome({Chrome::View, Chrome::Back, Chrome::Close, Chrome::Sheet});
    // Read once and kept, because draw() and drawOverlay() shift by half of it: with a saved
    // scroll of 80 the blue band starts at 80 instead of 40.
    v_ = g.GlobalYviewSetting;
    e.view().y = v_;
    // Settled before any button exists, since the refuse button copies this value when it is made.
    RoomDefinita = back_target(e);
    // Offline nothing is sent, so risposta_ stays false and the loading line remains; no later
    // step here sends the query again.
    if (e.services().device->online()) query_.await(send_documents_query(*this));
    // What the reply shows is made now, so that the frame it comes in does not make it.
    Canvas& c = e.canvas();
    // Each text is paired with the style it is later shown in. If a style is changed where the
    // text is drawn but not here, this preparation is spent on a layout that is not used.
    c.prepareText(txt_.TxtNeedLogin, questionStyle());
    c.prepareText(legalText(), legalStyle());
    c.prepareText(txt_.TxtPrivacy, linkStyle());
    c.prepareText(txt_.TxtTerms, linkStyle());
    c.prepareText(txt_.TxtLogin, answerStyle());
    c.prepareText(txt_.TxtChiudi, answerStyle());
}

TextStyle RICHIEDE_FACEBOOK_LOGIN::questionStyle() const {
    TextStyle domanda = EtichettaBianca;
    // The same margin is taken off in buttonAt(), so the question wraps to the buttons' width: an
    // overlay of 480 gives 420 for both.
    domanda.wrapWidth = global(*this).GlobalOverlayW - kDomandaMargine;
    domanda.lineSep = kDomandaInterlinea;
    return domanda;
}

// Centred on both axes, so kLegaleY is the middle of the paragraph and not its top. A longer
// translation grows up towards the question and down towards the links by equal amounts.
TextStyle RICHIEDE_FACEBOOK_LOGIN::legalStyle() const {
    return {.font = FontCorpo,
            .color = kGrigioLegale,
            .halign = HAlign::Center,
            .valign = VAlign::Middle,
            .wrapWidth = global(*this).GlobalOverlayW + kLegaleOltre,
            .lineSep = kLegaleInterlinea,
            .xscale = kLegaleScala,
            .yscale = kLegaleScala};
}

TextStyle RICHIEDE_FACEBOOK_LOGIN::linkStyle() {
    TextStyle link = scaled(EtichettaBianca, kDidascaliaScala);
    // The colour is set after scaling, on the copy, so EtichettaBianca itself stays as it is for
    // its other users.
    link.color = kGrigioDidascalia;
    return link;
}

TextStyle RICHIEDE_FACEBOOK_LOGIN::answerStyle() { return scaled(EtichettaBianca, kDidascaliaScala); }

// Only a delivered reply counts; any other leaves the screen loading.
void RICHIEDE_FACEBOOK_LOGIN::async(const AsyncReply& r) {
    if (!query_.takes(r) || !account_reply_succeeded(r)) return;
    // The whole body is kept besides the two parsed fields because the login button later hands it
    // to record_personalised_messages().
    body_ = r.body;
    const PersonalisedReply p = read_personalised_reply(body_);
    ip_ = p.ip;
    versione_ = p.versione;
    risposta_ = true;
    showButtons();
}

// Centres a button and lifts it by the bottom band's height. With a display and overlay both 480
// wide and a band of 50, the login button runs from x 30 to 450 and from y 769 to 839.
Rect RICHIEDE_FACEBOOK_LOGIN::buttonAt(double top, double height) const {
    const ShellGlobals& g = global(*this);
    const double w = g.GlobalOverlayW - kDomandaMargine, y1 = top - g.BarraSottoH;
    return {g.Larghezza / 2 - w / 2, y1, g.Larghezza / 2 + w / 2, y1 + height};
}
Rect RICHIEDE_FACEBOOK_LOGIN::privacyArea() const { return buttonAt(kPrivacyY, kLinkH); }
Rect RICHIEDE_FACEBOOK_LOGIN::termsArea() const { return buttonAt(kTerminiY, kLinkH); }
// The heights leave 10 units between neighbours: login covers 819 to 889 before the lift and
// refuse starts at 899. A taller kRispostaH needs the tops moved as well.
Rect RICHIEDE_FACEBOOK_LOGIN::loginArea() const { return buttonAt(kLoginY, kRispostaH); }
Rect RICHIEDE_FACEBOOK_LOGIN::refuseArea() const { return buttonAt(kRifiutaY, kRispostaH); }

// The buttons exist, and so act, only once the reply has come.
void RICHIEDE_FACEBOOK_LOGIN::showButtons() {
    ListBuilder b(*this);
    const TextStyle link = linkStyle();
    const DataLinkEsterni d = DATA_LINK_ESTERNI(engine());
    // Each handler owns a copy of its address, because d ends with this function while the buttons
    // live on.
    b.button(privacyArea(), kGrigioLink, txt_.TxtPrivacy,
             [url = d.LinkPrivacy](Engine& e) { e.services().links->open(url); })
        ->style = link;
    b.button(termsArea(), kGrigioLink, txt_.TxtTerms,
             [url = d.LinkTermini](Engine& e) { e.services().links->open(url); })
        ->style = link;
    const TextStyle risposta = answerStyle();
    b.button(loginArea(), kBluSocial, txt_.TxtLogin, [this](Engine& e) {
         // The screen stays up for a few frames after the tap, so a second tap could land here;
         // the flag keeps the consent from being recorded twice and the alarm from being set
         // again.
         if (accettato_) return;
         accettato_ = true;
         // The record is written before the alarm is set, so it precedes the move to the
         // connection screen. The settings file is local to the tap and is gone by the time the
         // alarm fires.
         IniFile ini = open_main_settings(e);
         record_personalised_messages(ini, body_, consent_timestamp(*e.services().clock));
         setAlarm(0, kVersoLogin);
     })->style = risposta;
    // Refusing writes no record. The destination is captured by value, so a later change to
    // RoomDefinita would not reach this button.
    b.button(refuseArea(), ColoreRosaChiudi, txt_.TxtChiudi,
             [room = RoomDefinita](Engine& e) { e.gotoScreen(room); })
        ->style = risposta;
}

// The index is ignored because alarm 0 is the one this class sets, from the login button.
void RICHIEDE_FACEBOOK_LOGIN::alarm(int) { engine().gotoScreen(Screen::CONNETTI_FACEBOOK); }

void RICHIEDE_FACEBOOK_LOGIN::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    // The left edge comes from the half width and the right edge from the full width, so
    // GlobalMezzoOverlay must be half of GlobalOverlayW for the panel to stay centred.
    const double L = g.Larghezza / 2 - g.GlobalMezzoOverlay, R = L + g.GlobalOverlayW;
    c.rect(L, kBandaY + v_ / 2, R, kBandaY + v_ / 2 + kBandaH, kBluSocial);
    c.rect(L, kGrigioY, R, kGrigioY + kGrigioH, kGrigio);
}

void RICHIEDE_FACEBOOK_LOGIN::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double centro = g.Larghezza / 2;
    if (!risposta_) {
        // In the legal paragraph's dark grey: white would not show on the sheet's grey.
        TextStyle attesa = EtichettaBianca;
        attesa.color = kGrigioLegale;
        c.text(centro, g.Altezza / 2, "Loading...", attesa);
        return;
    }
    const double L = centro - g.GlobalMezzoOverlay, R = L + g.GlobalOverlayW;
    c.rect(L, kStrisciaY, R, kStrisciaY + kStrisciaH, kWhite);
    c.text(centro, kDomandaY + v_ / 2, txt_.TxtNeedLogin, questionStyle());
    c.text(centro, kLegaleY + v_ / 2, legalText(), legalStyle());
    // Lifted by the same amount as the buttons, so the plate, 794 to 994 before the lift, keeps
    // enclosing both answers, which span 819 to 969.
    const double placca = kPlaccaY - g.BarraSottoH;
    c.rect(L, placca, R, placca + kPlaccaH, kWhite);
    c.line(L, placca, R, placca, kGrigioLink);
}

}  // namespace fortivo
