/*
 * Builds the home page anew at each visit, paints its header and ground, and handles leaving it.
 * create() puts shared state back in order, lets MOD_MAIN_HOME() stack the tiles and turns the y
 * it returns into the screen's height, which draw() also uses for the ground. The e-mail that
 * create() reads is kept for backKey(), which opens the way to the exit screen and may switch the
 * debug flags on. roomEnd() records home as the previous screen.
 */
#include "MAIN_HOME.hpp"

#include <algorithm>
#include <cctype>

#include "home/MOD_MAIN_HOME.hpp"
#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "platform/settings.hpp"
#include "programmes/day_screen.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/utilities.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr double kInizioColonna = 249;
constexpr double kBanda = 300, kSfondoDa = 379, kAlfaBanda = 0.7, kAlfaLinea = 0.3;
constexpr double kScalaScritta = 0.5, kScrittaY = 120, kTrainerDx = 170, kTrainerSu = 190;
constexpr Color kSfondo{238, 238, 238};
constexpr Color kOverlayUscita{88, 193, 182};

std::string minuscolo(std::string s) {
    // The character goes through unsigned char because std::tolower is undefined for other
    // negative values than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

// Turns blanks, tabs and semicolons into commas, splits the list and compares without regard to
// case. Thus "one; Two" becomes "one,,Two", and "two" matches. The empty piece between two
// separators matches nothing, since an empty e-mail is refused at the start, as is the NOONE that
// create() reads when no e-mail is stored.
bool developer_mail(const std::string& email) {
    if (email.empty() || email == "NOONE") return false;
    std::string lista = setting("DeveloperMailAddresses", "");
    std::replace_if(lista.begin(), lista.end(), [](char c) { return c == ';' || c == ' ' || c == '\t'; }, ',');
    for (const std::string& voce : string_split(",", lista, 1))
        if (minuscolo(voce) == minuscolo(email)) return true;
    return false;
}

void MAIN_HOME::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    depth = 10;  // the header band and the grey background lie under the tiles
    g.CodiceAppID = "A001";
    INTERFACCIA_APP(e);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    email = IniFile(data_file(e, g.IniPrincipale)).readString("InfoBase", "email", "NOONE");
    // Power saving back on: releases the display the get-ready screen kept awake.
    e.services().device->setKeepAwake(false);
    // A dialog left open by the back key must not leave home blocked.
    g.Disattivato = 0;

    // The prompts: each chooser applies its own tests.
    if (const AppRegistry* r = g.registry; r) {
        // With 1 to 4 in NumeroAllenamenti only this first test can pass; from 5 on both can, and
        // the hook may then run twice in one visit.
        if (g.ChiediVoto == 0 && g.NumeroAllenamenti > 0) r->hooks.run(Hook::PromptChooser, e);
        if (g.ChiediCondividi == 0 && g.NumeroAllenamenti > 4) r->hooks.run(Hook::PromptChooser, e);
    }

    QuiY = MOD_MAIN_HOME(e, kInizioColonna);
    // The returned y is the end of the column; the bottom band's height is added so that the last
    // tile can scroll clear of it.
    AltezzaRoom = QuiY + g.BarraSottoH;
    vista_da_yview(e, e.current().height);
    // The rest of the visit still runs in a first pass that grows the screen.
    b.finish(AltezzaRoom, Fit::Tall);
    ANALYTICS_SCREEN_VIEW(e, VistaPassi::Ogni);
    e.canvas().setDiagnostics(g.GlobalDebug == 1 && g.VisualDebug == 1);
    g.ColoreHeader = ColoreApp;
    // The reminders, the consent sweeper and the body form's scroll reset.
    add_screen_extras(e, g.registry, Screen::MAIN_HOME);
}

void MAIN_HOME::backKey() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    e.services().audio->stopAll();
    auto* o = e.create<ANIMA_OVERLAY>(0, 0);
    o->ColoreOverlay = kOverlayUscita;
    o->Stanza = number_of(Screen::USCITA);
    const bool desktop = e.services().device->system() == SystemProfile::Desktop;
    // DatiUserLocal must be 1 in either case; then a developer e-mail or a desktop is enough. The
    // flags are set as a pair because draw() and the home column test both.
    if (g.DatiUserLocal == 1 && (developer_mail(email) || desktop)) {
        g.GlobalDebug = 1;
        g.VisualDebug = 1;
    }
}

void MAIN_HOME::draw(Canvas& c) {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    const double w = g.AreaSinistra;
    // The band moves at half the speed of the page: scrolled by 200, it lies 100 lower on the page
    // than at rest.
    const double top = e.view().y / 2 + BarraSuH;
    c.rect(0, top, w, top + kBanda, g.ColoreHeader, kAlfaBanda);
    if (c.exists("SCRITTA_HOME"))
        draw_centred(c, "SCRITTA_HOME", w / 2 - kTrainerDx / 2, top + kScrittaY, kScalaScritta, kWhite);
    if (c.exists("TRAINER_BIG_BIG")) c.picture("TRAINER_BIG_BIG", 0, w - kTrainerDx, top + kBanda - kTrainerSu);
    // Drawn after the band and its pictures so that it covers them as they slide below 379. Being
    // AltezzaRoom high from there, it reaches past the end of the page.
    c.rect(0, kSfondoDa, w, kSfondoDa + AltezzaRoom, kSfondo);
    c.rect(0, kSfondoDa, w, kSfondoDa + 1, kBlack, kAlfaLinea);
    if (g.GlobalDebug == 1 && g.VisualDebug == 1) {
        const TextStyle st{.font = FontCorpo};
        c.text(100, 100, std::to_string(e.count<SCROLL_MAIN>()), st);
        c.text(100, 140, std::to_string(e.count<MAIN_HOME>()), st);
        c.text(100, 200, "REGION: " + e.services().device->region(), st);
    }
}

// A rebuild for the column's height is no leaving.
void MAIN_HOME::roomEnd() {
    if (!engine().rebuildPending()) global(*this).StanzaPrecedente = number_of(Screen::MAIN_HOME);
}

}  // namespace fortivo
