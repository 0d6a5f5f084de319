/*
 * Shows one phrase drawn at random and offers to share it or skip it; both ways lead to the
 * resources screen. create() draws the phrase once and keeps it, so the text on display is the
 * text that is shared. The tap areas and the painted buttons both take their rectangles from
 * pulsanti(), which keeps them aligned. When the reminder conditions hold, create() ends by
 * running the chooser hook over the finished screen.
 */
#include "social/FRASI_DA_CONDIVIDERE.hpp"

#include "platform/ini_file.hpp"
#include "shell/analytics.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/tap_area.hpp"
#include "social/sharing.hpp"

namespace fortivo {

namespace {
constexpr const char* kFileFrasi = "EXTRA/INI_FRASI_DA_CONDIVIDERE.ini";
// These heights are for a bottom band of height 0. The lower plates and buttons are moved up by
// BarraSottoH when used; the title is not.
constexpr double kTitoloY = 115, kFraseY = 140, kFraseSotto = 524, kPiastraY = 664, kPiastraH = 150;
constexpr double kPulsantiY = 814, kPulsantiH = 170, kCondividiY = 824, kSaltaY = 904, kPulsanteH = 70;
constexpr double kMargine = 60, kBordo = 10, kIconaX = 60;
constexpr Color kNavy{0, 0, 128}, kGrigio{229, 229, 229}, kBluSocial{69, 97, 157};
}  // namespace

TxtFrasiDaCondividere TXT_SCRIPT_FRASI_DA_CONDIVIDERE(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Il Consiglio di Oggi...", "El Consejo de Hoy...", "Tip of the day..."}),
            testo(l, {"Lo trovi interessante? Condividilo con gli amici",
                      "Te parece interesante? Compartelo con tus amigo",
                      "Did you find it interesting? Share with friends!"}),
            testo(l, {"LO CONDIVIDO!", "LO COMPARTO!", "I SHARE!"}),
            testo(l, {"NO GRAZIE", "NO, GRACIAS", "NO THANKS"})};
}

std::string frase_sorteggiata(Engine& e) {
    const IniFile f(content_file(e, kFileFrasi));
    // A negative count is raised to 0, which keeps the range valid and leaves key 0 as the only
    // choice.
    const int n = std::max(0, static_cast<int>(f.readReal("Generali", "NumeroFrasi", 0)));
    // The clock's second is the seed, so two draws within the same second give the same phrase.
    Random r(static_cast<std::uint64_t>(e.services().clock->now().second));
    const int k = r.range(0, n);
    return f.readString(lingua_tabella(global(e).GlobalLingua), std::to_string(k), "");
}

void FRASI_DA_CONDIVIDERE::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    txt_ = TXT_SCRIPT_FRASI_DA_CONDIVIDERE(e);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<OVERLAY_NEW>(0, 0);
    FraseSorteggiata = frase_sorteggiata(e);
    // No tap gate: the buttons answer even under the reminders' chooser.
    const Pulsanti p = pulsanti();
    auto* condividi = e.create<TapArea>(0, 0);
    condividi->area = {p.x1, p.condividiY, p.x2, p.condividiY + p.h};
    condividi->gated = false;
    // The phrase is read from the member at the tap, so this object must still exist then; the
    // change of screen comes last, after the event and the share.
    condividi->onTap = [this](Engine& en) {
        ANALYTICS_EVENTO(en, "CondivisaFraseFinale");
        CONDIVIDI_FRASE_SU_FACEBOOK(en, FraseSorteggiata);
        en.gotoScreen(Screen::MAIN_RISORSE);
    };
    auto* salta = e.create<TapArea>(0, 0);
    salta->area = {p.x1, p.saltaY, p.x2, p.saltaY + p.h};
    salta->gated = false;
    salta->onTap = [](Engine& en) { en.gotoScreen(Screen::MAIN_RISORSE); };
    // The registry pointer is tested before its hooks are searched, and the hook must be
    // registered before it is run. GlobalResetNotifiche is cleared first, so the chooser already
    // sees 0.
    if (g.NumeroAllenamenti >= 1 && g.GlobalStatoNotifiche == 2 && g.registry &&
        g.registry->hooks.find(Hook::ReminderChooser)) {
        g.GlobalResetNotifiche = 0;
        g.registry->hooks.run(Hook::ReminderChooser, e);
    }
}

// With a width of 480, an overlay 400 wide with a half of 200, and a band of 60, the buttons span
// x 50 to 430. The share button starts at y 764 and the skip button at 844, each 70 high with 10
// between them.
FRASI_DA_CONDIVIDERE::Pulsanti FRASI_DA_CONDIVIDERE::pulsanti() const {
    const ShellGlobals& g = global(*this);
    const double sx = g.Larghezza / 2 - g.GlobalMezzoOverlay + kBordo;
    return {sx, sx + g.GlobalOverlayW - 2 * kBordo, kCondividiY - g.BarraSottoH, kSaltaY - g.BarraSottoH,
            kPulsanteH};
}

void FRASI_DA_CONDIVIDERE::backKey() {
    // Leaving by the back key also stops all sound, which the two buttons do not do.
    engine().services().audio->stopAll();
    engine().gotoScreen(Screen::MAIN_RISORSE);
}

void FRASI_DA_CONDIVIDERE::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double B = g.BarraSottoH, cx = g.Larghezza / 2, wrap = g.GlobalOverlayW - kMargine;
    const double sx = cx - g.GlobalMezzoOverlay, dx = cx + g.GlobalMezzoOverlay;
    const auto centrato = [&](double cy, const std::string& s, Color col, double sep) {
        c.text(cx, cy, s, TextStyle{.font = FontCorpo, .color = col, .halign = HAlign::Center,
                                   .valign = VAlign::Middle, .wrapWidth = wrap, .lineSep = sep});
    };
    centrato(kTitoloY, txt_.TxtConsiglioOggi, kNavy, 30);
    // Centres the phrase between y 140 and the top of the grey plate. With a band of 60 the plate
    // starts at 604 and the centre is 140 + 464 / 2 = 372.
    centrato(kFraseY + (kFraseSotto - B) / 2, FraseSorteggiata, kBlack, 35);
    c.rect(sx, kPiastraY - B, dx, kPiastraY - B + kPiastraH, kGrigio);
    centrato(kPiastraY - B + kPiastraH / 2, txt_.TxtCondividilo, kNavy, 35);
    // Starts where the first plate ends, 664 + 150 = 814, so the two greys join. It must be
    // painted before the buttons that lie on it.
    c.rect(sx, kPulsantiY - B, dx, kPulsantiY - B + kPulsantiH, kGrigio);
    const Pulsanti p = pulsanti();
    c.rect(p.x1, p.condividiY, p.x2, p.condividiY + p.h, kBluSocial);
    c.text(cx, p.condividiY + p.h / 2, txt_.TxtLoCondivido, EtichettaBianca);
    draw_centred(c, "ICONA_PAGINA_SOCIAL", sx + kIconaX, p.condividiY + p.h / 2, 1, kWhite);
    c.rect(p.x1, p.saltaY, p.x2, p.saltaY + p.h, ColoreRosaChiudi);
    c.text(cx, p.saltaY + p.h / 2, txt_.TxtNoGrazie, EtichettaBianca);
}

}  // namespace fortivo
