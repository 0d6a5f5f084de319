/*
 * Drives the body data form by simulated finger taps and checks what it draws, stores and logs.
 * Scheda prepares an app that has not started, apri() puts it on a screen, and the tests then tap
 * rows and keypad keys and read back the stored record, the recorded draw calls or the analytics
 * log. The form's rectangles are in content coordinates, so tocca() scrolls and subtracts the view
 * position; the keypad's are in view coordinates, so premi() taps them as they are. form() and l()
 * need a screen that holds the form, and tasti() and ok() need an open keypad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "body/DIETA_TASTIERINO_NUMERICO.hpp"
#include "body/DIETA_TASTIERINO_NUMERICO_FT_IN.hpp"
#include "body/SCHEDA_DATI_METAB.hpp"
#include "body/body_globals.hpp"
#include "body/calorie.hpp"
#include "body/dati_metab.hpp"
#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/transitions/ANIMA_BACK.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SINISTRA.hpp"
#include "shell/utilities.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/text_fit.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// Fill of a picked sex or activity row. A row not picked, or a value still missing, is expected in
// kWhite.
constexpr Color kScelto{178, 223, 219};

// The app is left unstarted because Scheda still has to set the language, the units and the
// protected files before a screen is built from them.
TestOptions opzioni(const std::string& lingua, SystemProfile sistema, Size display, bool immagini) {
    TestOptions o;
    o.startApp = false;
    o.language = lingua;
    o.system = sistema;
    o.display = display;
    o.assetPictures = immagini;
    return o;
}

// The form on a fresh record, started at one of its screens.
struct Scheda {
    TestApp app;

    // The globals are assigned after INI_GEOMETRIA, so the values given here stand whatever it
    // sets. The unit "none" is a user who has not chosen units yet, and display is the device
    // size, not the size of the view.
    explicit Scheda(const std::string& lingua = "en", SystemProfile sistema = SystemProfile::Desktop,
                    const std::string& unita = "none", Size display = {1080, 1920}, bool immagini = false)
        : app(opzioni(lingua, sistema, display, immagini)) {
        Engine& e = app.engine();
        ShellGlobals& g = global(e);
        INI_GEOMETRIA(e);
        // The desktop profile has a 90 px band at the bottom, and the form's room grows by it:
        // 2614 high on Android, 2614 + 90 = 2704 on desktop.
        g.BarraSottoH = sistema == SystemProfile::Desktop ? 90 : 0;
        g.GlobalLingua = lingua;
        g.QualeUnita = unita;
        INI_FILE_PROTETTI(e);
        ANALYTICS_INI(e);
    }
    // After these two steps a first visit has already reported two builds, as
    // HeightFitBuildsTwiceAndEveryBuildReportsItsView checks, so the layout read afterwards is the
    // fitted one.
    void apri(Screen s) {
        app.startAt(s);
        app.step(2);
    }
    Engine& e() { return app.engine(); }
    SCHEDA_DATI_METAB* form() { return app.first<SCHEDA_DATI_METAB>(); }
    // Rectangles count from the top of the room, not of the view. There must be a form on screen,
    // since form() is dereferenced unchecked.
    const LayoutScheda& l() { return form()->layout(); }
    double altezza() { return e().screenSize(e().currentScreen()).h; }

    // Scrolls the row into the middle of the view and lifts the finger on its centre.
    void tocca(const Rect& r) {
        // The row's centre lands at view y 500 unless the room ends first: a centre at 1200 gives
        // v.y = 700 and a tap at 500, while a centre at 300 is clamped to v.y = 0 and tapped at
        // 300. The inner max keeps the upper bound from falling below 0 in a room shorter than the
        // view, which std::clamp does not allow.
        View& v = e().view();
        v.y = std::clamp(r.y1 + r.height() / 2 - 500, 0.0, std::max(0.0, altezza() - v.h));
        app.tap(r.x1 + r.width() / 2, r.y1 + r.height() / 2 - v.y);
        app.step(3);
    }
    // The lookup by the base type also finds the pound and the feet and inches keypads, so one
    // helper types on them all. A character with no matching key is skipped silently, so a wrong
    // string shows up only in the value stored later.
    void tasti(const std::string& testo) {
        for (char ch : testo)
            for (const TastoCifra& k : app.first<DIETA_TASTIERINO_NUMERICO>()->layout().cifre)
                if (k.carattere == ch) premi(k.r);
    }
    // No scroll is subtracted here, unlike in tocca(): the keypad stays fixed to the view while
    // the form lies scrolled beneath it.
    void premi(const Rect& r) {
        app.tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
        app.step();
    }
    void ok() {
        premi(app.first<DIETA_TASTIERINO_NUMERICO>()->layout().OK);
        app.step(2);
    }
    // Read again at each call, so an expectation after a tap sees what was stored and not a copy
    // taken earlier.
    DatiMetab record() { return leggi_dati_metab(e()); }
    // The fill drawn over a content rectangle in the last frame.
    Color fondo(const Rect& r) {
        // Recorded coordinates already include the draw offset, so the offset is added to the
        // content rectangle before comparing. Position and size must match exactly, and the first
        // match wins.
        for (const auto& c : app.canvas().find("rect"))
            if (c.x == r.x1 + c.offsetX && c.y == r.y1 + c.offsetY && c.x2 - c.x == r.width() &&
                c.y2 - c.y == r.height())
                return c.color;
        // A colour that is neither kWhite nor kScelto, so a fill that was never drawn fails either
        // expectation.
        return Color{1, 2, 3};
    }
    int testi(const std::string& s) {
        const auto v = app.canvas().find("text", s);
        return static_cast<int>(v.size());
    }
    // Counts the builds of a room by its lines in the analytics log. The newline in the searched
    // text keeps a room whose name merely starts with this one from being counted.
    int viste(const std::string& room) {
        const std::string log = app.readFile("analytics.log");
        int n = 0;
        for (std::size_t p = 0; (p = log.find("SCREEN " + room + "\n", p)) != std::string::npos; ++p) ++n;
        return n;
    }
};

// Stores the inputs that the figures need, which makes the goals selectable: 80 kg, 180 cm, age 30
// and moderate exercise give needs of 2873. The ASSERT leaves this helper only, so after a failed
// write the calling test still goes on.
void dati_completi(Engine& e) {
    CambioDatiMetab c;
    c.Genere = "Uomo";
    c.LivelloEsercizi = "Esercizio_Moderato";
    c.PesoInKg = 80;
    c.PesoInLb = 176;
    c.AltezzaInCm = 180;
    c.EtaInAnni = 30;
    ASSERT_TRUE(cambia_dati_metab(e, c));
}

// Walks the whole road of a new user: an empty form, each input through its own keypad, the
// figures, then a goal and the diet week.
TEST(BodyForm, NewEnglishUserFillsTheCalculatorAndPicksAGoal) {
    Scheda s;
    s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    ASSERT_NE(s.form(), nullptr);
    EXPECT_EQ(global(s.e()).QualeUnita, "LbFtInTemp");
    EXPECT_EQ(s.testi("WEIGHT: 0 lb"), 1);
    EXPECT_EQ(s.testi("HEIGHT: 0 ft 0 in"), 1);
    EXPECT_EQ(s.testi("AGE: 0"), 1);
    for (const Rect* r : {&s.l().peso, &s.l().altezza, &s.l().eta}) EXPECT_EQ(s.fondo(*r), kWhite);
    // Both plates, the red lines of the low and normal goals, the high goal's only line.
    EXPECT_EQ(s.testi("Enter information"), 5);
    int rosse = 0;
    for (const auto& c : s.app.canvas().find("text", "Enter information")) rosse += c.color == Color{255, 0, 0};
    EXPECT_EQ(rosse, 2);
    EXPECT_EQ(s.testi("Burn Fat"), 1);
    // The high goal shows the request for information in place of its title, while the low goal
    // keeps its title above the red line.
    EXPECT_EQ(s.testi("Muscle Building"), 0);
    // With data missing a goal is inert: no transition starts and no diet type is stored.
    s.tocca(s.l().obiettivi[1]);
    EXPECT_FALSE(s.e().exists<ANIMA_RIPPLE_SINISTRA>());
    EXPECT_EQ(s.record().TipoDieta, "");

    s.tocca(s.l().uomo);
    s.tocca(s.l().peso);
    ASSERT_TRUE(s.e().exists<DIETA_TASTIERINO_NUMERICO_ANGLO>());
    EXPECT_EQ(s.app.first<DIETA_TASTIERINO_NUMERICO>()->Testo, "Weight (Lb):");
    s.tasti("176");
    s.ok();
    s.tocca(s.l().altezza);
    auto* ftin = s.app.first<DIETA_TASTIERINO_NUMERICO_FT_IN>();
    ASSERT_NE(ftin, nullptr);
    s.tasti("5");
    // Typing goes to the feet field until the inches field is tapped, so without this tap the 11
    // would not reach the inches.
    s.premi(ftin->layout().campoIN);
    s.tasti("11");
    s.ok();
    s.tocca(s.l().eta);
    ASSERT_FALSE(s.e().exists<DIETA_TASTIERINO_NUMERICO_ANGLO>());  // the age is typed on the metric pad
    s.tasti("30");
    s.ok();
    s.tocca(s.l().attivita[2]);

    EXPECT_EQ(s.form()->DietePronte, 1);
    EXPECT_EQ(s.testi("WEIGHT: 176 lb"), 1);
    EXPECT_EQ(s.testi("HEIGHT: 5 ft 11 in"), 1);
    // These are the figures for 80 kg, 180 cm, age 30 and moderate exercise: 176 lb is 79.8 kg and
    // 5 ft 11 in is 180.3 cm, and the conversion stores whole metric units.
    EXPECT_EQ(s.testi("1854"), 1);
    EXPECT_EQ(s.testi("2873"), 1);
    EXPECT_EQ(s.fondo(s.l().uomo), kScelto);
    EXPECT_EQ(s.fondo(s.l().attivita[2]), kScelto);
    EXPECT_EQ(s.fondo(s.l().donna), kWhite);

    s.tocca(s.l().obiettivi[1]);
    EXPECT_EQ(s.record().CalorieTarget, 2873);
    EXPECT_EQ(s.record().TipoDieta, "NormoCalorica");
    // Enough steps for the ripple to finish. DIETA_INGRESSO hands on at once, so it is looked for
    // in the log while the week is already the current screen.
    s.app.step(15);
    EXPECT_TRUE(s.app.log().contains("ROOM >>> DIETA_INGRESSO"));
    EXPECT_EQ(s.app.screenName(), "DIETA_PERSONALIZZATA_SETTIMANA");
}

// Every finite entry is kept however large, and its figures with it; only one that leads to
// no number (pounds or needs beyond the largest double) is refused like a non-number.
// On every width the sex labels keep a gap to the icon on their left and to the check mark on
// their right, at one readable size for both.
TEST(BodyForm, SexLabelsKeepClearOfTheirIconsOnNarrowRows) {
    struct Caso {
        SystemProfile sistema;
        Size display;
    };
    for (const Caso& caso : {Caso{SystemProfile::Desktop, {1080, 1920}}, Caso{SystemProfile::Android, {1080, 2340}},
                             Caso{SystemProfile::Android, {240, 960}}}) {
        for (const char* lingua : {"it", "es", "en"}) {
            // Asset pictures are switched on because the gaps below are measured from the sizes of
            // the icons.
            Scheda s(lingua, caso.sistema, "none", caso.display, true);
            s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
            const std::string dove = std::string(lingua) + " " + std::to_string(static_cast<int>(caso.display.h));
            ASSERT_NE(s.form(), nullptr) << dove;
            Canvas& c = s.e().canvas();
            const double scala = s.form()->etichettaSesso(0).scala;
            EXPECT_EQ(s.form()->etichettaSesso(1).scala, scala) << dove;
            EXPECT_GE(scala * c.fontSize("OpenSans18"), TestoLeggibileH - 1e-9) << dove;
            const Rect righe[] = {s.l().uomo, s.l().donna};
            const char* icone[] = {"ICONA_UOMO", "ICONA_DONNA"};
            for (int i = 0; i < 2; ++i) {
                const RigaAdattata& et = s.form()->etichettaSesso(i);
                const auto disegnati = s.app.canvas().find("text", et.testo);
                ASSERT_FALSE(disegnati.empty()) << dove << " " << et.testo;
                const RecordingCanvas::Call& t = disegnati.front();
                // The label is drawn centred on t.x, so half its width lies on each side; taking
                // off the offset brings it back to the row's content coordinates. A label at 200
                // that is 80 wide spans 160 to 240.
                const double sinistra = t.x - t.offsetX - t.w / 2, destra = t.x - t.offsetX + t.w / 2;
                const Rect& r = righe[i];
                // Both pictures are centred 30 px inside the row's ends. An icon 40 wide in a row
                // starting at 0 ends at 50, so the label may begin at 60 at the earliest; the
                // check mark mirrors this on the right.
                const double icona = r.x1 + 30 + c.pictureSize(icone[i]).w / 2;
                const double segno = r.x2 - 30 - c.pictureSize("ICONA_CHECK").w / 2;
                EXPECT_GE(sinistra - icona, 10 - 1e-9) << dove << " " << et.testo;
                EXPECT_GE(segno - destra, 10 - 1e-9) << dove << " " << et.testo;
            }
        }
    }
}

// Each weight is typed over a complete record of 80 kg. A refused one must leave that record
// untouched and the keypad open, while a kept one must carry through the figures and the goal to
// the diet week.
TEST(BodyForm, HugeWeightsAreKeptUnlessAFigureWouldNotBeFinite) {
    struct Caso {
        std::string peso;
        bool tenuto;
        const char* basale;   // shown figures, "" for any positive whole number
        const char* fabbisogno;
        double alta;          // the high goal's target, 0 for needs × 1.1 rounded
    };
    // 72.5 kg is 7.5 below the 80 kg that give 1853.632, so 1853.632 - 7.5 x 13.397 = 1753.15;
    // times 1.55 that is 2717.39, and 10% more is 2989.13. Near the largest double, about 1.8e308,
    // 1e308 kg is finite but its 2.2e308 lb are not, while 1e307 kg has finite pounds and needs of
    // about 2.1e308.
    const Caso casi[] = {
        {"72.5", true, "1753", "2717", 2989},
        {"12345678901234567890", true, "", "", 0},
        {"1" + std::string(308, '0'), false, "", "", 0},
        {"1" + std::string(307, '0'), false, "", "", 0},  // finite pounds, needs beyond
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.peso.substr(0, 24));
        Scheda s("en", SystemProfile::Desktop, "KgCm");
        // Metric units are saved beforehand, so the English form takes the typed number as
        // kilograms.
        dati_completi(s.e());
        s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
        s.tocca(s.l().peso);
        s.tasti(c.peso);
        s.ok();
        if (!c.tenuto) {
            auto* k = s.app.first<DIETA_TASTIERINO_NUMERICO>();
            ASSERT_NE(k, nullptr);
            EXPECT_TRUE(k->rifiutato());
            EXPECT_EQ(s.record().PesoInKg, 80);
            EXPECT_EQ(s.record().PesoInLb, 176);
            continue;
        }
        ASSERT_FALSE(s.e().exists<DIETA_TASTIERINO_NUMERICO>());
        const DatiMetab d = s.record();
        // Twenty digits do not fit a double exactly, so the stored weight is compared with the
        // same text parsed by stod.
        EXPECT_EQ(d.PesoInKg, std::stod(c.peso));
        EXPECT_TRUE(std::isfinite(d.PesoInLb));
        const double needs = CalorieGiornaliereNecessarie(d);
        for (const auto& [atteso, valore] : {std::pair{std::string(c.basale), MetabolismoBasale(d)},
                                             std::pair{std::string(c.fabbisogno), needs}}) {
            // Without a fixed figure the expected text is computed from the stored record.
            // Demanding digits alone rules out an exponent, a sign or "inf" on screen.
            const std::string testo = atteso.empty() ? numero_testo(std::round(valore)) : atteso;
            EXPECT_EQ(testo.find_first_not_of("0123456789"), std::string::npos) << testo;
            EXPECT_EQ(s.testi(testo), 1) << testo;
        }
        s.tocca(s.l().obiettivi[2]);
        // Compared for exact equality, so the sum is written as needs plus a tenth in this order;
        // needs * 1.1 could end on a neighbouring double for the huge weight.
        const double alta = c.alta ? c.alta : std::round(needs + needs * 10 / 100);
        EXPECT_GT(s.record().CalorieTarget, 0);
        EXPECT_EQ(s.record().CalorieTarget, alta);
        s.app.step(15);
        ASSERT_EQ(s.app.screenName(), "DIETA_PERSONALIZZATA_SETTIMANA");
        EXPECT_GE(s.testi(numero_testo(alta) + " Kcal"), 1);
    }
}

// With no saved choice the language decides: pounds for English, kilograms for Italian and
// Spanish. A saved choice wins over the language, and a leftover temporary value is worked out
// again, so "KgCmTemp" under English becomes "LbFtInTemp".
TEST(BodyForm, TemporaryUnitsOnlyStandInForNoChoice) {
    struct Caso {
        const char* lingua;
        const char* salvata;
        const char* modo;
        const char* peso;
    };
    for (const Caso& c : {Caso{"it", "none", "KgCmTemp", "PESO: 0 kg"}, Caso{"es", "none", "KgCmTemp", "Peso: 0 kg"},
                          Caso{"en", "KgCm", "KgCm", "WEIGHT: 0 kg"}, Caso{"it", "LbFtIn", "LbFtIn", "PESO: 0 lb"},
                          Caso{"en", "KgCmTemp", "LbFtInTemp", "WEIGHT: 0 lb"}}) {
        Scheda s(c.lingua, SystemProfile::Desktop, c.salvata);
        s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
        EXPECT_EQ(global(s.e()).QualeUnita, c.modo) << c.lingua << " " << c.salvata;
        EXPECT_EQ(s.testi(c.peso), 1) << c.peso;
        // The temporary mode lives in the globals alone; written to the file it would pass for the
        // user's choice at the next start.
        const IniFile ini(s.app.dataDir() / global(s.e()).IniPrincipale);
        EXPECT_EQ(ini.readString("InfoBase", "QualeUnita", "none").find("Temp"), std::string::npos);
    }
}

TEST(BodyForm, HeightFitBuildsTwiceAndEveryBuildReportsItsView) {
    Scheda s("en", SystemProfile::Android);
    s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    EXPECT_EQ(s.altezza(), 2614);
    EXPECT_EQ(s.viste("ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO"), 2);
    EXPECT_TRUE(s.e().exists<SCROLL_MAIN_DELAY>());
    // Coming back adds one view, not two: the room already has its fitted height, so no second
    // build is needed.
    s.e().gotoScreen(Screen::MAIN_HOME);
    s.app.step();
    s.e().gotoScreen(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    s.app.step();
    EXPECT_EQ(s.viste("ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO"), 3);
    // A pick rebuilds and reports again.
    s.tocca(s.l().donna);
    EXPECT_EQ(s.viste("ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO"), 4);
}

TEST(BodyForm, RebuildsKeepTheScrollAndRoomEndRemembersIt) {
    Scheda s;
    s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    EXPECT_EQ(s.altezza(), 2614 + 90);
    s.tocca(s.l().attivita[3]);
    const double y = s.e().view().y;
    EXPECT_GT(y, 0);
    EXPECT_EQ(s.record().LivelloEsercizi, "Esercizio_Intenso");
    EXPECT_EQ(s.e().view().y, y);
    // The keypad's close box rebuilds too, at the same place.
    s.tocca(s.l().eta);
    s.premi(s.app.first<DIETA_TASTIERINO_NUMERICO>()->layout().chiudi);
    EXPECT_FALSE(s.e().exists<DIETA_TASTIERINO_NUMERICO>());
    EXPECT_EQ(s.form()->PulsantiOff, 0);
    // Tapping the age row put its centre, 35 px below its top, at view y 500, and closing the
    // keypad must leave the scroll there.
    EXPECT_EQ(s.e().view().y, s.l().eta.y1 + 35 - 500);

    // The units row leaves at once; the units screen comes back here.
    const double riga = s.l().unita.y1;
    s.tocca(s.l().unita);
    EXPECT_EQ(s.app.screenName(), "CAMBIA_UNITA");
    EXPECT_EQ(global(s.e()).StanzaPrecedente, number_of(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO));
    // Leaving the room stored the scroll that tocca() had set, again with the row's centre at 500.
    // riga was read before the tap, while the form was still on screen.
    EXPECT_EQ(global<BodyGlobals>(s.e()).fabbisogno_yview, riga + 35 - 500);
}

TEST(BodyForm, LiftsOnEdgesAndUnderTheChromeDoNothing) {
    Scheda s;
    s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    const Rect uomo = s.l().uomo;
    s.app.tap(uomo.x1, uomo.y1 + 30);       // left edge
    s.app.tap(uomo.x1 + 50, uomo.y1);       // top edge
    s.app.tap(uomo.x2, uomo.y1 + 30);       // right edge
    s.app.step(3);
    EXPECT_EQ(s.record().Genere, "");
    // The row under the header, and a row under the bottom band.
    s.e().view().y = uomo.y1 - 100;
    // With the row's top at view y 100, this tap is 20 px inside the row but also on the header,
    // and the header wins.
    s.app.tap(200, 120);
    s.app.step(3);
    EXPECT_EQ(s.record().Genere, "");
    const Rect r = s.l().attivita[0];
    s.e().view().y = r.y1 + 60 - 990;
    // View y 990 is content r.y1 + 60, inside the 70 px row, yet the bottom band covers it.
    s.app.tap(200, 990);
    s.app.step(3);
    EXPECT_EQ(s.record().LivelloEsercizi, "");
    // The same row in the open part of the view acts.
    s.app.tap(200, 500);
    s.app.step(3);
    // The view has not moved, so the tap at 500 falls 430 px above the top of that activity row.
    // Either field being set counts as a row that acted.
    EXPECT_NE(s.record().LivelloEsercizi + s.record().Genere, "");
}

TEST(BodyForm, AnOpenKeypadQuietensTheFormButNotTheWayBack) {
    Scheda s("it");
    s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    s.tocca(s.l().peso);
    ASSERT_TRUE(s.e().exists<DIETA_TASTIERINO_NUMERICO>());
    EXPECT_EQ(s.app.first<DIETA_TASTIERINO_NUMERICO>()->Testo, "Peso in Kg:");
    EXPECT_EQ(s.form()->PulsantiOff, 1);
    const double vy = s.e().view().y;
    // The taps go 5 px inside each corner, so the rule about edges is not what silences the rows.
    // The height row is among them to show that no second keypad opens over the first.
    for (const Rect* r : {&s.l().uomo, &s.l().donna, &s.l().altezza, &s.l().unita}) {
        s.app.tap(r->x1 + 5, r->y1 + 5 - vy);
        s.app.step(3);
    }
    EXPECT_EQ(s.record().Genere, "");
    EXPECT_EQ(s.app.screenName(), "DIETA_CALCOLO_FABBISOGNO_CALORICO");
    EXPECT_EQ(s.e().count<DIETA_TASTIERINO_NUMERICO>(), 1);
    s.app.tap(40, 115);
    s.app.step();
    EXPECT_TRUE(s.e().exists<ANIMA_BACK>());

    // A new app, since the first is already on its way back: here the system back key is tried in
    // place of the header arrow.
    Scheda t;
    t.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    t.tocca(t.l().altezza);
    t.app.back();
    t.app.step(2);
    EXPECT_EQ(t.app.screenName(), "MAIN_HOME");
}

TEST(BodyForm, ASecondGoalBeforeTheTransitionOverwritesTheFirst) {
    Scheda s;
    dati_completi(s.e());
    s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    s.tocca(s.l().obiettivi[0]);
    EXPECT_EQ(s.record().TipoDieta, "IpoCalorica");
    EXPECT_EQ(s.record().CalorieTarget, 2586);
    s.tocca(s.l().obiettivi[2]);
    EXPECT_EQ(s.record().TipoDieta, "IperCalorica");
    EXPECT_EQ(s.record().CalorieTarget, 3160);
    EXPECT_EQ(s.e().count<ANIMA_RIPPLE_SINISTRA>(), 2);
    const auto* r = s.app.first<ANIMA_RIPPLE_SINISTRA>();
    EXPECT_EQ(r->x, 0);
    EXPECT_EQ(r->y, 200);
    EXPECT_EQ(r->ColoreCerchio, ColoreScheda);
    s.app.step(20);
    EXPECT_EQ(s.app.screenName(), "DIETA_PERSONALIZZATA_SETTIMANA");
}

// One pound is 0.45 kg, stored as 0 whole kilograms. The row still shows the pound, but
// completeness goes by the kilograms, so it stays white and the goals stay closed.
TEST(BodyForm, OnePoundStoresNoKilogramsAndLeavesTheDataIncomplete) {
    Scheda s;
    s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    s.tocca(s.l().peso);
    s.tasti("1");
    s.ok();
    EXPECT_EQ(s.record().PesoInKg, 0);
    EXPECT_EQ(s.testi("WEIGHT: 1 lb"), 1);
    EXPECT_EQ(s.fondo(s.l().peso), kWhite);
    EXPECT_EQ(s.form()->DietePronte, 0);
}

// The profile and the calculator share one remembered scroll, so 800 set on one is found on the
// other. The way back from the units screen is not shared: StanzaPrecedente names the screen that
// was left.
TEST(ProfileAndWeightUpdate, ShareTheScrollAndTheGoalRoad) {
    Scheda s("es");
    dati_completi(s.e());
    s.apri(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    s.e().view().y = 800;
    s.e().gotoScreen(Screen::PROFILO);
    s.app.step(2);
    EXPECT_EQ(s.e().view().y, 800);
    EXPECT_EQ(s.altezza(), 2614 + 90);
    EXPECT_EQ(s.testi("Perfil de Usuario"), 1);
    s.tocca(s.l().unita);
    EXPECT_EQ(global(s.e()).StanzaPrecedente, number_of(Screen::PROFILO));
    s.e().gotoScreen(Screen::PROFILO);
    s.app.step(2);
    s.tocca(s.l().obiettivi[1]);
    EXPECT_EQ(s.record().CalorieTarget, 2873);
    s.app.step(15);
    EXPECT_EQ(s.app.screenName(), "DIETA_PERSONALIZZATA_SETTIMANA");
}

// On this screen the keypad is the whole content, so closing it only brings up an empty one.
// Confirming writes the record and today's entry in both histories, then opens the weight chart
// with home as the screen behind it.
TEST(ProfileAndWeightUpdate, WeightUpdateOpensTheKeypadAndLeadsToTheChart) {
    Scheda s("it");
    s.apri(Screen::AGGIORNA_PESO);
    auto* k = s.app.first<DIETA_TASTIERINO_NUMERICO>();
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(s.e().exists<DIETA_TASTIERINO_NUMERICO_ANGLO>());
    EXPECT_EQ(k->Testo, "Peso in Kg:");
    EXPECT_EQ(s.altezza(), 1024);
    EXPECT_EQ(s.testi("Modifica Peso"), 1);
    EXPECT_EQ(s.testi("PESO: 0 kg"), 0);  // nothing of the form is drawn
    s.tasti("8");
    s.premi(k->layout().chiudi);
    // Fetched again because the close box replaced the keypad; the empty Numero shows that the
    // typed 8 did not carry over.
    k = s.app.first<DIETA_TASTIERINO_NUMERICO>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Numero, "");
    s.tasti("80");
    s.ok();
    EXPECT_EQ(s.record().PesoInKg, 80);
    EXPECT_EQ(s.record().PesoInLb, 176);
    const std::string oggi = day_key(s.app.clock().now());
    EXPECT_EQ(peso_del_giorno(leggi_storico_peso(s.e(), "IfModCrashTraPesoInKg_01.dat"), oggi), 80);
    EXPECT_EQ(peso_del_giorno(leggi_storico_peso(s.e(), "IfModCrashTraPesoInLb_01.dat"), oggi), 176);
    EXPECT_EQ(s.app.screenName(), "MAIN_TRACK_PESO");
    EXPECT_EQ(global(s.e()).StanzaPrecedente, number_of(Screen::MAIN_HOME));
}

// Disattivato has to be set before the screen starts, because the keypad opens on entry. The back
// key must still work, or the user would be stuck on an empty screen.
TEST(ProfileAndWeightUpdate, WeightUpdateUnderADialogOpensNoKeypad) {
    Scheda s("en");
    global(s.e()).Disattivato = 1;
    s.apri(Screen::AGGIORNA_PESO);
    EXPECT_FALSE(s.e().exists<DIETA_TASTIERINO_NUMERICO>());
    s.app.back();
    s.app.step(2);
    EXPECT_EQ(s.app.screenName(), "MAIN_HOME");
}

}  // namespace
}  // namespace fortivo
