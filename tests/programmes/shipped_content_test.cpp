/*
 * Walks the shipped content and checks that its parts fit together, from programmes to days, from
 * days to exercises, and from exercises to their strips and voice clips in three languages. Clip
 * names come from the lists the build works from, so a listed name counts as present without a
 * sound file being opened. On the way, flags and a set record which features and which missing
 * variants were met; they are compared at the end, so content that stops covering a case fails
 * even when it is complete. The last tests draw strips to a PNG for viewing and hold two home
 * tiles to the text their fixed heights allow.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/fake/recording_canvas.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "programmes/programmes.hpp"

namespace fortivo {
namespace {

// Used both as folder names under assets/voice and as clip suffixes, so a code added here needs a
// folder of the same name.
const char* const kLangs[] = {"it", "es", "en"};
// For these only day 1 is read. A programme with a calendar belongs in kMultiDay, where its
// elements and its number of days are checked too.
const char* const kSingleDay[] = {"P5", "P67", "P7", "P6", "ProgrammaDebug"};
const char* const kMultiDay[] = {"P41", "P31"};
// Exercises without an easier variant: no E<id>_SENONCELAFAI picture and no phrase, on purpose.
const std::set<int> kNoEasierVariant = {1, 3, 6, 8, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                        23, 24, 25, 26, 27, 28, 29, 30, 31};

// Every clip the build makes: the voice texts (name + "_" + language) and the sox recipes.
std::set<std::string> shippedClips() {
    std::set<std::string> clips;
    // Takes the text before the first tab as the name and skips blank lines and those starting
    // with #. A line without a tab is taken whole, because find returns npos and substr then runs
    // to the end. A list that cannot be opened adds nothing, which shows up later as missing
    // clips.
    auto read = [&](const std::filesystem::path& p, const std::string& suffix) {
        std::ifstream in(p);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') clips.insert(line.substr(0, line.find('\t')) + suffix);
    };
    const std::filesystem::path assets = FORTIVO_ASSETS_DIR;
    for (const char* l : kLangs) read(assets / "voice" / l / "clips.tsv", std::string("_") + l);
    read(assets / "sounds" / "recipes.tsv", "");
    return clips;
}

// One flag for each kind of content that must occur at least once. Flags are only raised, never
// cleared, and one object is passed through all the programmes of a test.
struct Reached {
    bool guide = false, straight = false, timed = false, counted = false, split = false,
         cycles = false, restDay = false, singleExercise = false, longDay = false,
         nextLevel = false, resetta = false, repeat = false, coolDown = false, noMusic = false,
         zeroCalories = false;
};

class ContentShipped : public ::testing::Test {
protected:
    Content content{FORTIVO_CONTENT_DIR};
    RecordingCanvas canvas{FORTIVO_ASSETS_DIR};
    std::set<std::string> clips = shippedClips();
    // Ids of the checked exercises that have no easier picture. It is a set because the same
    // exercise is checked again for each day that uses it, and each test starts with an empty one
    // because gtest builds a new fixture.
    std::set<int> easierLeftOut;

    bool picture(const std::string& name) { return canvas.exists(name); }

    // Checks one exercise's card, strips and clips. The assertion on its file returns from this
    // method alone: the caller goes on with the next exercise, and the id is then not entered in
    // easierLeftOut.
    void checkExercise(int id) {
        SCOPED_TRACE("exercise " + std::to_string(id));
        ASSERT_TRUE(std::filesystem::exists(content.dir() / exercise_file(id)));
        const ExerciseAssets a(id);
        const ExerciseInfo x = content.exercise(id, "en", kCardTexts);
        EXPECT_TRUE(x.animated());
        EXPECT_TRUE(picture(a.ICONA()));
        // The host strip is needed in every case. Animazione 2 adds strip B and Animazione 3 adds
        // B and C, with the DX forms for a split exercise: a split one with Animazione 3 needs the
        // host strip, DX_B and DX_C.
        std::vector<std::string> strips = {a.hostStrip(x.split())};
        if (x.Animazione == 2) strips.push_back(x.split() ? a.ESECUZIONE_DX_B() : a.ESECUZIONE_B());
        if (x.Animazione == 3) {
            strips.push_back(x.split() ? a.ESECUZIONE_DX_B() : a.ESECUZIONE_B());
            strips.push_back(x.split() ? a.ESECUZIONE_DX_C() : a.ESECUZIONE_C());
        }
        for (const auto& s : strips) {
            EXPECT_TRUE(picture(s)) << s;
            EXPECT_GE(canvas.frameCount(s), 8) << s;
        }
        // The duration check tells split exercises by their missing plain strip.
        EXPECT_EQ(picture(a.ESECUZIONE()), !x.split());
        for (const char* l : kLangs) {
            const ExerciseInfo t = content.exercise(id, l, kCardTexts);
            EXPECT_NE(t.Nome, "none") << l;
            EXPECT_FALSE(t.Descrizione.empty()) << l;
            EXPECT_FALSE(t.Consigli.empty()) << l;
            for (const auto& c : {a.NOME(l), a.CONSIGLIO_A(l), a.CONSIGLIO_B(l)})
                EXPECT_TRUE(clips.contains(c)) << c;
            // Phrase and picture go together, both present or both absent, in each language. A
            // phrase recorded in two languages out of three fails for the third if the picture
            // exists.
            EXPECT_EQ(clips.contains(a.SENONCELAFAI_clip(l)), picture(a.SENONCELAFAI())) << l;
        }
        if (!picture(a.SENONCELAFAI())) easierLeftOut.insert(id);
    }

    // Checks a day's file and the exercises it names, raising flags as it goes. The flags are
    // joined with |=, so a later day without a feature does not wipe out an earlier one that had
    // it.
    void checkDay(const std::string& code, int d, Reached& r) {
        SCOPED_TRACE(code + " day " + std::to_string(d));
        ASSERT_TRUE(std::filesystem::exists(content.dir() / programme_day_file(code, d)));
        const DayInfo day = content.day(code, d);
        r.restDay |= day.restDay();
        r.cycles |= day.cycles() > 1;
        r.longDay |= day.NumeroEsercizi >= 8;
        for (const DayEntry& e : day.entries) {
            r.guide |= e.guidePage();
            r.straight |= e.SecondiPausa == 0;
            r.timed |= e.timed();
            r.counted |= !e.timed();
            // An entry has to end by time or by count; one that is untimed with 0 repetitions
            // would have neither.
            EXPECT_TRUE(e.timed() || e.NumeroRipetizioni > 0);
            // The entry holds its exercise id twice, as a number and as text, and both must name
            // the same exercise: 12 goes with "12", not with "012".
            EXPECT_EQ(e.IdEsercizioText, std::to_string(e.IdEsercizio));
            checkExercise(e.IdEsercizio);
            r.split |= content.exercise(e.IdEsercizio, "en", kCardTexts).split();
        }
    }

    // Checks what a programme points at: pictures, music, the cool-down and the next level.
    // Optional parts are looked up only when the programme names them. The days are left to
    // checkDay, which the test calls itself.
    void checkProgramme(const std::string& code, Reached& r) {
        SCOPED_TRACE(code);
        const ProgrammeInfo p = content.programme(code, "en");
        for (const char* l : kLangs) EXPECT_FALSE(content.programme(code, l).GlobalTitoloProgramma.empty());
        EXPECT_TRUE(picture(programme_picture(code)));
        if (p.hasHeadPicture()) {
            EXPECT_TRUE(picture(p.ImmagineHead));
        }
        if (!p.GlobaMusicaCorrente.empty()) {
            EXPECT_TRUE(clips.contains(p.GlobaMusicaCorrente));
        }
        r.noMusic |= p.GlobaMusicaCorrente.empty();
        r.repeat |= p.PropongoRipeti == 1;
        if (p.PropongoPostAllenamento == 1) {
            r.coolDown = true;
            // A link to another programme passes when the target has a title in English; the
            // target's own days are not followed from here.
            EXPECT_FALSE(content.programme(p.IdPostAllenamento, "en").GlobalTitoloProgramma.empty());
        }
        r.resetta |= next_level(p.ProssimoLivello) == NextLevel::Repeat;
        if (next_level(p.ProssimoLivello) == NextLevel::Programme) {
            r.nextLevel = true;
            EXPECT_FALSE(content.programme(p.ProssimoLivello, "en").GlobalTitoloProgramma.empty());
        }
        // Only the word NO may stand for no next level. Any other text that next_level turns into
        // None, such as a misspelt code, fails here instead of quietly ending the chain.
        EXPECT_TRUE(p.ProssimoLivello == "NO" || next_level(p.ProssimoLivello) != NextLevel::None);
    }
};

TEST_F(ContentShipped, EveryProgrammeDayAndExerciseIsCompleteAndReachesEveryPath) {
    Reached r;
    for (const char* code : kSingleDay) {
        checkProgramme(code, r);
        checkDay(code, 1, r);
        r.zeroCalories |= content.programmeElement(code, 1, "en").Calorie == 0;
    }
    for (const char* code : kMultiDay) {
        checkProgramme(code, r);
        const ProgrammeInfo p = content.programme(code, "en");
        // Counts different days, since several elements may share one: elements for days 1, 2 and
        // 2 give two days. Titles are skipped before their day is read.
        std::set<int> days;
        for (const ProgrammeElement& e : p.elementi) {
            if (e.isTitle()) continue;
            EXPECT_EQ(e.IdProgramma, code);
            days.insert(e.IdGiorno);
            // Two sources must agree: the calendar element is marked as a single exercise and the
            // day itself holds exactly one.
            r.singleExercise |= e.EsecizioSingolo == 1 && content.day(code, e.IdGiorno).NumeroEsercizi == 1;
            checkDay(code, e.IdGiorno, r);
        }
        EXPECT_EQ(static_cast<int>(days.size()), p.NumeroGiorni);
    }
    // Guards the variety of the content, not its completeness: removing the last rest day or the
    // last programme without music fails here although no file is missing.
    EXPECT_TRUE(r.guide && r.straight && r.timed && r.counted && r.split && r.cycles && r.restDay &&
                r.singleExercise && r.longDay && r.nextLevel && r.resetta && r.repeat &&
                r.coolDown && r.noMusic && r.zeroCalories);
    EXPECT_TRUE(picture("RIPOSO_ESECUZIONE"));
    for (const char* l : kLangs)
        for (const char* stem : kSharedClipStems) EXPECT_TRUE(clips.contains(shared_clip(stem, l))) << stem;
    for (const char* cue : kCueClips) EXPECT_TRUE(clips.contains(cue)) << cue;
    // Needs both sides to match: the programmes must reach every exercise in the list, and every
    // other exercise they reach must have its easier picture. Adding such a picture means taking
    // its id out of the list.
    EXPECT_EQ(easierLeftOut, kNoEasierVariant);
}

TEST_F(ContentShipped, CatalogueListsEveryExerciseUnderHeadings) {
    const Catalogue c = content.catalogue("it");
    // Stops the test on an empty catalogue, because front() on an empty vector is undefined
    // behaviour.
    ASSERT_FALSE(c.elementi.empty());
    EXPECT_TRUE(c.elementi.front().isTitle());
    std::set<int> ids;
    for (const CatalogueElement& e : c.elementi) {
        if (e.isTitle()) {
            EXPECT_NE(e.Frase, "none");
            continue;
        }
        ids.insert(e.IdEsercizio);
        checkExercise(e.IdEsercizio);
    }
    // An exercise listed under two headings counts once, so the stated total is one of different
    // exercises, not of rows.
    EXPECT_EQ(static_cast<int>(ids.size()), c.GlobalTotaleEsercizi);
    EXPECT_GE(c.GlobalTotaleEsercizi, 16);
    EXPECT_EQ(easierLeftOut, kNoEasierVariant);
}

// Contact sheets of a few strips, frame by frame, for a person to look at:
// <build>/screenshots/exercise_strips.png.
TEST(ContentArt, StripsRenderFrameByFrame) {
    SdlCanvas canvas(FORTIVO_ASSETS_DIR, [](const std::string&) {});
    const std::vector<std::string> strips = {
        "E4_ESECUZIONE", "E5_ESECUZIONE", "E7_ESECUZIONE_DX", "E2_ESECUZIONE", "E12_ESECUZIONE",
        "E11_ESECUZIONE", "E11_ESECUZIONE_B", "E13_ESECUZIONE", "E10_ESECUZIONE",
        "E23_ESECUZIONE_DX_C", "E21_ESECUZIONE_DX", "E27_ESECUZIONE"};
    constexpr double kCell = 150;
    // Eight columns, one for each frame, and one row for each strip: twelve strips make a sheet of
    // 1200 by 1800.
    canvas.beginFrame(kWhite, 8 * kCell, strips.size() * kCell);
    PictureStyle half;
    half.xscale = half.yscale = 0.5;
    for (std::size_t row = 0; row < strips.size(); ++row) {
        // The loop below draws frames 0 to 7, so each strip must have exactly eight. The half
        // added to column and row puts a frame at the middle of its cell: frame 2 of row 1 goes to
        // 375, 225.
        ASSERT_EQ(canvas.frameCount(strips[row]), 8) << strips[row];
        for (int f = 0; f < 8; ++f)
            canvas.picture(strips[row], f, kCell * (f + 0.5), kCell * (row + 0.5), half);
    }
    canvas.endFrame();
    const auto dir = std::filesystem::path(FORTIVO_BINARY_DIR) / "screenshots";
    // Made before saving, because a new build tree may not have the directory yet; an existing one
    // is left as it is.
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(canvas.savePng((dir / "exercise_strips.png").string()));
}

}  // namespace
}  // namespace fortivo

namespace fortivo {
namespace {

// The home column reserves 150 under P5's small tile and 200 under P41's: P5 has no details
// line and P41 has one, in every language.
TEST(ShippedContent, SmallTileDetailsMatchTheHomeColumn) {
    const Content content(FORTIVO_CONTENT_DIR);
    for (const char* l : kLangs) {
        EXPECT_TRUE(content.programme("P5", l).DettagliProgramma.empty()) << l;
        EXPECT_FALSE(content.programme("P41", l).DettagliProgramma.empty()) << l;
    }
}

}  // namespace
}  // namespace fortivo
