/*
 * Makes the two offers that can follow a finished workout: repeating it, or a cool-down programme.
 * Each screen passes its texts to costruisci() and answers the two choices in sceltaA(), to
 * accept, and sceltaB(), to decline. Declining the repeat may lead to the cool-down screen, and
 * declining that goes to the phrases to share. The screens pass their decision on through the
 * globals, so the programme, day and entry number are set before the next screen is opened.
 */
#include "player/RIPETI_ALLENAMENTO.hpp"

#include "programmes/programmes.hpp"
#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/texts.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

namespace {
constexpr Color kColoreOverlay{88, 193, 182}, kVerdeRipple{146, 217, 97};

// The one way out of the cool-down offer without accepting it, shared by the back key and
// sceltaB(). The entry number goes back to 1 so that the next workout starts from its first entry.
void alle_frasi(Engine& e) {
    global(e).GlobalNumeroEsercizio = 1;
    APRI_CON_OVERLAY(e, number_of(Screen::FRASI_DA_CONDIVIDERE), kColoreOverlay);
}
}  // namespace

TxtProposta TXT_RIPETI_ALLENAMENTO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    // Each list is in the order Italian, Spanish, English, and testo() picks by the language code,
    // so a new text must keep that order.
    return {testo(l, {"Complimenti sei arrivato alla fine.", "Enhorabuena has llegdo al final.",
                      "Congratulations! Workout completed."}),
            testo(l, {"Hai ancora energie? Ripeti il workout!", "¿Aún te queda energía? Repite el ejercicio!",
                      "You still have energy? Repeat the workout!"}),
            testo(l, {"OK RIPETO!", "OK REPITO!", "OK I REPEAT!"}),
            testo(l, {"PER OGGI BASTA!", "SÓLO POR HOY!", "STOP FOR NOW!"})};
}

TxtProposta TXT_POST_ALLENAMENTO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Stretching di defaticamento!", "Estiramientos de relajación!", "Cool-down Stretching!"}),
            testo(l, {"Ora è il momento di fare stretching per defaticare i muscoli...",
                      "Ahora es el momento de hacer estiramientos para relajar los músculos",
                      "Now is the time to stretch and cool down the muscles..."}),
            testo(l, {"BUONA IDEA", "BUENA IDEA", "GOOD IDEA"}),
            testo(l, {"NON ORA", "AHORA NO", "NOT NOW"})};
}

void RIPETI_ALLENAMENTO::create() {
    costruisci(TXT_RIPETI_ALLENAMENTO(engine()), 0, 70, 35);
    const ShellGlobals& g = global(*this);
    // Read while the finished programme is still the current one and kept in fields, so sceltaB()
    // can decide without another lookup.
    const ProgrammeInfo p = Content::of(engine()).programme(g.GlobalProgrammaCorrente, lingua_tabella(g.GlobalLingua));
    PropongoPostAllenamento_ = p.PropongoPostAllenamento;
    IdPostAllenamento_ = p.IdPostAllenamento;
}

void RIPETI_ALLENAMENTO::sceltaA(Engine& e) {
    // Programme and day stay as they are, so PREPARATI reads entry 1 of the workout just done.
    global(e).GlobalNumeroEsercizio = 1;
    RIPPLE_TOUCH_START(e, number_of(Screen::PREPARATI), kVerdeRipple);
}

void RIPETI_ALLENAMENTO::sceltaB(Engine& e) {
    ShellGlobals& g = global(e);
    g.GlobalNumeroEsercizio = 1;
    // A cool-down comes first. Otherwise the number of workouts decides: with 1 the way leads
    // home, with 2 or more to the phrases to share.
    if (PropongoPostAllenamento_ == 1) {
        // The code must be replaced before the screen opens, because sceltaA() there goes on with
        // the current programme and sets only the day and the entry.
        g.GlobalProgrammaCorrente = IdPostAllenamento_;
        APRI_CON_OVERLAY(e, number_of(Screen::POST_ALLENAMENTO), kColoreOverlay);
    } else if (g.NumeroAllenamenti > 1) {
        APRI_CON_OVERLAY(e, number_of(Screen::FRASI_DA_CONDIVIDERE), kColoreOverlay);
    } else {
        e.gotoScreen(number_of(Screen::MAIN_HOME));
    }
}

void POST_ALLENAMENTO::create() {
    costruisci(TXT_POST_ALLENAMENTO(engine()), 70, 70, 30);
    ShellGlobals& g = global(*this);
    // Both conditions must hold for the reminder chooser to run. The reset flag is cleared first,
    // so the hooks find it at 0; without a registry it is still cleared and no hook runs.
    if (g.NumeroAllenamenti >= 1 && g.GlobalStatoNotifiche == 2) {
        g.GlobalResetNotifiche = 0;
        if (g.registry) g.registry->hooks.run(Hook::ReminderChooser, engine());
    }
}

void POST_ALLENAMENTO::backKey() {
    // Sound is stopped before leaving by the back key; after that the key acts exactly like a
    // refusal.
    engine().services().audio->stopAll();
    alle_frasi(engine());
}

void POST_ALLENAMENTO::sceltaA(Engine& e) {
    ShellGlobals& g = global(e);
    g.GlobalNumeroEsercizio = 1;
    // The day number still belongs to the workout just finished: from its day 12, say, the
    // cool-down programme would be opened at a day that has nothing to do with it.
    g.GlobalGiornoCorrente = 1;
    RIPPLE_TOUCH_START(e, number_of(Screen::MAIN_GIORNO_SINGOLO), kColoreOverlay);
}

void POST_ALLENAMENTO::sceltaB(Engine& e) { alle_frasi(e); }

}  // namespace fortivo
