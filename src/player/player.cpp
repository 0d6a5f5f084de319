/*
 * Plays an exercise's strips of frames and draws the repetition count, the breathing sounds and
 * the hold cues from the frame reached. The host object runs two phases: its alarm counts down the
 * holds, and its step lets the method of the animation's kind judge the standing frame before the
 * frame moves on. That method may turn the direction, change the strip or count a repetition.
 * Finally the frame expected next is requested ahead of its drawing. Sounds, counter and settings
 * are reached through an environment built for each call.
 */
#include "player/player.hpp"

#include <algorithm>
#include <cmath>

#include "programmes/programmes.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {

constexpr const char* kExhale = "ESPIRA_PINGPONG";
constexpr const char* kInhale = "INSPIRA_PINGPONG";
constexpr const char* kFastBreathing = "RESPIRO_VELOCE";
constexpr const char* kDeepBreathing = "RESPIRO_PROFONDO";
constexpr const char* kTick = "RIPETIZIONE";
constexpr int kCuePriority = 4;
constexpr int kHoldCueAboveSeconds = 2;

// An empty name or a missing strip gives 0, so the last frame becomes -1, which stepPhase takes as
// nothing to play.
int frames_of(Canvas& c, const std::string& strip) {
    return strip.empty() || !c.exists(strip) ? 0 : c.frameCount(strip);
}

}  // namespace

std::string AnimationPlayer::stripA() const {
    const ExerciseAssets a(IdEsercizio);
    return side() ? a.ESECUZIONE_DX() : a.ESECUZIONE();
}
std::string AnimationPlayer::stripB() const {
    const ExerciseAssets a(IdEsercizio);
    return side() ? a.ESECUZIONE_DX_B() : a.ESECUZIONE_B();
}
std::string AnimationPlayer::stripC() const {
    const ExerciseAssets a(IdEsercizio);
    return side() ? a.ESECUZIONE_DX_C() : a.ESECUZIONE_C();
}

// Runs in the first stepPhase, not at construction, so the host can still set Strip and the
// exercise before it.
void AnimationPlayer::begin(AnimationEnv& env) {
    begun_ = true;
    current_ = Strip;
    if (kind_ == 3) {
        // Kind 3 needs its three strips; a side plays the right-side three. Without them the
        // host's strip plays alone, so a counted exercise still reaches its target.
        fallback_ = !(Strip == stripA() && frames_of(env.canvas, stripA()) > 0 &&
                      frames_of(env.canvas, stripB()) > 0 && frames_of(env.canvas, stripC()) > 0);
    }
}

void AnimationPlayer::play(AnimationEnv& env, const std::string& clip, int priority) {
    if (env.audio.exists(clip)) env.audio.play(clip, priority, false);
}

void AnimationPlayer::count(AnimationEnv& env) {
    ++env.repetitions;
    // The count rises for timed entries too; only the sound is kept for counted ones.
    if (TipoEsecuzione == "Ripetizioni") play(env, kTick, kCuePriority);
}

void AnimationPlayer::holdBegins(AnimationEnv& env, int seconds) {
    // Holds of 1 or 2 seconds have no cue. The flag pairs the two cues, so the one for movement
    // follows only a contraction that was announced.
    if (seconds <= kHoldCueAboveSeconds || contractionPlayed_) return;
    play(env, shared_clip("CONTRAZIONE", Lingua), kCuePriority);
    contractionPlayed_ = true;
}

void AnimationPlayer::holdEnds(AnimationEnv& env, int seconds) {
    if (seconds <= kHoldCueAboveSeconds || !contractionPlayed_) return;
    play(env, shared_clip("MOVIMENTO", Lingua), kCuePriority);
    contractionPlayed_ = false;
}

void AnimationPlayer::timersPhase(AnimationEnv& env) {
    if (kind_ != 1) return;
    if (startHoldTimer_ > 0 && --startHoldTimer_ == 0) {
        // -1 marks a timer at rest; the tests for values above 0 then pass over it until the next
        // hold.
        startHoldTimer_ = -1;
        holdEnds(env, ContrazioneInizio);
        speed_ = 1;
        if (SequenzaInversa == 1) count(env);
    }
    if (farHoldTimer_ > 0 && --farHoldTimer_ == 0) {
        farHoldTimer_ = -1;
        holdEnds(env, ContrazioneFine);
        if (SequenzaInversa == 0 && TipoEsecuzione == "Ripetizioni") count(env);
        speed_ = -1;
    }
}

void AnimationPlayer::breathing(AnimationEnv& env, int startMarker, int farMarker, int order,
                                int inhalePriority) {
    if (env.StatoRespiro != 1 || env.getReadyScreen) {
        // Dropping the pending breath keeps a marker met earlier from sounding when breathing is
        // allowed again.
        pendingBreath_ = 0;
        return;
    }
    if (TipoRespiro == 1) {
        if (pendingBreath_ != 0) {
            // With order 0 the start marker calls for breathing out and the far marker for
            // breathing in; any other order swaps them.
            const bool exhale = (pendingBreath_ == 1) == (order == 0);
            const char* own = exhale ? kExhale : kInhale;
            const char* other = exhale ? kInhale : kExhale;
            if (!env.audio.isPlaying(own)) {
                env.audio.stopClip(other);
                play(env, own, exhale ? kCuePriority : inhalePriority);
            }
            pendingBreath_ = 0;
        }
        // The marker is noted after the pending breath is handled, so its sound starts one call
        // later.
        if (frame_ == startMarker) pendingBreath_ = 1;
        else if (frame_ == farMarker) pendingBreath_ = 2;
    } else if (TipoRespiro == 2 || TipoRespiro == 3) {
        const char* loop = TipoRespiro == 2 ? kFastBreathing : kDeepBreathing;
        if (!env.audio.isPlaying(loop)) play(env, loop, kCuePriority);
    }
}

void AnimationPlayer::stepKind1(AnimationEnv& env, int last) {
    const bool holding = startHoldTimer_ > 0 || farHoldTimer_ > 0;
    if (!holding) {
        if (frame_ == 0) {
            if (ContrazioneInizio == 0) {
                speed_ = 1;
            } else {
                // Holding on frame 1 instead of 0 matters when the hold ends: on frame 0 the next
                // step would begin the same hold again.
                frame_ = std::min(1, last);
                speed_ = 0;
                startHoldTimer_ = ContrazioneInizio * kAnimationFps;
                holdBegins(env, ContrazioneInizio);
            }
        } else if (frame_ == last) {
            if (ContrazioneFine == 0) {
                speed_ = -1;
            } else {
                // Standing on last - 1 keeps the ended hold from starting again, and keeps the
                // test for the last frame below from counting now; timersPhase counts when the
                // hold ends.
                frame_ = last - 1;
                speed_ = 0;
                farHoldTimer_ = ContrazioneFine * kAnimationFps;
                holdBegins(env, ContrazioneFine);
            }
        }
    }
    // With a far hold the frame has already gone back to last - 1 here, so last would never match.
    // With a start hold the marker is 2, just past the held frame 1.
    breathing(env, ContrazioneInizio > 0 ? 2 : 1, ContrazioneFine > 0 ? last - 1 : last,
              OrdineRespiro, 2);
    if (SequenzaInversa == 0) {
        // A strip of one frame is always on its last; without last > 0 it would count in every
        // step.
        if (frame_ == last && last > 0) count(env);
    } else if (ContrazioneInizio == 0) {
        if (frame_ == 1) PrimaFatta_ = true;
        // The strip may begin on frame 0, so the return counts only once frame 1 has been seen.
        // With a start hold timersPhase does the counting instead.
        if (frame_ == 0 && PrimaFatta_) count(env);
    }
}

// The strip kinds 2 and 3 change to when the return to frame 0 ends.
std::string AnimationPlayer::nextStrip() const {
    // Must make the same choices as stepKind2 and stepKind3 will in the next step, or the wrong
    // strip is requested.
    if (kind_ == 2) return which_ == 1 ? stripA() : stripB();
    if (which_ != 0) return stripA();
    return cambio_ ? stripC() : stripB();
}

// The hosts ask the first strip ahead; of the others, the frame the next step is to draw is
// asked now, so that the worker makes it beside this frame rather than the drawing of the next.
void AnimationPlayer::askAhead(AnimationEnv& env) const {
    const double s = std::abs(xscale);
    // The request carries a single scale, so strips stretched unevenly are not asked for.
    if (s != std::abs(yscale) || !(kind_ == 2 || (kind_ == 3 && !fallback_))) return;
    if (ritorno_ && frame_ == 0) {
        const std::string next = nextStrip();
        const int n = frames_of(env.canvas, next);
        // The coming step changes the strip at frame 0 and then advances, so frame 1 is the first
        // one drawn, or 0 if the strip has no other.
        if (next != Strip && n > 0) env.canvas.preload(next, s, std::min(1, n - 1));
        return;
    }
    // Both kinds turn back at the far end.
    const int n = frames_of(env.canvas, current_);
    // Of 10 frames, standing on 9 and moving forward, the next step turns back and draws 8, which
    // is n - 2.
    const int f = frame_ + speed_ < n ? frame_ + speed_ : n - 2;
    if (current_ != Strip && speed_ != 0 && f >= 0) env.canvas.preload(current_, s, f);
}

void AnimationPlayer::stepKind2(AnimationEnv& env, int last) {
    if (frame_ == last) {
        speed_ = -1;
        // Tells a return to frame 0 from the start on it; without the flag the strips would swap
        // at once.
        ritorno_ = true;
    }
    if (ritorno_ && frame_ == 0) {
        // One repetition per A-and-B cycle, taken on B's return.
        if (which_ == 1 && SequenzaInversa == 1) count(env);
        which_ = 1 - which_;
        current_ = which_ == 1 ? stripB() : stripA();
        speed_ = 1;
        ritorno_ = false;
        // The new strip may have another length, and the breathing and counting below rely on it.
        last = frames_of(env.canvas, current_) - 1;
    }
    breathing(env, 1, last, OrdineRespiro, 2);
    // The normal sequence counts at B's far end, the inverse one on B's return, so a cycle never
    // counts twice.
    if (SequenzaInversa == 0 && which_ == 1 && frame_ == last && last > 0) count(env);
}

void AnimationPlayer::stepKind3(AnimationEnv& env, int last) {
    if (frame_ == last) {
        speed_ = -1;
        ritorno_ = true;
    }
    if (ritorno_ && frame_ == 0) {
        if (which_ == 0) {
            // cambio_ remembers which strip followed A last time, giving the cycle A, B, A, C; the
            // repetition is taken at C's far end.
            which_ = cambio_ ? 2 : 1;
        } else {
            cambio_ = which_ == 1;
            which_ = 0;
        }
        current_ = which_ == 0 ? stripA() : which_ == 1 ? stripB() : stripC();
        speed_ = 1;
        ritorno_ = false;
        last = frames_of(env.canvas, current_) - 1;
    }
    breathing(env, 1, last, 0, kCuePriority);
    if (which_ == 2 && frame_ == last && last > 0) count(env);
}

void AnimationPlayer::stepPingPong(AnimationEnv& env, int last) {
    if (frame_ == 0) speed_ = 1;
    else if (frame_ == last) speed_ = -1;
    breathing(env, 1, last, 0, kCuePriority);
    if (frame_ == last && last > 0) count(env);
}

void AnimationPlayer::stepKind4(AnimationEnv& env, int last) {
    // Runs forward only: stepPhase wraps the frame to 0 after the last, and each pass is one
    // repetition.
    speed_ = 1;
    breathing(env, 1, last, OrdineRespiro, 2);
    if (frame_ == last && last > 0) count(env);
}

void AnimationPlayer::stepPhase(AnimationEnv& env) {
    if (!begun_) begin(env);
    if (kind_ == 2) current_ = which_ == 1 ? stripB() : stripA();
    int last = frames_of(env.canvas, current_) - 1;
    if (last < 0) return;  // a missing strip stands, draws and counts nothing
    // Brings the frame back into range when the strip is shorter than the one it was set for.
    frame_ = std::clamp(frame_, 0, last);
    switch (kind_) {
        case 1: stepKind1(env, last); break;
        case 2: stepKind2(env, last); break;
        case 3: fallback_ ? stepPingPong(env, last) : stepKind3(env, last); break;
        case 4: stepKind4(env, last); break;
        default: return;
    }
    // Read again because the kind's method may have changed the strip; the old length would wrap
    // the frame at the wrong place.
    last = frames_of(env.canvas, current_) - 1;
    frame_ += speed_;
    if (frame_ > last) frame_ = 0;
    if (frame_ < 0) frame_ = std::max(0, last);
    askAhead(env);
}

void AnimationPlayer::drawAt(Canvas& c, double px, double py) const {
    // Until the first step has run, the host's own strip is drawn.
    const std::string& s = begun_ ? current_ : Strip;
    if (s.empty() || !c.exists(s)) return;
    PictureStyle st;
    st.xscale = xscale;
    st.yscale = yscale;
    st.alpha = alpha;
    c.picture(s, frame_, px, py, st);
}

// ---- On a host screen

AnimationEnv ANIMAZIONE::env() {
    ShellGlobals& g = global(*this);
    return AnimationEnv{engine().canvas(), *engine().services().audio,
                        g.GlobalRipetizioniEffettuate, g.StatoRespiro,
                        engine().onScreen(Screen::PREPARATI)};
}

void ANIMAZIONE::create() {
    const ShellGlobals& g = global(*this);
    IdEsercizio = exercise_id_text(global<ProgrammesGlobals>(*this).GlobalIdEsercizio);
    Lingua = g.GlobalLingua;
    setAlarm(0, 1);
}

void ANIMAZIONE::alarm(int i) {
    if (i != 0) return;
    AnimationEnv e = env();
    timersPhase(e);
    // The alarm sets itself again so that the holds are counted down frame by frame; without it a
    // hold would keep the speed at 0 for good.
    setAlarm(0, 1);
}

void ANIMAZIONE::step() {
    AnimationEnv e = env();
    stepPhase(e);
}

void ANIMAZIONE::drawOverlay(Canvas& c) { drawAt(c, x, y); }

ANIMAZIONE* create_animation(Engine& e, int Animazione, double px, double py) {
    switch (Animazione) {
        case 1: return e.create<ANIMAZIONE_1>(px, py);
        case 2: return e.create<ANIMAZIONE_2>(px, py);
        case 3: return e.create<ANIMAZIONE_3>(px, py);
        case 4: return e.create<ANIMAZIONE_4>(px, py);
        // Any other number creates nothing, so the caller has to expect null.
        default: return nullptr;
    }
}

}  // namespace fortivo
