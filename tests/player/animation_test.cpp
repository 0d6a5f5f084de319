#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/recording_audio.hpp"
#include "platform/fake/recording_canvas.hpp"
#include "player/player.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// A player stepped frame by frame against recorded strips and sounds.
struct Rig {
    RecordingCanvas canvas;
    RecordingAudio audio;
    int reps = 0;
    int StatoRespiro = 1;
    bool getReady = false;

    Rig() { audio.setEverythingExists(true); }
    AnimationPlayer make(int kind, const std::string& strip, int frames) {
        canvas.addPicture(strip, frames);
        AnimationPlayer p(kind);
        p.Strip = strip;
        p.IdEsercizio = "7";
        return p;
    }
    // Runs n frames; returns the 1-based frames on which a repetition was counted.
    std::vector<int> run(AnimationPlayer& p, int n) {
        std::vector<int> at;
        for (int i = 1; i <= n; ++i) {
            const int before = reps;
            AnimationEnv env{canvas, audio, reps, StatoRespiro, getReady};
            p.tick(env);
            if (reps != before) at.push_back(i);
        }
        return at;
    }
    int plays(const std::string& clip) const {
        int k = 0;
        for (const auto& pl : audio.plays()) k += pl.clip == clip;
        return k;
    }
    // Frames on which a clip was asked for, counting from the first run frame 1.
    std::vector<int> playFrames(AnimationPlayer& p, int n, const std::string& clip) {
        std::vector<int> at;
        for (int i = 1; i <= n; ++i) {
            const int before = plays(clip);
            AnimationEnv env{canvas, audio, reps, StatoRespiro, getReady};
            p.tick(env);
            if (plays(clip) != before) at.push_back(i);
        }
        return at;
    }
};

TEST(Animation, Kind1CountsAtTheFarEndOrOnTheReturn) {
    struct Case { int frames; int inversa; std::vector<int> counts; };
    // Out 0..F-1 then back: far end on frame F, back at frame 0 on frame 2F-1, period 2(F-1).
    const Case cases[] = {{8, 0, {8, 22, 36}}, {8, 1, {15, 29}}, {2, 0, {2, 4, 6, 8}},
                          {2, 1, {3, 5, 7}}};
    for (const Case& c : cases) {
        Rig r;
        AnimationPlayer p = r.make(1, "E7_ESECUZIONE", c.frames);
        p.SequenzaInversa = c.inversa;
        const int n = c.counts.back();
        EXPECT_EQ(r.run(p, n), c.counts) << c.frames << " frames, inversa " << c.inversa;
    }
}

TEST(Animation, Kind1HoldsCountAndSpeakTheirCues) {
    struct Case {
        int inizio, fine, inversa;
        std::vector<int> counts;     // in the first 260 frames
        int contrazioni, movimenti;  // hold cues over those frames
    };
    const Case cases[] = {
        // Start hold of 3 s, counted at the far end: hold 90 frames, 6 frames out.
        {3, 0, 0, {97, 200}, 3, 2},
        // Inversa with a start hold: the first count ends the very first hold.
        {3, 0, 1, {91, 194}, 3, 2},
        // Far hold of 3 s: the count comes when the hold ends, not on the last frame.
        {0, 3, 0, {98, 201}, 3, 2},
        // Holds of exactly 2 s have no cues.
        {2, 2, 0, {127, 259}, 0, 0},
    };
    for (const Case& c : cases) {
        Rig r;
        AnimationPlayer p = r.make(1, "E7_ESECUZIONE", 8);
        p.ContrazioneInizio = c.inizio;
        p.ContrazioneFine = c.fine;
        p.SequenzaInversa = c.inversa;
        p.TipoEsecuzione = "Ripetizioni";
        p.Lingua = "it";
        std::vector<int> counts = r.run(p, 260);
        EXPECT_EQ(counts, c.counts) << c.inizio << "/" << c.fine << "/" << c.inversa;
        EXPECT_EQ(r.plays("RIPETIZIONE"), static_cast<int>(counts.size()));
        EXPECT_EQ(r.plays("CONTRAZIONE_it"), c.contrazioni);
        EXPECT_EQ(r.plays("MOVIMENTO_it"), c.movimenti);
    }
}

TEST(Animation, TheTickBelongsToCountedExercisesOnly) {
    Rig r;
    AnimationPlayer p = r.make(1, "E7_ESECUZIONE", 8);
    p.ContrazioneFine = 1;  // a far hold counts only in a counted exercise
    EXPECT_EQ(r.run(p, 8).size(), 0u);
    AnimationPlayer q = r.make(4, "E7_ESECUZIONE", 8);
    EXPECT_EQ(r.run(q, 16), (std::vector<int>{8, 16}));  // counted on every host
    EXPECT_EQ(r.plays("RIPETIZIONE"), 0);
}

TEST(Animation, Kind2AlternatesStripsAndCountsOncePerCycle) {
    struct Case { std::string lato; int inversa; std::vector<int> counts; };
    // A 0..7..0 takes 14 frames, B the next 14: B's far end on frame 22, its return on 29.
    const Case cases[] = {{"", 0, {22, 50}}, {"", 1, {29, 57}}, {"sx", 1, {29, 57}}};
    for (const Case& c : cases) {
        Rig r;
        const std::string a = c.lato.empty() ? "E7_ESECUZIONE" : "E7_ESECUZIONE_DX";
        AnimationPlayer p = r.make(2, a, 8);
        r.canvas.addPicture(a + "_B", 8);
        p.lato = c.lato;
        p.SequenzaInversa = c.inversa;
        EXPECT_EQ(r.run(p, 16), std::vector<int>{});
        EXPECT_EQ(p.currentStrip(), a + "_B");
        EXPECT_EQ(r.run(p, c.counts.back() - 16).size(), c.counts.size()) << c.lato;
    }
}

TEST(Animation, Kind3PlaysABACOrFallsBackToAPingPong) {
    Rig r;
    AnimationPlayer p = r.make(3, "E7_ESECUZIONE", 4);
    r.canvas.addPicture("E7_ESECUZIONE_B", 4);
    r.canvas.addPicture("E7_ESECUZIONE_C", 4);
    std::vector<std::string> order;
    std::string shown;
    for (int i = 0; i < 49; ++i) {
        const int before = r.reps;
        AnimationEnv env{r.canvas, r.audio, r.reps, r.StatoRespiro, r.getReady};
        p.tick(env);
        if (shown != p.currentStrip()) order.push_back(shown = p.currentStrip());
        if (r.reps != before) order.push_back("count");
    }
    // Each strip takes 6 frames out and back; C's far end is frame 22 of a 24-frame cycle.
    EXPECT_EQ(order, (std::vector<std::string>{"E7_ESECUZIONE", "E7_ESECUZIONE_B",
                                               "E7_ESECUZIONE", "E7_ESECUZIONE_C", "count",
                                               "E7_ESECUZIONE", "E7_ESECUZIONE_B",
                                               "E7_ESECUZIONE", "E7_ESECUZIONE_C", "count",
                                               "E7_ESECUZIONE"}));

    // On a side without the three right-side strips, the host strip plays alone.
    Rig s;
    AnimationPlayer side = s.make(3, "E7_ESECUZIONE_DX", 8);
    side.lato = "sx";
    EXPECT_EQ(s.run(side, 22), (std::vector<int>{8, 22}));
    EXPECT_TRUE(side.pingPongFallback());
    // With them, it plays the right-side A, B, A, C.
    s.canvas.addPicture("E7_ESECUZIONE_DX_B", 8);
    s.canvas.addPicture("E7_ESECUZIONE_DX_C", 8);
    AnimationPlayer full = s.make(3, "E7_ESECUZIONE_DX", 8);
    full.lato = "dx";
    s.run(full, 15);
    EXPECT_FALSE(full.pingPongFallback());
    EXPECT_EQ(full.currentStrip(), "E7_ESECUZIONE_DX_B");
}

// Every frame of the other strips is asked of the canvas one step before it is drawn, at the
// scale drawn; the host strip, which the screen asks ahead itself, never is.
TEST(Animation, TheOtherStripsFramesAreAskedTheStepBeforeTheyAreDrawn) {
    struct Case { int kind; std::vector<std::string> others; };
    const Case cases[] = {{2, {"_B"}}, {3, {"_B", "_C"}}};
    for (const Case& c : cases) {
        Rig r;
        AnimationPlayer p = r.make(c.kind, "E7_ESECUZIONE", 5);
        for (const std::string& o : c.others) r.canvas.addPicture("E7_ESECUZIONE" + o, 5);
        p.xscale = -1.5;  // the left side, mirrored
        int asked = 0, others = 0;
        std::size_t seen = 0;
        std::pair<std::string, int> expected;
        for (int i = 0; i < 60; ++i) {
            AnimationEnv env{r.canvas, r.audio, r.reps, r.StatoRespiro, r.getReady};
            p.tick(env);
            const std::pair<std::string, int> drawn{p.currentStrip(), p.frame()};
            if (drawn.first != p.Strip) {
                ++others;
                EXPECT_EQ(drawn, expected) << "kind " << c.kind << " step " << i;
            }
            expected = {};
            const auto& pre = r.canvas.preloads();
            for (; seen < pre.size(); ++seen, ++asked) {
                EXPECT_NE(pre[seen].name, p.Strip);
                EXPECT_DOUBLE_EQ(pre[seen].scale, 1.5);
                expected = {pre[seen].name, pre[seen].frame};
            }
        }
        EXPECT_GT(others, 10) << "kind " << c.kind;
        // Each ask was drawn the next step; the last step's is still to come.
        EXPECT_EQ(asked - (expected.first.empty() ? 0 : 1), others) << "kind " << c.kind;
    }
}

TEST(Animation, MissingStripStandsAndCountsNothing) {
    Rig r;
    AnimationPlayer p(1);
    p.Strip = "E7_ESECUZIONE";
    EXPECT_TRUE(r.run(p, 60).empty());
    EXPECT_EQ(p.frame(), 0);
}

TEST(Animation, BreathingCuesAtTheTurningFrames) {
    // Kind 1, 8 frames: frame 1 is passed on run frames 2 (out), 14 (back) and 16 (out), the
    // far end on 8 and 22; a cue plays one frame after it is asked for, stops the other one,
    // and does not restart while it still sounds (the exhale of 15 still sounds at 17).
    Rig r;
    AnimationPlayer p = r.make(1, "E7_ESECUZIONE", 8);
    p.TipoRespiro = 1;
    EXPECT_EQ(r.playFrames(p, 30, "ESPIRA_PINGPONG"), (std::vector<int>{3, 15, 29}));
    EXPECT_EQ(r.audio.plays().front().priority, 4);
    const auto inhale = std::find_if(r.audio.plays().begin(), r.audio.plays().end(),
                                     [](const auto& pl) { return pl.clip == "INSPIRA_PINGPONG"; });
    ASSERT_NE(inhale, r.audio.plays().end());
    EXPECT_EQ(inhale->priority, 2);
    EXPECT_FALSE(r.audio.isPlaying("INSPIRA_PINGPONG"));  // the exhale stopped it again

    Rig order;  // OrdineRespiro 1 swaps them
    AnimationPlayer o = order.make(4, "E7_ESECUZIONE", 8);
    o.TipoRespiro = 1;
    o.OrdineRespiro = 1;
    EXPECT_EQ(order.playFrames(o, 3, "INSPIRA_PINGPONG"), (std::vector<int>{3}));

    Rig k3;  // kind 3 always order 0, inhale at 4
    AnimationPlayer t = k3.make(3, "E7_ESECUZIONE", 8);
    t.TipoRespiro = 1;
    t.OrdineRespiro = 1;
    k3.run(t, 9);
    ASSERT_EQ(k3.audio.plays().size(), 2u);
    EXPECT_EQ(k3.audio.plays()[0].clip, "ESPIRA_PINGPONG");
    EXPECT_EQ(k3.audio.plays()[1].clip, "INSPIRA_PINGPONG");
    EXPECT_EQ(k3.audio.plays()[1].priority, 4);
}

TEST(Animation, BreathingLoopsObeyTheSettingAndTheGetReadyScreen) {
    struct Case { int tipo; int stato; bool getReady; const char* clip; int plays; };
    const Case cases[] = {{2, 1, false, "RESPIRO_VELOCE", 1}, {3, 1, false, "RESPIRO_PROFONDO", 1},
                          {3, 0, false, "RESPIRO_PROFONDO", 0}, {2, 1, true, "RESPIRO_VELOCE", 0},
                          {1, 1, true, "ESPIRA_PINGPONG", 0}};
    for (const Case& c : cases) {
        Rig r;
        r.StatoRespiro = c.stato;
        r.getReady = c.getReady;
        AnimationPlayer p = r.make(1, "E7_ESECUZIONE", 8);
        p.TipoRespiro = c.tipo;
        r.run(p, 40);
        EXPECT_EQ(r.plays(c.clip), c.plays) << c.tipo;
        if (c.plays == 0) continue;
        r.audio.stopClip(c.clip);  // the loop ends: the next frame starts it again
        r.run(p, 1);
        EXPECT_EQ(r.plays(c.clip), 2);
    }

    // Breathing cues switched on again mid-exercise: the deep loop starts on that frame.
    Rig r;
    r.StatoRespiro = 0;
    AnimationPlayer p = r.make(1, "E7_ESECUZIONE", 8);
    p.TipoRespiro = 3;
    r.run(p, 20);
    r.StatoRespiro = 1;
    EXPECT_EQ(r.playFrames(p, 1, "RESPIRO_PROFONDO"), (std::vector<int>{1}));
}

TEST(Animation, OnTheGetReadyScreenItHoldsAndSpeaksButNeverTicksOrBreathes) {
    Rig r;
    r.getReady = true;
    AnimationPlayer p = r.make(1, "E7_ESECUZIONE_DX", 8);
    p.ContrazioneInizio = 3;
    p.ContrazioneFine = 3;
    p.TipoRespiro = 1;
    p.lato = "dx";
    EXPECT_EQ(r.playFrames(p, 1, "CONTRAZIONE_en"), (std::vector<int>{1}));
    EXPECT_EQ(p.frame(), 1);  // standing in the start hold
    EXPECT_EQ(r.playFrames(p, 90, "MOVIMENTO_en"), (std::vector<int>{90}));
    r.run(p, 100);
    EXPECT_EQ(r.plays("CONTRAZIONE_en"), 2);  // and the far hold
    EXPECT_EQ(r.plays("RIPETIZIONE"), 0);
    EXPECT_EQ(r.plays("ESPIRA_PINGPONG") + r.plays("INSPIRA_PINGPONG"), 0);
}

TEST(Animation, EasierVariantWindows) {
    struct Case { const char* tipo; int length; int target; int in; int out; };
    // in/out: the value of t (timed) or d (counted) on which the picture starts to fade in
    // and out; 0: it never shows.
    const Case cases[] = {{"Tempo", 30, 0, 27, 6}, {"Tempo", 10, 0, 0, 0},
                          {"Ripetizioni", 0, 12, 2, 12}, {"Ripetizioni", 0, 3, 0, 0}};
    for (const Case& c : cases) {
        EasierVariant v;
        v.FrasiAudio = 3;
        v.SecondiEsecuzione = c.length;
        v.NumeroRipetizioni = c.target;
        v.TipoEsecuzione = c.tipo;
        v.activate(true);
        const bool timed = std::string(c.tipo) == "Tempo";
        int in = 0, out = 0;
        bool gone = false;
        for (int k = 0; k <= 40 && !gone; ++k) {
            const int value = timed ? c.length - k : k;
            if (timed && value < 0) break;
            const double before = v.pictureAlpha();
            gone = !v.step(timed ? value : 0, timed ? 0 : value);
            if (!in && v.pictureAlpha() > before) in = value;
            if (in && !out && (gone || v.pictureAlpha() < before)) out = value;
        }
        EXPECT_EQ(in, c.in) << c.tipo << c.length << c.target;
        EXPECT_EQ(out, c.out) << c.tipo << c.length << c.target;
    }
    EasierVariant off;
    off.FrasiAudio = 2;
    off.activate(true);
    EXPECT_FALSE(off.active());
}

TEST(Animation, EasierVariantOnTheExecutionScreen) {
    struct Case { bool picture; int FrasiAudio; bool shows; };
    const Case cases[] = {{true, 3, true}, {false, 3, false}, {true, 2, false}};
    for (const Case& c : cases) {
        test::TestApp app;
        if (c.picture) app.canvas().addPicture("E7_SENONCELAFAI", 1, 217, 122);
        const int screen = app.addTestScreen("SENONCELAFAI_TEST", [&](Engine& e) {
            global<ProgrammesGlobals>(e).GlobalIdEsercizio = 7;
            global(e).GlobalSecondoCorrente = 27;
            SENONCELAFAI* s = e.create<SENONCELAFAI>(0, 0);
            s->FrasiAudio = c.FrasiAudio;
            s->SecondiEsecuzione = 30;
        });
        app.engine().gotoScreen(screen);
        app.step(4);
        ASSERT_NE(app.first<SENONCELAFAI>(), nullptr);
        const auto rects = app.canvas().find("rect");
        const auto pictures = app.canvas().find("picture", "E7_SENONCELAFAI");
        EXPECT_EQ(!pictures.empty(), c.shows) << c.picture << c.FrasiAudio;
        if (!c.shows) continue;
        ASSERT_EQ(rects.size(), 1u);
        const double x = global(app.engine()).Larghezza - 227;
        EXPECT_EQ(rects[0].x, x);
        EXPECT_EQ(rects[0].y, 742);
        EXPECT_EQ(rects[0].x2, x + 217);
        EXPECT_EQ(rects[0].y2, 742 + 122);
        EXPECT_EQ(rects[0].color, kBlack);
        EXPECT_EQ(rects[0].offsetX, 0);  // overlay layer
        EXPECT_EQ(pictures[0].x, x);
        EXPECT_EQ(pictures[0].y, 742);
        EXPECT_GT(pictures[0].alpha, rects[0].alpha);
        // Below 7 seconds left it fades out within five frames and goes.
        global(app.engine()).GlobalSecondoCorrente = 6;
        app.step(6);
        EXPECT_EQ(app.first<SENONCELAFAI>(), nullptr);
    }
}

TEST(Animation, OnAHostScreenOnlyKindsOneToFourExistAndTheLeftSideIsMirrored) {
    test::TestApp app;
    ANIMAZIONE* made[6] = {};
    app.canvas().addPicture("E7_ESECUZIONE_DX", 8);
    const int screen = app.addTestScreen("ANIM_TEST", [&](Engine& e) {
        global<ProgrammesGlobals>(e).GlobalIdEsercizio = 7;
        for (int k = 0; k < 6; ++k) made[k] = create_animation(e, k, 288, 512);
        made[1]->Strip = "E7_ESECUZIONE_DX";
        made[1]->xscale = -1.5;
    });
    app.engine().gotoScreen(screen);
    app.step(3);
    EXPECT_EQ(made[0], nullptr);
    EXPECT_EQ(made[5], nullptr);
    for (int k = 1; k <= 4; ++k) ASSERT_NE(made[k], nullptr);
    EXPECT_EQ(made[1]->IdEsercizio, "7");
    const auto drawn = app.canvas().find("picture", "E7_ESECUZIONE_DX");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].picture.xscale, -1.5);
    EXPECT_EQ(drawn[0].offsetX, 0);  // overlay layer
}

}  // namespace
}  // namespace fortivo
