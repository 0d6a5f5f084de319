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
    const std::string folder = test::picture_folder("FORTIVO_SHOT_DIR", "shots");
    const char* dir = folder.c_str();
    std::filesystem::create_directories(dir);
    struct Profile {
        const char* name;
        SystemProfile system;
    };
    for (const Profile p : {Profile{"desktop", SystemProfile::Desktop},
                            Profile{"android", SystemProfile::Android}}) {
        for (const char* lang : {"it", "es", "en"}) {
            test::TestOptions o;
            o.startApp = false;
            o.system = p.system;
            o.display = {1080, 2340};
            test::TestApp app(o);
            auto* sdl = new SdlCanvas(app.services().paths.assets, [](const std::string&) {});
            app.services().canvas.reset(sdl);
            Engine& e = app.engine();
            INI_GEOMETRIA(e);
            ShellGlobals& g = global(e);
            g.GlobalLingua = lang;
            const std::string stem = std::string(dir) + "/" + p.name + "_" + lang + "_";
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
            ASSERT_NE(card, nullptr);
            card->answerState();
            app.step();
            EXPECT_TRUE(sdl->savePng(stem + "loading.png"));
            e.gotoScreen(Screen::PROBLEMI_FACEBOOK);
            app.step(3);
            EXPECT_TRUE(sdl->savePng(stem + "PROBLEMI_FACEBOOK.png"));
        }
    }
}

}  // namespace
}  // namespace fortivo
