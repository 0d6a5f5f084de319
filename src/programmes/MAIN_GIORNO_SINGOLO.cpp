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
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/screen_ids.hpp"
#include "shell/widgets/BARRA_GIU.hpp"
#include "shell/widgets/BARRA_LATO.hpp"
#include "shell/widgets/BARRA_SU.hpp"
#include "shell/widgets/CERCHIO_BUTTON_ROOM.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/ITEM_NEUTRO_SCRIPT.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"

namespace fortivo {

namespace {
constexpr double kDisplay = 1024;
constexpr double kStriscia = 150, kBanda = 400;
constexpr double kTipMargine = 150, kPlaccaMargine = 160, kInterlinea = 35;
constexpr double kColonnaX = 25;
constexpr Color kVerdeAvviso{37, 155, 36};
}  // namespace

TxtMainGiornoSingolo TXT_MAIN_GIORNO_SINGOLO(Engine& e) {
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    if (lang == "it")
        return {"Frequenza Settimanale",
                {"L", "M", "M", "G", "V", "S", "D"},
                "Workout Giornaliero",
                "Guarda le anteprime per la spiegazione degli esercizi e poi premi START per allenarti.",
                "Sei pronto ad allenarti?\r\nPremi Start!",
                "Hai completato un ciclo! Sei pronto a passare al livello successivo?",
                "NON ANCORA",
                "SONO PRONTO"};
    if (lang == "es")
        return {"Frecuencia semanal",
                {"L", "M", "M", "J", "V", "S", "D"},
                "Entrenamiento Diario",
                "Mira las introducciones para tener una explicación y luego pulsa START para entrenarte.",
                "¿Estás listo para entrenarte?\r\nPulsa Start!",
                "Has finalizado el ciclo. ¿Estás listo para pasar al siguiente nivel?",
                "TODAVÍA NO",
                "ESTOY LISTO"};
    return {"Training Frequency",
            {"M", "T", "W", "T", "F", "S", "S"},
            "Daily Workout",
            "Watch the previews for the explanations of the exercises and then press START to train",
            "Are you ready?\r\nPress Start!",
            "You have completed the course. Are you ready to move on to the next level?",
            "NOT YET",
            "I'M READY"};
}

void MAIN_GIORNO_SINGOLO::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    ProgrammesGlobals& pg = global<ProgrammesGlobals>(*this);
    depth = 10;  // the strip and the panel lie under the cards
    txt_ = TXT_MAIN_GIORNO_SINGOLO(e);
    const std::string code = g.GlobalProgrammaCorrente, lang = lingua_tabella(g.GlobalLingua);
    const Content content = Content::of(e);
    const DayInfo day = content.day(code, 1);
    info_ = content.programme(code, lang);
    pg.GlobalTotaleEsercizi = day.NumeroEsercizi;
    g.GlobalElementoCorrente = 1;
    g.GlobalGiornoCorrente = 1;
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    pg.GlobalTitoloProgramma = info_.GlobalTitoloProgramma;
    pg.GlobaMusicaCorrente = info_.GlobaMusicaCorrente;
    g.ColoreHeader = info_.colore;

    const double t = altezza_testo(e, txt_.TxtTipRoutineBreve, g.AreaSinistra - kTipMargine, kInterlinea);
    const double p = altezza_testo(e, txt_.TxtPlayPlacca, g.AreaSinistra - kPlaccaMargine, kInterlinea);
    plan_ = plan_giorno(FormaGiorno::Singolo, static_cast<int>(day.entries.size()), g.NumeroAllenamenti,
                        t, p, g.BarraSottoH);
    if (cresci_schermo(e, plan_.altezza)) return;
    vista_da_yview(e, e.current().height);

    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<BARRA_LATO>(0, 0);
    e.create<BARRA_GIU>(0, 0);
    e.create<BARRA_SU>(0, 0);
    e.create<STANZA_PRECEDENTE>(0, 0);
    e.create<BACK>(0, 0);
    if (plan_.avviso) {
        auto* a = e.create<ITEM_AVVISO>(kColonnaX, plan_.avvisoY);
        a->FraseIntroduttiva = txt_.TxtTipRoutineBreve;
        a->AltezzaFraseIntroduttiva = t;
        a->ColoreSfondoFrase = kVerdeAvviso;
    }
    auto* info = e.create<CERCHIO_BUTTON_ROOM>(0, 0);
    info->Stanza = number_of(Screen::INFO_NEW);
    info->depth = -1;  // over the header, which this screen creates later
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
        if (g.registry) s->ScriptDaEseguire = g.registry->startAllenamento;
    }
    if (e.current().height > kDisplay) e.create<SCROLL_MAIN>(0, 0);

    auto* header = e.create<HEADER>(0, 0);
    header->TitoloHeader = info_.GlobalTitoloProgramma;
    header->LarghezzaHeader = g.AreaSinistra;
    if (plan_.placca && g.registry && g.registry->barraStart)
        g.registry->barraStart(e, number_of(Screen::PREPARATI));

    const IniFile ini(main_settings_file(e));
    if (advance_dialog_due(info_.ProssimoLivello, info_.QuandoAvanzare,
                           progress_advance_count(ini, code))) {
        g.Disattivato = 1;
        auto* d = e.create<DIALOG_AVANZA>(0, 0);
        d->TxtButtonSx = txt_.TxtResettaGiorni;
        d->TxtButtonDx = txt_.TxtAvanza;
        d->TxtMessaggio = txt_.TxtMsgAvanza;
        d->ColoreUI = kWhite;
        d->ProssimoLivello = info_.ProssimoLivello;
    }
    ANALYTICS_SCREEN_VIEW(e);
}

void MAIN_GIORNO_SINGOLO::draw(Canvas& c) {
    StrisciaFrequenza s;
    s.top = kStriscia;
    s.colore = global(*this).ColoreHeader;
    s.titolo = txt_.TxtFrequenza;
    for (std::size_t k = 0; k < 7; ++k) {
        s.lettere[k] = txt_.TxtGiorni[k];
        s.consigliati[k] = info_.recommended(static_cast<int>(k));
    }
    DRAW_STRISCIA_FREQUENZA(c, engine(), s);
    draw_banda_titolo(c, engine(), kBanda, txt_.TxtWorkoutGiornaliero);
    draw_pannello(c, engine(), plan_.pannelloTop, plan_.pannelloBottom);
}

}  // namespace fortivo
