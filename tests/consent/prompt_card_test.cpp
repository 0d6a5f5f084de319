/*
 * Checks a question card's layout, its two answer areas and the fit of its texts. Most tests set
 * the card's fields, call layoutCard() to compute the geometry, then compare coordinates or tap
 * and read the answer counters; taps before that call reach nothing. The fixed layout starts from
 * a given body space, the fitted one from the measured body. One test instead opens the real
 * question screens and dialogs with real fonts and runs the layout checker on a recorded frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/layout_exemptions.hpp"
#include "consent/PromptCard.hpp"
#include "platform/layout_check.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "shell/screen_ids.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/rows/ITEM_DRAW_GUI.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// A card that counts its answers.
class TestCard : public PromptCard {
public:
    int primo = 0, secondo = 0;

protected:
    void first() override { ++primo; }
    void second() override { ++secondo; }
};

// Sets the screen geometry by hand, 576 by 1024 with a variable lower bar, before the screen
// starts and the card is created, so both see these values. The card lives in the engine; the
// pointer is valid only while app is.
struct CardApp {
    explicit CardApp(double barraSotto) : app(options()) {
        ShellGlobals& g = global(app.engine());
        g.Larghezza = 576;
        g.GlobalOverlayW = 476;
        g.GlobalMezzoOverlay = 238;
        g.Altezza = 1024;
        g.BarraSottoH = barraSotto;
        const int s = app.addTestScreen("CARD", [](Engine& e) { e.create<SCRIPT_VIEW_SX>(0, 0); });
        app.engine().start(s);
        card = app.engine().create<TestCard>(0, 0);
    }
    static test::TestOptions options() {
        test::TestOptions o;
        o.startApp = false;
        return o;
    }
    // Read from the canvas, so the expected heights follow the picture in use.
    double trainerH() { return app.engine().canvas().pictureSize(PromptCard::kTrainer).h; }
    test::TestApp app;
    TestCard* card = nullptr;
};

// The first row traced: P = 140 + 250 = 390 and the plate is 1024 - 40 - 390 = 594 high. Three
// margins of 10 leave (594 - 30) / 2 = 282 for each button, so the first spans 400..682 and the
// second 692..974. A lower bar of 90 shortens the plate to 504 and each button to 237.
TEST(PromptCard, FixedLayoutPlatesAndButtons) {
    struct Case {
        double barra, H, P, plate, button, top1, top2;
    };
    const Case cases[] = {
        {0, 250, 390, 594, 282, 400, 692},  {0, 300, 440, 544, 257, 450, 717},
        {0, 350, 490, 494, 232, 500, 742},  {0, 450, 590, 394, 182, 600, 792},
        // Desktop: only the plate and the buttons are shorter.
        {90, 250, 390, 504, 237, 400, 647}, {90, 450, 590, 304, 137, 600, 747},
    };
    for (const Case& c : cases) {
        CardApp x(c.barra);
        x.card->SpazioTxtSopraH = c.H;
        x.card->layoutCard();
        const auto& g = x.card->geometry();
        EXPECT_EQ(g.P, c.P) << c.H;
        EXPECT_EQ(g.placcaH, c.plate) << c.H;
        EXPECT_EQ(g.primo.y1, c.top1) << c.H;
        EXPECT_EQ(g.primo.y2 - g.primo.y1, c.button) << c.H;
        EXPECT_EQ(g.secondo.y1, c.top2) << c.H;
        EXPECT_EQ(g.secondo.y2, g.P + g.placcaH - 10) << c.H;
        EXPECT_EQ(g.primo.x1, 60);
        EXPECT_EQ(g.primo.x2, 516);
    }
}

TEST(PromptCard, FittedLayoutFollowsTheBody) {
    struct Case {
        const char* body;
        bool links;
        double barra;
    };
    // The cases keep pointers into this string, so it must not change or go away while they are in
    // use.
    std::string lungo;
    for (int i = 0; i < 400; ++i) lungo += "word ";
    for (const Case& c : {Case{"Hi", false, 0}, Case{lungo.c_str(), true, 0},
                          Case{lungo.c_str(), true, 90}}) {
        CardApp x(c.barra);
        PromptCard& k = *x.card;
        k.layout = PromptCard::Layout::Fitted;
        k.TestoMedio = c.body;
        k.LarghezzaCorpo = 300;
        k.TESTO_MEDIO_SPAZIO_SCALE = 0.8;
        k.MOSTRA_PRIVACY_TERMINI = c.links;
        k.QuotaPrimo = 0.6;
        k.layoutCard();
        // Repeats the card's expected text style; the wrap width must equal LarghezzaCorpo or the
        // measured height would differ.
        TextStyle st;
        st.font = "OpenSans18";
        st.wrapWidth = 300;
        st.lineSep = 30;
        const double M = x.app.engine().canvas().measureText(c.body, st).h;
        const auto& g = k.geometry();
        // A body shorter than the trainer takes the trainer's height, so that the trainer
        // always stands on the plate whole.
        const double B = std::max(M * 0.9, x.trainerH());
        EXPECT_DOUBLE_EQ(g.corpo, B);
        EXPECT_DOUBLE_EQ(g.P, 140 + B);
        EXPECT_DOUBLE_EQ(g.placcaH, 844 - B - c.barra);
        EXPECT_DOUBLE_EQ(g.trainerY, g.P - x.trainerH());
        // K is the strip for the link rows and S the plate left below it. With S 600 the first
        // button is (600 - 15) * 0.6 = 351 high, and the second gets 224, what remains after 10
        // above, 5 between and 10 below.
        const double K = c.links ? 150 : 0, S = g.placcaH - K, A = (S - 15) * 0.6;
        EXPECT_DOUBLE_EQ(g.primo.y1, g.P + K + 10);
        EXPECT_DOUBLE_EQ(g.primo.y2 - g.primo.y1, A);
        EXPECT_DOUBLE_EQ(g.secondo.y1, g.primo.y2 + 5);
        EXPECT_DOUBLE_EQ(g.secondo.y2, g.P + g.placcaH - 10);
        const auto rows = x.app.engine().all<ITEM_DRAW_GUI>();
        ASSERT_EQ(rows.size(), c.links ? 2u : 0u);
        if (c.links) {
            EXPECT_DOUBLE_EQ(rows[0]->y, g.P + 10);
            // The second row starts where the first ends, 10 + 67.5, and itself ends at 145,
            // inside the strip of 150.
            EXPECT_DOUBLE_EQ(rows[1]->y, g.P + 77.5);
            EXPECT_EQ(rows[0]->ALTEZZA_ETERODEFINITA, 67.5);
            EXPECT_EQ(rows[1]->x, 60);
        }
    }
}

TEST(PromptCard, HitsOnlyInsideOpenBounds) {
    struct Tap {
        double x, y;
        int primo, secondo;
    };
    // Fixed H 250: first 400..682, second 692..974, x 60..496 for taps.
    const Tap fixed[] = {
        {61, 401, 1, 0},  {495, 681, 1, 0}, {60, 500, 0, 0},  {497, 500, 0, 0},  {510, 500, 0, 0},
        {300, 400, 0, 0}, {300, 682, 0, 0}, {300, 687, 0, 0}, {300, 692, 0, 0}, {300, 693, 0, 1},
        {300, 300, 0, 0},
    };
    // A new card for each tap keeps the counters from adding up. The tap at x 510 lies within the
    // button's geometry, which runs to 516, but past the narrower tap limit.
    for (const Tap& t : fixed) {
        CardApp x(0);
        x.card->layoutCard();
        x.app.tap(t.x, t.y);
        EXPECT_EQ(x.card->primo, t.primo) << t.x << "," << t.y;
        EXPECT_EQ(x.card->secondo, t.secondo) << t.x << "," << t.y;
    }
    // Fitted with links: the strip and the 5-unit gap answer nothing.
    CardApp x(0);
    x.card->layout = PromptCard::Layout::Fitted;
    x.card->TestoMedio = "Hi";
    x.card->LarghezzaCorpo = 300;
    x.card->MOSTRA_PRIVACY_TERMINI = true;
    x.card->layoutCard();
    const auto& g = x.card->geometry();
    // In order: inside the first link row, inside the second, the middle of the gap between the
    // buttons, and exactly on the second button's top edge, which is excluded.
    for (double y : {g.P + 20, g.P + 140, g.primo.y2 + 2.5, g.secondo.y1})
        x.app.tap(300, y);
    EXPECT_EQ(x.card->primo + x.card->secondo, 0);
    x.app.step(3);
    EXPECT_EQ(x.app.links().opened.size(), 2u);  // the two link rows opened their pages
    x.app.tap(300, g.secondo.y1 + 1);
    EXPECT_EQ(x.card->secondo, 1);
}

TEST(PromptCard, NoTapsBeforeLayoutOrAfterTheAnswer) {
    CardApp x(0);
    x.app.tap(300, 500);
    EXPECT_EQ(x.card->primo, 0);
    x.card->MOSTRA_PRIVACY_TERMINI = true;
    x.card->layoutCard();
    // Marks the card as answered: Loading becomes 1, further taps are dropped and the next frame
    // draws the loading text.
    x.card->answerState();
    x.app.tap(300, 500);
    x.app.tap(300, 800);
    EXPECT_EQ(x.card->primo + x.card->secondo, 0);
    EXPECT_EQ(x.card->Loading, 1);
    x.app.step();
    EXPECT_TRUE(x.app.canvas().drewText("loading..."));
    // Prompts have no such gate.
    x.card->Cancello = false;
    // Loading was not reset, so it is Cancello alone that decides whether an answered card still
    // takes taps.
    x.app.tap(300, 500);
    EXPECT_EQ(x.card->primo, 1);
}

// The question screens and the consent dialogs drawn with the real fonts on the desktop and on
// the narrow phone, in the three languages: the layout check over a live frame of each finds
// nothing.
TEST(PromptCard, QuestionScreensFitTheirTextsOnEveryProfileAndLanguage) {
    const Screen screens[] = {Screen::VOTA_APP,     Screen::CRITICA,      Screen::CONDIVIDI_APP,
                              Screen::PRIMO_SOCIAL, Screen::NESSUN_COACH, Screen::PRIMA_RACCOLTA_PUNTI,
                              Screen::PROBLEMI_FACEBOOK};
    const Dialog dialogs[] = {Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI,
                              Dialog::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI,
                              Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI,
                              Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI,
                              Dialog::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI, Dialog::GDPR_RESETTA_APP_CHIEDI};
    for (const test::ShotLook& p : test::shot_looks()) {
        test::TestApp app(p.options());
        SdlCanvas* sdl = &app.drawWithSdl();
        Engine& e = app.engine();
        INI_GEOMETRIA(e);
        ShellGlobals& g = global(e);
        g.BarraSottoH = p.system == SystemProfile::Desktop ? 90 : 0;
        g.GlobalLingua = p.lang;
        // The assertion inside returns from this lambda only, so the remaining screens are still
        // checked, and each finding is reported as a failure of its own.
        const auto check = [&](const std::string& where) {
            DrawList frame;
            sdl->recordDraws(&frame);
            app.step();
            // Recording must stop before the lambda ends, since the canvas holds a pointer to the
            // local frame.
            sdl->recordDraws(nullptr);
            frame.screen = app.screenName();
            ASSERT_FALSE(frame.items.empty()) << where << frame.screen;
            for (const LayoutFinding& f : check_layout(frame, layout_exemptions()))
                ADD_FAILURE() << where << finding_line(frame.screen, f);
        };
        const std::string look = std::string(p.profile) + " " + p.lang + " ";
        for (Screen s : screens) {
            e.gotoScreen(number_of(s));
            app.step(3);
            ASSERT_EQ(app.screenName(), screen_name(s)) << look;
            check(look);
        }
        for (Dialog d : dialogs) {
            // All dialogs share the MAGICA screen, so the number that picks one has to be set
            // before going there.
            g.OGGETTO_MAGICO = number_of(d);
            e.gotoScreen(Screen::MAGICA);
            app.step(3);
            ASSERT_EQ(app.screenName(), "MAGICA") << look;
            // The two guards prove that a card is really on screen and laid out; otherwise a frame
            // without findings would say nothing about the dialog, and front() needs a non-empty
            // list.
            ASSERT_FALSE(e.all<PromptCard>().empty()) << look << dialog_name(d);
            ASSERT_TRUE(e.all<PromptCard>().front()->laidOut()) << look << dialog_name(d);
            check(look + std::string(dialog_name(d)) + ": ");
        }
    }
}

// A body too long for its space even at the readable size is drawn whole: its space grows
// down and the plate and its buttons move down and shrink with it.
TEST(PromptCard, ABodyThatCannotFitGrowsItsSpaceDownward) {
    CardApp x(0);
    std::string lungo;
    for (int i = 0; i < 400; ++i) lungo += "word ";
    x.card->TestoMedio = lungo;
    x.card->LarghezzaCorpo = 200;
    x.card->SpazioTxtSopraH = 250;
    x.card->layoutCard();
    const auto& g = x.card->geometry();
    const BloccoAdattato& b = x.card->bodyFit();
    Canvas& c = x.app.engine().canvas();
    EXPECT_FALSE(b.entra);
    // The scale stops shrinking where the drawn font size equals TestoLeggibileH, even though the
    // body still does not fit.
    EXPECT_DOUBLE_EQ(b.scala * c.fontSize(FontCorpo), TestoLeggibileH);
    EXPECT_GT(g.corpo, 250);
    // The whole body lies between the title band and the plate.
    EXPECT_GE(PromptCard::kInizioCorpo + g.corpo / 2 - b.altezza / 2, PromptCard::kInizioCorpo);
    EXPECT_LE(PromptCard::kInizioCorpo + g.corpo / 2 + b.altezza / 2, g.P);
    EXPECT_EQ(g.P, PromptCard::kInizioCorpo + g.corpo);
    // The same sum as in the fixed table: a space of 250 would give 594, and each unit the body
    // grows beyond that is taken from the plate.
    EXPECT_EQ(g.placcaH, 1024 - 40 - 100 - g.corpo - 40);
    EXPECT_EQ(g.primo.y1, g.P + 10);
    EXPECT_EQ(g.secondo.y2, g.P + g.placcaH - 10);

    // A body that fits keeps its space and its scale.
    x.card->TestoMedio = "A short question?";
    // Laying out the same card again starts from SpazioTxtSopraH, not from the grown space, so the
    // earlier long body leaves no trace.
    x.card->layoutCard();
    EXPECT_EQ(x.card->geometry().corpo, 250);
    EXPECT_EQ(x.card->bodyFit().scala, 1);
}

}  // namespace
}  // namespace fortivo
