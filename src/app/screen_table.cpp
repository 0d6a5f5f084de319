/*
 * Turns a fixed list of screens into engine definitions. A row pairs a number and name with a
 * factory, a function that creates the screen's controller object when it is called.
 * register_screens() adds the common canvas size and a background chosen by name, then hands the
 * definitions to the engine in row order. register_dialogs() puts the same kind of factory into
 * the shell's registry, so a controller class can serve as a screen and as a dialog.
 */
#include "app.hpp"
#include "body/DIETA_INGRESSO.hpp"
#include "consent/GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE.hpp"
#include "consent/GDPR_CORREGGI_UUID_PASSWORD_VALUTA.hpp"
#include "home/MAIN_HOME.hpp"
#include "shell/INI.hpp"
#include "shell/MAIN_SINISTRA_GENERICO.hpp"
#include "shell/NESSUNA_CONNESSIONE.hpp"
#include "shell/USCITA.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "social/INI_FACEBOOK.hpp"

namespace fortivo {

namespace {
// Wraps a class in a callable, so that rows of different controller types fit in one table.
// Nothing is created while the table is being built: the T appears at 0, 0 only when the returned
// function runs, in the engine passed to it. The lambda captures nothing, so it can outlive the
// table.
template <class T>
std::function<void(Engine&)> controller() {
    return [](Engine& e) { e.create<T>(0, 0); };
}

// A row before it becomes a ScreenDef. It holds only what differs between screens; the size and
// background are added in register_screens().
struct Entry {
    int number;  // -1: only ever named
    const char* name;
    // A nullptr in the row becomes an empty std::function. Calling an empty one throws
    // std::bad_function_call, so code that runs a build must test it first.
    std::function<void(Engine&)> build;
};

// Every screen of the app. Screens whose subsystem is not built yet are empty.
std::vector<Entry> table() {
    // The number written in the row identifies the screen, not its position: MAIN_HOME is the
    // second row but has number 7. The numbers have gaps, and -1 is shared by many rows, so it
    // can't serve as a key; those rows are told apart by name.
    return {
        {0, "FB_ROOM_SIZE", controller<FB_ROOM_SIZE>()},
        {7, "MAIN_HOME", controller<MAIN_HOME>()},
        {12, "MAIN_PROGRAMMA", nullptr},
        {13, "MAIN_GIORNO_SINGOLO", nullptr},
        {14, "MAIN_GIORNO_PROGRAMMA", nullptr},
        {15, "MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO", nullptr},
        {16, "ELENCO_ESERCIZI", nullptr},
        {18, "MAIN_SOCIAL", nullptr},
        {19, "MAIN_OBIETTIVI", nullptr},
        {20, "MAIN_STATISTICHE", nullptr},
        {21, "MAIN_TRACK_CALORIE", nullptr},
        {22, "MAIN_TRACK_PESO", nullptr},
        {24, "MAIN_ARTICOLI", nullptr},
        {25, "MAIN_RISORSE", nullptr},
        {29, "PRIMO_SOCIAL", nullptr},
        {30, "PRIMA_RACCOLTA_PUNTI", nullptr},
        {33, "SCEGLI_AMICI", nullptr},
        {35, "RICHIESTE", nullptr},
        {36, "COACH_INCASSA_PUNTI", nullptr},
        {37, "NESSUN_COACH", nullptr},
        {38, "PROBLEMI_FACEBOOK", nullptr},
        {39, "FRASI_DA_CONDIVIDERE", nullptr},
        {40, "ANTEPRIMA", nullptr},
        {41, "ANTEPRIMA_ELENCO", nullptr},
        {42, "PREPARATI", nullptr},
        {43, "ESECUZIONE", nullptr},
        {44, "ESECUZIONE_DX", nullptr},
        {45, "ESECUZIONE_SX", nullptr},
        {46, "FINALE", nullptr},
        {47, "RIPETI_ALLENAMENTO", nullptr},
        {48, "POST_ALLENAMENTO", nullptr},
        {50, "DIETA_PERSONALIZZATA_SETTIMANA", nullptr},
        {51, "DIETA_INGRESSO", controller<DIETA_INGRESSO>()},
        {52, "DIETA_INFO", nullptr},
        {53, "DIETA_GIORNO", nullptr},
        {54, "DIETA_PERSONALIZZATA_GIORNO", nullptr},
        {55, "DIETA_CALCOLO_FABBISOGNO_CALORICO", nullptr},
        {56, "VOTA_APP", nullptr},
        {57, "CRITICA", nullptr},
        {58, "CONDIVIDI_APP", nullptr},
        {63, "TIPS", nullptr},
        {64, "INFO_NEW", nullptr},
        {68, "YOUTUBE", nullptr},
        {69, "LOADING_SHIRTS", nullptr},
        {70, "NESSUNA_CONNESSIONE", controller<NESSUNA_CONNESSIONE>()},
        {72, "CLASSIFICA_GENERALE", nullptr},
        {74, "SETTING", nullptr},
        {75, "RICHIEDE_FACEBOOK_LOGIN", nullptr},
        {76, "DEBUG_PULSANTI", nullptr},
        {77, "CAMBIA_LINGUA", nullptr},
        {78, "CAMBIA_UNITA", nullptr},
        {79, "USCITA", controller<USCITA>()},
        {80, "TESTA_SUONI", nullptr},
        {82, "DEBUG_TOTALE", nullptr},
        {85, "GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE",
         controller<GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE>()},
        {86, "MAGICA", MAGICA_BUILD},
        {89, "PROFILO", nullptr},
        {90, "AGGIORNA_PESO", nullptr},
        {91, "NOTIFICHE_PUSH_REMOTE_LANDING", nullptr},
        // Screens only ever named.
        {-1, "INI", controller<INI>()},
        {-1, "INI_MESSAGGI", controller<INI_MESSAGGI>()},
        {-1, "GDPR_CORREGGI_UUID_PASSWORD_VALUTA", controller<GDPR_CORREGGI_UUID_PASSWORD_VALUTA>()},
        {-1, "PRIVACY", nullptr},
        {-1, "PRIVACY_B", nullptr},
        {-1, "INI_FACEBOOK", controller<INI_FACEBOOK>()},
        {-1, "CONNETTI_FACEBOOK", nullptr},
        {-1, "INVITA_AMICI", nullptr},
        {-1, "SCEGLI_AMICI_LOAD", nullptr},
        {-1, "RICHIESTE_LOAD", nullptr},
        {-1, "OBIETTIVO", nullptr},
        {-1, "DIETA_SETTIMANA", nullptr},
        {-1, "DEBUG_RESETTA", nullptr},
        {-1, "PROGRAMMA_FREQUENZA", nullptr},
        {-1, "ELENCO_ESERCIZI_DEBUG", nullptr},
        {-1, "MAIN_TRACK_CALORIE_old", nullptr},
        {-1, "MAIN_BENVENUTO", nullptr},
        {-1, "MAIN_INFO", nullptr},
        {-1, "SCRIPT_AVVERTENZE", nullptr},
        {-1, "MAIN_SINISTRA_GENERICO", controller<MAIN_SINISTRA_GENERICO>()},
        {-1, "FAN_SIONO", nullptr},
        {-1, "NO_REGALO", nullptr},
        {-1, "SI_REGALO", nullptr},
    };
}

// Dark screens behind the white loading texts of the start-up road.
bool start_up_screen(const std::string& name) {
    // The match is on the exact name, so renaming one of these rows in table() without changing it
    // here turns that screen's background from ColoreApp to kWhite.
    return name == "FB_ROOM_SIZE" || name == "INI" || name == "INI_MESSAGGI" ||
           name == "GDPR_CORREGGI_UUID_PASSWORD_VALUTA" || name == "MAGICA" ||
           name == "GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE" || name == "INI_FACEBOOK";
}
}  // namespace

void register_screens(Engine& engine) {
    // table() returns a new vector by value and the loop keeps it alive until the last row. The
    // rows belong to this call alone, which is why their factories can be moved out below.
    for (auto& entry : table()) {
        ScreenDef d;
        d.number = entry.number;
        d.name = entry.name;
        d.width = 576;
        d.height = 1024;
        // This reads d.name, so the name must be set first; with an empty name the screen would
        // get kWhite.
        d.background = start_up_screen(d.name) ? ColoreApp : kWhite;
        d.build = std::move(entry.build);
        engine.addScreen(std::move(d));
    }
}

void register_dialogs(ShellRegistry& r) {
    // The consent controller is also row 85 of table(). Both uses share the one class and start it
    // at 0, 0, so a change to that class affects the screen and the dialog alike.
    r.dialogs[268] = controller<GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE>();
}

}  // namespace fortivo
