/*
 * Turns the requested day into a column of rows. create finds the weekday's name and the plan file
 * from GlobalGiornoDieta, reads the foods with the saved calorie target, and lays out titles and
 * foods with a running y that ends up as the screen's height. The rows are objects of their own,
 * so draw paints only the caption band from the text create stored.
 */
#include "body/DIETA_PERSONALIZZATA_GIORNO.hpp"

#include <cmath>

#include "body/body_globals.hpp"
#include "body/dati_metab.hpp"
#include "body/dieta_piano.hpp"
#include "body/dieta_righe.hpp"
#include "body/dieta_texts.hpp"
#include "shell/analytics.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr double kRigaX = 25;
constexpr double kTitoloH = 60, kTitoloPasso = 61;
// Added to the measured height of a food's text to get its row: a text 30 high gives a row of 110.
constexpr double kAltezzaSopraTesto = 80;
constexpr double kPiede = 40;
}  // namespace

void DIETA_PERSONALIZZATA_GIORNO::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    depth = 10;  // under the rows
    const TxtDietaGiorno txt = TXT_DIETA_GIORNO(e);
    const TxtDietaSettimana settimana = TXT_DIETA_SETTIMANA(e);

    const std::string& chiesto = global<BodyGlobals>(e).GlobalGiornoDieta;
    const std::string chiave = giorno_dieta_chiave(chiesto);
    // The key must start with a digit from 1 to 7, as it is turned into an index: '3' gives 2, the
    // third weekday. Another first character would index outside the week.
    giorno_ = settimana.giorni[static_cast<std::size_t>(chiave[0] - '1')];
    didascalia_ = txt.TxtConsigliPer + ": " + giorno_;

    const auto file = content_file(e, file_giorno_dieta(g.GlobalProgrammaCorrente, chiesto, g.GlobalLingua));
    const GiornoDieta pasti = leggi_giorno_dieta(file, leggi_dati_metab(e).CalorieTarget);

    // The title is a pointer into txt, which lives until create ends, so no string is copied for
    // the table.
    struct Pasto {
        const std::string* titolo;
        Color colore;
    };
    // Matched to the meals in the file by position. The snack title stands three times, so
    // position and not title tells the snacks apart.
    const Pasto kPasti[kPastiDieta.size()] = {
        {&txt.TxtTitoloColazione, ColoreDietaVerde}, {&txt.TxtTitoloSpuntino, ColoreDietaBlu},
        {&txt.TxtTitoloPranzo, ColoreDietaGiallo},   {&txt.TxtTitoloSpuntino, ColoreDietaRosa},
        {&txt.TxtTitoloCena, ColoreDietaVerde},      {&txt.TxtTitoloSpuntino, ColoreDietaBlu}};

    const double W = g.AreaSinistra - 50;
    // The list starts 90 below the header, which leaves room for the band painted by draw.
    double qy = BarraSuH + g.HeaderH + 60 + 30;
    for (std::size_t p = 0; p < kPastiDieta.size(); ++p) {
        auto* titolo = e.create<ITEM_TITOLO_SOCIAL>(kRigaX, qy);
        titolo->TestoTitolo = *kPasti[p].titolo;
        titolo->AltezzaPlacca = kTitoloH;
        qy += kTitoloPasso;
        // A meal without foods still keeps its title, since only this loop is skipped.
        for (const AlimentoDieta& a : pasti[p]) {
            auto* r = e.create<DIETA_PERSONALIZZATA_ITEM_ALIMENTO>(kRigaX, qy);
            r->NomeAlimento = a.NomeAlimento;
            r->Quantita = a.Quantita;
            r->UnitaMisura = a.UnitaMisura;
            r->Calorie = a.Calorie;
            r->LarghezzaItem = W;
            r->Colore = kPasti[p].colore;
            // Measured last, because the text is asked of the row itself and its fields must be
            // filled first. The style takes the same W as the row.
            r->AltezzaItem = e.canvas()
                                 .measureText(r->testo_alimento(),
                                              DIETA_PERSONALIZZATA_ITEM_ALIMENTO::stile_alimento(W))
                                 .h +
                             kAltezzaSopraTesto;
            qy += r->AltezzaItem + 1;
        }
    }
    // Room for the bottom band and a margin, so that the last food can scroll clear of it.
    qy += g.BarraSottoH + kPiede;

    side_menu_header(e, txt.TitoloStanza, ColoreDietaViola);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar, Chrome::Back});
    // As tall as the day, also shorter than the display, and always with its scroller.
    if (b.finish(std::round(qy))) ANALYTICS_SCREEN_VIEW(e);
}

void DIETA_PERSONALIZZATA_GIORNO::draw(Canvas& c) {
    Engine& e = engine();
    disegna_banda_giorno(c, e, BarraSuH + global(*this).HeaderH, didascalia_);
}

}  // namespace fortivo
