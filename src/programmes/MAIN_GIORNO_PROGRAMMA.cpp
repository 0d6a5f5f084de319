/*
 * Builds and paints one day of a multi-day programme from the programme code and day number left
 * in the shared globals. create() loads the content, measures the two texts, has plan_giorno() lay
 * out the page, and then creates the tip, the chrome, the cards, the placard and the bar at the
 * planned positions. draw() uses the stored plan for what lies beneath them: background, title
 * band, and either the rest picture or the panel. The normal and the big-card screen share this
 * code and differ by forma_.
 */
#include "programmes/MAIN_GIORNO_PROGRAMMA.hpp"

#include "programmes/ITEM_AVVISO.hpp"
#include "programmes/day_screen.hpp"
#include "programmes/programmes.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/screen_ids.hpp"
#include "shell/transitions/transitions.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/ITEM_NEUTRO_SCRIPT.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kBanda = 150;
constexpr double kTipMargine = 150, kPlaccaMargine = 160, kInterlinea = 35;
constexpr double kColonnaX = 25;
constexpr double kScalaGrande = 1.5, kSpriteGrande = 125;
constexpr double kRiposoY = 200, kRiposoTesto = 220;
constexpr Color kVerdeAvviso{37, 155, 36};
constexpr Color kVerdeStart{146, 217, 97};
}  // namespace

TxtMainGiornoProgramma TXT_MAIN_GIORNO_PROGRAMMA(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtMainGiornoProgramma t;
    t.TxtWorkout = testo(l, {"Workout Giorno", "Workout Día", "Workout Day"});
    t.TxtTipRoutineBreve = testo(
        l, {"Guarda le anteprime per la spiegazione degli esercizi e poi premi START per allenarti.",
            "Mira las introducciones para tener una explicación y luego pulsa START para entrenarte.",
            "Watch the previews for the explanations of the exercises and then press START to train"});
    t.TxtPlayPlacca = testo(l, {"Sei pronto ad allenarti?\r\nPremi Start!",
                                "¿Estás listo para entrenarte?\r\nPulsa START!",
                                "Are you ready to train?\r\nPress Start!"});
    return t;
}

void MAIN_GIORNO_PROGRAMMA::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    ProgrammesGlobals& pg = global<ProgrammesGlobals>(*this);
    depth = 10;  // the background, band and panel lie under the cards
    txt_ = TXT_MAIN_GIORNO_PROGRAMMA(e);
    riposo_ = TXT_RIPOSO(e);
    const std::string code = g.GlobalProgrammaCorrente, lang = lingua_tabella(g.GlobalLingua);
    const Content content = Content::of(e);
    const DayInfo day = content.day(code, g.GlobalGiornoCorrente);
    const ProgrammeInfo info = content.programme(code, lang);
    const int N = static_cast<int>(day.entries.size());
    // These globals are refreshed from this day and programme on each create(), before the widgets
    // are built, so values from a programme opened earlier do not linger.
    pg.GlobalTotaleEsercizi = day.NumeroEsercizi;
    g.StanzaPrecedente = number_of(Screen::MAIN_PROGRAMMA);
    pg.GlobalTitoloProgramma = info.GlobalTitoloProgramma;
    pg.GlobaMusicaCorrente = info.GlobaMusicaCorrente;
    g.ColoreHeader = info.colore;

    // Both heights are measured before planning because the plan takes them as input, and the same
    // values go to the tip and the placard below. Text and layout would part if the wrap margins
    // here differed from those the widgets use.
    const double t = altezza_testo(e, txt_.TxtTipRoutineBreve, g.AreaSinistra - kTipMargine, kInterlinea);
    const double p = altezza_testo(e, txt_.TxtPlayPlacca, g.AreaSinistra - kPlaccaMargine, kInterlinea);
    // The number of entries and the count of workouts done go into the plan, which decides on tip,
    // placard and rest day; the code below just follows its flags.
    plan_ = plan_giorno(forma_, N, g.NumeroAllenamenti, t, p, g.BarraSottoH);
    vista_da_yview(e, plan_.altezza);

    if (plan_.avviso) {
        auto* a = e.create<ITEM_AVVISO>(kColonnaX, plan_.avvisoY);
        a->FraseIntroduttiva = txt_.TxtTipRoutineBreve;
        a->AltezzaFraseIntroduttiva = t;
        a->ColoreSfondoFrase = kVerdeAvviso;
    }
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    e.create<STANZA_PRECEDENTE>(0, 0);
    b.chrome({Chrome::Back});

    const bool grande = forma_ == FormaGiorno::GiornoGrande;
    for (std::size_t i = 0; i < plan_.cards.size(); ++i) {
        const CardPlan& cp = plan_.cards[i];
        // Card i shows entry i, so the plan must not hold more cards than the day has entries. The
        // numbers shown to crea_carta() start at 1: index 0 becomes card 1.
        CartaEsercizio c{static_cast<int>(i) + 1, day.entries[i].IdEsercizioText, cp.y, cp.altezza,
                         cp.spriteY, cp.big};
        // Just the big form overrides scale and offset; the other cards keep the defaults of
        // CartaEsercizio.
        if (grande) {
            c.scalaSprite = kScalaGrande;
            c.spriteOffsetY = kSpriteGrande;
        }
        crea_carta(e, c);
    }
    if (plan_.placca) {
        auto* s = e.create<ITEM_NEUTRO_SCRIPT>(0, plan_.placcaY);
        s->depth = 5;  // behind the cards
        s->Versione = "Scalino";
        s->TestoPrincipale = txt_.TxtPlayPlacca;
        s->AltezzaTesto = p;
        // The placard leads to the same screen as the START bar below, PREPARATI, so the two
        // targets must be changed together.
        s->TransizioneDaEseguire = RIPPLE_TOUCH_START;
        s->TargetRoom = number_of(Screen::PREPARATI);
        s->ColoreTransi = kVerdeStart;
        s->ColoreBlend = g.ColoreHeader;
        s->AltraBarraH = plan_.AltraBarraH;
    }
    side_menu_header(e, info.GlobalTitoloProgramma);
    // Without a registry no bar is created. A rest day gets the bar that leads back to the
    // calendar, other days a start bar in the size that suits the form.
    if (const AppRegistry* r = g.registry) {
        if (plan_.riposo) r->bars.run(BarHook::Riposato, e, number_of(Screen::MAIN_PROGRAMMA));
        else r->bars.run(grande ? BarHook::StartBig : BarHook::Start, e,
                         number_of(Screen::PREPARATI));
    }
    // An earlier build stops here, so the view is reported once, by the final one, and sfondo_
    // keeps its false until then.
    if (!b.finish(plan_.altezza, Fit::Tall)) return;
    ANALYTICS_SCREEN_VIEW(e);
    sfondo_ = !grande && !plan_.riposo;
}

void MAIN_GIORNO_PROGRAMMA::draw(Canvas& c) {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    // Screen 14 with entries takes the programme's colour as its background.
    if (sfondo_) {
        // The fill follows the view instead of the content, so it covers the visible part at any
        // scroll position.
        const View& v = e.view();
        c.rect(v.x, v.y, v.x + v.w, v.y + v.h, g.ColoreHeader);
    }
    draw_banda_titolo(c, e, kBanda, txt_.TxtWorkout + " " + std::to_string(g.GlobalGiornoCorrente));
    // The text moves with the picture's height: for a picture 300 high the two positions are 350
    // and 520, its middle when the top is at 200 and 20 below its lower edge. The return keeps the
    // card panel off a rest day.
    if (plan_.riposo) {
        const double r = c.pictureSize("RIPOSO_ESECUZIONE").h;
        draw_riposo(c, e, kRiposoY + r / 2, kRiposoTesto + r, riposo_.TxtTornaDomani);
        return;
    }
    draw_pannello(c, e, plan_.pannelloTop, plan_.pannelloBottom);
}

}  // namespace fortivo
