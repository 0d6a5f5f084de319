/*
 * Checks how Content turns the ini files of programmes, days, exercises and the catalogue into
 * structs. The fixture writes small files into a temporary folder and a Content over that folder
 * reads them back. Together the tests fix the rules that the screens rely on: a missing file or
 * key gives a default instead of an error, texts come from the requested language without a
 * fallback, and element counts are checked against the sections in the file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "programmes/programmes.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

class ProgrammeContent : public ::testing::Test {
protected:
    // Creates the folders on the way and replaces a file of the same name. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before a test
    // reads it.
    void write(const std::string& rel, const std::string& text) {
        const auto p = dir.path() / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    test::TempDir dir;
    // Built from dir.path(), so it has to stay declared after dir: members are initialised in the
    // order of their declaration.
    Content content{dir.path()};
};

TEST_F(ProgrammeContent, NamesFollowTheCodeAndTheIdDigits) {
    EXPECT_EQ(programme_info_file("P41"), "PROGRAMMI/INI_PROGRAMMA_P41_INFO.ini");
    EXPECT_EQ(programme_day_file("P41", 12), "PROGRAMMI/INI_PROGRAMMA_P41_GIORNO_12.ini");
    // Ids arrive as text from some callers and as numbers from others; both must lead to the same
    // file and the same pictures.
    EXPECT_EQ(exercise_file("12"), exercise_file(12));
    EXPECT_EQ(exercise_file(12), "ESERCIZI/SCR_E12_TESTO.ini");
    const ExerciseAssets byText("12"), byNumber(12);
    EXPECT_EQ(byText.ESECUZIONE_DX_B(), byNumber.ESECUZIONE_DX_B());
    // The flag adds the _DX ending to the strip's name; clips end in the language code instead.
    EXPECT_EQ(byNumber.hostStrip(true), "E12_ESECUZIONE_DX");
    EXPECT_EQ(byNumber.hostStrip(false), "E12_ESECUZIONE");
    EXPECT_EQ(byNumber.SENONCELAFAI_clip("es"), "E12_SENONCELAFAI_es");
    EXPECT_EQ(shared_clip("CAMBIA_LATO", "it"), "CAMBIA_LATO_it");
    EXPECT_EQ(programme_picture("P5"), "PROGRAMMA_P5");
}

TEST_F(ProgrammeContent, MissingFilesReadAsEachReadersDefaults) {
    const ProgrammeInfo p = content.programme("NOPE", "en");
    EXPECT_EQ(p.GlobalTitoloProgramma, "");
    // Defaults differ from key to key: an absent title is empty, an absent description is
    // "NessunTesto" and an absent picture is "noone". Code that tests for a missing value has to
    // compare with the right one.
    EXPECT_EQ(p.InfoProgramma, "NessunTesto");
    EXPECT_EQ(p.ImmagineHead, "noone");
    EXPECT_FALSE(p.hasHeadPicture());
    EXPECT_EQ(p.ProssimoLivello, "");
    EXPECT_EQ(p.colore, kBlack);
    EXPECT_TRUE(p.elementi.empty());
    EXPECT_EQ(next_level(p.ProssimoLivello), NextLevel::None);

    const DayInfo d = content.day("NOPE", 1);
    // A day without a file has no entries and so counts as a rest day, but it still has one cycle.
    EXPECT_TRUE(d.restDay());
    EXPECT_EQ(d.cycles(), 1);
    const DayEntry e = content.dayEntry("NOPE", 1, 1);
    // One key is read in two ways, as text and as a number, so its absence shows up as "none" in
    // the first and as 0 in the second.
    EXPECT_EQ(e.IdEsercizioText, "none");  // day screens
    EXPECT_EQ(e.IdEsercizio, 0);           // calendar, previews, player
    EXPECT_EQ(e.SecondiPausa, 0);
    EXPECT_FALSE(e.timed());

    struct Case { ExerciseTextDefaults d; const char* nome; const char* descrizione; };
    // The caller chooses the defaults for name and description; the remaining keys do not depend
    // on that choice, as the checks after these two show.
    for (const Case& c : {Case{kCardTexts, "none", ""},
                          Case{kPlayerTexts, "NessunaDescrizione", "NessunaDescrizione"}}) {
        const ExerciseInfo x = content.exercise(99, "en", c.d);
        EXPECT_EQ(x.Nome, c.nome);
        EXPECT_EQ(x.Descrizione, c.descrizione);
        EXPECT_EQ(x.Consigli, "");
        EXPECT_FALSE(x.split());
        EXPECT_FALSE(x.animated());
        EXPECT_EQ(x.Respiro, 0);
    }

    const CatalogueElement c = content.catalogueElement(3, "en");
    EXPECT_FALSE(c.isTitle());
    EXPECT_EQ(c.Frase, "none");
    EXPECT_EQ(c.IdEsercizioText, "none");
    EXPECT_EQ(c.IdEsercizio, 0);
}

TEST_F(ProgrammeContent, ReadsEveryKeyOfTheCurrentLanguageOnly) {
    write("PROGRAMMI/INI_PROGRAMMA_P9_INFO.ini",
          "[it]\nGlobalTitoloProgramma=Forza\nInfoProgramma=Testo\n"
          "[en]\nGlobalTitoloProgramma=Strength\nFraseIntroduttiva=Intro\n"
          "[InfoProgramma]\nProssimoLivello=P10\nQuandoAvanzare=3\nColoreHeaderR=12\n"
          "ColoreHeaderG=300\nColoreHeaderB=40\nGlobaMusicaCorrente=MUSICA_A\n"
          "[InfoElementi]\nNumeroElementi=3\nNumeroGiorni=2\n"
          "[frequenza]\nLunedi=1\nMartedi=2\nDomenica=1\n"
          "[1]\nTipo=Titolo\nFrase_en=Week 1\n"
          "[2]\nFrase_it=Riscaldamento\nIdProgramma=P9\nIdGiorno=1\nDurata=12\nCalorie=90\n"
          "[3]\nIdProgramma=P9\nIdGiorno=2\nEsecizioSingolo=1\n"
          "[4]\nIdProgramma=P9\nIdGiorno=3\n");
    // The file mixes two kinds of language key: sections such as [en] for the programme's own
    // texts, and endings such as Frase_en for the elements.
    const ProgrammeInfo p = content.programme("P9", "en");
    EXPECT_EQ(p.GlobalTitoloProgramma, "Strength");
    EXPECT_EQ(p.InfoProgramma, "NessunTesto");  // only Italian has it
    EXPECT_EQ(p.FraseIntroduttiva, "Intro");
    EXPECT_EQ(p.QuandoAvanzare, 3);
    // The file says 300 for green, which is held to 255; 12 and 40 pass unchanged.
    EXPECT_EQ(p.colore, (Color{12, 255, 40}));
    EXPECT_EQ(p.GlobaMusicaCorrente, "MUSICA_A");
    EXPECT_EQ(next_level(p.ProssimoLivello), NextLevel::Programme);
    // Days are counted from 0 for Lunedi to 6 for Domenica.
    EXPECT_TRUE(p.recommended(0));
    EXPECT_FALSE(p.recommended(1));  // only 1 recommends
    EXPECT_TRUE(p.recommended(6));
    ASSERT_EQ(p.elementi.size(), 3u);  // section 4 lies beyond the count
    EXPECT_TRUE(p.elementi[0].isTitle());
    EXPECT_FALSE(p.elementi[1].isTitle());  // no Tipo: a day row
    EXPECT_EQ(p.elementi[1].Frase, "none");  // Italian text only
    EXPECT_EQ(p.elementi[1].Durata, 12);
    EXPECT_EQ(p.elementi[2].EsecizioSingolo, 1);
    // The finish screen reads element n whatever the count says.
    EXPECT_EQ(content.programmeElement("P9", 4, "en").IdGiorno, 3);
    // Numbers do not depend on the language: the same section gives its Calorie whichever language
    // is asked for.
    EXPECT_EQ(content.programmeElement("P9", 2, "it").Calorie, 90);
}

TEST_F(ProgrammeContent, DayEntriesAndExerciseKeys) {
    write("PROGRAMMI/INI_PROGRAMMA_P9_GIORNO_1.ini",
          "[InfoGiorno]\nNumeroEsercizi=2\n[CiclicoSi]\nNumeroCicli=3\n"
          "[1]\nIdEsercizio=12\nSecondiPausa=-1\nSecondiEsecuzione=30\nNumeroRipetizioni=9\n"
          "[2]\nIdEsercizio=4\nSecondiPausa=0\nNumeroRipetizioni=15\n");
    write("ESERCIZI/SCR_E12_TESTO.ini",
          "[Info]\nSplitCompleto=split\nAnimazione=2\nRespiro=1\nOrdineRespiro=1\n"
          "SecondiContraiInizio=3\nSecondiContraiFine=2\nSequenzaInversa=1\n"
          "[Nome]\nen=Side lunge\n[Descrizione]\nen=Step out.\n[Consigli]\nit=Piano.\n");
    // A day's entries come from the sections [1] to [NumeroEsercizi], here two, and the cycles
    // from the separate section [CiclicoSi].
    const DayInfo d = content.day("P9", 1);
    EXPECT_EQ(d.cycles(), 3);
    ASSERT_EQ(d.entries.size(), 2u);
    EXPECT_TRUE(d.entries[0].guidePage());
    // This entry has seconds as well as repetitions, and still counts as timed.
    EXPECT_TRUE(d.entries[0].timed());
    EXPECT_EQ(d.entries[0].IdEsercizioText, "12");
    EXPECT_EQ(d.entries[0].IdEsercizio, 12);
    EXPECT_FALSE(d.entries[1].timed());
    EXPECT_EQ(d.entries[1].NumeroRipetizioni, 15);

    // The same exercise is read once by text id and once by number, with different defaults. The
    // name is present in the file, so the defaults must not show and both have to agree.
    const ExerciseInfo byText = content.exercise(d.entries[0].IdEsercizioText, "en", kCardTexts);
    const ExerciseInfo x = content.exercise(d.entries[0].IdEsercizio, "en", kPlayerTexts);
    EXPECT_EQ(byText.Nome, x.Nome);
    EXPECT_TRUE(x.split());
    EXPECT_TRUE(x.animated());
    EXPECT_EQ(x.Animazione, 2);
    EXPECT_EQ(x.OrdineRespiro, 1);
    EXPECT_EQ(x.SecondiContraiInizio, 3);
    EXPECT_EQ(x.SecondiContraiFine, 2);
    EXPECT_EQ(x.SequenzaInversa, 1);
    EXPECT_EQ(x.Descrizione, "Step out.");
    EXPECT_EQ(x.Consigli, "");  // no English advice, no fallback
}

TEST_F(ProgrammeContent, CatalogueHeadingsAndCards) {
    write("EXTRA/INI_ELENCO_ESERCIZI.ini",
          "[INFO]\nGlobalTotaleEsercizi=2\nNumeroElementi=3\n"
          "[1]\nTipo=Titolo\nFrase_es=Piernas\n[2]\nIdEsercizio=7\n[3]\nTipo=Esercizio\n");
    const Catalogue c = content.catalogue("es");
    // The total of exercises and the number of elements are separate keys: the first is passed on
    // as it stands, the second decides how many sections are read, headings included.
    EXPECT_EQ(c.GlobalTotaleEsercizi, 2);
    ASSERT_EQ(c.elementi.size(), 3u);
    EXPECT_TRUE(c.elementi[0].isTitle());
    EXPECT_EQ(c.elementi[0].Frase, "Piernas");
    EXPECT_EQ(c.elementi[1].IdEsercizio, 7);
    // An element may lack its IdEsercizio; it keeps its place in the list with "none" as its id.
    EXPECT_EQ(c.elementi[2].IdEsercizioText, "none");
}

// A count is a whole number no larger than the numbered sections its file has; any other
// value reads as 0, at once and with a log line.
TEST_F(ProgrammeContent, CountsBeyondWhatTheFileHoldsReadAsZero) {
    RecordingLog log;
    const Content logged(dir.path(), &log);
    // The files below have two numbered sections, so "3" is a proper number that is one too large.
    // The huge values would cost much time or memory if they were used as loop limits, and "2.0",
    // "2x" and "0x2" fail because they are not plain whole numbers, even though they begin like
    // one or equal 2.
    const char* kCounts[] = {"2147483647", "100000000", "1000000000000", "-3", "3", "2.0", "2x", "0x2"};
    for (const char* count : kCounts) {
        SCOPED_TRACE(count);
        // Emptied on each round, so that a line left by the previous count cannot satisfy the
        // checks below.
        log.clear();
        write("PROGRAMMI/INI_PROGRAMMA_P9_GIORNO_1.ini",
              std::string("[InfoGiorno]\nNumeroEsercizi=") + count + "\n[1]\nIdEsercizio=12\n[2]\nIdEsercizio=4\n");
        write("PROGRAMMI/INI_PROGRAMMA_P9_INFO.ini",
              std::string("[InfoElementi]\nNumeroElementi=") + count + "\n[1]\nIdGiorno=1\n[2]\nIdGiorno=2\n");
        write("EXTRA/INI_ELENCO_ESERCIZI.ini",
              std::string("[INFO]\nNumeroElementi=") + count + "\n[1]\nIdEsercizio=1\n[2]\nIdEsercizio=2\n");
        EXPECT_EQ(logged.day("P9", 1).entries.size(), 0u);
        EXPECT_EQ(logged.programme("P9", "en").elementi.size(), 0u);
        EXPECT_EQ(logged.catalogue("en").elementi.size(), 0u);
        EXPECT_TRUE(log.contains("CONTENUTI >>> NUMERO NON VALIDO >>> PROGRAMMI/INI_PROGRAMMA_P9_GIORNO_1.ini >>> NumeroEsercizi"));
        EXPECT_TRUE(log.contains("NUMERO NON VALIDO >>> EXTRA/INI_ELENCO_ESERCIZI.ini >>> NumeroElementi"));
    }
    // Spaces around the number are allowed: " 2 " equals the two sections present, so both entries
    // are read and nothing is logged.
    write("PROGRAMMI/INI_PROGRAMMA_P9_GIORNO_1.ini",
          "[InfoGiorno]\nNumeroEsercizi= 2 \n[1]\nIdEsercizio=12\n[2]\nIdEsercizio=4\n");
    log.clear();
    EXPECT_EQ(logged.day("P9", 1).entries.size(), 2u);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace fortivo
