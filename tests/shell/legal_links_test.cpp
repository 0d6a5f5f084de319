/*
 * Checks that the legal rows on the welcome screen, in the settings and in three consent dialogs
 * open the right pages. For each combination of environment variables and language, every opener
 * brings up its place in a fresh app, tap_legal_rows taps the rows it finds there, and the list of
 * opened links is compared with the expected terms and privacy pages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "consent/consent_test_support.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_DRAW_GUI.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::ScopedEnv;
using test::TestApp;
using test::TestOptions;

TestOptions phone() {
    TestOptions o;
    o.startApp = false;
    o.system = SystemProfile::Android;
    o.display = {1080, 2340};
    return o;
}

// Taps every row that opens a legal page, in row order, and returns what was opened.
std::vector<std::string> tap_legal_rows(TestApp& app) {
    // The rows are gathered in full before the first tap, so these pointers must stay valid
    // through all the taps and steps below.
    std::vector<RigaTesto*> rows;
    for (auto* r : app.engine().all<RigaTesto>())
        if (r->QualeUrlAprire.find(".php") != std::string::npos) rows.push_back(r);
    for (RigaTesto* r : rows) {
        // Overlay rows are placed in display coordinates and are tapped where they stand; other
        // rows scroll with the view, so the view's y has to be subtracted.
        const bool overlay = dynamic_cast<ITEM_DRAW_GUI*>(r) != nullptr;
        const double h = r->rowHeight();
        // Scrolls the row to 400 below the top of the display: a row at 900 gives a view at 500. A
        // row above 400 leaves the view at 0, as it may not go negative.
        if (!overlay) app.engine().view().y = std::max(0.0, r->y - 400);
        const double y = r->y + h / 2 - (overlay ? 0 : app.engine().view().y);
        app.tap(r->x + 20, y);
        app.step(3);
    }
    return app.links().opened;
}

struct Opener {
    const char* name;
    std::function<void(TestApp&)> open;
};

void open_dialog(TestApp& app, Dialog d) {
    // Both globals are written before start, so the MAGICA screen finds the dialog number when it
    // is built.
    global(app.engine()).OGGETTO_MAGICO = number_of(d);
    global(app.engine()).StanzaPrecedente = number_of(Screen::MAIN_HOME);
    app.engine().start(number_of(Screen::MAGICA));
    app.step(3);
}

const Opener kOpeners[] = {
    {"welcome", [](TestApp& a) { a.startAt(Screen::MAIN_BENVENUTO); a.step(3); }},
    {"settings", [](TestApp& a) {
         a.startAt(Screen::MAIN_ARTICOLI);
         a.step();
         a.engine().gotoScreen(Screen::SETTING);
         a.step(4);
     }},
    {"push consent", [](TestApp& a) { open_dialog(a, Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI); }},
    {"terms consent", [](TestApp& a) { open_dialog(a, Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI); }},
    {"data consent", [](TestApp& a) { open_dialog(a, Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI); }},
};

TEST(LegalLinks, EveryRowOpensTheAccountServersPagesUnlessTheirOwnHostIsSet) {
    struct Case {
        const char* account;  // nullptr: the built-in address
        const char* legal;    // nullptr: not set
        const char* lang;
        std::string base;
        const char* lan;
    };
    // The rows show the order of choice: the built-in address, then the account server's, then the
    // legal host when that is set too. A base without a final slash gets one, and the language
    // code is passed in capitals.
    const Case kCases[] = {
        {nullptr, nullptr, "en", kAccountServerDefaultAddress, "EN"},
        {"http://127.0.0.1:9/conti", nullptr, "es", "http://127.0.0.1:9/conti/", "ES"},
        {"http://127.0.0.1:9/conti/", "https://legal.example/", "it", "https://legal.example/", "IT"},
    };
    for (const Case& c : kCases) {
        // Optional, so that a null entry leaves its variable alone. Both live to the end of the
        // iteration and so cover every opener of the case.
        std::optional<ScopedEnv> account, legal;
        if (c.account) account.emplace("FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS", c.account);
        if (c.legal) legal.emplace("FORTIVO_LEGAL_PAGES_BASE_ADDRESS", c.legal);
        const std::vector<std::string> expected{c.base + "terms.php?lan=" + c.lan,
                                                c.base + "privacy.php?lan=" + c.lan};
        for (const Opener& o : kOpeners) {
            SCOPED_TRACE(std::string(o.name) + " " + c.lang);
            TestApp app(phone());
            // startApp is off, so the display geometry is set up by hand here, before the opener
            // builds its screen.
            INI_GEOMETRIA(app.engine());
            global(app.engine()).GlobalLingua = c.lang;
            o.open(app);
            // Comparing whole lists also catches a missing, extra or repeated page and a wrong
            // order.
            EXPECT_EQ(tap_legal_rows(app), expected);
        }
    }
}

}  // namespace
}  // namespace fortivo
