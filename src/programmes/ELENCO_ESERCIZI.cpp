/*
 * Builds the scrolling list of catalogue exercises, or a rest picture with a text when the
 * catalogue has none. Creation walks the elements twice: first to add up the height the view
 * needs, then to place headings and cards at the same steps. The second walk also leaves in fine_
 * where the grey background ends, which draw uses on every frame. A derived list changes its cards
 * through passo and carta, which have to agree with each other.
 */
#include "programmes/ELENCO_ESERCIZI.hpp"

#include "programmes/day_screen.hpp"
#include "programmes/programmes.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"
#include "shell/navigation.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/screen_ids.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kSopra = 25, kTitolo = 60, kCarta = 150, kPasso = 170, kSotto = 70, kOltre = 10;
constexpr double kColonnaX = 25;
constexpr double kRiposoSotto = 50, kTestoSotto = 70;
constexpr Color kGrigio{229, 229, 229};
}  // namespace

TxtElencoEserciziTesti TXT_ELENCO_ESERCIZI(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Video Esercizi", "Videos de Ejercicios", "Exercise Videos"})};
}

void ELENCO_ESERCIZI::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    ProgrammesGlobals& pg = global<ProgrammesGlobals>(*this);
    depth = 10;  // the grey background lies under the list
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    const std::string titolo = TXT_ELENCO_ESERCIZI(e).TxtElencoEsercizi;
    riposo_ = TXT_RIPOSO(e);
    const Catalogue cat = Content::of(e).catalogue(lingua_tabella(g.GlobalLingua));
    pg.GlobalTitoloProgramma = titolo;
    pg.GlobalTotaleEsercizi = cat.GlobalTotaleEsercizi;
    vuoto_ = cat.GlobalTotaleEsercizi <= 0;

    // The height first, for the view.
    double qy = BarraSuH + g.HeaderH + kSopra;
    // These steps must match those of the building loop below, or the view's height no longer fits
    // the list. One heading and two cards add 60 + 170 + 170 = 400.
    if (!vuoto_)
        for (const CatalogueElement& el : cat.elementi) qy += el.isTitle() ? kTitolo : passo();
    const double altezza = qy + g.BarraSottoH + kSotto;
    vista_da_yview(e, altezza);

    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    e.create<STANZA_PRECEDENTE>(0, 0);
    b.chrome({Chrome::Back});

    qy = BarraSuH + g.HeaderH + kSopra;
    fine_ = qy;
    if (!vuoto_) {
        for (std::size_t i = 0; i < cat.elementi.size(); ++i) {
            const CatalogueElement& el = cat.elementi[i];
            if (el.isTitle()) {
                auto* t = e.create<ITEM_TITOLO_SOCIAL>(kColonnaX, qy);
                t->TestoTitolo = el.Frase;
                t->AltezzaPlacca = kTitolo;
                t->Carattere = 1;
                t->ColoreFont = kBlack;
                // Overwritten by each element, so the last one decides. With a heading and two
                // cards from S, the last card starts at S + 230 and the grey ends at S + 230 + 150
                // + 10 = S + 390.
                fine_ = qy + kTitolo + kOltre;
                qy += kTitolo;
                continue;
            }
            // The number is the position among all elements, headings included: a card right after
            // the first heading is number 2. Counting from 1 matters because cards treat 0 as
            // blank.
            fine_ = qy + carta(e, static_cast<int>(i) + 1, el.IdEsercizioText, qy) + kOltre;
            qy += passo();
        }
    }
    side_menu_header(e, titolo);
    // The screen view is reported only when finish returns true.
    if (!b.finish(altezza, Fit::Tall)) return;
    ANALYTICS_SCREEN_VIEW(e);
}

double ELENCO_ESERCIZI::passo() const { return kPasso; }

// The returned height only sets where the background ends; the distance to the next card comes
// from passo().
double ELENCO_ESERCIZI::carta(Engine& e, int numero, const std::string& id, double qy) {
    CartaEsercizio c;
    c.numero = numero;
    c.id = id;
    c.y = c.spriteY = qy;
    c.elenco = true;
    crea_carta(e, c);
    return kCarta;
}

void ELENCO_ESERCIZI::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    if (!vuoto_) {
        c.rect(0, BarraSuH + g.HeaderH, g.AreaSinistra, fine_, kGrigio);
        return;
    }
    // Both positions follow the picture's height: at 300 high they are 200 and 370 below BarraSuH.
    const double h = c.pictureSize("RIPOSO_ESECUZIONE").h;
    draw_riposo(c, engine(), BarraSuH + h / 2 + kRiposoSotto, BarraSuH + h + kTestoSotto,
                riposo_.TxtTornaDomani);
}

}  // namespace fortivo
