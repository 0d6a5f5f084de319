/*
 * Shows the training minutes and calories once the user's social id and data-processing consent
 * have been checked. The start reads the calories, the consent and the id from the main ini file
 * and leaves the check to an alarm. That alarm either makes the totals visible or sends the user
 * through an overlay to the consent dialog, and until it has passed draw leaves the content out.
 */
#include "tracking/MAIN_STATISTICHE.hpp"

#include <cmath>

#include "consent/consent.hpp"
#include "platform/ini_file.hpp"
#include "shell/analytics.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/utilities.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
enum Allarme { kControllo, kSweeper };
constexpr Color kColoreStatistiche{51, 205, 187};
constexpr Color kGrigio{128, 128, 128}, kLinea{192, 192, 192};
constexpr Color kVerde{127, 192, 76}, kBlu{74, 139, 245};
constexpr Color kColoreConsenso{88, 193, 182};
constexpr const char* kFontNumeri = "RobotoThinNumeri71";
constexpr double kPannelloY = 350;
}  // namespace

void MAIN_STATISTICHE::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    txt_ = TXT_MAIN_STATISTICHE(e);
    ListBuilder(*this).chrome(
        {Chrome::View, Chrome::TopBar, Chrome::SideMenu, Chrome::BottomBand, Chrome::Back});
    side_menu_header(e, txt_.TxtTitoloRoom, kColoreStatistiche);
    head_ = {.ImmagineHead = "IMMAGINE_STATISTICHE",
             .AltezzaImmagineHead = 200,
             .ColoreImmagineHead = kColoreStatistiche};
    ANALYTICS_SCREEN_VIEW(e);
    IniFile ini(data_file(e, g.IniPrincipale));
    // The defaults settle what an absent key means: no calories burned, and for the consent and
    // the id the very values that lead to the consent dialog.
    calorie_ = ini.readReal("InfoBase", "CalorieTotali", 0);
    autorizzazione_ = ini.readString("AUTORIZZAZIONI", "AUTORIZZAZIONE_TRATTAMENTO_DATI", "0");
    facebookId_ = ini.readString("InfoBase", "FACEBOOK_id", "NOONE");
    setAlarm(kControllo, 1);
}

void MAIN_STATISTICHE::alarm(int i) {
    Engine& e = engine();
    // Only a passed check sets this alarm, so the sweeper starts after the content has been made
    // visible.
    if (i == kSweeper) {
        start_sweeper(e);
        return;
    }
    // Either lack is enough: an id with consent "0" goes to the dialog, and so does "NOONE" with
    // consent "1".
    if (facebookId_ == "NOONE" || autorizzazione_ != "1") {
        ShellGlobals& g = global(e);
        e.log().write({"STATISTICHE", "CONSENSO O ID MANCANTE", "TRATTAMENTO " + autorizzazione_});
        // The dialog and the screen to return to travel in globals, set before the overlay is
        // made; the overlay itself gets only a colour and the target screen.
        g.StanzaPrecedente = number_of(Screen::MAIN_STATISTICHE);
        g.OGGETTO_MAGICO = number_of(Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI);
        auto* o = e.create<ANIMA_OVERLAY>(0, 0);
        o->ColoreOverlay = kColoreConsenso;
        o->Stanza = number_of(Screen::MAGICA);
        return;
    }
    visibile_ = true;
    setAlarm(kSweeper, 1);
}

void MAIN_STATISTICHE::draw(Canvas& c) {
    if (!visibile_) return;
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    DRAW_IMMAGINE_HEAD(c, e, head_);
    const double A = g.AreaSinistra;
    // The white panel reaches down to 1374, past the height of 1071 that the goals list gives this
    // screen.
    c.rect(0, kPannelloY, A, kPannelloY + 1024, kWhite);
    c.rect(0, kPannelloY, A, kPannelloY + 1, kLinea);
    const auto riga = [&](double top, const std::string& s, Color colore, const char* font) {
        c.text(A / 2, top, s, TextStyle{.font = font, .color = colore, .halign = HAlign::Center});
    };
    riga(400, txt_.TxtMinuti, kGrigio, FontCorpo);
    // The minutes are rounded to a whole number here, while the calories are printed as the ini
    // file holds them.
    riga(440, numero_testo(std::round(g.MinutiAllenamento)), kVerde, kFontNumeri);
    riga(600, txt_.TxtCalorie, kGrigio, FontCorpo);
    riga(640, numero_testo(calorie_), kBlu, kFontNumeri);
}

}  // namespace fortivo
