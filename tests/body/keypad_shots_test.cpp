/*
 * Draws the number keypads with the SDL canvas and saves pictures of them, for each look that the
 * test support offers. Per look, one app registers four test screens with the form's bars and
 * header under a keypad that is already filled in. The engine starts on the first and then moves
 * from one to the next, saving a picture after some frames. The automatic checks cover just the
 * refusal of a bad number and the saving of each picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "body/DIETA_CALCOLO_FABBISOGNO_CALORICO_texts.hpp"
#include "body/DIETA_TASTIERINO_NUMERICO.hpp"
#include "body/DIETA_TASTIERINO_NUMERICO_FT_IN.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "shell/widgets/BARRA_GIU.hpp"
#include "shell/widgets/BARRA_LATO.hpp"
#include "shell/widgets/BARRA_SU.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// The form's chrome under each keypad, written into $FORTIVO_SHOT_DIR for a look by eye.
TEST(KeypadScreenshots, NarrowFullWidthFeetAndInchesAndARefusedText) {
    const std::string dir = test::shot_folder();
    for (const test::ShotLook& p : test::shot_looks()) {
        TestApp app(p.options());
        SdlCanvas* sdl = &app.drawWithSdl();
        Engine& e = app.engine();
        INI_GEOMETRIA(e);
        INI_FILE_PROTETTI(e);
        ShellGlobals& g = global(e);
        g.BarraSottoH = p.system == SystemProfile::Desktop ? 90 : 0;
        g.GlobalLingua = p.lang;
        g.ColoreHeader = Color{170, 71, 187};
        // Builds a test screen from the common chrome and one keypad, which is created last. The
        // inner function holds its keypad by value, since it runs later, when the screen is
        // entered.
        auto screen = [&](const std::string& name, std::function<void(Engine&)> keypad) {
            return app.addTestScreen(name, [keypad](Engine& en) {
                en.create<SCRIPT_VIEW_SX>(0, 0);
                en.create<BARRA_LATO>(0, 0);
                en.create<BARRA_GIU>(0, 0);
                en.create<BARRA_SU>(0, 0);
                en.create<HEADER>(0, 0)->TitoloHeader =
                    TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(en).TitoloStanza;
                keypad(en);
            });
        };
        // Taken after the language is set, so the captions follow the look; each builder keeps its
        // own copy.
        const auto txt = TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(e);
        const int narrow = screen("NARROW", [txt](Engine& en) {
            auto* k = en.create<DIETA_TASTIERINO_NUMERICO>(0, 0);
            k->CosaModifico = "PesoInKg";
            k->Testo = txt.TxtPesoInKg;
            k->Numero = "72.5";
        });
        const int big = screen("BIG", [txt](Engine& en) {
            auto* k = en.create<DIETA_TASTIERINO_NUMERICO_ANGLO_BIG>(0, 0);
            // The field is named in kilograms on the pounds keypad too; the keypad type decides
            // how the number is read.
            k->CosaModifico = "PesoInKg";
            k->Testo = txt.TxtPesoInLb;
            k->Numero = "160";
        });
        const int ftIn = screen("FT_IN", [txt](Engine& en) {
            auto* k = en.create<DIETA_TASTIERINO_NUMERICO_FT_IN>(0, 0);
            k->CosaModifico = "AltezzaInCm";
            k->Testo = txt.TxtAltezzaInFtIn;
            k->NumeroFT = "5";
            k->NumeroIN = "11";
            // Opens with the inches field active, where the keypad would otherwise begin on the
            // feet.
            k->QualeCampo = "IN";
        });
        const int refused = screen("REFUSED", [txt](Engine& en) {
            auto* k = en.create<DIETA_TASTIERINO_NUMERICO>(0, 0);
            k->CosaModifico = "EtaInAnni";
            k->Testo = txt.TxtEtaInAnni;
            // Two points make this no number, so OK has to refuse it.
            k->Numero = "1.2.3";
        });
        const std::string stem = p.stem(dir);
        struct Shot {
            int screen;
            const char* name;
        };
        for (const Shot s : {Shot{narrow, "keypad"}, Shot{big, "keypad_big"},
                             Shot{ftIn, "keypad_ft_in"}, Shot{refused, "keypad_refused"}}) {
            // The engine is started once per app; the later shots change screen within the same
            // run.
            if (s.screen == narrow) e.start(s.screen);
            else e.gotoScreen(s.screen);
            app.step(25);
            if (s.screen == refused) {
                auto* k = app.first<DIETA_TASTIERINO_NUMERICO>();
                // 5 inside the corner, because a tap exactly on an edge does not count. A refusal
                // keeps the screen, so k is still valid on the next line.
                app.tap(k->layout().OK.x1 + 5, k->layout().OK.y1 + 5);
                EXPECT_TRUE(k->rifiutato());
            }
            EXPECT_TRUE(sdl->savePng(stem + s.name + ".png"));
        }
    }
}

}  // namespace
}  // namespace fortivo
