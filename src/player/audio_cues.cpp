/*
 * Decides when voice clips and music sound during a rest or an execution. Two tables turn a length
 * or a repetition target, with the side played, into the moments of three advice phrases. Each
 * object waits for an alarm before it acts, then compares the published second or repetition count
 * with its moments in every step. The voice objects keep one bit per cue, so that a condition that
 * stays true speaks once. The music asks the execution's voice whether a phrase is sounding and
 * lowers its own gain meanwhile.
 */
#include "player/audio_cues.hpp"

#include <cmath>

#include "platform/audio.hpp"
#include "platform/engine.hpp"
#include "player/player_globals.hpp"
#include "programmes/programmes.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"

namespace fortivo {

namespace {
constexpr int kPrioritaVoce = 4, kPrioritaMusica = 1;
constexpr double kGainSotto = 0.4;
constexpr int kFadeGiu = 200, kFadeSu = 350;

// One moment of an advice table: never, a fixed value, S minus a value, or N over a divisor
// (rounded, halves away from zero).
struct Momento {
    enum Tipo { Mai, Fisso, MenoS, PerN } tipo = Mai;
    double v = 0;
    int di(int base) const {
        switch (tipo) {
            case Fisso: return static_cast<int>(v);
            case MenoS: return base - static_cast<int>(v);
            // With 20 repetitions, a divisor of 3 gives 6.67 and so 7, and 1.5 gives 13.33 and so
            // 13; 21 over 2 is 10.5 and becomes 11.
            case PerN: return static_cast<int>(std::lround(base / v));
            case Mai: break;
        }
        // The smallest int needs no special test later: no second is at or below it and no
        // repetition count equals it.
        return kMai;
    }
};
constexpr Momento kMaiM{};
constexpr Momento fisso(int v) { return {Momento::Fisso, double(v)}; }
constexpr Momento menoS(int v) { return {Momento::MenoS, double(v)}; }
constexpr Momento perN(double v) { return {Momento::PerN, v}; }

struct RigaConsigli {
    // Both ends are included.
    int da, a;        // the length or target the row covers
    bool ogniLato;    // the row holds for every side
    LatoVoce lato;
    Momento facile, consiglioA, consiglioB;
};

// Timed entries: a phrase speaks once t <= its moment.
constexpr RigaConsigli kTempo[] = {
    {15, 29, false, LatoVoce::Nessuno, menoS(5), kMaiM, kMaiM},
    {15, 29, false, LatoVoce::Destra, menoS(2), kMaiM, kMaiM},
    {15, 29, false, LatoVoce::Sinistra, kMaiM, kMaiM, menoS(2)},
    {30, 59, false, LatoVoce::Nessuno, menoS(2), menoS(8), menoS(15)},
    {30, 59, false, LatoVoce::Destra, menoS(2), kMaiM, kMaiM},
    {30, 59, false, LatoVoce::Sinistra, kMaiM, kMaiM, menoS(2)},
    {60, 60, true, LatoVoce::Nessuno, fisso(57), fisso(40), fisso(20)},
};

// Counted entries: a phrase speaks while d equals its moment.
constexpr int kTanti = std::numeric_limits<int>::max();
// The rows from 20 up and from 19 down cover every int for each of the three sides, and
// momenti_a_ripetizioni depends on that: it dereferences the result without a test. Keep the
// ranges free of gaps when changing them.
constexpr RigaConsigli kRipetizioni[] = {
    {20, kTanti, false, LatoVoce::Nessuno, fisso(3), perN(3), perN(1.5)},
    {20, kTanti, false, LatoVoce::Destra, fisso(3), perN(2), kMaiM},
    {20, kTanti, false, LatoVoce::Sinistra, kMaiM, kMaiM, perN(2)},
    {std::numeric_limits<int>::min(), 19, false, LatoVoce::Nessuno, fisso(1), fisso(3), kMaiM},
    {std::numeric_limits<int>::min(), 19, false, LatoVoce::Destra, fisso(1), fisso(3), kMaiM},
    {std::numeric_limits<int>::min(), 19, false, LatoVoce::Sinistra, kMaiM, kMaiM, fisso(2)},
};

template <std::size_t K>
std::optional<MomentiConsigli> cerca(const RigaConsigli (&tabella)[K], int base, LatoVoce lato) {
    // The first matching row wins. A 30-second entry without a side gives 28, 22 and 15; a
    // 20-second entry on the right side gives 18 and two moments that never come.
    for (const RigaConsigli& r : tabella)
        if (base >= r.da && base <= r.a && (r.ogniLato || r.lato == lato))
            return MomentiConsigli{r.facile.di(base), r.consiglioA.di(base), r.consiglioB.di(base)};
    return std::nullopt;
}

Audio& audio_di(Object& o) { return *o.engine().services().audio; }

// Plays a voice clip once at the cues' priority; a clip that does not exist is skipped.
void di(Audio& audio, const std::string& clip) {
    if (!clip.empty() && audio.exists(clip)) audio.play(clip, kPrioritaVoce, false);
}
}  // namespace

// Any other text counts as no side, which covers both defaults in use, "nessuno" and "none".
LatoVoce lato_di(const std::string& lato) {
    if (lato == "destra") return LatoVoce::Destra;
    if (lato == "sinistra") return LatoVoce::Sinistra;
    return LatoVoce::Nessuno;
}

std::optional<MomentiConsigli> momenti_a_tempo(int S, LatoVoce lato) { return cerca(kTempo, S, lato); }

MomentiConsigli momenti_a_ripetizioni(int N, LatoVoce lato) { return *cerca(kRipetizioni, N, lato); }

// ---- Rest

void AUDIO_PREPARATI::create() {
    const ShellGlobals& g = global(*this);
    lang_ = lingua_tabella(g.GlobalLingua);
    nome_ = ExerciseAssets(global<ProgrammesGlobals>(*this).GlobalIdEsercizio).NOME(lang_);
    setAlarm(0, 1);
}

void AUDIO_PREPARATI::alarm(int i) {
    if (i != 0) return;
    // SecondiPausa is read here and not in create, which leaves the creator time to set it.
    R_ = SecondiPausa;  // later changes of the rest do not move the cues
    armato_ = true;
}

void AUDIO_PREPARATI::step() {
    if (!armato_) return;
    Audio& audio = audio_di(*this);
    const int t = global(*this).GlobalSecondoCorrente;
    const std::string prossimo = shared_clip("PROSSIMO_ESERCIZIO", lang_);
    // The bit is set before the clip is tried, so a clip that does not exist counts as spoken and
    // is not looked up again in each step.
    auto una_volta = [&](Cue c, bool quando, const std::string& clip) {
        if (fatti_[c] || !quando) return;
        fatti_[c] = true;
        di(audio, clip);
    };
    una_volta(Prossimo, t <= R_ - 1, prossimo);
    // The name waits for the announcement to finish. Its condition stays true as t falls, so it is
    // delayed and not lost. For a rest of 10 the announcement is due at 9 and the name at 8.
    una_volta(Nome, t <= R_ - 2 && !audio.isPlaying(prossimo), nome_);
    if (R_ > 7) {
        una_volta(Tre, t <= 3, shared_clip("tre", lang_));
        una_volta(Due, t <= 2, shared_clip("due", lang_));
        una_volta(Uno, t <= 1, shared_clip("uno", lang_));
    }
    una_volta(Via, t <= 0, shared_clip("via", lang_));
}

// ---- Execution

void AUDIO_ESECUZIONE::create() {
    lang_ = lingua_tabella(global(*this).GlobalLingua);
    setAlarm(0, 1);
}

void AUDIO_ESECUZIONE::alarm(int i) {
    if (i == 0) {
        fatti_.reset();
        Audio& audio = audio_di(*this);
        const ExerciseAssets ex(global<ProgrammesGlobals>(*this).GlobalIdEsercizio);
        // The number of phrases opens them in a fixed order: 1 allows advice A, 2 adds advice B, 3
        // adds the easier variant. A phrase not allowed or without a clip becomes an empty string,
        // which frasi passes over.
        auto cerca_clip = [&](int soglia, const std::string& clip) {
            return FrasiAudio > soglia && audio.exists(clip) ? clip : std::string();
        };
        a_ = cerca_clip(0, ex.CONSIGLIO_A(lang_));
        b_ = cerca_clip(1, ex.CONSIGLIO_B(lang_));
        facile_ = cerca_clip(2, ex.SENONCELAFAI_clip(lang_));
        // Every type other than "Ripetizioni" is treated as timed.
        aTempo_ = TipoEsecuzione != "Ripetizioni";
        momenti_ = aTempo_ ? momenti_a_tempo(SecondiEsecuzione, lato_di(lato))
                           : momenti_a_ripetizioni(NumeroRipetizioni, lato_di(lato));
        // The gate in step opens one alarm later. Before a new countdown publishes its length,
        // GlobalSecondoCorrente may still hold the 0 of an earlier one, which would meet all the
        // timed counts at once.
        setAlarm(1, 1);
    } else if (i == 1) {
        Ceccato = 1;
    }
}

bool AUDIO_ESECUZIONE::consiglioInCorso(Audio& audio) const {
    for (const std::string* c : {&facile_, &a_, &b_})
        if (!c->empty() && audio.isPlaying(*c)) return true;
    return false;
}

void AUDIO_ESECUZIONE::conta(Audio& audio, Cue cue, bool quando, const char* stem) {
    if (fatti_[cue] || !quando) return;
    fatti_[cue] = true;
    di(audio, shared_clip(stem, lang_));
}

// The advice phrases due now, in their order: each waits while another phrase speaks and
// while one before it is still due, so that phrases held back speak one after another.
void AUDIO_ESECUZIONE::frasi(Audio& audio, const std::array<bool, 3>& dovute) {
    // Leaving here marks nothing as spoken, so a timed phrase stays due and gets its turn in a
    // later step.
    if (global(*this).StatoVoce != 1 || consiglioInCorso(audio)) return;
    const Cue cue[3] = {Facile, A, B};
    const std::string* clip[3] = {&facile_, &a_, &b_};
    for (int i = 0; i < 3; ++i) {
        // A phrase with no clip must not hold its place in the queue, or those after it would
        // never be reached.
        if (fatti_[cue[i]] || clip[i]->empty() || !dovute[static_cast<std::size_t>(i)]) continue;
        fatti_[cue[i]] = true;
        di(audio, *clip[i]);
        // One phrase a step at most; the next one then finds this one playing and waits.
        return;
    }
}

void AUDIO_ESECUZIONE::step() {
    // With no moments the whole object is silent, the final count included.
    if (Ceccato != 1 || !momenti_) return;
    Audio& audio = audio_di(*this);
    const ShellGlobals& g = global(*this);
    const bool destra = lato_di(lato) == LatoVoce::Destra;
    const MomentiConsigli& m = *momenti_;
    if (aTempo_) {
        const int t = g.GlobalSecondoCorrente;
        conta(audio, Cinque, t <= 5, "cinque");
        conta(audio, Quattro, t <= 4, "quattro");
        conta(audio, Tre, t <= 3, "tre");
        conta(audio, Due, t <= 2, "due");
        // The right side ends with the call to change side at 1, in place of both "uno" and
        // "stop".
        if (destra) {
            conta(audio, CambiaLato, t <= 1, "CAMBIA_LATO");
        } else {
            conta(audio, Uno, t <= 1, "uno");
            conta(audio, Stop, t < 1, "stop");
        }
        // A phrase held back speaks once it is free, up to the end of the exercise.
        const bool inCorso = t >= 1;
        frasi(audio, {inCorso && t <= m.facile, inCorso && t <= m.a, inCorso && t <= m.b});
    } else {
        // The counts test for equality: with a target of 10 they speak at 7, 8 and 9, and the last
        // cue at 10. A target of 2 never meets N - 3, so it has no "tre".
        const int d = g.GlobalRipetizioniEffettuate, N = NumeroRipetizioni;
        conta(audio, Tre, d == N - 3, "tre");
        conta(audio, Due, d == N - 2, "due");
        conta(audio, Uno, d == N - 1, "uno");
        if (destra) conta(audio, CambiaLato, d == N, "CAMBIA_LATO");
        else conta(audio, Stop, d == N, "stop");
        // A phrase speaks only while the count equals its moment.
        frasi(audio, {d == m.facile, d == m.a, d == m.b});
    }
}

// ---- Music

void AUDIO_MUSICA::create() {
    const std::string& nome = global<ProgrammesGlobals>(*this).GlobaMusicaCorrente;
    Audio& audio = audio_di(*this);
    // An empty name stands for no music from here on, whether none was chosen or its clip does not
    // exist; alarm and step both test for it.
    global<PlayerGlobals>(*this).TracciaMusicale = !nome.empty() && audio.exists(nome) ? nome : "";
    setAlarm(0, 1);
}

void AUDIO_MUSICA::alarm(int i) {
    if (i != 0) return;
    // Set before the music setting is looked at, so step handles the track even when this alarm
    // does not start it.
    avviata_ = true;
    const std::string& traccia = global<PlayerGlobals>(*this).TracciaMusicale;
    if (global(*this).StatoMusica != 1 || traccia.empty()) return;
    Audio& audio = audio_di(*this);
    audio.stopClip(traccia);  // from its beginning
    audio.play(traccia, kPrioritaMusica, true);
}

void AUDIO_MUSICA::step() {
    if (!avviata_) return;
    const std::string& traccia = global<PlayerGlobals>(*this).TracciaMusicale;
    if (traccia.empty()) return;
    Audio& audio = audio_di(*this);
    // Counted entries and the right side keep their music when the second reaches 0.
    if (lato_di(lato) != LatoVoce::Destra && TipoEsecuzione == "Tempo" && global(*this).GlobalSecondoCorrente <= 0)
        audio.stopClip(traccia);
    bool sotto = false;
    for (const AUDIO_ESECUZIONE* cue : engine().all<AUDIO_ESECUZIONE>())
        sotto = sotto || cue->consiglioInCorso(audio);
    // The gain is requested anew in every step, so it follows the phrases without a stored state;
    // the fade down is shorter than the fade back up.
    if (sotto) audio.setGain(traccia, kGainSotto, kFadeGiu);
    else audio.setGain(traccia, 1, kFadeSu);
}

}  // namespace fortivo
