/*
 * Turns the ini files of the content folder into plain records. Each public read builds a path
 * from a code, day or id, opens the file, copies the keys and closes it again, so no state is kept
 * between calls. Missing keys fall back to defaults, often the record's own initial values.
 * Section counts go through readCount before they drive a loop, which bounds the loops by what the
 * file really holds.
 */
#include <cmath>
#include <limits>

#include "programmes/programmes.hpp"

namespace fortivo {

namespace {

constexpr const char* kSectionInfoProgramma = "InfoProgramma";
constexpr const char* kSectionInfoElementi = "InfoElementi";
constexpr std::array<const char*, 7> kWeekdays = {"Lunedi",  "Martedi", "Mercoledi", "Giovedi",
                                                  "Venerdi", "Sabato",  "Domenica"};

// Content numbers are whole; anything else is rounded the way the app rounds seconds, and
// a number beyond the int range reads as the default.
int readInt(const IniFile& ini, const std::string& section, const std::string& key, int def) {
    // The range test is made on the double because converting an out-of-range value to int is
    // undefined. For example 2.5 reads as 3, while 3000000000 gives def.
    const double v = std::round(ini.readReal(section, key, def));
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(v);
}

// Counts section names made only of digits, at most nine long and not all zeros: "1" and "12"
// count, "0" and "InfoElementi" do not. Gaps are not noticed, so sections 1, 2 and 5 give 3.
int numberedSections(const IniFile& ini) {
    int n = 0;
    for (const std::string& s : ini.sections())
        if (!s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == std::string::npos &&
            s != std::string(s.size(), '0'))
            ++n;
    return n;
}

std::uint8_t colourComponent(const IniFile& ini, const char* key) {
    const int v = readInt(ini, kSectionInfoProgramma, key, 0);
    // Clamped before the narrowing cast, which would otherwise wrap: 300 becomes 255 rather than
    // 44, and -5 becomes 0.
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

std::string frase_key(std::string_view lang) { return "Frase_" + std::string(lang); }

// The fresh record supplies the text defaults, so a section without Tipo stays "Giorno" and counts
// as a day, not a title.
ProgrammeElement readElement(const IniFile& ini, int n, std::string_view lang) {
    const std::string s = std::to_string(n);
    ProgrammeElement e;
    e.Tipo = ini.readString(s, "Tipo", e.Tipo);
    e.Frase = ini.readString(s, frase_key(lang), e.Frase);
    e.IdProgramma = ini.readString(s, "IdProgramma", e.IdProgramma);
    e.IdGiorno = readInt(ini, s, "IdGiorno", 0);
    e.Durata = readInt(ini, s, "Durata", 0);
    e.EsecizioSingolo = readInt(ini, s, "EsecizioSingolo", 0);
    e.Calorie = readInt(ini, s, "Calorie", 0);
    return e;
}

DayEntry readEntry(const IniFile& ini, int n) {
    const std::string s = std::to_string(n);
    DayEntry e;
    // One key fills both forms of the id. When it is missing, the text is "none" and the number is
    // 0.
    e.IdEsercizioText = ini.readString(s, "IdEsercizio", e.IdEsercizioText);
    e.IdEsercizio = readInt(ini, s, "IdEsercizio", 0);
    e.SecondiPausa = readInt(ini, s, "SecondiPausa", 0);
    e.SecondiEsecuzione = readInt(ini, s, "SecondiEsecuzione", 0);
    e.NumeroRipetizioni = readInt(ini, s, "NumeroRipetizioni", 0);
    return e;
}

// Uses the same language key as the programme elements, but a missing Tipo leaves "Esercizio"
// here.
CatalogueElement readCatalogueElement(const IniFile& ini, int n, std::string_view lang) {
    const std::string s = std::to_string(n);
    CatalogueElement e;
    e.Tipo = ini.readString(s, "Tipo", e.Tipo);
    e.Frase = ini.readString(s, frase_key(lang), e.Frase);
    e.IdEsercizioText = ini.readString(s, "IdEsercizio", e.IdEsercizioText);
    e.IdEsercizio = readInt(ini, s, "IdEsercizio", 0);
    return e;
}

}  // namespace

int Content::readCount(const IniFile& ini, const std::string& file, const char* section,
                       const char* key) const {
    // A missing key is a normal zero and is not logged; only a value that is present but unusable
    // reaches the log line below.
    if (!ini.keyExists(section, key)) return 0;
    std::string text = ini.readString(section, key, "");
    // Trims spaces and tabs at both ends; a blank value becomes empty and is then refused as a
    // count.
    const auto b = text.find_first_not_of(" \t");
    const auto e = text.find_last_not_of(" \t");
    text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
    // Digits only, so "-1" and "5.0" are refused. The limit of nine digits keeps std::stoi within
    // int, since 999999999 still fits, and so it cannot throw.
    if (!text.empty() && text.size() <= 9 &&
        text.find_first_not_of("0123456789") == std::string::npos) {
        const int n = std::stoi(text);
        // A count that is too large is refused, not cut down: "12" in a file with ten numbered
        // sections gives 0, not 10.
        if (n <= numberedSections(ini)) return n;
    }
    if (log_) log_->write({"CONTENUTI", "NUMERO NON VALIDO", file, key});
    return 0;
}

std::string exercise_id_text(int id) { return std::to_string(id); }

std::string programme_info_file(std::string_view code) {
    return "PROGRAMMI/INI_PROGRAMMA_" + std::string(code) + "_INFO.ini";
}
std::string programme_day_file(std::string_view code, int day) {
    return "PROGRAMMI/INI_PROGRAMMA_" + std::string(code) + "_GIORNO_" + std::to_string(day) +
           ".ini";
}
std::string exercise_file(std::string_view id) {
    return "ESERCIZI/SCR_E" + std::string(id) + "_TESTO.ini";
}
// The number goes through the id text, so 12 and "12" name the same file.
std::string exercise_file(int id) { return exercise_file(exercise_id_text(id)); }

std::string shared_clip(std::string_view stem, std::string_view lang) {
    return std::string(stem) + "_" + std::string(lang);
}
std::string programme_picture(std::string_view code) { return "PROGRAMMA_" + std::string(code); }

bool ProgrammeInfo::recommended(int mondayFirst) const {
    // The range is tested before the cast to an unsigned index, so a negative day returns false
    // instead of reading outside the array.
    return mondayFirst >= 0 && mondayFirst < 7 &&
           frequenza[static_cast<std::size_t>(mondayFirst)] == 1;
}

NextLevel next_level(std::string_view p) {
    // The comparison is exact, so any other text, even "no" in small letters, is taken as a
    // programme code.
    if (p.empty() || p == "NO") return NextLevel::None;
    if (p == "RESETTA") return NextLevel::Repeat;
    return NextLevel::Programme;
}

ProgrammeInfo Content::programme(std::string_view code, std::string_view lang) const {
    IniFile ini(dir_ / programme_info_file(code));
    ProgrammeInfo p;
    // The language code is itself the name of the section that holds the translated texts.
    const std::string l(lang);
    p.GlobalTitoloProgramma = ini.readString(l, "GlobalTitoloProgramma", "");
    p.FraseIntroduttiva = ini.readString(l, "FraseIntroduttiva", "");
    p.SottoTesto = ini.readString(l, "SottoTesto", "");
    p.DettagliProgramma = ini.readString(l, "DettagliProgramma", "");
    p.InfoProgramma = ini.readString(l, "InfoProgramma", p.InfoProgramma);
    p.MessaggioFrequenza = ini.readString(l, "MessaggioFrequenza", "");

    p.ProssimoLivello = ini.readString(kSectionInfoProgramma, "ProssimoLivello", "");
    p.QuandoAvanzare = readInt(ini, kSectionInfoProgramma, "QuandoAvanzare", 0);
    p.colore = {colourComponent(ini, "ColoreHeaderR"), colourComponent(ini, "ColoreHeaderG"),
                colourComponent(ini, "ColoreHeaderB")};
    // Passing the current value keeps "noone" when the key is missing, and hasHeadPicture() relies
    // on that word.
    p.ImmagineHead = ini.readString(kSectionInfoProgramma, "ImmagineHead", p.ImmagineHead);
    p.AltezzaImmagineHead = readInt(ini, kSectionInfoProgramma, "AltezzaImmagineHead", 0);
    p.GlobaMusicaCorrente = ini.readString(kSectionInfoProgramma, "GlobaMusicaCorrente", "");
    p.PropongoRipeti = readInt(ini, kSectionInfoProgramma, "PropongoRipeti", 0);
    p.PropongoPostAllenamento = readInt(ini, kSectionInfoProgramma, "PropongoPostAllenamento", 0);
    p.IdPostAllenamento = ini.readString(kSectionInfoProgramma, "IdPostAllenamento", "");

    // Must be set before the element loop below. NumeroGiorni needs no such check here because no
    // loop in this read depends on it.
    p.NumeroElementi = readCount(ini, programme_info_file(code), kSectionInfoElementi, "NumeroElementi");
    p.NumeroGiorni = readInt(ini, kSectionInfoElementi, "NumeroGiorni", 0);
    // The names in kWeekdays must stay Monday first, because index k is also the index that
    // recommended() looks up.
    for (std::size_t k = 0; k < kWeekdays.size(); ++k)
        p.frequenza[k] = readInt(ini, "frequenza", kWeekdays[k], 0);
    // Sections count from 1 and the vector from 0, so section n ends up in elementi[n - 1].
    for (int n = 1; n <= p.NumeroElementi; ++n) p.elementi.push_back(readElement(ini, n, lang));
    ini.close();
    return p;
}

ProgrammeElement Content::programmeElement(std::string_view code, int n,
                                           std::string_view lang) const {
    IniFile ini(dir_ / programme_info_file(code));
    // No count is consulted, so a section that does not exist yields a record of defaults.
    ProgrammeElement e = readElement(ini, n, lang);
    ini.close();
    return e;
}

DayInfo Content::day(std::string_view code, int d) const {
    IniFile ini(dir_ / programme_day_file(code, d));
    DayInfo day;
    // A refused count also gives 0, which leaves the entries empty and makes restDay() true.
    day.NumeroEsercizi = readCount(ini, programme_day_file(code, d), "InfoGiorno", "NumeroEsercizi");
    day.NumeroCicli = readInt(ini, "CiclicoSi", "NumeroCicli", 0);
    for (int n = 1; n <= day.NumeroEsercizi; ++n) day.entries.push_back(readEntry(ini, n));
    ini.close();
    return day;
}

DayEntry Content::dayEntry(std::string_view code, int d, int n) const {
    IniFile ini(dir_ / programme_day_file(code, d));
    // Reads the section directly, without loading the rest of the day or checking n against
    // NumeroEsercizi.
    DayEntry e = readEntry(ini, n);
    ini.close();
    return e;
}

ExerciseInfo Content::exercise(std::string_view id, std::string_view lang,
                               ExerciseTextDefaults defaults) const {
    IniFile ini(dir_ / exercise_file(id));
    ExerciseInfo x;
    x.SplitCompleto = ini.readString("Info", "SplitCompleto", x.SplitCompleto);
    x.Animazione = readInt(ini, "Info", "Animazione", 0);
    x.Respiro = readInt(ini, "Info", "Respiro", 0);
    x.OrdineRespiro = readInt(ini, "Info", "OrdineRespiro", 0);
    x.SecondiContraiInizio = readInt(ini, "Info", "SecondiContraiInizio", 0);
    x.SecondiContraiFine = readInt(ini, "Info", "SecondiContraiFine", 0);
    x.SequenzaInversa = readInt(ini, "Info", "SequenzaInversa", 0);
    const std::string l(lang);
    // For these texts the keys are swapped round: the section names the text and the language code
    // is the key. The caller's defaults apply to the name and description only.
    x.Nome = ini.readString("Nome", l, defaults.Nome);
    x.Descrizione = ini.readString("Descrizione", l, defaults.Descrizione);
    x.Consigli = ini.readString("Consigli", l, "");
    ini.close();
    return x;
}

ExerciseInfo Content::exercise(int id, std::string_view lang,
                               ExerciseTextDefaults defaults) const {
    return exercise(exercise_id_text(id), lang, defaults);
}

Catalogue Content::catalogue(std::string_view lang) const {
    IniFile ini(dir_ / kCatalogueFile);
    Catalogue c;
    c.GlobalTotaleEsercizi = readInt(ini, "INFO", "GlobalTotaleEsercizi", 0);
    // Only this count drives the loop, and it includes title elements. GlobalTotaleEsercizi is a
    // separate number, taken as the file gives it.
    c.NumeroElementi = readCount(ini, kCatalogueFile, "INFO", "NumeroElementi");
    for (int n = 1; n <= c.NumeroElementi; ++n)
        c.elementi.push_back(readCatalogueElement(ini, n, lang));
    ini.close();
    return c;
}

CatalogueElement Content::catalogueElement(int n, std::string_view lang) const {
    IniFile ini(dir_ / kCatalogueFile);
    // Like programmeElement, this skips the count, so a number beyond the list gives the default
    // element.
    CatalogueElement e = readCatalogueElement(ini, n, lang);
    ini.close();
    return e;
}

}  // namespace fortivo
