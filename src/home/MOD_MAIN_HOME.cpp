/*
 * Stacks the tiles of the home column from top to bottom and returns the y below the last one. A
 * running y passes through the whole build: a tile is created at it, then it grows by the tile's
 * height and, outside the joined block at the top, by a gap. The helpers titolo() and vai_a() move
 * it themselves, while tile_programma() leaves that to its caller. Captions come from
 * TXT_MAIN_HOME(), programme texts and colours from Content, and MAIN_HOME makes the screen's
 * height out of the result.
 */
#include "home/MOD_MAIN_HOME.hpp"

#include "home/ELENCO_APPLICAZIONI_HOME.hpp"
#include "home/ITEM_HOME_ALLENAMENTO.hpp"
#include "home/ITEM_HOME_ALLENAMENTO_SMALL.hpp"
#include "home/ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL.hpp"
#include "home/ITEM_HOME_GOROOM.hpp"
#include "home/ITEM_HOME_SPECIALE.hpp"
#include "home/ITEM_HOME_TESTATA.hpp"
#include "home/daily_tiles.hpp"
#include "programmes/programmes.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

namespace {
constexpr double kMargineSopra = 60, kTestata = 200, kTitolo = 60;
// A big tile and its gap take 270 + 20 = 290 of the column.
constexpr double AltezzaPlacca = 270, kPasso = 20;
constexpr double AltezzaPlaccaSmall = 150, kPlaccaSmallDettagli = 200, kChiusura = 20;
constexpr double kColonnaX = 25;
constexpr Color kColoreDieta{170, 71, 187}, kColoreTips{69, 97, 157}, kColoreStats{51, 205, 187};
constexpr Color kColoreElenco{255, 187, 0}, kColoreDebug{233, 30, 99};

// Fills a tile from the programme's content in the current language and returns it. It neither
// sets altezza nor moves y: the caller must do both, as the same tile type is used at different
// heights.
template <class Tile>
Tile* tile_programma(Engine& e, double y, const std::string& code, int target) {
    const ProgrammeInfo info = Content::of(e).programme(code, lingua_tabella(global(e).GlobalLingua));
    auto* t = e.create<Tile>(kColonnaX, y);
    t->IdProgramma = code;
    t->TestoPrincipale = info.GlobalTitoloProgramma;
    t->SottoTesto = info.SottoTesto;
    t->ColoreRettangolo = info.colore;
    t->SpriteProgramma = programme_picture(code);
    t->StanzaTarget = target;
    // Compiled for the small tile alone, so a Tile type without DettagliProgramma can still use
    // this template.
    if constexpr (std::is_same_v<Tile, ITEM_HOME_ALLENAMENTO_SMALL>)
        t->DettagliProgramma = info.DettagliProgramma;
    return t;
}

// QuiY is a reference and moves by the title's 60 with no gap, so the first tile of a section
// touches its title.
void titolo(Engine& e, double& QuiY, const std::string& testo_titolo) {
    auto* t = e.create<ITEM_TITOLO_SOCIAL>(kColonnaX, QuiY);
    t->TestoTitolo = testo_titolo;
    t->AltezzaPlacca = kTitolo;
    t->Carattere = 1;
    t->ColoreFont = kBlack;
    QuiY += kTitolo;
}

// A big screen-link tile with its icon; the screen opens 1024 high.
void vai_a(Engine& e, double& QuiY, const std::string& titolo_tile, const std::string& sotto, Color colore,
           const char* icona, Screen stanza) {
    // Creates the tile at the current y and then moves the caller's QuiY by 290, ready for the
    // next element.
    auto* t = e.create<ITEM_HOME_GOROOM>(kColonnaX, QuiY);
    t->TestoPrincipale = titolo_tile;
    t->SottoTesto = sotto;
    t->ColoreRettangolo = colore;
    t->SpriteIcona = icona;
    t->IdRoom = number_of(stanza);
    t->AltezzaRoom = global(e).Altezza;
    t->altezza = AltezzaPlacca;
    QuiY += AltezzaPlacca + kPasso;
}
}  // namespace

TxtMainHome TXT_MAIN_HOME(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {
        .TXT_MAIN_PROGRAM = testo(l, {"Programma Principale", "Programa Principal", "Main Program"}),
        .TXT_TITOLO_ALTRI_PROGRAMMI = testo(l, {"Altri Programmi", "Mas programas", "More Programs"}),
        .TxtTitoloConsiglli = testo(l, {"Consigli", "Consejos", "Tips"}),
        .TxtTitoloStrumenti = testo(l, {"Strumenti", "Herramientas", "Tools"}),
        .TxtTitoloSceltiPerTe = testo(l, {"Scelti per Te", "Recomendaciones", "Recommended for You"}),
        .TxtAlimentazione = testo(l, {"Schema Alimentare", "Plan de dieta", "Daily Diet Plan"}),
        .TxtSottoAlimentazione = testo(l, {"piano settimanale", "programa semanal", "weekly program"}),
        .TxtConsigli = testo(l, {"Consigli per dimagrire", "Consejos para perder peso", "Weight loss tips"}),
        .TxtRegaloFan = testo(l, {"le buone abitudini", "buenos hábitos", "good habits"}),
        .TxtMainStats = testo(l, {"Statistiche e Traguardi", "Estadísticas y Metas", "Statistics and Goals"}),
        .TxtSottoStats = testo(l, {"dati e contatori", "datos y contadores", "data and counters"}),
        .TxtMainElenco = testo(l, {"Video degli Esercizi", "Videos de Ejercicios", "All Exercise Videos"}),
        .TxtSottoElenco = testo(l, {"elenco completo", "lista completa", "full list"}),
    };
}

// QuiY comes in by value, so the caller learns the end of the column only from the return value.
// From the 249 that MAIN_HOME passes, the first tile stands at 309.
double MOD_MAIN_HOME(Engine& e, double QuiY) {
    const ShellGlobals& g = global(e);
    const TxtMainHome txt = TXT_MAIN_HOME(e);
    const int singolo = number_of(Screen::MAIN_GIORNO_SINGOLO), calendario = number_of(Screen::MAIN_PROGRAMMA);
    QuiY += kMargineSopra;

    // The header, the two small tiles and the closing piece are joined without gaps. Starting from
    // 309, the small tiles stand at 509 and 659, the closing piece at 859, and the block ends at
    // 879. Changing one height without its step in QuiY would open a gap or make the pieces
    // overlap.
    auto* testata = e.create<ITEM_HOME_TESTATA>(kColonnaX, QuiY);
    testata->TestoPrincipale = txt.TXT_MAIN_PROGRAM;
    testata->SpriteProgramma = "TESTATA_PROGRAMMA";
    // Taken from P5, the programme of the small tile right below, so that the two share one
    // colour.
    testata->ColoreRettangolo =
        Content::of(e).programme("P5", lingua_tabella(g.GlobalLingua)).colore;
    QuiY += kTestata;
    tile_programma<ITEM_HOME_ALLENAMENTO_SMALL>(e, QuiY, "P5", singolo)->altezza = AltezzaPlaccaSmall;
    QuiY += AltezzaPlaccaSmall;
    tile_programma<ITEM_HOME_ALLENAMENTO_SMALL>(e, QuiY, "P41", calendario)->altezza = kPlaccaSmallDettagli;
    QuiY += kPlaccaSmallDettagli;
    e.create<ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL>(kColonnaX, QuiY);
    QuiY += kChiusura;
    // Needs at least one in NumeroAllenamenti; with 0 the next title follows directly on the
    // closing piece.
    if (g.NumeroAllenamenti >= 1) VIDEO_DEL_GIORNO(e, QuiY);

    titolo(e, QuiY, txt.TXT_TITOLO_ALTRI_PROGRAMMI);
    // Pairs a programme with the screen its tile opens: P31 goes to the calendar, the others to
    // the single day. The four tiles take 4 * 290 = 1160.
    const std::pair<const char*, int> grandi[] = {
        {"P67", singolo}, {"P31", calendario}, {"P7", singolo}, {"P6", singolo}};
    for (const auto& [code, target] : grandi) {
        tile_programma<ITEM_HOME_ALLENAMENTO>(e, QuiY, code, target)->altezza = AltezzaPlacca;
        QuiY += AltezzaPlacca + kPasso;
    }
    SHIRT_DEL_GIORNO(e, QuiY);

    titolo(e, QuiY, txt.TxtTitoloConsiglli);
    // Filled by hand rather than through tile_programma(): its captions come from txt and its
    // colour is a constant, so only the picture is looked up by the programme's code.
    auto* dieta = e.create<ITEM_HOME_SPECIALE>(kColonnaX, QuiY);
    dieta->IdProgramma = "ProgDietaNormale";
    dieta->TestoPrincipale = txt.TxtAlimentazione;
    dieta->SottoTesto = txt.TxtSottoAlimentazione;
    dieta->ColoreRettangolo = kColoreDieta;
    dieta->SpriteProgramma = programme_picture("ProgDietaNormale");
    dieta->altezza = AltezzaPlacca;
    QuiY += AltezzaPlacca + kPasso;
    vai_a(e, QuiY, txt.TxtConsigli, txt.TxtRegaloFan, kColoreTips, "ICONA_CONSIGLI", Screen::TIPS);
    VIDEO_ZANTEO_DEL_GIORNO(e, QuiY);

    titolo(e, QuiY, txt.TxtTitoloStrumenti);
    vai_a(e, QuiY, txt.TxtMainStats, txt.TxtSottoStats, kColoreStats, "ICONA_STATISTICHE",
          Screen::MAIN_STATISTICHE);
    vai_a(e, QuiY, txt.TxtMainElenco, txt.TxtSottoElenco, kColoreElenco, "ICONA_ELENCO", Screen::ELENCO_ESERCIZI);
    SHIRT_DEL_GIORNO(e, QuiY);

    titolo(e, QuiY, txt.TxtTitoloSceltiPerTe);
    ELENCO_APPLICAZIONI_HOME(e, QuiY, placca_piccola_w(e));

    // MAIN_HOME::backKey() can set both flags, and since the column is built anew at each visit,
    // the tile then shows from the next one on. It lengthens the column by 290.
    if (g.GlobalDebug == 1 && g.VisualDebug == 1) {
        auto* debug = e.create<ITEM_HOME_ALLENAMENTO>(kColonnaX, QuiY);
        debug->IdProgramma = "ProgrammaDebug";
        debug->TestoPrincipale = "DEBUG ESERCIZI";
        debug->SottoTesto = "DEBUG ESERCIZI";
        debug->ColoreRettangolo = kColoreDebug;
        debug->StanzaTarget = singolo;
        debug->altezza = AltezzaPlacca;
        QuiY += AltezzaPlacca + kPasso;
    }
    // Includes the gap after a last big tile but not the bottom band, which the caller adds.
    return QuiY;
}

}  // namespace fortivo
