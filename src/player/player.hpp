#pragma once
#include <string>

#include "platform/audio.hpp"
#include "platform/canvas.hpp"
#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

inline constexpr int kAnimationFps = 30;

// What a player reads and moves each frame, supplied by its host (or a test).
struct AnimationEnv {
    Canvas& canvas;             // strip look-ups
    Audio& audio;               // cues
    int& repetitions;           // GlobalRipetizioniEffettuate
    int StatoRespiro = 1;       // breathing cues on
    bool getReadyScreen = false;  // PREPARATI: no breathing cues there
};

// The stepping rules of the four kinds of exercise animation, without a screen.
// Fields carry the names the hosts set; tick() is one app frame.
class AnimationPlayer {
public:
    explicit AnimationPlayer(int kind) : kind_(kind) {}

    // Set by the host right after creation.
    std::string Strip;           // the strip to start with
    std::string IdEsercizio;     // GlobalIdEsercizio at creation (strip names of kinds 2 and 3)
    std::string Lingua = "en";   // GlobalLingua at creation (hold cues)
    int ContrazioneInizio = 0;   // seconds, kind 1
    int ContrazioneFine = 0;     // seconds, kind 1
    int TipoRespiro = 0;
    int OrdineRespiro = 0;
    int SequenzaInversa = 0;
    std::string TipoEsecuzione = "Tempo";
    std::string lato;
    double xscale = 1.5, yscale = 1.5;
    double alpha = 1.0;

    // One frame: the hold timers (alarms, which run before any step), then the step's
    // rules, after which the frame moves by the speed.
    void tick(AnimationEnv& env) {
        timersPhase(env);
        stepPhase(env);
    }
    void timersPhase(AnimationEnv& env);
    void stepPhase(AnimationEnv& env);

    int kind() const { return kind_; }
    const std::string& currentStrip() const { return current_; }
    int frame() const { return frame_; }
    int speed() const { return speed_; }
    bool pingPongFallback() const { return fallback_; }  // kind 3 without its three strips
    void setFrame(int f) { frame_ = f; }

    void drawAt(Canvas& c, double x, double y) const;

private:
    void begin(AnimationEnv& env);
    std::string nextStrip() const;
    void askAhead(AnimationEnv& env) const;
    void stepKind1(AnimationEnv& env, int last);
    void stepKind2(AnimationEnv& env, int last);
    void stepKind3(AnimationEnv& env, int last);
    void stepPingPong(AnimationEnv& env, int last);
    void stepKind4(AnimationEnv& env, int last);
    void breathing(AnimationEnv& env, int startMarker, int farMarker, int order, int inhalePriority);
    void count(AnimationEnv& env);
    void holdBegins(AnimationEnv& env, int seconds);
    void holdEnds(AnimationEnv& env, int seconds);
    void play(AnimationEnv& env, const std::string& clip, int priority);
    std::string stripA() const;
    std::string stripB() const;
    std::string stripC() const;
    bool side() const { return lato == "dx" || lato == "sx"; }

    int kind_;
    bool begun_ = false;
    std::string current_;
    int frame_ = 0;
    int speed_ = 1;
    bool ritorno_ = false;
    bool cambio_ = false;
    bool PrimaFatta_ = false;
    bool fallback_ = false;
    int startHoldTimer_ = -1;
    int farHoldTimer_ = -1;
    bool contractionPlayed_ = false;  // the hold cues alternate
    int pendingBreath_ = 0;           // 1 start cue, 2 far cue, asked for the next frame
    int which_ = 0;                   // kinds 2 and 3: strip A, B or C
};

// ANIMAZIONE_1 .. ANIMAZIONE_4: the player on a host screen, drawn on the overlay layer at
// its position; it reads the globals every frame.
class ANIMAZIONE : public Object, public AnimationPlayer {
public:
    explicit ANIMAZIONE(int kind) : AnimationPlayer(kind) {}
    void create() override;
    void alarm(int i) override;
    void step() override;
    void drawOverlay(Canvas& c) override;

private:
    AnimationEnv env();
};
class ANIMAZIONE_1 : public ANIMAZIONE { public: ANIMAZIONE_1() : ANIMAZIONE(1) {} };
class ANIMAZIONE_2 : public ANIMAZIONE { public: ANIMAZIONE_2() : ANIMAZIONE(2) {} };
class ANIMAZIONE_3 : public ANIMAZIONE { public: ANIMAZIONE_3() : ANIMAZIONE(3) {} };
class ANIMAZIONE_4 : public ANIMAZIONE { public: ANIMAZIONE_4() : ANIMAZIONE(4) {} };

// The player of kind Animazione, or nullptr for a kind outside 1..4: the phase then runs
// without a picture. The caller sets the fields next, as for any widget.
ANIMAZIONE* create_animation(Engine& e, int Animazione, double x, double y);

// The easier-variant picture's fade window, without a screen.
class EasierVariant {
public:
    int FrasiAudio = 0;
    int SecondiEsecuzione = 0;
    int NumeroRipetizioni = 0;
    std::string TipoEsecuzione = "Tempo";

    // One frame after creation.
    void activate(bool pictureExists) { active_ = FrasiAudio == 3 && pictureExists; }
    // Every frame; returns false once the picture has faded out and the object should go.
    bool step(int secondsLeft, int repetitionsDone);

    bool active() const { return active_; }
    double pictureAlpha() const { return picture_; }
    double backdropAlpha() const { return backdrop_; }

private:
    bool active_ = false;
    double picture_ = 0, backdrop_ = 0;
};

// SENONCELAFAI: faded in at the bottom right during the execution, on the overlay layer.
class SENONCELAFAI : public Object, public EasierVariant {
public:
    static constexpr double kBackdropW = 217, kBackdropH = 122;
    void create() override;
    void alarm(int i) override;
    void step() override;
    void drawOverlay(Canvas& c) override;

private:
    std::string picture_;
    bool ready_ = false;
};

}  // namespace fortivo
