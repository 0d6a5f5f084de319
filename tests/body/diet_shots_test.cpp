/*
 * Walks the diet screens with real drawing and saves a picture at each stop, once for each look. A
 * complete record with a goal is stored before the start, so that the entry screen leads to the
 * personalised week; from there the walk taps into a day, then switches to the older diet and does
 * the same. The expectations cover the screens reached and the saving of files, while the look
 * itself is left to the eye.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "body/DIETA_SETTIMANA.hpp"
#include "body/dati_metab.hpp"
#include "body/dieta_righe.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// The diet week, a day, the transition between them and the older diet's day on the real
// content, written into $FORTIVO_SHOT_DIR for a look by eye.
TEST(DietScreenshots, WeekTransitionDayAndSimpleDay) {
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
        CambioDatiMetab c;
        c.Genere = "Donna";
        c.LivelloEsercizi = "Esercizio_Molto_Intenso";
        c.PesoInKg = 64;
        c.PesoInLb = 141;
        c.AltezzaInCm = 168;
        c.AltezzaFT = 5;
        c.AltezzaIN = 6;
        c.EtaInAnni = 34;
        c.TipoDieta = "IpoCalorica";
        c.CalorieTarget = 2150;
        ASSERT_TRUE(cambia_dati_metab(e, c));
        const std::string stem = p.stem(dir);
        const auto shot = [&](const char* name) { EXPECT_TRUE(sdl->savePng(stem + name + ".png")); };
        // Scrolls to the end of the room and steps, so that the picture shows the new position and
        // not the last frame.
        const auto fondo = [&] {
            e.view().y = e.screenSize(e.currentScreen()).h - e.view().h;
            app.step(3);
        };

        // DIETA_INGRESSO draws no stop of its own here: it hands on, and the steps leave time for
        // the week to settle.
        e.start(number_of(Screen::DIETA_INGRESSO));
        app.step(25);
        ASSERT_EQ(app.screenName(), "DIETA_PERSONALIZZATA_SETTIMANA");
        shot("week");
        fondo();
        shot("week_days");
        ITEM_DIETA_GIORNO* giorno = nullptr;
        for (auto* r : e.all<ITEM_DIETA_GIORNO>())
            if (r->GiornoDieta == "7") giorno = r;
        ASSERT_NE(giorno, nullptr);
        // The row's y is in content coordinates, so the scroll is taken off; 45 px reaches into
        // the row. The view is still at the bottom from fondo(), where the last day is visible.
        app.tap(200, giorno->y - e.view().y + 45);
        app.step(3);
        // Three steps after the tap the change of screen is still running, which is the moment
        // wanted here; the 30 that follow finish it.
        shot("transition");
        app.step(30);
        ASSERT_EQ(app.screenName(), "DIETA_PERSONALIZZATA_GIORNO");
        shot("day");
        fondo();
        shot("day_scrolled");

        VECCHIA_DIETA(e);
        app.step(25);
        shot("simple_week");
        // The rows are searched again because the older week has its own, keyed by the Italian
        // weekday whatever the language of the look.
        for (auto* r : e.all<ITEM_DIETA_GIORNO>())
            if (r->GiornoDieta == "Lunedì") giorno = r;
        app.tap(200, giorno->y - e.view().y + 45);
        app.step(30);
        ASSERT_EQ(app.screenName(), "DIETA_GIORNO");
        shot("simple_day");
        fondo();
        shot("simple_day_scrolled");
    }
}

}  // namespace
}  // namespace fortivo
