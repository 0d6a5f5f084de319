#pragma once
#include <string>
#include <type_traits>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "platform/textdata.hpp"
#include "platform/types.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

inline constexpr int kNone = -1;  // a screen or dialog number that names nothing

struct AppRegistry;

// The shell's part of the app's global state: the globals that start-up sets and the shell
// reads. The member initialisers are the start values; an app restart sets them all again.
// Later subsystems hold their own parts; src/app composes them all into one state.
struct ShellGlobals : AppState {
    // The app's constant tables survive a restart; everything else starts again.
    void reset() override {
        AppRegistry* r = registry;
        *this = ShellGlobals();
        registry = r;
    }
    AppRegistry* registry = nullptr;

    // Geometry, set by INI (the desktop values until then).
    double Altezza = 1024;
    double Larghezza = 576;
    double AreaSinistra = 450;
    double HeaderH = 71;
    double GlobalOverlayW = 476;
    double GlobalMezzoOverlay = 238;
    double BarraSottoH = 0;
    Color ColoreHeader = kBlack;

    // InfoBase values read at every start.
    std::string GlobalInfoTra = "none";
    std::string GlobalLingua = "none";
    std::string QualeUnita = "none";
    int DatiUserLocal = 0;
    int NumeroAllenamenti = 0;
    double MinutiAllenamento = 0;  // minutes trained, a real; shown rounded
    int RaccoltaPunti = 0;
    int PrimaRaccoltaPunti = 1;
    int PuntiUP = 0;
    int PrimoVemba = 1;
    int Benvenuto = 3;
    int ChiediVoto = 0;
    int ChiediCondividi = 0;
    int StatoMusica = 1;
    int StatoRespiro = 1;
    int StatoVoce = 1;
    int GlobalStatoNotifiche = 2;
    int PrimaApertura = 0;

    // Set at every start without a key of InfoBase.
    std::string RangeTempoPeso = "Settimana";
    std::string RangeTempoCalorie = "Settimana";
    std::string VariabileTemporanea;
    int Respiro = 1;
    int GlobalResetNotifiche = 1;
    Color ColoreBarraMenu{67, 67, 67};
    Color ColoreScritteMenu = kWhite;
    int GlobalQualeBarraStart = 3;
    std::string GlobalProgrammaCorrente = "P5";
    int GlobalElementoCorrente = 1;
    int GlobalGiornoCorrente = 1;
    int GlobalNumeroEsercizio = 1;
    int GlobalCicloCorrente = 1;
    int GlobalSecondoCorrente = 0;
    int GlobalRipetizioniEffettuate = 0;
    double GlobalYview = 0;
    double GlobalYviewSetting = 0;
    int PulsantiAttivi = 1;
    int Disattivato = 0;
    int RoomRitorno = number_of(Screen::MAIN_HOME);
    int StanzaPrecedente = number_of(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE);
    std::string StringaCoach;
    std::string ListaAmiciDaInvitare;  // the selected friends, each followed by ","
    int Auth = 0;
    int CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO = 0;
    int ControllaMail = 1;
    int GlobalDebug = 0;
    int VisualDebug = 0;
    std::string CodiceAppID = "A001";
    std::string GlobalDietaCorrente = "ProgDietaNormale";
    TextList ListaAmiciSelezionati;
    TextList ListaCoach;

    // File names.
    std::string IniPrincipale = "Data_1.ini";
    std::string File_Ini_Lista_Coach = "ListaCoach_1.ini";
    std::string File_Ini_Lista_Amici_Selezionati = "ListaAmiciSelezionati_1.ini";
    std::string File_Ini_Lista_Obiettivi = "ListaObiettivi_1.ini";
    std::string NomeFileTrackCalorie = "IfModCrashTraCalo_01.dat";
    std::string NomeFileTrackPesoInKg = "IfModCrashTraPesoInKg_01.dat";
    std::string NomeFileTrackPesoInLb = "IfModCrashTraPesoInLb_01.dat";
    std::string NomeFileMetabo = "IfModCrashMeta_01.dat";

    // Given their first value by the screens that own them.
    int OGGETTO_MAGICO = kNone;
    std::string GlobalRoomGenericaCorrente;  // page key of the generic left-area screen
};

// The app's globals as an object sees them: global(e) is the shell's part, global<Part>(e)
// the part of a later subsystem (ProgrammesGlobals, ...), which only its own folder and the
// subsystems built on it include.
template <class Part = ShellGlobals>
Part& global(const Engine& e) {
    if constexpr (std::is_same_v<Part, ShellGlobals>)
        return *static_cast<ShellGlobals*>(e.appState());
    else
        return dynamic_cast<Part&>(*e.appState());
}
template <class Part = ShellGlobals>
Part& global(const Object& o) {
    return global<Part>(o.engine());
}

}  // namespace fortivo
