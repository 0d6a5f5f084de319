#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "platform/textdata.hpp"
#include "platform/types.hpp"

namespace fortivo {

inline constexpr int kNone = -1;  // a screen or dialog number that names nothing

// The app's global state, reached by every object through global(). The member
// initialisers are the start values; an app restart sets them all again.
struct ShellRegistry;

struct Globals : AppState {
    // The app's constant tables survive a restart; everything else starts again.
    void reset() override {
        ShellRegistry* r = registry;
        *this = Globals();
        registry = r;
    }
    ShellRegistry* registry = nullptr;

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
    int MinutiAllenamento = 0;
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
    double fabbisogno_yview = 0;
    int PulsantiAttivi = 1;
    int Disattivato = 0;
    int RoomRitorno = 7;
    int StanzaPrecedente = 85;
    std::string StringaCoach;
    int Auth = 0;
    int CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO = 0;
    int ControllaMail = 1;
    int GlobalDebug = 0;
    int VisualDebug = 0;
    std::string CodiceAppID = "A001";
    std::string GlobalDietaCorrente = "ProgDietaNormale";
    int GlobalGiornoDieta = 1;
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
    int GlobalTotaleEsercizi = 0;
    std::string GlobalTitoloProgramma;
    std::string GlobaMusicaCorrente;
    int GlobalIdEsercizio = 0;
    int OGGETTO_MAGICO = kNone;
    std::string GlobalRoomGenericaCorrente;  // page key of the generic left-area screen
    int GlobalQualeMenu = 0;                 // side-menu kind a developer action sets
    std::string reg_id = "NOONE";
};

// The app's globals as an object of the app sees them.
inline Globals& global(const Engine& e) { return *static_cast<Globals*>(e.appState()); }
inline Globals& global(const Object& o) { return global(o.engine()); }

}  // namespace fortivo
