/*
 * Opens the consent dialogs on the host screen, once per look returned by shot_looks, and saves a
 * PNG of each. A look gets its own app: the engine starts on its first dialog and reaches the
 * later ones by changing screen, with the dialog number put into the globals beforehand. The
 * loading cover and the problems screen come last, from the same app.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "consent/dialogs/consent_dialogs.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// The six dialogs, one with its loading cover, and the problems prompt, written into
// $FORTIVO_SHOT_DIR for a look by eye.
TEST(ConsentDialogShots, EveryDialogInEveryLanguageAndProfile) {
    const std::string dir = test::shot_folder();
    for (const test::ShotLook& p : test::shot_looks({1080, 2340})) {
        test::TestApp app(p.options());
        SdlCanvas* sdl = &app.drawWithSdl();
        Engine& e = app.engine();
        INI_GEOMETRIA(e);
        ShellGlobals& g = global(e);
        g.GlobalLingua = p.lang;
        const std::string stem = p.stem(dir);
        bool first = true;
        for (const auto& [d, name] : kDialogNames) {
            if (d == Dialog::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE) continue;
            g.StanzaPrecedente = number_of(Screen::SETTING);
            g.OGGETTO_MAGICO = number_of(d);
            if (first) e.start(number_of(Screen::MAGICA));
            else e.gotoScreen(Screen::MAGICA);
            first = false;
            app.step(3);
            EXPECT_TRUE(sdl->savePng(stem + std::to_string(number_of(d)) + ".png"));
        }
        // The loading cover after a yes.
        auto* card = app.first<ConsentDialog>();
        // This is the card of the last dialog the loop opened. Stopping here keeps a missing card
        // from being dereferenced below.
        ASSERT_NE(card, nullptr);
        card->answerState();
        app.step();
        EXPECT_TRUE(sdl->savePng(stem + "loading.png"));
        e.gotoScreen(Screen::PROBLEMI_FACEBOOK);
        app.step(3);
        EXPECT_TRUE(sdl->savePng(stem + "PROBLEMI_FACEBOOK.png"));
    }
}

}  // namespace
}  // namespace fortivo
