/*
 * Builds the welcome sheet, paints its moving and fixed parts and records the acceptance. create()
 * reads the title and the introduction from a content file, fits the introduction to the plate and
 * places the two link rows and the accept button. draw() then paints that fitted text with the
 * plate and the grey ground, while drawOverlay() paints the title strip and the white panel around
 * the button's place. All three take their horizontal measures from geometria(), and the accept
 * button runs ACCETTA(), which leads to home.
 */
#include "MAIN_BENVENUTO.hpp"

#include "platform/ini_file.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/transitions/transitions.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr const char* kFile = "txt_benvenuto.ini";
constexpr const char* kTrainer = "TRAINER_BIG_BIG";
// The first row comes at 90 + 300 + 20 = 410, 20 below the plate's lower edge.
constexpr double kPlaccaY = 90, kPlaccaH = 300, kPrimaRiga = kPlaccaY + kPlaccaH + 20;
constexpr double kTitoloH = 70, kMargineRiga = 100, kWrapRiga = 270, kInterlinea = 30;
constexpr double kSottoRighe = 230;
constexpr Color kGrigioLinea{192, 192, 192};
constexpr Color kVerdeAccetta{76, 175, 80};

constexpr double kMarginePlacca = 20;  // kept free above and below the plate's text

// Used both to fit the text in create() and to draw it, so that the drawn block keeps the size it
// was fitted to.
TextStyle stileTesto() { return {.color = kWhite, .valign = VAlign::Middle, .lineSep = kInterlinea}; }

struct Geometria {
    double c, M, W, L, B;
};
// L is the sheet's left edge: with a Larghezza of 600 and a GlobalMezzoOverlay of 250, c is 300
// and L is 50.
Geometria geometria(const ShellGlobals& g) {
    const double c = g.Larghezza / 2;
    return {c, g.GlobalMezzoOverlay, g.GlobalOverlayW, c - g.GlobalMezzoOverlay, g.BarraSottoH};
}
}  // namespace

// The captions in a list run Italian, Spanish, English, and a new one must keep that order.
TxtMainBenvenuto TXT_MAIN_BENVENUTO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {
        .Condizioni = testo(l, {"Leggi avvertenze e condizioni:", "Lee las advertencias y las condiciones:",
                                "Read terms and conditions:"}),
        .TerminiCondizioni = testo(l, {"Termini del Servizio", "Condiciones Servicio", "Terms of Service"}),
        .PrivacyPolicy = testo(l, {"Norme sulla privacy", "Política de Privacidad", "Privacy Policy"}),
        .Accetto = testo(l, {"ACCETTO E CONTINUO", "ACEPTO Y CONTINUO", "AGREE AND CONTINUE"}),
        .TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"}),
    };
}

void MAIN_BENVENUTO::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    depth = 10;  // the plate and the grey area lie under the rows
    txt_ = TXT_MAIN_BENVENUTO(e);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::Back});
    const DataLinkEsterni links = DATA_LINK_ESTERNI(e);
    b.chrome({Chrome::Sheet});

    const IniFile ini(content_file(e, kFile));
    const std::string lang = lingua_tabella(g.GlobalLingua);
    // A key missing from the language's section shows as the literal NessunTesto rather than as a
    // blank.
    Titolo = ini.readString(lang, "Titolo", "NessunTesto");
    TestoIntero = ini.readString(lang, "TestoIntero", "NessunTesto");

    const Geometria q = geometria(g);
    // The 70 taken off the width covers the 30 before the text, the 10 after the trainer and a gap
    // of 30 between them. The height left is 300 - 2 * 20 = 260, centred on 240, the middle of the
    // plate, where draw() puts the text.
    testoFit_ = fit_block(e.canvas(), TestoIntero, stileTesto(), q.W - e.canvas().pictureSize(kTrainer).w - 70,
                          kPlaccaH - 2 * kMarginePlacca);
    // The title wraps within the sheet's rows, its band growing by a line for each extra one.
    b.at(q.L + 25, kPrimaRiga).rows({.width = q.W - 50});
    b.title(txt_.Condizioni, kTitoloH)->ColoreFont = kBlack;

    TextStyle misura;
    misura.font = FontLista;
    misura.wrapWidth = kWrapRiga;
    misura.lineSep = kInterlinea;
    // Inside the loop testo is the caption and hides the function of the same name.
    for (const auto& [testo, link] : {std::pair{txt_.TerminiCondizioni, links.LinkTermini},
                                      std::pair{txt_.PrivacyPolicy, links.LinkPrivacy}}) {
        // The caption is measured first because it decides the row's height: one 30 high gives a
        // row of 130.
        const double h = e.canvas().measureText(testo, misura).h;
        auto* r = b.place<ITEM_SETTING>(h + kMargineRiga);
        r->TestoItem = testo;
        r->AltezzaTesto = h;
        r->MargineSopraSotto = kMargineRiga;
        r->ScriptDaEseguire = "URL_OPEN";
        r->QualeUrlAprire = link;
        r->RoomGoto = kNone;
        r->IconaColor = kGrigioLinea;
    }

    // The button is 70 high and starts 15 below the top of the 100 high panel that drawOverlay()
    // paints, which leaves 15 under it as well. Change the 125 here and the 140 there together.
    const double top = g.Altezza - q.B - 125;
    Button* accetta = b.button({q.L + 15, top, q.L + q.W - 15, top + 70}, kVerdeAccetta, txt_.Accetto, ACCETTA);
    accetta->tapArea = Rect{q.L + 10, top, q.c + q.M - 10, top + 70};
    // The space under the last row makes room for the accept panel, whose top stands 140 plus
    // BarraSottoH above the display's bottom.
    b.finish(b.y() + kSottoRighe, Fit::Tall);
}

// Sets the global before the file, so the running session counts as accepted even when saving
// fails; that failure is logged and the way to home goes on.
void MAIN_BENVENUTO::ACCETTA(Engine& e) {
    ShellGlobals& g = global(e);
    g.Benvenuto = 2;
    IniFile ini(data_file(e, g.IniPrincipale));
    ini.writeReal("InfoBase", "Benvenuto", 2);
    if (!ini.close()) e.log().write({"BENVENUTO", "SALVATAGGIO NON RIUSCITO"});
    RIPPLE_TOUCH_START(e, number_of(Screen::MAIN_HOME), kAccetta);
}

void MAIN_BENVENUTO::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const Geometria q = geometria(g);
    // The plate, the trainer and the text move at half speed and slide under the grey area.
    const double s = engine().view().y / 2;
    // With the view scrolled by 100, s is 50 and the plate's top lies at 140 on the page, which is
    // 40 on the display.
    c.rect(q.L, kPlaccaY + s, q.L + q.W, kPlaccaY + kPlaccaH + s, kPlacca);
    const double P = c.pictureSize(kTrainer).w;
    c.picture(kTrainer, 0, q.c + q.M - P - 10, kPlaccaY + s, PictureStyle{});
    c.text(q.L + 30, 240 + s, TestoIntero, testoFit_.stile(stileTesto()));
    const double sotto = kPlaccaY + kPlaccaH;
    // Painted after the plate, the trainer and the text because it has to cover them as they slide
    // down. It reaches the bottom of the whole screen, not just of the display.
    c.rect(q.L, sotto, q.L + q.W, engine().screenSize(engine().currentScreen()).h, OVERLAY_NEW::kSfondo);
    c.line(q.L, sotto, q.L + q.W, sotto, kGrigioLinea);
}

// Works in display coordinates, without the view's offset, so the strip and the panel stay in
// place while the rows scroll.
void MAIN_BENVENUTO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const Geometria q = geometria(g);
    c.rect(q.L, 50, q.L + q.W, 94, kWhite);
    TextStyle st;
    st.color = kBlack;
    c.text(q.L + 20, 50, Titolo, st);
    c.line(q.L, 94, q.L + q.W, 94, kGrigioLinea);

    const double pannello = g.Altezza - q.B - 140;
    c.rect(q.L, pannello, q.L + q.W, pannello + 100, kWhite);
    c.line(q.L, pannello, q.L + q.W, pannello, kGrigioLinea);
}

}  // namespace fortivo
