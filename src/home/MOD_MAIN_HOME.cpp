#include "home/MOD_MAIN_HOME.hpp"

#include "home/ITEM_HOME_ALLENAMENTO.hpp"
#include "home/ITEM_HOME_ALLENAMENTO_SMALL.hpp"
#include "home/ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL.hpp"
#include "home/ITEM_HOME_GOROOM.hpp"
#include "shell/screen_ids.hpp"
#include "programmes/programmes.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kMargineSopra = 60, kTestata = 200;  // steps kept for the header tile
constexpr double AltezzaPlacca = 270, kPasso = 20;
constexpr double AltezzaPlaccaSmall = 150, kPlaccaSmallDettagli = 200, kChiusura = 20;
constexpr double kColonnaX = 25;
constexpr Color kColoreElenco{255, 187, 0};
constexpr Color kColoreDebug{233, 30, 99};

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
    if constexpr (std::is_same_v<Tile, ITEM_HOME_ALLENAMENTO_SMALL>)
        t->DettagliProgramma = info.DettagliProgramma;
    return t;
}
}  // namespace

TxtMainHome TXT_MAIN_HOME(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Video degli Esercizi", "Videos de Ejercicios", "All Exercise Videos"}),
            testo(l, {"elenco completo", "lista completa", "full list"})};
}

double MOD_MAIN_HOME(Engine& e, double QuiY) {
    const ShellGlobals& g = global(e);
    const TxtMainHome txt = TXT_MAIN_HOME(e);
    QuiY += kMargineSopra + kTestata;

    tile_programma<ITEM_HOME_ALLENAMENTO_SMALL>(e, QuiY, "P5", number_of(Screen::MAIN_GIORNO_SINGOLO))->altezza =
        AltezzaPlaccaSmall;
    QuiY += AltezzaPlaccaSmall;
    tile_programma<ITEM_HOME_ALLENAMENTO_SMALL>(e, QuiY, "P41", number_of(Screen::MAIN_PROGRAMMA))->altezza =
        kPlaccaSmallDettagli;
    QuiY += kPlaccaSmallDettagli;
    e.create<ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL>(kColonnaX, QuiY);
    QuiY += kChiusura;

    const std::pair<const char*, int> grandi[] = {{"P67", number_of(Screen::MAIN_GIORNO_SINGOLO)},
                                                  {"P31", number_of(Screen::MAIN_PROGRAMMA)},
                                                  {"P7", number_of(Screen::MAIN_GIORNO_SINGOLO)},
                                                  {"P6", number_of(Screen::MAIN_GIORNO_SINGOLO)}};
    for (const auto& [code, target] : grandi) {
        tile_programma<ITEM_HOME_ALLENAMENTO>(e, QuiY, code, target)->altezza = AltezzaPlacca;
        QuiY += AltezzaPlacca + kPasso;
    }

    auto* elenco = e.create<ITEM_HOME_GOROOM>(kColonnaX, QuiY);
    elenco->TestoPrincipale = txt.TxtMainElenco;
    elenco->SottoTesto = txt.TxtSottoElenco;
    elenco->ColoreRettangolo = kColoreElenco;
    elenco->SpriteIcona = "ICONA_ELENCO";
    elenco->IdRoom = number_of(Screen::ELENCO_ESERCIZI);
    elenco->AltezzaRoom = g.Altezza;
    elenco->altezza = AltezzaPlacca;
    QuiY += AltezzaPlacca + kPasso;

    if (g.GlobalDebug == 1 && g.VisualDebug == 1) {
        auto* debug = e.create<ITEM_HOME_ALLENAMENTO>(kColonnaX, QuiY);
        debug->IdProgramma = "ProgrammaDebug";
        debug->TestoPrincipale = "DEBUG ESERCIZI";
        debug->SottoTesto = "DEBUG ESERCIZI";
        debug->ColoreRettangolo = kColoreDebug;
        debug->StanzaTarget = number_of(Screen::MAIN_GIORNO_SINGOLO);
        debug->altezza = AltezzaPlacca;
        QuiY += AltezzaPlacca + kPasso;
    }
    return QuiY;
}

}  // namespace fortivo
