/*
 * Builds and paints the page of a programme that has a single day. create() takes the programme
 * code from the shared globals, loads day 1, measures the texts, has plan_giorno() lay out the
 * page and creates the widgets from that plan. The final build then compares the saved progress
 * with the programme's threshold and may open the advance dialog. draw() adds the weekday strip,
 * the title band and the card panel from the texts, info and plan that create() stored.
 */
#include "programmes/MAIN_GIORNO_SINGOLO.hpp"

#include "platform/ini_file.hpp"
#include "programmes/DIALOG_AVANZA.hpp"
#include "programmes/ITEM_AVVISO.hpp"
#include "programmes/day_screen.hpp"
#include "programmes/programmes_globals.hpp"
#include "programmes/striscia_frequenza.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/screen_ids.hpp"
#include "shell/widgets/CERCHIO_BUTTON_ROOM.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/ITEM_NEUTRO_SCRIPT.hpp"

namespace fortivo {

namespace {
constexpr double kStriscia = 150, kBanda = 400;
constexpr double kTipMargine = 150, kPlaccaMargine = 160, kInterlinea = 35;
constexpr double kColonnaX = 25;
constexpr Color kVerdeAvviso{37, 155, 36};
}  // namespace

TxtMainGiornoSingolo TXT_MAIN_GIORNO_SINGOLO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    // One row per weekday from Monday to Sunday, each with its Italian, Spanish and English
    // letter. Row 2 is Wednesday: M, M or W. The order must match the day index that recommended()
    // receives in draw().
    constexpr Testo kGiorni[7] = {{"L", "L", "M"}, {"M", "M", "T"}, {"M", "M", "W"}, {"G", "J", "T"},
                                  {"V", "V", "F"}, {"S", "S", "S"}, {"D", "D", "S"}};
    TxtMainGiornoSingolo t;
    t.TxtFrequenza = testo(l, {"Frequenza Settimanale", "Frecuencia semanal", "Training Frequency"});
    for (int k = 0; k < 7; ++k) t.TxtGiorni[k] = testo(l, kGiorni[k]);
    t.TxtWorkoutGiornaliero = testo(l, {"Workout Giornaliero", "Entrenamiento Diario", "Daily Workout"});
    t.TxtTipRoutineBreve = testo(
        l, {"Guarda le anteprime per la spiegazione degli esercizi e poi premi START per allenarti.",
            "Mira las introducciones para tener una explicación y luego pulsa START para entrenarte.",
            "Watch the previews for the explanations of the exercises and then press START to train"});
    t.TxtPlayPlacca = testo(l, {"Sei pronto ad allenarti?\r\nPremi Start!",
                                "¿Estás listo para entrenarte?\r\nPulsa Start!",
                                "Are you ready?\r\nPress Start!"});
    t.TxtMsgAvanza =
        testo(l, {"Hai completato un ciclo! Sei pronto a passare al livello successivo?",
                  "Has finalizado el ciclo. ¿Estás listo para pasar al siguiente nivel?",
                  "You have completed the course. Are you ready to move on to the next level?"});
    t.TxtResettaGiorni = testo(l, {"NON ANCORA", "TODAVÍA NO", "NOT YET"});
    t.TxtAvanza = testo(l, {"SONO PRONTO", "ESTOY LISTO", "I'M READY"});
    return t;
}

void MAIN_GIORNO_SINGOLO::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    ProgrammesGlobals& pg = global<ProgrammesGlobals>(*this);
    depth = 10;  // the strip and the panel lie under the cards
    txt_ = TXT_MAIN_GIORNO_SINGOLO(e);
    const std::string code = g.GlobalProgrammaCorrente, lang = lingua_tabella(g.GlobalLingua);
    const Content content = Content::of(e);
    // The content is always that of day 1, whatever day number an earlier screen left in the
    // globals.
    const DayInfo day = content.day(code, 1);
    info_ = content.programme(code, lang);
    pg.GlobalTotaleEsercizi = day.NumeroEsercizi;
    // No calendar row comes before this page to choose a day, so element and day are set to 1 here
    // for the code that reads the globals later.
    g.GlobalElementoCorrente = 1;
    g.GlobalGiornoCorrente = 1;
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    pg.GlobalTitoloProgramma = info_.GlobalTitoloProgramma;
    pg.GlobaMusicaCorrente = info_.GlobaMusicaCorrente;
    g.ColoreHeader = info_.colore;

    // Measured first because the plan needs both heights; the tip and the placard are then given
    // the same t and p, which keeps their boxes in step with the plan.
    const double t = altezza_testo(e, txt_.TxtTipRoutineBreve, g.AreaSinistra - kTipMargine, kInterlinea);
    const double p = altezza_testo(e, txt_.TxtPlayPlacca, g.AreaSinistra - kPlaccaMargine, kInterlinea);
    // The form Singolo tells the plan which page it is laying out; positions, card sizes and the
    // flags for tip and placard all come back in plan_.
    plan_ = plan_giorno(FormaGiorno::Singolo, static_cast<int>(day.entries.size()), g.NumeroAllenamenti,
                        t, p, g.BarraSottoH);
    vista_da_yview(e, plan_.altezza);

    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    e.create<STANZA_PRECEDENTE>(0, 0);
    b.chrome({Chrome::Back});
    if (plan_.avviso) {
        auto* a = e.create<ITEM_AVVISO>(kColonnaX, plan_.avvisoY);
        a->FraseIntroduttiva = txt_.TxtTipRoutineBreve;
        a->AltezzaFraseIntroduttiva = t;
        a->ColoreSfondoFrase = kVerdeAvviso;
    }
    auto* info = e.create<CERCHIO_BUTTON_ROOM>(0, 0);
    info->Stanza = number_of(Screen::INFO_NEW);
    info->depth = -1;  // over the header, which this screen creates later
    // Plan and entries are walked with one index, so there may not be more cards than entries.
    // Cards are numbered from 1.
    for (std::size_t i = 0; i < plan_.cards.size(); ++i) {
        const CardPlan& cp = plan_.cards[i];
        crea_carta(e, {static_cast<int>(i) + 1, day.entries[i].IdEsercizioText, cp.y, cp.altezza,
                       cp.spriteY, cp.big});
    }
    if (plan_.placca) {
        auto* s = e.create<ITEM_NEUTRO_SCRIPT>(0, plan_.placcaY);
        s->depth = 5;  // behind the cards
        s->Versione = "Scalino";
        s->TestoPrincipale = txt_.TxtPlayPlacca;
        s->AltezzaTesto = p;
        s->ColoreBlend = g.ColoreHeader;
        s->AltraBarraH = plan_.AltraBarraH;
        // The placard starts the workout through a hook from the registry, not through a
        // transition and a target room as on the multi-day screen. With no registry the field
        // keeps its default.
        if (g.registry) s->ScriptDaEseguire = g.registry->hooks.get(Hook::StartAllenamento);
    }
    side_menu_header(e, info_.GlobalTitoloProgramma);
    // The bar goes with the placard: a plan without the one gets neither.
    if (plan_.placca && g.registry)
        g.registry->bars.run(BarHook::Start, e, number_of(Screen::PREPARATI));
    // The final build alone opens the dialog and reports the view.
    if (!b.finish(plan_.altezza, Fit::Tall)) return;

    // Progress is read after the last early return, so builds that are not final never touch the
    // settings file.
    const IniFile ini(main_settings_file(e));
    // The rule weighs the next level, the programme's own threshold and the count saved under this
    // programme's code.
    if (advance_dialog_due(info_.ProssimoLivello, info_.QuandoAvanzare,
                           progress_advance_count(ini, code))) {
        // The flag goes up together with the dialog, just as openCycleEndDialog() does on the
        // calendar.
        g.Disattivato = 1;
        auto* d = e.create<DIALOG_AVANZA>(0, 0);
        d->TxtButtonSx = txt_.TxtResettaGiorni;
        d->TxtButtonDx = txt_.TxtAvanza;
        d->TxtMessaggio = txt_.TxtMsgAvanza;
        d->ColoreUI = kWhite;
        // The dialog receives the next level from here, so it need not load the programme again.
        d->ProssimoLivello = info_.ProssimoLivello;
    }
    // Reached with or without the dialog, so the view is reported in both cases.
    ANALYTICS_SCREEN_VIEW(e);
}

void MAIN_GIORNO_SINGOLO::draw(Canvas& c) {
    StrisciaFrequenza s;
    s.top = kStriscia;
    s.colore = global(*this).ColoreHeader;
    s.titolo = txt_.TxtFrequenza;
    // The strip is filled anew at each draw; letter k and recommendation k must mean the same
    // weekday, with 0 for Monday.
    for (std::size_t k = 0; k < 7; ++k) {
        s.lettere[k] = txt_.TxtGiorni[k];
        s.consigliati[k] = info_.recommended(static_cast<int>(k));
    }
    DRAW_STRISCIA_FREQUENZA(c, engine(), s);
    // Strip and title band sit at fixed heights, 150 and 400, while the panel follows the plan.
    // Moving either constant means checking that the planned cards still start below the band.
    draw_banda_titolo(c, engine(), kBanda, txt_.TxtWorkoutGiornaliero);
    draw_pannello(c, engine(), plan_.pannelloTop, plan_.pannelloBottom);
}

}  // namespace fortivo
