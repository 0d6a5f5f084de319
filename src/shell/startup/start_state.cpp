/*
 * Fills the shell's globals from fixed defaults, the device, the clock and the files on disk.
 * INI_GLOBALI is the main path: it seeds the random numbers, repairs the protected records, lets
 * INI_MODIFICABILI choose the file names, and only then opens the settings, credential and list
 * files under those names. Values missing on disk fall back to defaults, and the identity is made
 * once and stored. The other routines work on the same globals, so the reset and the migration
 * need IniPrincipale set first.
 */
#include "start_state.hpp"

#include <cmath>
#include <cstdio>

#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"
#include "shell/utilities.hpp"

namespace fortivo {

namespace {
constexpr const char* kInfoBase = "InfoBase";
constexpr const char* kCredentialKeys[] = {"PASSWORD", "PASSWORD_VECCHIA"};

// Every system other than Desktop counts as a phone here.
bool phone(Engine& e) { return e.services().device->system() != SystemProfile::Desktop; }

// Rounds to the nearest whole number instead of cutting off: a stored 2.5 gives 3. The default
// goes through the same rounding.
int read_int(const IniFile& ini, const char* key, int def) {
    return static_cast<int>(std::lround(ini.readReal(kInfoBase, key, def)));
}

// A settings or list file that exists but cannot be read goes aside under a name of its
// own, so the start goes on as for a missing file and never writes over it.
void set_aside_if_unreadable(Engine& e, const std::string& name) {
    const auto path = data_file(e, name);
    if (file_read_limited(path, kIniFileLimit).status != FileStatus::Unreadable) return;
    data_file_set_aside(e, name);
}
}  // namespace

TextList read_list_file(Engine& e, const std::string& name) {
    IniFile f(data_file(e, name));
    const std::string text = f.readString("Lists", "0", "");
    // An empty text never reaches list_read; an absent key and an empty value both give an empty
    // list.
    return text.empty() ? TextList{} : list_read(text);
}

bool write_list_file(Engine& e, const std::string& name, const TextList& list) {
    IniFile f(data_file(e, name));
    f.writeString("Lists", "0", list_write(list));
    return f.close();
}

std::string day_key(const DateTime& t) {
    return std::to_string(t.day) + "-" + std::to_string(t.month) + "-" + std::to_string(t.year);
}

// The height is fixed at 1024 units and the other measures follow from it, so layouts share one
// vertical scale on every display.
void INI_GEOMETRIA(Engine& e) {
    ShellGlobals& g = global(e);
    g.Altezza = 1024;
    if (phone(e)) {
        const Size d = e.services().device->displaySize();
        // The width keeps the display's proportions: 1080 by 1920 gives 576, while 1080 by 2400
        // gives 460.8, which is under 530 and so takes the narrower left area of 430. A display
        // height of 0 would divide by zero, hence the fixed 576.
        g.Larghezza = d.h > 0 ? 1024.0 * d.w / d.h : 576;
        g.AreaSinistra = g.Larghezza > 530 ? 450 : 430;
        g.GlobalOverlayW = g.Larghezza - 100;
    } else {
        g.Larghezza = 576;
        g.AreaSinistra = 450;
        g.GlobalOverlayW = 476;
    }
    g.HeaderH = 71;
    g.ColoreHeader = kBlack;
    g.GlobalMezzoOverlay = g.GlobalOverlayW / 2;
}

void INI_MODIFICABILI(Engine& e) {
    ShellGlobals& g = global(e);
    g.ControllaMail = 1;
    // Provisional: INI_GLOBALI replaces it with the stored or the device language once the
    // settings file is read.
    g.GlobalLingua = "en";
    MOD_GLOBAL_DATA(e);
    g.GlobalDebug = phone(e) ? 0 : 1;
    g.VisualDebug = g.GlobalDebug;
    // One file decides all four names, so the lists always come from the same set as the settings.
    // The names must not be used before this has run.
    const bool older = file_exists(data_file(e, "Datafortivo_2.ini"));
    g.IniPrincipale = older ? "Datafortivo_2.ini" : "Data_1.ini";
    g.File_Ini_Lista_Coach = older ? "ListaCoachfortivo_2.ini" : "ListaCoach_1.ini";
    g.File_Ini_Lista_Amici_Selezionati =
        older ? "ListaAmiciSelezionatifortivo_2.ini" : "ListaAmiciSelezionati_1.ini";
    g.File_Ini_Lista_Obiettivi = older ? "ListaObiettivi_2.ini" : "ListaObiettivi_1.ini";
}

// Joins month, day, hour, minute and second with a random digit between each pair. The 4th of July
// at 9:05:30 with the digits 1, 2, 3, 4 gives "7-1-4-2-9-3-5-4-30". The generator has to be seeded
// before the call.
std::string PRIMO_INFO_TRA(Engine& e) {
    const DateTime t = e.services().clock->now();
    Random& r = e.services().random;
    auto digit = [&] { return std::to_string(r.range(0, 9)); };
    // Drawn in reading order: the operands of one + chain may be evaluated in any order.
    const std::string d1 = digit(), d2 = digit(), d3 = digit(), d4 = digit();
    return std::to_string(t.month) + "-" + d1 + "-" + std::to_string(t.day) + "-" + d2 + "-" +
           std::to_string(t.hour) + "-" + d3 + "-" + std::to_string(t.minute) + "-" + d4 + "-" +
           std::to_string(t.second);
}

// Creates what is missing and completes what is there: the three track files only need to exist,
// while the metabolic record is also loaded and given the fields it lacks.
void INI_FILE_PROTETTI(Engine& e) {
    ShellGlobals& g = global(e);
    ProtectedStore store(e.services().paths.data);
    const std::string today = day_key(e.services().clock->now());
    g.NomeFileTrackCalorie = "IfModCrashTraCalo_01.dat";
    g.NomeFileTrackPesoInKg = "IfModCrashTraPesoInKg_01.dat";
    g.NomeFileTrackPesoInLb = "IfModCrashTraPesoInLb_01.dat";
    // A new track file starts with one entry, today's key at 0. An existing one is left as it is,
    // so earlier days are kept.
    for (const std::string* name :
         {&g.NomeFileTrackCalorie, &g.NomeFileTrackPesoInKg, &g.NomeFileTrackPesoInLb})
        if (!store.exists(*name)) store.save(*name, StoreMap{{today, 0.0}});

    g.NomeFileMetabo = "IfModCrashMeta_01.dat";
    const StoreMap empty{{"Genere", std::string()},   {"LivelloEsercizi", std::string()},
                         {"PesoInKg", 0.0},           {"PesoInLb", 0.0},
                         {"AltezzaInCm", 0.0},        {"AltezzaFT", 0.0},
                         {"AltezzaIN", 0.0},          {"EtaInAnni", 0.0},
                         {"TipoDieta", std::string()}, {"CalorieTarget", 0.0}};
    auto loaded = store.load(g.NomeFileMetabo);
    // Any status other than Ok ends in a new record with every field empty or zero. It already has
    // the pound and inch fields, so the conversions below are skipped.
    if (loaded.status != ProtectedStore::LoadStatus::Ok) {
        // The store has moved an unreadable record aside; every such copy is kept.
        if (loaded.status == ProtectedStore::LoadStatus::Unreadable)
            e.log().write({"DATI METABOLICI", "ILLEGGIBILI",
                           loaded.asideName.empty() ? "NON SPOSTATI" : "SPOSTATI IN " + loaded.asideName,
                           "RICREATI"});
        store.save(g.NomeFileMetabo, empty);
        return;
    }
    // A value may be held as a number or as text. Text is parsed from its start, and an absent key
    // or text without a leading number counts as 0.
    auto number = [](const StoreMap& m, const char* key) {
        auto it = m.find(key);
        if (it == m.end()) return 0.0;
        if (auto* d = std::get_if<double>(&it->second)) return *d;
        return std::strtod(std::get<std::string>(it->second).c_str(), nullptr);
    };
    StoreMap& rec = loaded.map;
    bool changed = false;
    // The test is for the key and not its value, so a stored 0 is kept. 70 kg gives 154.322,
    // rounded to 154 lb.
    if (!rec.count("PesoInLb")) {
        rec["PesoInLb"] = std::round(number(rec, "PesoInKg") * 2.2046);
        changed = true;
    }
    // Feet and inches are split at the decimal point of the height in feet: 175 cm gives about
    // 5.74, so 5 feet, and 0.74 times 12 rounds to 9 inches.
    if (!rec.count("AltezzaIN")) {
        const std::string f = numero_testo(number(rec, "AltezzaInCm") * 0.032808);
        const auto dot = f.find('.');
        // Without a point, substr takes the whole text as feet and the inches stay 0.
        const double feet = std::strtod(f.substr(0, dot).c_str(), nullptr);
        const double inches =
            dot == std::string::npos ? 0 : std::round(std::strtod(("0." + f.substr(dot + 1)).c_str(), nullptr) * 12);
        rec["AltezzaFT"] = feet;
        rec["AltezzaIN"] = inches;
        changed = true;
    }
    // Written back only when a field was added, so a complete record is not saved again at each
    // start.
    if (changed) store.save(g.NomeFileMetabo, rec);
}

// Has no effect on a missing file or on one without either key.
void credential_migrate(Engine& e, const std::string& iniName) {
    const auto path = data_file(e, iniName);
    if (!file_exists(path)) return;
    IniFile ini(path);
    bool moved = false;
    for (const char* key : kCredentialKeys) {
        if (!ini.keyExists(kInfoBase, key)) continue;
        const std::string v = ini.readString(kInfoBase, key, "none");
        // A value already in the credential file wins: the INI value is copied only where none is
        // stored yet. The INI key is deleted in both cases.
        if (credential_read(e, key) == "none" && v != "none") credential_write(e, key, v);
        ini.deleteKey(kInfoBase, key);
        moved = true;
    }
    if (moved) ini.close();
}

// The order of the steps matters: the seed comes before the first random digit, the file names
// before the files, and the credential migration before a new password is considered.
void INI_GLOBALI(Engine& e) {
    ShellGlobals& g = global(e);
    Services& s = e.services();
    // 1. The seed follows the clock, so installations differ.
    s.random.seed(static_cast<std::uint64_t>(s.clock->localSeconds()) * 1000003u +
                  static_cast<std::uint64_t>(s.clock->millisSinceStart()));
    // 2. The social-network client needs nothing before its first login.
    // 3.
    g.RangeTempoPeso = "Settimana";
    g.RangeTempoCalorie = "Settimana";
    g.VariabileTemporanea = "";
    // 4. Saves cut short by an earlier end leave temporary files behind.
    data_folder_remove_stale_temps(s.paths.data);
    INI_FILE_PROTETTI(e);
    // 5.
    const ShellGlobals start;
    // The defaults are copied field by field because g already holds values that must survive: the
    // geometry, the protected file names and the registry, which INI reads after this returns. A
    // new global that needs resetting has to be added to this list.
    g.Respiro = start.Respiro;
    g.GlobalResetNotifiche = start.GlobalResetNotifiche;
    g.ColoreBarraMenu = start.ColoreBarraMenu;
    g.ColoreScritteMenu = start.ColoreScritteMenu;
    g.GlobalQualeBarraStart = start.GlobalQualeBarraStart;
    g.GlobalElementoCorrente = start.GlobalElementoCorrente;
    g.GlobalCicloCorrente = start.GlobalCicloCorrente;
    g.GlobalSecondoCorrente = start.GlobalSecondoCorrente;
    g.GlobalRipetizioniEffettuate = start.GlobalRipetizioniEffettuate;
    g.GlobalYview = start.GlobalYview;
    g.PulsantiAttivi = start.PulsantiAttivi;
    g.Disattivato = start.Disattivato;
    g.RoomRitorno = start.RoomRitorno;
    g.StanzaPrecedente = start.StanzaPrecedente;
    g.StringaCoach = start.StringaCoach;
    g.GlobalNumeroEsercizio = start.GlobalNumeroEsercizio;
    g.GlobalGiornoCorrente = start.GlobalGiornoCorrente;
    g.GlobalYviewSetting = start.GlobalYviewSetting;
    g.Auth = start.Auth;
    g.GlobalProgrammaCorrente = "0";
    // 6.
    INI_MODIFICABILI(e);
    // Comes before the first IniFile on this name, which credential_migrate opens next.
    set_aside_if_unreadable(e, g.IniPrincipale);
    // The credential never stays in an INI file.
    credential_migrate(e, g.IniPrincipale);
    if (g.IniPrincipale != "Datafortivo_2.ini") credential_migrate(e, "Datafortivo_2.ini");
    // 7.
    {
        // The braces end this IniFile before step 10 opens the same file again, so the second one
        // starts from what this one saved.
        IniFile ini(data_file(e, g.IniPrincipale));
        g.GlobalInfoTra = ini.readString(kInfoBase, "GlobalInfoTra", "none");
        g.QualeUnita = ini.readString(kInfoBase, "QualeUnita", "none");
        g.DatiUserLocal = read_int(ini, "DatiUserLocal", 0);
        g.NumeroAllenamenti = read_int(ini, "NumeroAllenamenti", 0);
        g.MinutiAllenamento = ini.readReal(kInfoBase, "MinutiAllenamento", 0);
        g.RaccoltaPunti = read_int(ini, "RaccoltaPunti", 0);
        g.PrimaRaccoltaPunti = read_int(ini, "PrimaRaccoltaPunti", 1);
        g.PuntiUP = read_int(ini, "PuntiUP", 0);
        g.PrimoVemba = read_int(ini, "PrimoVemba", 1);
        g.Benvenuto = read_int(ini, "Benvenuto", 3);
        g.ChiediVoto = read_int(ini, "ChiediVoto", 0);
        g.ChiediCondividi = read_int(ini, "ChiediCondividi", 0);
        g.StatoMusica = read_int(ini, "StatoMusica", 1);
        g.StatoRespiro = read_int(ini, "StatoRespiro", 1);
        g.StatoVoce = read_int(ini, "StatoVoce", 1);
        g.GlobalStatoNotifiche = read_int(ini, "GlobalStatoNotifiche", 2);
        g.PrimaApertura = read_int(ini, "PrimaApertura", 0);
        // The default is "none" and not "en", so that an absent choice can be told from a stored
        // one.
        g.GlobalLingua = ini.readString(kInfoBase, "GlobalLingua", "none");
        // 8. The device language is followed, not stored. A stored value is one of the three
        // languages: no other text reaches a file name or a section.
        if (g.GlobalLingua == "none") {
            const std::string dev = s.device->language();
            // A device set to "es" gives "es", and one set to "fr" gives "en".
            g.GlobalLingua = dev == "it" || dev == "es" ? dev : "en";
        } else {
            g.GlobalLingua = lingua_tabella(g.GlobalLingua);
        }
        // 9.
        if (g.GlobalInfoTra == "none") {
            // Made only while none is stored, then written back, so later starts read the same
            // text.
            g.GlobalInfoTra = PRIMO_INFO_TRA(e);
            ini.writeString(kInfoBase, "GlobalInfoTra", g.GlobalInfoTra);
        }
        ini.close();
    }
    // 10. Neither value reaches the log.
    {
        IniFile ini(data_file(e, g.IniPrincipale));
        // A stored UUID is never replaced; the file is written only when one had to be made.
        if (ini.readString(kInfoBase, "UUID", "none") == "none") {
            ini.writeString(kInfoBase, "UUID", identity_text(*s.clock, *s.device));
            ini.close();
        }
    }
    // Must follow credential_migrate: a password just moved out of an INI file counts as present
    // here, and an earlier check would have put a new one in its place.
    if (credential_read(e, "PASSWORD") == "none")
        credential_write(e, "PASSWORD", identity_text(*s.clock, *s.device));
    // 11.
    g.CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO = 0;
    // 12.
    set_aside_if_unreadable(e, g.File_Ini_Lista_Amici_Selezionati);
    set_aside_if_unreadable(e, g.File_Ini_Lista_Coach);
    // Read only after both files were checked, so an unreadable one has been handled before it is
    // opened.
    g.ListaAmiciSelezionati = read_list_file(e, g.File_Ini_Lista_Amici_Selezionati);
    g.ListaCoach = read_list_file(e, g.File_Ini_Lista_Coach);
    // 13. Text drawing state is set per call in this runtime.
    // The start-up is over once the identity it may have made is on disk.
    save_wait(data_file(e, g.IniPrincipale));
    // The UUID is in the settings file and the password in the credential file, so both saves are
    // waited for.
    save_wait(data_file(e, kCredentialFile));
}

// Only these two files go; the list files and the protected records stay on disk. The restart
// comes last, so the new start no longer finds them.
void DISTRUGGI_INI_PRINCIPALE(Engine& e) {
    const ShellGlobals& g = global(e);
    const auto ini = data_file(e, g.IniPrincipale);
    if (file_exists(ini)) file_delete(ini);
    const auto cred = data_file(e, kCredentialFile);
    if (file_exists(cred)) file_delete(cred);
    e.restart();
}

// Turns two old counters into minutes of training. It relies on PrimaApertura as read by
// INI_GLOBALI, so it must be called after that.
void MIGRA_DA_PRCEDENTE(Engine& e) {
    ShellGlobals& g = global(e);
    if (g.PrimaApertura != 0) return;
    IniFile ini(data_file(e, g.IniPrincipale));
    const double p5 = ini.readReal(kInfoBase, "ContatoreTotP5", 0);
    const double p7 = ini.readReal(kInfoBase, "ContatoreTotP7", 0);
    if (p5 != 0 || p7 != 0) {
        // Counts of 3 and 2 give 3 * 7 + 2 * 15 = 51 minutes. When both are 0, the stored minutes
        // are left alone.
        g.MinutiAllenamento = static_cast<int>(std::lround(p5 * 7 + p7 * 15));
        ini.writeReal(kInfoBase, "MinutiAllenamento", g.MinutiAllenamento);
    }
    // Set even when there was nothing to convert, so later starts return at the first check.
    ini.writeReal(kInfoBase, "PrimaApertura", 1);
    ini.close();
}

// Needs the geometry globals, so INI_GEOMETRIA must have run before the first draw.
void draw_loading_text(Canvas& c, Engine& e, const std::string& text) {
    const ShellGlobals& g = global(e);
    const TextStyle st{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Center};
    c.text(g.Larghezza / 2, g.Altezza / 2, text, st);
}

}  // namespace fortivo
