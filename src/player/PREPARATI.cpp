/*
 * Shows what comes before an exercise entry, in one of three ways chosen by Attesa: 0 goes
 * straight to the execution, a positive value is a timed rest, and -1 is a guide page with the
 * description. create() may stop early twice, to skip the screen or to rebuild it at a greater
 * height, so whatever must happen in every case stands above those returns. step() makes one
 * picture a frame and, in a timed rest, starts the passage to StanzaTarget when the seconds run
 * out.
 */
#include "player/PREPARATI.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "player/BARRA_COMANDI.hpp"
#include "player/SKIP_ESERCIZIO.hpp"
#include "player/audio_cues.hpp"
#include "player/countdowns.hpp"
#include "player/player.hpp"
#include "player/player_texts.hpp"
#include "player/run_rules.hpp"
#include "programmes/calendar_plan.hpp"
#include "programmes/programmes.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/analytics.hpp"
#include "shell/texts.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/transitions/transitions.hpp"
#include "shell/widgets/BARRA_SU.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kAltezza = 1024, kMeta = 1024 / 2;
constexpr double kMargine = 30, kTestoY = 95;
constexpr double kNumeroY = kMeta - 50, kNomeY = kMeta + 30, kInterlinea = 30;
constexpr double kGuidaY = kMeta + 20, kDescrizioneY = kMeta + 70, kFissaAltezza = 1024 - 200;
constexpr Color kGrigioMeta{236, 236, 236};
constexpr Color kLinea{211, 211, 211};
constexpr double kScalaEsecuzione = 1.5;
}  // namespace

void PREPARATI::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    ProgrammesGlobals& pg = global<ProgrammesGlobals>(e);
    const std::string lang = lingua_tabella(g.GlobalLingua);
    const TestiPreparati t = TXT_PREPARATI(g.GlobalLingua);
    TxtPreparati = t.TxtPreparati;
    TxtIstruzioni = t.TxtIstruzioni;
    // Done before the early returns, so the screen stays lit through the workout even when the
    // first entry has no rest.
    e.services().device->setKeepAwake(true);
    // The workout's clips follow: the sound is readied beside the frames.
    e.services().audio->prepare();

    const Content content = Content::of(e);
    const DayEntry voce = content.dayEntry(g.GlobalProgrammaCorrente, g.GlobalGiornoCorrente,
                                           g.GlobalNumeroEsercizio);
    pg.GlobalIdEsercizio = voce.IdEsercizio;
    Attesa = voce.SecondiPausa;
    const ExerciseInfo ex = content.exercise(voce.IdEsercizio, lang, kPlayerTexts);
    g.Respiro = ex.Respiro;
    SplitCompleto = ex.SplitCompleto;
    TitoloEsercizio = ex.Nome;
    TestoDescrizione = ex.Descrizione;
    NUMERO = g.GlobalNumeroEsercizio;
    // A split exercise goes through a right and a left side, so the same split() answer picks the
    // target here and the strip further down.
    StanzaTarget = dopo_preparati(ex.split());
    PASSAGGIO = Passato = 0;
    g.GlobalYview = 0;

    // Nothing has been created yet, so there is nothing to undo. step() asks for Attesa > 0 and
    // cannot start a second passage in the meantime.
    if (Attesa == 0) {
        // No rest: the execution opens before anything of this screen is seen.
        e.gotoScreen(StanzaTarget);
        ANALYTICS_SCREEN_VIEW(e);
        return;
    }

    // A long description makes the screen taller, built again once at its height.
    const double descrizioneH = misura_testo(e.canvas())(TestoDescrizione, g.Larghezza - 2 * kMargine, kInterlinea);
    const double altezza = kFissaAltezza + descrizioneH;
    const int n = e.currentScreen();
    // 824 fixed units plus the text: a description of 200 gives 1024 and fits, one of 260 gives
    // 1084 and needs a taller screen. The comparison with the present size ends the cycle: the
    // rebuild runs create() again, finds 1084 already set and goes on. Without it the screen would
    // be rebuilt endlessly.
    if (altezza > kAltezza && e.screenSize(n).h != altezza) {
        e.setScreenSize(n, e.screenSize(n).w, altezza);
        e.rebuildScreen();
        return;
    }

    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<BARRA_SU>(0, 0)->depth = -1;  // over the grey half
    // Only a timed rest has a countdown and its voice; the guide page has no timer of its own.
    if (Attesa > 0) {
        auto* timer = e.create<TIMER_PREPARATI>(0, 0);
        timer->SecondiPausa = Attesa;
        timer->depth = -3;
        e.create<AUDIO_PREPARATI>(0, 0)->SecondiPausa = Attesa;
    }

    // The strip's pictures are made at both sizes it is drawn at, so that neither this
    // animation nor the execution's stalls: the first now, the others one a frame.
    const std::string strip = ExerciseAssets(voce.IdEsercizio).hostStrip(ex.split());
    strip_ = strip;
    fotogrammi_ = e.canvas().frameCount(strip);
    daPreparare_ = 0;
    if (fotogrammi_ == 0) e.canvas().preload(strip, 1);  // reports the missing strip
    // The first picture is made here so that it is ready before the first step; step() makes the
    // others. With no frames this call does nothing.
    preparaFotogramma();
    const double ay = Attesa > 0 ? kAnimazioneRiposoY : kAnimazioneGuidaY;
    if (ANIMAZIONE* a = create_animation(e, ex.Animazione, g.Larghezza / 2, ay)) {
        a->ContrazioneFine = ex.SecondiContraiFine;
        a->ContrazioneInizio = ex.SecondiContraiInizio;
        a->TipoRespiro = g.Respiro;
        a->xscale = a->yscale = 1;
        a->depth = -2;
        a->Strip = strip;
        // A split exercise begins with its right side, so that is the side shown here.
        if (ex.split()) a->lato = "dx";
    }

    e.create<BARRA_COMANDI>(0, 0)->Attesa = Attesa;
    ANALYTICS_SCREEN_VIEW(e);
    // More rest and skip belong to a rest; the guide page gets neither.
    if (Attesa != -1) {
        e.create<AUMENTA_PAUSA>(0, kAumentaPausaY);
        e.create<SKIP_ESERCIZIO>(0, 0);
    }
    if (altezza > kAltezza) e.create<SCROLL_MAIN>(0, 0);
}

// One counter covers both sizes. With 12 frames, 0 to 11 are made at scale 1 and 12 to 23 are
// frames 0 to 11 again at 1.5; at 24 the work is done and later calls return at once.
void PREPARATI::preparaFotogramma() {
    if (daPreparare_ >= 2 * fotogrammi_) return;
    const double scala = daPreparare_ < fotogrammi_ ? 1 : kScalaEsecuzione;
    engine().canvas().preload(strip_, scala, daPreparare_ % fotogrammi_);
    ++daPreparare_;
}

void PREPARATI::step() {
    preparaFotogramma();
    // The test on Attesa keeps the guide page from leaving because of a seconds value that is zero
    // or left over from elsewhere.
    if (Attesa > 0 && global(*this).GlobalSecondoCorrente <= 0) PASSAGGIO = 1;
    if (PASSAGGIO == 1 && Passato == 0) {
        // Set together with the start of the passage, since step() goes on running while it plays
        // and would start it again.
        Passato = 1;
        RIPPLE_TOUCH_ALLENAMENTO(engine(), number_of(StanzaTarget), kVerdeFase);
    }
}

void PREPARATI::draw(Canvas& c) {
    // The instructions belong to the guide page alone; a rest draws its texts in drawOverlay().
    if (Attesa != -1) return;
    const ShellGlobals& g = global(*this);
    TextStyle st;
    st.font = FontTitolo;
    st.color = kNomeEsercizio.color;
    c.text(kMargine, kGuidaY, TxtIstruzioni, st);
    st.font = FontCorpo;
    st.color = kBlack;
    // The same width and line spacing are used in create() to measure the text. If they differed,
    // the screen height would no longer fit the description.
    st.wrapWidth = g.Larghezza - 2 * kMargine;
    st.lineSep = kInterlinea;
    c.text(kMargine, kDescrizioneY, TestoDescrizione, st);
}

void PREPARATI::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double w = g.Larghezza;
    // The grey half is painted first because the title, the programme and the entry number stand
    // on it.
    c.rect(0, 0, w, kMeta, kGrigioMeta);
    c.rect(0, kMeta - 1, w, kMeta, kLinea);
    TextStyle st;
    st.font = FontTitolo;
    c.text(kMargine, kTestoY, TxtPreparati, st);
    c.text(w - kMargine, kTestoY, global<ProgrammesGlobals>(*this).GlobalTitoloProgramma, kTitoloProgramma);
    c.text(w - kMargine, kNumeroY,
           std::to_string(NUMERO) + "/" + std::to_string(global<ProgrammesGlobals>(*this).GlobalTotaleEsercizi),
           kNumeroEsercizio);
    // On the guide page the name is left out: its place at 542 would run into the instructions
    // heading at 532.
    if (Attesa > 0) {
        c.text(kMargine, kNomeY, TitoloEsercizio, kNomeEsercizio);
    }
}

}  // namespace fortivo
