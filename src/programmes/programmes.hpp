#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "platform/types.hpp"

namespace fortivo {

// ---- File and asset names -------------------------------------------------------------

// An exercise id as it appears in names: "12" read as text and 12 read as a number agree.
std::string exercise_id_text(int id);

std::string programme_info_file(std::string_view code);            // PROGRAMMI/INI_PROGRAMMA_<code>_INFO.ini
std::string programme_day_file(std::string_view code, int day);    // PROGRAMMI/INI_PROGRAMMA_<code>_GIORNO_<d>.ini
std::string exercise_file(std::string_view id);                    // ESERCIZI/SCR_E<id>_TESTO.ini
std::string exercise_file(int id);
inline constexpr const char* kCatalogueFile = "EXTRA/INI_ELENCO_ESERCIZI.ini";

// Picture, strip and clip names of an exercise; `id` is the id text.
struct ExerciseAssets {
    std::string id;
    explicit ExerciseAssets(std::string_view idText) : id(idText) {}
    explicit ExerciseAssets(int n) : id(exercise_id_text(n)) {}

    std::string ICONA() const { return "E" + id + "_ICONA"; }
    std::string ESECUZIONE() const { return "E" + id + "_ESECUZIONE"; }
    std::string ESECUZIONE_B() const { return "E" + id + "_ESECUZIONE_B"; }
    std::string ESECUZIONE_C() const { return "E" + id + "_ESECUZIONE_C"; }
    std::string ESECUZIONE_DX() const { return "E" + id + "_ESECUZIONE_DX"; }
    std::string ESECUZIONE_DX_B() const { return "E" + id + "_ESECUZIONE_DX_B"; }
    std::string ESECUZIONE_DX_C() const { return "E" + id + "_ESECUZIONE_DX_C"; }
    std::string SENONCELAFAI() const { return "E" + id + "_SENONCELAFAI"; }
    // The strip a host starts a player with: the right-side strip for a split exercise.
    std::string hostStrip(bool split) const { return split ? ESECUZIONE_DX() : ESECUZIONE(); }

    std::string NOME(std::string_view lang) const { return "E" + id + "_NOME_" + std::string(lang); }
    std::string CONSIGLIO_A(std::string_view lang) const {
        return "E" + id + "_CONSIGLIO_A_" + std::string(lang);
    }
    std::string CONSIGLIO_B(std::string_view lang) const {
        return "E" + id + "_CONSIGLIO_B_" + std::string(lang);
    }
    std::string SENONCELAFAI_clip(std::string_view lang) const {
        return "E" + id + "_SENONCELAFAI_" + std::string(lang);
    }
};

// Shared voice clips: stem + "_" + lang, e.g. shared_clip("CAMBIA_LATO", "en").
std::string shared_clip(std::string_view stem, std::string_view lang);
inline constexpr std::array<const char*, 11> kSharedClipStems = {
    "PROSSIMO_ESERCIZIO", "CAMBIA_LATO", "CONTRAZIONE", "MOVIMENTO", "uno", "due",
    "tre", "quattro", "cinque", "via", "stop"};
// Language-free cues.
inline constexpr std::array<const char*, 6> kCueClips = {
    "clock", "RIPETIZIONE", "ESPIRA_PINGPONG", "INSPIRA_PINGPONG", "RESPIRO_VELOCE",
    "RESPIRO_PROFONDO"};

std::string programme_picture(std::string_view code);  // PROGRAMMA_<code>

// ---- Content records --------------------------------------------------------------------

// What a calendar element or the finish screen reads from section n of the information file.
struct ProgrammeElement {
    std::string Tipo = "Giorno";
    std::string Frase = "none";  // Frase_<lang>
    std::string IdProgramma = "none";
    int IdGiorno = 0;
    int Durata = 0;
    int EsecizioSingolo = 0;
    int Calorie = 0;
    bool isTitle() const { return Tipo == "Titolo"; }
};

struct ProgrammeInfo {
    // Per-language section.
    std::string GlobalTitoloProgramma;
    std::string FraseIntroduttiva;
    std::string SottoTesto;
    std::string DettagliProgramma;
    std::string InfoProgramma = "NessunTesto";
    std::string MessaggioFrequenza;
    // InfoProgramma.
    std::string ProssimoLivello;
    int QuandoAvanzare = 0;
    Color colore = kBlack;  // ColoreHeaderR/G/B
    std::string ImmagineHead = "noone";
    int AltezzaImmagineHead = 0;
    std::string GlobaMusicaCorrente;
    int PropongoRipeti = 0;
    int PropongoPostAllenamento = 0;
    std::string IdPostAllenamento;
    // InfoElementi.
    int NumeroElementi = 0;
    int NumeroGiorni = 0;
    // frequenza, Monday first.
    std::array<int, 7> frequenza{};
    std::vector<ProgrammeElement> elementi;  // sections 1 .. NumeroElementi

    // Monday = 0 .. Sunday = 6; only the value 1 recommends a day.
    bool recommended(int mondayFirst) const;
    bool hasHeadPicture() const { return ImmagineHead != "noone"; }
};

// What ProssimoLivello asks for at a cycle end. Empty or missing names no programme and
// is read like "NO".
enum class NextLevel { None, Repeat, Programme };
NextLevel next_level(std::string_view ProssimoLivello);

struct DayEntry {
    // The day screens read the id as text (default "none"); the calendar, the previews
    // and the player read it as a number (default 0).
    std::string IdEsercizioText = "none";
    int IdEsercizio = 0;
    int SecondiPausa = 0;       // > 0 rest countdown, 0 straight on, -1 guide page
    int SecondiEsecuzione = 0;  // > 0 timed, 0 counted
    int NumeroRipetizioni = 0;
    bool timed() const { return SecondiEsecuzione > 0; }
    bool guidePage() const { return SecondiPausa == -1; }
};

struct DayInfo {
    int NumeroEsercizi = 0;
    int NumeroCicli = 0;
    std::vector<DayEntry> entries;  // sections 1 .. NumeroEsercizi
    bool restDay() const { return NumeroEsercizi <= 0; }
    int cycles() const { return NumeroCicli > 1 ? NumeroCicli : 1; }
};

// Text defaults differ by the screen that reads them.
struct ExerciseTextDefaults {
    const char* Nome;
    const char* Descrizione;
};
// Cards, previews and the developer list.
inline constexpr ExerciseTextDefaults kCardTexts{"none", ""};
// Get-ready and execution screens.
inline constexpr ExerciseTextDefaults kPlayerTexts{"NessunaDescrizione", "NessunaDescrizione"};

struct ExerciseInfo {
    std::string SplitCompleto = "none";
    int Animazione = 0;
    int Respiro = 0;
    int OrdineRespiro = 0;
    int SecondiContraiInizio = 0;
    int SecondiContraiFine = 0;
    int SequenzaInversa = 0;
    std::string Nome;
    std::string Descrizione;
    std::string Consigli;  // default "" for every reader
    bool split() const { return SplitCompleto == "split"; }
    // Only kinds 1 to 4 have a player; any other kind runs without a picture.
    bool animated() const { return Animazione >= 1 && Animazione <= 4; }
};

struct CatalogueElement {
    std::string Tipo = "Esercizio";
    std::string Frase = "none";
    std::string IdEsercizioText = "none";  // the list and the developer list
    int IdEsercizio = 0;                   // the catalogue preview
    bool isTitle() const { return Tipo == "Titolo"; }
};

struct Catalogue {
    int GlobalTotaleEsercizi = 0;
    int NumeroElementi = 0;
    std::vector<CatalogueElement> elementi;  // sections 1 .. NumeroElementi
};

// The read-only content folder. Each read opens its file, reads and closes it; a missing
// file reads as one without keys.
class Content {
public:
    // Counts that a file cannot hold are reported to the log, when there is one.
    explicit Content(std::filesystem::path dir, Log* log = nullptr)
        : dir_(std::move(dir)), log_(log) {}
    static Content of(Engine& e) { return Content(e.services().paths.content, &e.log()); }
    const std::filesystem::path& dir() const { return dir_; }

    ProgrammeInfo programme(std::string_view code, std::string_view lang) const;
    // Section n of the information file, read whatever NumeroElementi says (the finish
    // screen reads element 1 of single-day programmes, which have no InfoElementi).
    ProgrammeElement programmeElement(std::string_view code, int n, std::string_view lang) const;

    DayInfo day(std::string_view code, int d) const;
    // Entry n of a day file; an entry beyond the file reads as defaults.
    DayEntry dayEntry(std::string_view code, int d, int n) const;

    ExerciseInfo exercise(std::string_view id, std::string_view lang,
                          ExerciseTextDefaults defaults) const;
    ExerciseInfo exercise(int id, std::string_view lang, ExerciseTextDefaults defaults) const;

    Catalogue catalogue(std::string_view lang) const;
    CatalogueElement catalogueElement(int n, std::string_view lang) const;

private:
    // A count of numbered sections: whole digits, at most the numbered sections the file
    // has; anything else reads as 0 with a log line.
    int readCount(const IniFile& ini, const std::string& file, const char* section,
                  const char* key) const;

    std::filesystem::path dir_;
    Log* log_ = nullptr;
};

// ---- Progress -----------------------------------------------------------------------------
// Keys of the main settings file; the code is appended without a separator.

std::string key_GiornoProgramma(std::string_view code);  // InfoProgrammi
std::string key_Avanzare(std::string_view code);         // InfoAvanzatori
std::string key_Contatore(std::string_view code);        // InfoContatori
std::string key_ContatoreTot(std::string_view code);     // InfoContatori

// Reads, all with their defaults (unlocked day 1, counts 0).
int progress_unlocked_day(const IniFile& ini, std::string_view code);
int progress_advance_count(const IniFile& ini, std::string_view code);
int progress_counter(const IniFile& ini, std::string_view code);
int progress_counter_total(const IniFile& ini, std::string_view code);

// Day d done: GiornoProgramma = d + 1 when d is not below the unlocked day.
void progress_unlock(IniFile& ini, std::string_view code, int d);
// A finished workout: both counters, the advance count, then the unlock rule.
void progress_workout_finished(IniFile& ini, std::string_view code, int d);
// A rest day taken: the advance count and the unlock rule, no counters.
void progress_rest_day_taken(IniFile& ini, std::string_view code, int d);
// A cycle-end dialog opened for the programme.
void progress_cycle_dialog_opened(IniFile& ini, std::string_view code);
// Start the programme again at day 1.
void progress_restart(IniFile& ini, std::string_view code);

// Pure rules.
enum class CycleEndDialog { None, Resetta, Avanza };
// Multi-day programmes, each time the calendar is built.
CycleEndDialog cycle_end_dialog(int unlockedDay, int NumeroGiorni, std::string_view ProssimoLivello);
// Single-day programmes, each time the single-day screen is shown.
bool advance_dialog_due(std::string_view ProssimoLivello, int QuandoAvanzare, int avanzare);

// The main settings file of the running app (data_file of IniPrincipale).
std::filesystem::path main_settings_file(Engine& e);

}  // namespace fortivo
