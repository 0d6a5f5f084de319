/*
 * Keeps the numbers and names of screens and dialogs in step by generating both from one list.
 * Each list macro is expanded twice: into a scoped enum whose values are the listed numbers, and
 * into a table pairing each enumerator with its spelling. number_of() goes from id to number,
 * while screen_name() and dialog_name() search the tables for the text. A new entry therefore
 * needs just one line in its list, with a number no other entry there uses. The functions are
 * constexpr, so a lookup can also run at compile time.
 */
#pragma once
#include <string_view>

namespace fortivo {

// Screens that are only ever named, never stored or passed as a number, get numbers from here.
inline constexpr int kSoloNome = 10000;

// Every screen of the app: its name and the number that is stored, passed and sent.
#define FORTIVO_SCREENS(X)                                     \
    X(FB_ROOM_SIZE, 0)                                         \
    X(MAIN_HOME, 7)                                            \
    X(MAIN_PROGRAMMA, 12)                                      \
    X(MAIN_GIORNO_SINGOLO, 13)                                 \
    X(MAIN_GIORNO_PROGRAMMA, 14)                               \
    X(MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO, 15)             \
    X(ELENCO_ESERCIZI, 16)                                     \
    X(MAIN_SOCIAL, 18)                                         \
    X(MAIN_OBIETTIVI, 19)                                      \
    X(MAIN_STATISTICHE, 20)                                    \
    X(MAIN_TRACK_CALORIE, 21)                                  \
    X(MAIN_TRACK_PESO, 22)                                     \
    X(MAIN_ARTICOLI, 24)                                       \
    X(MAIN_RISORSE, 25)                                        \
    X(PRIMO_SOCIAL, 29)                                        \
    X(PRIMA_RACCOLTA_PUNTI, 30)                                \
    X(SCEGLI_AMICI, 33)                                        \
    X(RICHIESTE, 35)                                           \
    X(COACH_INCASSA_PUNTI, 36)                                 \
    X(NESSUN_COACH, 37)                                        \
    X(PROBLEMI_FACEBOOK, 38)                                   \
    X(FRASI_DA_CONDIVIDERE, 39)                                \
    X(ANTEPRIMA, 40)                                           \
    X(ANTEPRIMA_ELENCO, 41)                                    \
    X(PREPARATI, 42)                                           \
    X(ESECUZIONE, 43)                                          \
    X(ESECUZIONE_DX, 44)                                       \
    X(ESECUZIONE_SX, 45)                                       \
    X(FINALE, 46)                                              \
    X(RIPETI_ALLENAMENTO, 47)                                  \
    X(POST_ALLENAMENTO, 48)                                    \
    X(DIETA_PERSONALIZZATA_SETTIMANA, 50)                      \
    X(DIETA_INGRESSO, 51)                                      \
    X(DIETA_INFO, 52)                                          \
    X(DIETA_GIORNO, 53)                                        \
    X(DIETA_PERSONALIZZATA_GIORNO, 54)                         \
    X(DIETA_CALCOLO_FABBISOGNO_CALORICO, 55)                   \
    X(VOTA_APP, 56)                                            \
    X(CRITICA, 57)                                             \
    X(CONDIVIDI_APP, 58)                                       \
    X(TIPS, 63)                                                \
    X(INFO_NEW, 64)                                            \
    X(YOUTUBE, 68)                                             \
    X(LOADING_SHIRTS, 69)                                      \
    X(NESSUNA_CONNESSIONE, 70)                                 \
    X(CLASSIFICA_GENERALE, 72)                                 \
    X(SETTING, 74)                                             \
    X(RICHIEDE_FACEBOOK_LOGIN, 75)                             \
    X(DEBUG_PULSANTI, 76)                                      \
    X(CAMBIA_LINGUA, 77)                                       \
    X(CAMBIA_UNITA, 78)                                        \
    X(USCITA, 79)                                              \
    X(TESTA_SUONI, 80)                                         \
    X(DEBUG_TOTALE, 82)                                        \
    X(GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE, 85)             \
    X(MAGICA, 86)                                              \
    X(PROFILO, 89)                                             \
    X(AGGIORNA_PESO, 90)                                       \
    X(NOTIFICHE_PUSH_REMOTE_LANDING, 91)                       \
    X(INI, kSoloNome + 0)                                      \
    X(INI_MESSAGGI, kSoloNome + 1)                             \
    X(GDPR_CORREGGI_UUID_PASSWORD_VALUTA, kSoloNome + 2)       \
    X(PRIVACY, kSoloNome + 3)                                  \
    X(PRIVACY_B, kSoloNome + 4)                                \
    X(INI_FACEBOOK, kSoloNome + 5)                             \
    X(CONNETTI_FACEBOOK, kSoloNome + 6)                        \
    X(INVITA_AMICI, kSoloNome + 7)                             \
    X(SCEGLI_AMICI_LOAD, kSoloNome + 8)                        \
    X(RICHIESTE_LOAD, kSoloNome + 9)                           \
    X(OBIETTIVO, kSoloNome + 10)                               \
    X(DIETA_SETTIMANA, kSoloNome + 11)                         \
    X(DEBUG_RESETTA, kSoloNome + 12)                           \
    X(PROGRAMMA_FREQUENZA, kSoloNome + 13)                     \
    X(ELENCO_ESERCIZI_DEBUG, kSoloNome + 14)                   \
    X(MAIN_TRACK_CALORIE_old, kSoloNome + 15)                  \
    X(MAIN_BENVENUTO, kSoloNome + 16)                          \
    X(MAIN_INFO, kSoloNome + 17)                               \
    X(SCRIPT_AVVERTENZE, kSoloNome + 18)                       \
    X(MAIN_SINISTRA_GENERICO, kSoloNome + 19)                  \
    X(FAN_SIONO, kSoloNome + 20)                               \
    X(NO_REGALO, kSoloNome + 21)                               \
    X(SI_REGALO, kSoloNome + 22)

// The dialogs the dialog host MAGICA shows, by the number an opener puts in OGGETTO_MAGICO.
#define FORTIVO_DIALOGS(X)                       \
    X(GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI, 247)    \
    X(GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI, 250) \
    X(GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI, 253)  \
    X(GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI, 256) \
    X(GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI, 259)  \
    X(GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE, 268) \
    X(GDPR_RESETTA_APP_CHIEDI, 271)

// Turns X(MAIN_HOME, 7) into MAIN_HOME = 7 and a comma, which an enum also accepts after its last
// entry. The number may be an expression: INI becomes kSoloNome + 0, that is 10000, so kSoloNome
// has to be declared before the enum.
#define FORTIVO_ID_ENUM(name, number) name = number,
// These numbers are stored and sent, so changing an existing one would make old values point to
// another screen. Gaps are fine. With int as the fixed underlying type, an int that is not in the
// list can still be cast to Screen and looked up.
enum class Screen : int { FORTIVO_SCREENS(FORTIVO_ID_ENUM) };
// A type of its own, because GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE is in both lists, as screen
// 85 and as dialog 268. The scoped enums keep the two apart, and passing one where the other is
// expected does not compile.
enum class Dialog : int { FORTIVO_DIALOGS(FORTIVO_ID_ENUM) };
#undef FORTIVO_ID_ENUM

// One table row for either id type. It stays an aggregate so that the generated braces can fill
// it, id first and name second.
template <class Id>
struct IdName {
    Id id;
    // Views a string literal, which lasts as long as the program, so a name returned from the
    // tables stays valid.
    std::string_view name;
};

// The screens and the dialogs with their names, in the order of the lists above.
#define FORTIVO_SCREEN_NAME(name, number) {Screen::name, #name},
// The # operator takes the entry exactly as spelled, so renaming it in the list changes the
// enumerator and the text together. The number is ignored, since the enumerator already carries
// it.
#define FORTIVO_DIALOG_NAME(name, number) {Dialog::name, #name},
// The array takes its length from the list. The helper macros are expanded here and not where they
// are defined, so their #undef has to stay below both tables.
inline constexpr IdName<Screen> kScreenNames[] = {FORTIVO_SCREENS(FORTIVO_SCREEN_NAME)};
inline constexpr IdName<Dialog> kDialogNames[] = {FORTIVO_DIALOGS(FORTIVO_DIALOG_NAME)};
#undef FORTIVO_SCREEN_NAME
#undef FORTIVO_DIALOG_NAME

// A scoped enum does not turn into an int by itself; this is the explicit step for code that keeps
// or compares plain numbers. number_of(Screen::MAIN_HOME) is 7.
constexpr int number_of(Screen s) { return static_cast<int>(s); }
constexpr int number_of(Dialog d) { return static_cast<int>(d); }

// The name of a screen or dialog ("MAIN_HOME"); empty for a number that is no id.
constexpr std::string_view screen_name(Screen s) {
    // Searches from the top of the list, so if two entries had the same number, both would get the
    // name of the first.
    for (const auto& e : kScreenNames)
        if (e.id == s) return e.name;
    // Reached for a value cast from an unlisted number, such as 8; the caller can test the result
    // with empty().
    return {};
}
// The same search over the dialogs: 271 gives "GDPR_RESETTA_APP_CHIEDI", while 85, a screen's
// number, gives an empty view.
constexpr std::string_view dialog_name(Dialog d) {
    for (const auto& e : kDialogNames)
        if (e.id == d) return e.name;
    return {};
}

}  // namespace fortivo
