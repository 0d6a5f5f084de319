/*
 * Plays one exercise entry, either against the clock or by counted repetitions, and moves on when
 * it ends. create() reads the entry, picks the mode from its seconds, works out the next screen
 * and hands the same values to the voice, animation and timer or counter objects. step() then
 * polls finito(), which reads globals, and starts the passage once, guarded by the PASSAGGIO and
 * Passato pair. The right side replaces step() with its own, which puts a countdown curtain before
 * the left side. The left side runs the base code and differs only through lato_.
 */
#include "player/ESECUZIONE.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "player/BARRA_COMANDI.hpp"
#include "player/SKIP_ESERCIZIO.hpp"
#include "player/audio_cues.hpp"
#include "player/countdowns.hpp"
#include "player/player.hpp"
#include "player/player_globals.hpp"
#include "player/player_texts.hpp"
#include "player/run_rules.hpp"
#include "programmes/programmes.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/analytics.hpp"
#include "shell/texts.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/transitions/transitions.hpp"
#include "shell/widgets/BARRA_SU.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/text_fit.hpp"

namespace fortivo {

namespace {
constexpr double kMargine = 30, kTitoloY = 95;
constexpr double kBaseY = 1024 - 130, kNumeroW = 120;
// The number and the name stand with their lower edges on kBaseY.
const TextStyle kNumeroInBasso = [] {
    TextStyle st = kNumeroEsercizio;
    st.valign = VAlign::Bottom;
    st.wrapWidth = kNumeroW;
    return st;
}();
const TextStyle kNomeInBasso = [] {
    TextStyle st = kNomeEsercizio;
    st.valign = VAlign::Bottom;
    return st;
}();
constexpr double kCentroY = 1024 / 2, kCambiaLatoY = 1024 / 2 - 70, kScalaCambiaLato = 0.8;
constexpr int kPrioritaVia = 4;
constexpr int kPassoSipario = 30;
constexpr double kPassoAlfa = 0.2;
constexpr const char* kRespiri[] = {"RESPIRO_VELOCE", "RESPIRO_PROFONDO", "INSPIRA_PINGPONG",
                                    "ESPIRA_PINGPONG"};
}  // namespace

void ESECUZIONE::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    ProgrammesGlobals& pg = global<ProgrammesGlobals>(e);
    const std::string lang = lingua_tabella(g.GlobalLingua);
    depth = -50;  // the curtain of the right side lies over everything
    e.create<BARRA_SU>(0, 0);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<BARRA_COMANDI>(0, 0)->depth = -10;

    const Content content = Content::of(e);
    // Taken before the global is moved on further down, so the entry being played and the figure
    // drawn as NUMERO stay the same while GlobalNumeroEsercizio already points elsewhere.
    const int n = g.GlobalNumeroEsercizio;
    const DayEntry voce = content.dayEntry(g.GlobalProgrammaCorrente, g.GlobalGiornoCorrente, n);
    pg.GlobalIdEsercizio = voce.IdEsercizio;
    SecondiEsecuzione = voce.SecondiEsecuzione;
    // Zero seconds marks a counted entry. The done count must restart here: step() leaves it at
    // the previous target, so after a set of 12 a new set of 10 would count as finished on its
    // first step.
    if (SecondiEsecuzione == 0) {
        g.GlobalRipetizioniEffettuate = 0;
        TipoEsecuzione = "Ripetizioni";
        NumeroRipetizioni = voce.NumeroRipetizioni;
    } else {
        TipoEsecuzione = "Tempo";
        NumeroRipetizioni = 0;
    }
    FrasiAudio = 3;
    const ExerciseInfo ex = content.exercise(voce.IdEsercizio, lang, kPlayerTexts);
    g.Respiro = ex.Respiro;
    TitoloEsercizio = ex.Nome;
    NUMERO = n;
    PASSAGGIO = Passato = 0;

    // The right side leaves the entry number and the cycle alone, because the left side has to
    // read the same entry again: if the right side plays entry 3, the left side also finds 3 and
    // only then works out the successor.
    if (lato_ == Lato::Destro) {
        StanzaTaget = Screen::ESECUZIONE_SX;
    } else {
        const int cicli = content.day(g.GlobalProgrammaCorrente, g.GlobalGiornoCorrente).NumeroCicli;
        const Successore s = successore(n, pg.GlobalTotaleEsercizi, cicli, g.GlobalCicloCorrente);
        StanzaTaget = s.stanza;
        g.GlobalNumeroEsercizio = s.n;
        g.GlobalCicloCorrente = s.ciclo;
    }

    auto* voci = e.create<AUDIO_ESECUZIONE>(0, 0);
    voci->SecondiEsecuzione = SecondiEsecuzione;
    voci->FrasiAudio = FrasiAudio;
    voci->TipoEsecuzione = TipoEsecuzione;
    voci->NumeroRipetizioni = NumeroRipetizioni;
    if (lato_ == Lato::Destro) voci->lato = "destra";
    if (lato_ == Lato::Sinistro) voci->lato = "sinistra";
    // The left side makes no music object. The right side's step() does not call silenzia(), so
    // this class leaves the track alone between the two sides.
    if (lato_ != Lato::Sinistro) {
        auto* musica = e.create<AUDIO_MUSICA>(0, 0);
        musica->TipoEsecuzione = TipoEsecuzione;
        if (lato_ == Lato::Destro) musica->lato = "destra";
    }

    const ExerciseAssets assets(voce.IdEsercizio);
    // The names for both sides are kept, not just the strip drawn here, because roomEnd() releases
    // the whole set by name.
    strisce_ = {assets.ESECUZIONE(),    assets.ESECUZIONE_B(),    assets.ESECUZIONE_C(),
                assets.ESECUZIONE_DX(), assets.ESECUZIONE_DX_B(), assets.ESECUZIONE_DX_C()};
    // The result may be null; animazione_ then stays 0 and the screen runs without a figure.
    if (ANIMAZIONE* a = create_animation(e, ex.Animazione, g.Larghezza / 2, kCentroY)) {
        a->ContrazioneFine = ex.SecondiContraiFine;
        a->ContrazioneInizio = ex.SecondiContraiInizio;
        a->TipoEsecuzione = TipoEsecuzione;
        a->TipoRespiro = g.Respiro;
        a->OrdineRespiro = ex.OrdineRespiro;
        a->SequenzaInversa = ex.SequenzaInversa;
        // Both sides use the right-hand strip; the left one is obtained by mirroring.
        a->Strip = lato_ == Lato::Nessuno ? assets.ESECUZIONE() : assets.ESECUZIONE_DX();
        if (lato_ == Lato::Destro) a->lato = "dx";
        if (lato_ == Lato::Sinistro) {
            a->lato = "sx";
            // A negative horizontal scale flips the picture: -1.5 keeps the size of kScala and
            // swaps left and right.
            a->xscale = -kScala;
        }
        a->depth = -2;
        // A handle is kept instead of the pointer, so a later find() can tell whether the object
        // is still there.
        animazione_ = a->handle();
        // Made by the worker unless the get-ready screen made them: a frame waits only for
        // the picture it draws.
        e.canvas().preload(a->Strip, kScala);
    }

    if (TipoEsecuzione == "Tempo") e.create<TIMER_ESECUZIONE>(0, 0)->SecondiEsecuzione = SecondiEsecuzione;
    else e.create<CONTATORE_ESECUZIONE>(0, 0)->NumeroRipetizioni = NumeroRipetizioni;

    auto* facile = e.create<SENONCELAFAI>(0, 0);
    facile->FrasiAudio = FrasiAudio;
    facile->SecondiEsecuzione = SecondiEsecuzione;
    facile->NumeroRipetizioni = NumeroRipetizioni;
    facile->TipoEsecuzione = TipoEsecuzione;
    // Smaller depths lie in front: the animation at -2, this at -3, skip at -4 and the command bar
    // at -10, all behind this screen's own -50.
    facile->depth = -3;

    e.create<SKIP_ESERCIZIO>(0, 0)->depth = -4;
    ANALYTICS_SCREEN_VIEW(e);
}

// A timed entry ends when GlobalSecondoCorrente is at or below zero, so that value must be
// positive by the first step. A counted one ends when the count reaches or passes its target: with
// 12 repetitions, 11 is not finished while 12 and 13 are. A target of 0 is finished at once.
bool ESECUZIONE::finito() const {
    const ShellGlobals& g = global(*this);
    if (TipoEsecuzione == "Tempo") return g.GlobalSecondoCorrente <= 0;
    return g.GlobalRipetizioniEffettuate >= NumeroRipetizioni;
}

void ESECUZIONE::silenzia() {
    Audio& audio = *engine().services().audio;
    // The track name can be empty, in which case only the breathing clips are stopped. Those are
    // stopped by name without asking which of them is playing.
    const std::string& traccia = global<PlayerGlobals>(*this).TracciaMusicale;
    if (!traccia.empty()) audio.stopClip(traccia);
    for (const char* clip : kRespiri) audio.stopClip(clip);
}

void ESECUZIONE::step() {
    ShellGlobals& g = global(*this);
    if (finito()) PASSAGGIO = 1;
    // PASSAGGIO asks to leave and can also be set from outside finito(), by a skip for example.
    // Passato makes the block run a single time although step() keeps being called during the
    // passage.
    if (PASSAGGIO == 1 && Passato == 0) {
        Passato = 1;
        // After an early exit the count is still short of the target; raising it makes finito()
        // agree that a counted entry is over.
        g.GlobalRipetizioniEffettuate = NumeroRipetizioni;
        g.GlobalNumeroEsercizio = avanza(g.GlobalNumeroEsercizio, global<ProgrammesGlobals>(*this).GlobalTotaleEsercizi);
        RIPPLE_TOUCH_ALLENAMENTO(engine(), number_of(StanzaTaget), kVerdeFase);
    }
    // Repeated on each step after the end, so a clip that another object starts during the passage
    // is cut as well.
    if (PASSAGGIO == 1) silenzia();
}

void ESECUZIONE::roomEnd() {
    if (lato_ == Lato::Destro) return;  // the left side draws the same strips
    for (const std::string& s : strisce_) engine().canvas().releasePicture(s);
}

void ESECUZIONE::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double w = g.Larghezza;
    c.text(w - kMargine, kTitoloY, global<ProgrammesGlobals>(*this).GlobalTitoloProgramma, kTitoloProgramma);
    c.text(w - kMargine, kBaseY,
           std::to_string(NUMERO) + "/" + std::to_string(global<ProgrammesGlobals>(*this).GlobalTotaleEsercizi),
           kNumeroInBasso);
    c.text(kMargine, kBaseY, TitoloEsercizio, kNomeInBasso);
}

void ESECUZIONE_DX::create() {
    TxtCambiaLato = TXT_ESECUZIONE_DX(global(*this).GlobalLingua).TxtCambiaLato;
    // 0.8 of the bold font, never below the readable size.
    scalaCambiaLato_ = std::max(kScalaCambiaLato, TestoLeggibileH / engine().canvas().fontSize(FontTitolo));
    ESECUZIONE::create();
}

// The first alarm comes one tick after the curtain opens, so 4 turns into 3 almost at once; 2, 1
// and 0 follow at 30-tick intervals. It rearms itself without a stop, which is why step() tests
// for less than 1 and not for equality with 0.
void ESECUZIONE_DX::alarm(int i) {
    if (i != 0) return;
    --TimeCambiaLato;
    setAlarm(0, kPassoSipario);
}

// The base step() is deliberately not called: it would start the passage as soon as the exercise
// ends, without the curtain, and would move the entry number that the left side still needs.
void ESECUZIONE_DX::step() {
    if (PASSAGGIO == 0 && finito()) {
        PASSAGGIO = 1;
        // Removed before the curtain rises, since the sheet is still translucent in its first
        // steps and the figure would show through.
        if (Object* a = engine().find(animazione_)) a->destroy();
        SiparioCambiaLato = 1;
        setAlarm(0, 1);
    }
    // Five steps of 0.2 bring the sheet from clear to opaque, the first of them in the same step
    // that opens it.
    if (PASSAGGIO == 1 && SiparioCambiaLato == 1) AlfaSipario = std::min(1.0, AlfaSipario + kPassoAlfa);
    // Reached in two ways: the countdown runs out, or salta() sets PASSAGGIO to 1 and the time to
    // 0. In the second case the block above is passed over, so no curtain is shown.
    if (PASSAGGIO == 1 && Passato == 0 && TimeCambiaLato < 1) {
        Passato = 1;
        Audio& audio = *engine().services().audio;
        const std::string via = "via_" + lingua_tabella(global(*this).GlobalLingua);
        // The start call depends on the language and is optional; without the clip the passage
        // goes on silently.
        if (audio.exists(via)) audio.play(via, kPrioritaVia, false);
        RIPPLE_TOUCH_ALLENAMENTO(engine(), number_of(Screen::ESECUZIONE_SX), kVerdeFase);
    }
}

void ESECUZIONE_DX::drawOverlay(Canvas& c) {
    if (SiparioCambiaLato != 1) return;
    const ShellGlobals& g = global(*this);
    // Only the sheet uses AlfaSipario. The label and the figure are drawn after it and do not fade
    // with it.
    c.rect(0, 0, g.Larghezza, 1024, ColoreRosaChiudi, AlfaSipario);
    TextStyle st;
    st.font = FontTitolo;
    st.color = kWhite;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    st.xscale = st.yscale = scalaCambiaLato_;
    c.text(g.Larghezza / 2, kCambiaLatoY, TxtCambiaLato, st);
    // The figure keeps the label's colour and centring but takes its own font at full size, so the
    // label's scale must be undone.
    TextStyle cifra = st;
    cifra.font = "RobotoThinNumeri71";
    cifra.xscale = cifra.yscale = 1;
    c.text(g.Larghezza / 2, kCentroY, std::to_string(TimeCambiaLato), cifra);
}

}  // namespace fortivo
