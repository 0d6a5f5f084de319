/*
 * Runs one-entry workouts frame by frame through a test app and checks which voice clips and music
 * sound, and when. The screen tests build a Giro, step it to the rest or execution screen and read
 * the audio's growing list of plays, counting only those added since. Timed screens are recorded
 * whole by voce_di, counted ones are driven by conta_a_mano, and the music tests look at gain and
 * playing state instead. The expected frames rest on 30 frames to a second. Settings and taps must
 * come before the steps they are meant to affect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/BARRA_COMANDI.hpp"
#include "player/PREPARATI.hpp"
#include "player/audio_cues.hpp"
#include "player/countdowns.hpp"
#include "player/workout_fixture.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::voice_test {
namespace {

using test::Entry;
using test::Giro;
using test::kNoPicture;
using test::kPlain;
using test::kSplit;

constexpr Screen P = Screen::PREPARATI, E = Screen::ESECUZIONE, DX = Screen::ESECUZIONE_DX,
                 SX = Screen::ESECUZIONE_SX;
// Must equal the track that Giro puts in GlobaMusicaCorrente, or the music tests would ask about a
// track that is not the one selected.
constexpr const char* kMusica = "MUSICA_TEST";

// The defaulted comparison lets one EXPECT_EQ check a whole list of clips together with their
// frames.
struct Suono {
    int frame;  // frames since the screen was built
    std::string clip;
    friend bool operator==(const Suono&, const Suono&) = default;
};
// Lives in the namespace of Suono so that GoogleTest finds it by argument-dependent lookup; a
// failure then prints, say, tre_en@137 instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Suono& s) { return o << s.clip << "@" << s.frame; }

// The voice clips (those of a language) played on `screen` while it lasts, each with its
// frame; the hold cues of the animations are left out. Every clip speaks for one second.
std::vector<Suono> voce_di(Giro& r, Screen screen, int limit = 3000) {
    r.app.audio().setDefaultLength(1000);
    std::vector<Suono> out;
    // A screen that is not reached within the limit gives an empty list, the same result as a
    // silent screen.
    if (!r.app.stepToScreen(screen, limit)) return out;
    const auto run = r.app.engine().screenRun();
    // Plays up to this point belong to earlier screens or to the building of this one, so
    // collecting starts after them.
    std::size_t seen = r.app.audio().plays().size();
    // The run is compared after a step has been collected, so a clip started on the very frame
    // that changes the screen is still recorded.
    for (int f = 1; f <= limit && r.app.engine().screenRun() == run; ++f) {
        r.app.step();
        const auto& plays = r.app.audio().plays();
        for (; seen < plays.size(); ++seen) {
            const std::string& c = plays[seen].clip;
            // The suffix also keeps the music out, since MUSICA_TEST does not end in _en.
            if (c.ends_with("_en") && !c.starts_with("CONTRAZIONE") && !c.starts_with("MOVIMENTO"))
                out.push_back({f, c});
        }
    }
    return out;
}

// Drops the frames, for tests where only the order of the clips matters.
std::vector<std::string> clip_di(const std::vector<Suono>& s) {
    std::vector<std::string> out;
    for (const Suono& x : s) out.push_back(x.clip);
    return out;
}

// ---- Rest

TEST(RestVoice, NextExerciseNameCountInAndGo) {
    struct Case {
        int R, presses;  // Increase Rest presses
        bool countIn;
    };
    // The count-in goes with the entry's own R: 8 has it and 7 does not. One press on 5 does not
    // bring it in, and two presses on 8 neither remove it nor make a clip speak twice.
    for (const Case c : {Case{7, 0, false}, Case{8, 0, true}, Case{5, 1, false}, Case{8, 2, true}}) {
        SCOPED_TRACE("R " + std::to_string(c.R) + " presses " + std::to_string(c.presses));
        Giro r({{kNoPicture, c.R, 1}});
        r.app.audio().setDefaultLength(1000);
        // The taps step the app before voce_di begins to count, so its frames no longer start at
        // the building of the screen and only the order is compared.
        for (int i = 0; i < c.presses; ++i) r.app.tap(100, PREPARATI::kAumentaPausaY + 30);
        const auto voce = voce_di(r, P);
        std::vector<std::string> expected{"PROSSIMO_ESERCIZIO_en", "E99_NOME_en"};
        if (c.countIn) expected.insert(expected.end(), {"tre_en", "due_en", "uno_en"});
        expected.push_back("via_en");
        EXPECT_EQ(clip_di(voce), expected);
    }
}

// With R = 8 the name at frame 47 belongs to m = 6, as 30 * 2 - 13 = 47, and the go at 227 to m =
// 0, as 30 * 8 - 13 = 227.
TEST(RestVoice, FramesOfTheCuesAndAMissingClipSkipped) {
    Giro r({{kNoPicture, 8, 1}});
    r.app.audio().setEverythingExists(false);
    for (const char* c : {"E99_NOME_en", "tre_en", "due_en", "uno_en", "via_en"}) r.app.audio().addClip(c, 1000);
    // No "next exercise" clip: the name does not wait for it. t <= m first holds
    // 30 (R - m) - 13 frames after the screen was built.
    EXPECT_EQ(voce_di(r, P), (std::vector<Suono>{{47, "E99_NOME_en"}, {137, "tre_en"}, {167, "due_en"},
                                                 {197, "uno_en"}, {227, "via_en"}}));
}

// ---- Execution, timed

TEST(ExecutionVoice, TimedCuesByLengthAroundTheBracketEdges) {
    const std::vector<std::string> conta{"cinque_en", "quattro_en", "tre_en", "due_en", "uno_en", "stop_en"};
    auto con = [&](std::vector<std::string> frasi) {
        // The phrases are all said before five.
        frasi.insert(frasi.end(), conta.begin(), conta.end());
        return frasi;
    };
    // The prefix E99_ comes from the id of kNoPicture, so these strings have to change with that
    // constant.
    const std::string F = "E99_SENONCELAFAI_en", A = "E99_CONSIGLIO_A_en", B = "E99_CONSIGLIO_B_en";
    struct Case {
        int S;
        std::vector<std::string> expected;
    };
    // Both sides of each edge: 15 to 29 seconds give one phrase, 30 to 60 give all three, and
    // below 15 or above 60 even the count from five is silent.
    const Case kCases[] = {
        {10, {}},
        {14, {}},
        {15, con({F})},
        {29, con({F})},
        {30, con({F, A, B})},
        {59, con({F, A, B})},
        {60, con({F, A, B})},
        {61, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("S " + std::to_string(c.S));
        Giro r({{kNoPicture, 1, c.S}});
        EXPECT_EQ(clip_di(voce_di(r, E)), c.expected);
    }
}

// Each clip is listed one frame after the one on which its condition first holds: the phrase has m
// = 10, so 30 * (15 - 10) - 13 = 137 and it is heard on 138; stop has m = 0, giving 437 and 438.
TEST(ExecutionVoice, FramesOfAFifteenSecondEntry) {
    Giro r({{kNoPicture, 1, 15}});
    // t <= m first holds 30 (S - m) - 13 frames after the screen was built.
    EXPECT_EQ(voce_di(r, E), (std::vector<Suono>{{138, "E99_SENONCELAFAI_en"},
                                                 {288, "cinque_en"},
                                                 {318, "quattro_en"},
                                                 {348, "tre_en"},
                                                 {378, "due_en"},
                                                 {408, "uno_en"},
                                                 {438, "stop_en"}}));
}

TEST(ExecutionVoice, MomentTables) {
    struct Timed {
        int S;
        LatoVoce lato;
        MomentiConsigli m;
    };
    // The three moments are in the order SENONCELAFAI, CONSIGLIO_A, CONSIGLIO_B, in seconds left,
    // and kMai marks a phrase that is not said. On a split entry under 60 seconds the right side
    // has just the first and the left just the last; at 60 the left side has all three.
    const Timed kTimed[] = {
        {15, LatoVoce::Nessuno, {10, kMai, kMai}},  {29, LatoVoce::Destra, {27, kMai, kMai}},
        {20, LatoVoce::Sinistra, {kMai, kMai, 18}}, {30, LatoVoce::Nessuno, {28, 22, 15}},
        {59, LatoVoce::Destra, {57, kMai, kMai}},   {45, LatoVoce::Sinistra, {kMai, kMai, 43}},
        {60, LatoVoce::Nessuno, {57, 40, 20}},      {60, LatoVoce::Sinistra, {57, 40, 20}},
    };
    for (const Timed& c : kTimed) EXPECT_EQ(momenti_a_tempo(c.S, c.lato), c.m) << "S " << c.S;
    // Outside 15 to 60 seconds there are no moments at all, which differs from a result filled
    // with kMai. The 0 is also what a counted entry carries as its seconds.
    for (int S : {0, 14, 61, 120}) EXPECT_FALSE(momenti_a_tempo(S, LatoVoce::Nessuno)) << "S " << S;
    struct Counted {
        int N;
        LatoVoce lato;
        MomentiConsigli m;
    };
    // Here the moments are repetitions done, so they rise. From 20 up without sides the advices
    // fall at one and two thirds of N, rounded: 20 gives 6.67 and 13.33, hence 7 and 13. With
    // sides the advice falls at half.
    const Counted kCounted[] = {
        {12, LatoVoce::Nessuno, {1, 3, kMai}},   {19, LatoVoce::Destra, {1, 3, kMai}},
        {19, LatoVoce::Sinistra, {kMai, kMai, 2}}, {20, LatoVoce::Nessuno, {3, 7, 13}},
        {21, LatoVoce::Destra, {3, 11, kMai}},   {21, LatoVoce::Sinistra, {kMai, kMai, 11}},  // 10.5 goes up
        {30, LatoVoce::Nessuno, {3, 10, 20}},
    };
    for (const Counted& c : kCounted) EXPECT_EQ(momenti_a_ripetizioni(c.N, c.lato), c.m) << "N " << c.N;
}

TEST(ExecutionVoice, BothSidesOfASplitEntry) {
    Giro r({{kSplit, 1, 20}});
    // Change side in place of one and stop, then the curtain's go; the left side says advice B.
    EXPECT_EQ(clip_di(voce_di(r, DX)), (std::vector<std::string>{"E7_SENONCELAFAI_en", "cinque_en", "quattro_en",
                                                                 "tre_en", "due_en", "CAMBIA_LATO_en", "via_en"}));
    EXPECT_EQ(clip_di(voce_di(r, SX)), (std::vector<std::string>{"E7_CONSIGLIO_B_en", "cinque_en", "quattro_en",
                                                                 "tre_en", "due_en", "uno_en", "stop_en"}));
}

// ---- Execution, counted: the count is driven by hand (the entry has no animation)

std::vector<std::pair<int, std::string>> conta_a_mano(Giro& r, int fino, const std::function<void(int)>& prima = {}) {
    r.app.audio().setDefaultLength(1000);
    r.app.stepToScreen(E, 200);
    std::vector<std::pair<int, std::string>> out;
    std::size_t seen = r.app.audio().plays().size();
    for (int d = 0; d <= fino && r.screen() == E; ++d) {
        if (prima) prima(d);
        r.g().GlobalRipetizioniEffettuate = d;
        // Forty frames outlast a one-second clip of 30, so a phrase waiting behind a count word
        // still starts under the same count: with N = 3, due_en and the first phrase are both
        // noted at 1.
        r.app.step(40);
        const auto& plays = r.app.audio().plays();
        for (; seen < plays.size(); ++seen)
            if (plays[seen].clip.ends_with("_en")) out.push_back({d, plays[seen].clip});
    }
    return out;
}

TEST(ExecutionVoice, CountedCuesByRepetition) {
    using V = std::vector<std::pair<int, std::string>>;
    struct Case {
        int N;
        V expected;
    };
    // The count words come at N - 3, N - 2, N - 1 and N, so 12 has them at 9 to 12. The phrases
    // follow the moments without sides: 1 and 3 below 20 repetitions, 3, 7 and 13 at 20.
    const Case kCases[] = {
        {12, {{1, "E99_SENONCELAFAI_en"}, {3, "E99_CONSIGLIO_A_en"}, {9, "tre_en"}, {10, "due_en"},
              {11, "uno_en"}, {12, "stop_en"}}},
        // Three as soon as the cues are armed; advice A's moment 3 is the target itself.
        {3, {{0, "tre_en"}, {1, "due_en"}, {1, "E99_SENONCELAFAI_en"}, {2, "uno_en"}, {3, "stop_en"},
             {3, "E99_CONSIGLIO_A_en"}}},
        {19, {{1, "E99_SENONCELAFAI_en"}, {3, "E99_CONSIGLIO_A_en"}, {16, "tre_en"}, {17, "due_en"},
              {18, "uno_en"}, {19, "stop_en"}}},
        {20, {{3, "E99_SENONCELAFAI_en"}, {7, "E99_CONSIGLIO_A_en"}, {13, "E99_CONSIGLIO_B_en"},
              {17, "tre_en"}, {18, "due_en"}, {19, "uno_en"}, {20, "stop_en"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("N " + std::to_string(c.N));
        Giro r({{kNoPicture, 1, 0, c.N}});
        EXPECT_EQ(conta_a_mano(r, c.N), c.expected);
    }
}

// ---- Gating by the voice setting

TEST(ExecutionVoice, PhrasesHeldBackByTheVoiceSetting) {
    // Timed: switched on late, the missed phrases speak one after another.
    Giro timed({{kNoPicture, 1, 30}});
    // Switched off before the execution screen is reached, so none of its phrases can start.
    timed.g().StatoVoce = 0;
    timed.app.audio().setDefaultLength(1000);
    timed.app.stepToScreen(E, 100);
    const std::size_t from = timed.app.audio().plays().size();
    timed.app.step(600);  // t is now 10: every moment has passed
    auto frasi = [&] {
        std::vector<std::string> out;
        const auto& plays = timed.app.audio().plays();
        for (std::size_t i = from; i < plays.size(); ++i)
            if (plays[i].clip.starts_with("E99_")) out.push_back(plays[i].clip);
        return out;
    };
    EXPECT_TRUE(frasi().empty());
    timed.g().StatoVoce = 1;
    // A hundred frames hold three one-second clips and take t from 10 to about 6.7, short of the
    // count from five.
    timed.app.step(100);
    EXPECT_EQ(frasi(), (std::vector<std::string>{"E99_SENONCELAFAI_en", "E99_CONSIGLIO_A_en", "E99_CONSIGLIO_B_en"}));
    const auto& plays = timed.app.audio().plays();
    std::vector<double> at;
    for (std::size_t i = from; i < plays.size(); ++i)
        if (plays[i].clip.starts_with("E99_")) at.push_back(plays[i].atMs);
    ASSERT_EQ(at.size(), 3u);
    // The times are doubles, so 999 instead of 1000 leaves a millisecond for rounding.
    EXPECT_GE(at[1] - at[0], 999);  // each waits for the one before it
    EXPECT_GE(at[2] - at[1], 999);

    // Counted: a phrase is lost once the count moves past its moment.
    Giro counted({{kNoPicture, 1, 0, 12}});
    // With N = 12 the first phrase belongs to count 1, the one count with the voice off, and it
    // does not come back at 2. Ending at 4 stays clear of tre_en at 9.
    const auto heard = conta_a_mano(counted, 4, [&](int d) { counted.g().StatoVoce = d == 1 ? 0 : 1; });
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{3, "E99_CONSIGLIO_A_en"}}));
}

// ---- Music

TEST(Music, LoweredUnderAnAdvicePhraseAndBackAfterIt) {
    Giro r({{kNoPicture, 1, 30}});
    r.app.audio().setDefaultLength(1000);
    r.app.stepToScreen(E, 100);
    r.app.step(2);
    auto* cue = r.app.first<AUDIO_ESECUZIONE>();
    ASSERT_NE(cue, nullptr);
    ASSERT_TRUE(r.app.audio().isPlaying(kMusica));
    EXPECT_DOUBLE_EQ(r.app.audio().gain(kMusica), 1);
    int f = 0;
    // The bound only keeps the loop from running forever; the assertion after it tells whether a
    // phrase really began. With S = 30 the first one is due at 28 seconds left, about 60 frames
    // in.
    for (; f < 200 && !cue->consiglioInCorso(r.app.audio()); ++f) r.app.step();
    ASSERT_TRUE(cue->consiglioInCorso(r.app.audio()));
    r.app.step(3);  // halfway down in 100 ms, although the gain is asked for every frame
    EXPECT_NEAR(r.app.audio().gain(kMusica), 0.7, 0.03);
    // Three frames are 100 ms and bring half of the drop from 1 to 0.4; with four more, 233 ms
    // have passed and the full drop of 200 ms is over.
    r.app.step(4);
    EXPECT_DOUBLE_EQ(r.app.audio().gain(kMusica), 0.4);
    for (f = 0; f < 100 && cue->consiglioInCorso(r.app.audio()); ++f) r.app.step();
    // Twelve frames are 400 ms, enough for the rise. The next phrase is due at 22 seconds left,
    // six seconds after the first, so it cannot lower the music again meanwhile.
    r.app.step(12);  // 350 ms up
    EXPECT_DOUBLE_EQ(r.app.audio().gain(kMusica), 1);
    EXPECT_TRUE(r.app.audio().isPlaying(kMusica));
}

TEST(Music, PlaysThroughACountedEntryAfterARestAndStopsAtItsEnd) {
    Giro r({{kNoPicture, 3, 0, 5}});
    r.app.stepToScreen(E, 200);
    ASSERT_EQ(r.g().GlobalSecondoCorrente, 0);  // the rest's last second stays published
    r.app.step(60);
    EXPECT_TRUE(r.app.audio().isPlaying(kMusica));
    // Reaching N = 5 is what ends the phase: the published second was already 0 at the start and
    // must not be taken for the end of a timed one.
    r.g().GlobalRipetizioniEffettuate = 5;
    r.app.step(2);
    EXPECT_FALSE(r.app.audio().isPlaying(kMusica));
}

TEST(Music, TimedStopsAtTheEndAndTheRightSidePlaysOnIntoTheLeft) {
    Giro timed({{kNoPicture, 1, 2}});
    timed.app.stepToScreen(E, 200);
    timed.app.step(3);
    EXPECT_TRUE(timed.app.audio().isPlaying(kMusica));
    // Returns on the frame where the phase asks for its change, so the music has to be silent by
    // then and not only on the next screen.
    timed.stepToRipple();
    EXPECT_FALSE(timed.app.audio().isPlaying(kMusica));

    Giro split({{kSplit, 1, 2}});
    split.app.stepToScreen(SX, 400);
    ASSERT_EQ(split.screen(), SX);
    EXPECT_TRUE(split.app.audio().isPlaying(kMusica));
    // No AUDIO_MUSICA exists on the left side, so the track heard there is the one still running
    // from the right.
    EXPECT_EQ(split.app.first<AUDIO_MUSICA>(), nullptr);

    // Skip on the right side silences the track, and the left side starts none.
    Giro skipped({{kSplit, 1, 20}});
    skipped.app.stepToScreen(DX, 200);
    skipped.app.step(5);
    ASSERT_TRUE(skipped.app.audio().isPlaying(kMusica));
    skipped.tapSkip();
    skipped.app.stepToScreen(SX, 50);
    ASSERT_EQ(skipped.screen(), SX);
    // Gives the left side a full second in which a track could start.
    skipped.app.step(30);
    EXPECT_FALSE(skipped.app.audio().isPlaying(kMusica));
}

TEST(Music, OffInTheSettingsPlaysNothing) {
    Giro r({{kNoPicture, 1, 20}});
    r.g().StatoMusica = 0;
    r.app.stepToScreen(E, 200);
    r.app.step(5);
    EXPECT_FALSE(r.app.audio().played(kMusica));
}

// ---- Pause

TEST(ExecutionVoice, APauseShiftsEveryLaterCueByThePausedFrames) {
    // In this test P is a number of frames and hides the screen constant P.
    const int P = 90;
    Giro plain({{kNoPicture, 1, 15}});
    const auto voce = voce_di(plain, E);
    Giro paused({{kNoPicture, 1, 15}});
    paused.app.audio().setDefaultLength(1000);
    paused.app.stepToScreen(E, 100);
    const auto run = paused.app.engine().screenRun();
    paused.app.step(199);
    // Read before the pausing tap: a clip played during the pause would be picked up by the first
    // pass of the loop below and break the comparison.
    std::size_t seen = paused.app.audio().plays().size();
    auto* bar = paused.app.first<BARRA_COMANDI>();
    paused.app.tap(bar->pausaX() + 20, 970);  // frames 200 and 201: paused from 201
    paused.app.step(P - 2);
    paused.app.tap(10, 10);  // resumed on frame 201 + P - 1
    std::vector<Suono> later;
    // The steps so far add up to 199 + 2 + 88 + 2 = 291 frames, so the next is 292, or 202 + P.
    // Taking P off again maps it to frame 202 of the unpaused run.
    for (int f = 202 + P; paused.app.engine().screenRun() == run; ++f) {
        paused.app.step();
        const auto& plays = paused.app.audio().plays();
        for (; seen < plays.size(); ++seen)
            if (plays[seen].clip.ends_with("_en")) later.push_back({f - P, plays[seen].clip});
    }
    std::vector<Suono> expected;
    for (const Suono& s : voce)
        if (s.frame > 201) expected.push_back(s);
    EXPECT_EQ(later, expected);
}

}  // namespace
}  // namespace fortivo::voice_test
