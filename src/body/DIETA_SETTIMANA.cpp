/*
 * Runs the simple plan's two screens, the week and the day. VECCHIA_DIETA names the programme and
 * opens the week, whose rows lead to the day by an Italian day name. The day screen uses
 * GlobalGiornoDieta as the section of a text file, reads six texts and stores them with their
 * measured heights. Its draw relies on those stored heights, and the screen is built again when
 * its height has to change.
 */
#include "body/DIETA_SETTIMANA.hpp"

#include "body/body_globals.hpp"
#include "body/dieta_righe.hpp"
#include "platform/ini_file.hpp"
#include "programmes/programmes.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/analytics.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr const char* kCodice = "ProgDietaSemplice";
constexpr double kBandaH = 250;
// A day row is 90 high with 15 free before the next.
constexpr double kRigaX = 25, kGiornoH = 90, kGiornoPasso = 105;
const Color kColoriGiorni[7] = {ColoreDietaBlu,  ColoreDietaVerde, ColoreDietaGiallo, ColoreDietaRosa,
                                ColoreDietaBlu,  ColoreDietaVerde, ColoreDietaGiallo};

// The simple day.
constexpr double kBloccoX = 25, kTestoDx = 20, kBloccoSopra = 85, kBloccoTra = 25, kCaptionY = 20, kTestoY = 60;
constexpr double kInterlinea = 30;
// The fixed part of the day's height, 140 + 760 = 900. The frames and gaps of the six blocks take
// 6 × (85 + 25) = 660 of it; the texts' own heights are added in create.
constexpr double kSopra = 140, kSotto = 360 + 300 + 100;
constexpr double kPulsanteMargine = 20, kPulsanteH = 60, kPiede = 100;
constexpr const char* kChevron = "CHEVRON_DESTRA";
// Keys in the day's section of the text file. Their order is shared with kColoriBlocchi and with
// the captions in draw, so a change in one must be made in all three.
constexpr const char* kChiavi[6] = {"Consiglio", "Colazione", "SpuntinoMattina", "Pranzo", "SpuntinoPomeriggio", "Cena"};
const Color kColoriBlocchi[6] = {ColoreDietaVerde, ColoreDietaGiallo, ColoreDietaBlu,
                                 ColoreDietaRosa,  ColoreDietaVerde,  ColoreDietaGiallo};

// Serves measuring and drawing alike, with the same wrap and line step. Only the colour differs,
// so create can measure with black.
TextStyle testo_blocco(double T, Color colore) {
    return {.font = FontCorpo, .color = colore, .wrapWidth = T, .lineSep = kInterlinea};
}
}  // namespace

void VECCHIA_DIETA(Engine& e) {
    // Set before the screen changes, because both the week and the day read it while they are
    // built.
    global(e).GlobalProgrammaCorrente = kCodice;
    e.gotoScreen(Screen::DIETA_SETTIMANA);
}

void DIETA_SETTIMANA::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    depth = 10;  // under the rows
    txt_ = TXT_DIETA_SETTIMANA(e);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::Back, Chrome::TopBar, Chrome::BottomBand, Chrome::SideMenu});
    e.create<STANZA_PRECEDENTE>(0, 0);
    // Read before GlobalYview is set back to 0 below, so that a stored position is used.
    e.view().y = g.GlobalYview;
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);

    // The title and music of the programme are copied into shared globals, where they stay after
    // this screen is left.
    const ProgrammeInfo info = Content::of(e).programme(g.GlobalProgrammaCorrente, lingua_tabella(g.GlobalLingua));
    ProgrammesGlobals& pg = global<ProgrammesGlobals>(e);
    pg.GlobalTitoloProgramma = info.GlobalTitoloProgramma;
    pg.GlobaMusicaCorrente = info.GlobaMusicaCorrente;

    info_header(e, txt_.TitoloStanza, ColoreDietaViola, Screen::DIETA_INFO);

    band_ = {.ImmagineHead = "PROGRAMMA_" + g.GlobalDietaCorrente,
             .AltezzaImmagineHead = kBandaH,
             .ColoreImmagineHead = ColoreDietaViola};
    g.GlobalYview = 0;

    // The rows start 35 below the picture band and end 7 × 105 = 735 further down.
    const double fine = MOD_DIETA_SETTIMANA(BarraSuH + g.HeaderH + 35 + kBandaH);
    ANALYTICS_SCREEN_VIEW(e);
    b.finish(fine + g.BarraSottoH + 35);
}

double DIETA_SETTIMANA::MOD_DIETA_SETTIMANA(double qy) {
    Engine& e = engine();
    for (std::size_t i = 0; i < 7; ++i) {
        auto* r = e.create<ITEM_DIETA_GIORNO>(kRigaX, qy);
        // The key is the Italian name in every language, while TxtGiorno is the one shown.
        // Translating the key would make the day's section impossible to find.
        r->GiornoDieta = kGiorniItaliani[i];
        r->TxtGiorno = txt_.giorni[i];
        r->ColoreScritta = kColoriGiorni[i];
        r->AltezzaItem = kGiornoH;
        r->RoomTarget = number_of(Screen::DIETA_GIORNO);
        qy += kGiornoPasso;
    }
    return qy;
}

void DIETA_SETTIMANA::draw(Canvas& c) {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    DRAW_IMMAGINE_HEAD(c, e, band_);
    c.rect(0, BarraSuH + g.HeaderH + kBandaH, g.AreaSinistra, e.screenSize(e.currentScreen()).h,
           ColoreDietaSfondo);
}

void DIETA_GIORNO::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    depth = 10;
    txt_ = TXT_DIETA_GIORNO(e);
    const std::string& chiave = global<BodyGlobals>(e).GlobalGiornoDieta;
    // The programme and the language make up the file name: SCR_ProgDietaSemplice_TESTO_ and the
    // language for the simple plan.
    IniFile ini(content_file(e, "DIETE/SCR_" + g.GlobalProgrammaCorrente + "_TESTO_" +
                                    lingua_tabella(g.GlobalLingua) + ".ini"));
    // Text width inside a block, worked out the same way in draw. An AreaSinistra of 720 gives 720
    // - 50 - 40 = 630.
    const double T = g.AreaSinistra - 50 - 2 * kTestoDx;
    giorno_ = TXT_GIORNI_MULTI(e, chiave);
    double somma = 0;
    for (std::size_t i = 0; i < testi_.size(); ++i) {
        // A text that isn't found becomes "NessunaDescrizione" and is measured and drawn like the
        // others.
        testi_[i] = ini.readString(chiave, kChiavi[i], "NessunaDescrizione");
        altezze_[i] = e.canvas().measureText(testi_[i], testo_blocco(T, kBlack)).h;
        somma += altezze_[i];
    }

    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::TopBar, Chrome::BottomBand, Chrome::SideMenu, Chrome::Back});
    // Centres the button in a band of 100 above the bottom band: 20 free, 60 of button, 20 free.
    // drawOverlay repeats this sum for the chevron, so both must change together.
    const double B = g.Altezza - kPiede - g.BarraSottoH + kPulsanteMargine;
    auto* torna = b.button({kPulsanteMargine, B, g.AreaSinistra - kPulsanteMargine, B + kPulsanteH},
                           ColoreDietaRosa, "", [](Engine& en) { en.gotoScreen(Screen::DIETA_SETTIMANA); });
    // Lets the button answer every release, the end of a drag included.
    torna->gated = false;
    torna->depth = depth + 1;  // under the chevron this screen draws on it

    const int n = e.currentScreen();
    // The button's band is added: without it the end of the last block stays under the button.
    const double h = kSopra + somma + kSotto + kPiede + g.BarraSottoH;
    // A build that finds the wrong height sets it, asks for a rebuild and stops, so the header,
    // the view report and the scroller are left to the build that finds it right. The same texts
    // give the same h again, which ends the cycle.
    if (e.screenSize(n).h != h) {
        e.setScreenSize(n, e.screenSize(n).w, h);
        e.rebuildScreen();
        return;
    }
    side_menu_header(e, txt_.TitoloStanza, ColoreDietaViola);
    ANALYTICS_SCREEN_VIEW(e);
    // The scroller is needed only when the day is taller than the view.
    if (h > e.view().h) e.create<SCROLL_MAIN>(0, 0);
}

void DIETA_GIORNO::draw(Canvas& c) {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    const double L = BarraSuH + g.HeaderH;
    c.rect(0, L, g.AreaSinistra, e.screenSize(e.currentScreen()).h, ColoreDietaSfondo);
    disegna_banda_giorno(c, e, L, txt_.TxtConsigliPer + ": " + giorno_);
    const double W = g.AreaSinistra - 50, T = W - 2 * kTestoDx;
    // Pointers spare copying the captions at each repaint. The two snacks share one caption and
    // are told apart by place and colour.
    const std::string* didascalie[6] = {&txt_.TxtConsiglio, &txt_.TxtColazione, &txt_.TxtSpuntino,
                                        &txt_.TxtPranzo,    &txt_.TxtSpuntino,  &txt_.TxtCena};
    double by = L + 90;
    for (std::size_t i = 0; i < testi_.size(); ++i) {
        // The 85 is made of the 60 above the text and 25 below it. A text 90 high gives a block of
        // 175, and the next block starts 200 further down.
        const double h = altezze_[i] + kBloccoSopra;
        c.rect(kBloccoX, by, kBloccoX + W, by + h, kWhite);
        // The divider lies within the block, over its last 3 units, so it adds nothing to the
        // height.
        c.rect(kBloccoX, by + h - 3, kBloccoX + W, by + h, ColoreDietaDivisore);
        c.text(kBloccoX + kTestoDx, by + kCaptionY, *didascalie[i], testo_blocco(T, kColoriBlocchi[i]));
        c.text(kBloccoX + kTestoDx, by + kTestoY, testi_[i], testo_blocco(T, kBlack));
        by += h + kBloccoTra;
    }
}

void DIETA_GIORNO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double B = g.Altezza - kPiede - g.BarraSottoH + kPulsanteMargine;
    // The middle of the button, 30 below its top. It is drawn here on the overlay layer so that it
    // stays with the fixed button while the blocks scroll.
    draw_icon(c, kChevron, g.AreaSinistra / 2, B + kPulsanteH / 2, 1, kWhite, 1, 180);
}

}  // namespace fortivo
