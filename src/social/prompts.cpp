/*
 * Runs three question cards, for rating the app, giving feedback and recommending it, on one
 * shared base. PromptScreen::create takes the texts from the derived class, runs its entrata step
 * and lays out the card; first and second then carry out the two answers. An answer leads home at
 * once, home after a delay in frames, or to CRITICA through the overlay transition. Rating and
 * recommending also record, in the globals and in the main ini file, that they have been shown.
 */
#include "social/prompts.hpp"

#include "platform/ini_file.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/widgets/CHIUDI.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "social/sharing.hpp"

namespace fortivo {

namespace {
constexpr double kTrainerY = 70;

// Keeps the flag under InfoBase in the ini file that the globals name at the time of the call. The
// int is written as a real, so it has to be read back as one.
void salva_flag(Engine& e, const char* chiave, int valore) {
    IniFile ini(data_file(e, global(e).IniPrincipale));
    ini.writeReal("InfoBase", chiave, valore);
}

}  // namespace

void apri_prompt(Engine& e, Screen s) {
    auto* o = e.create<ANIMA_OVERLAY>(e.fingerX(), e.fingerY());
    // Colour and target are set on the object that create returned, so the transition cannot use
    // them while it is being created.
    o->ColoreOverlay = kColorePrompt;
    o->Stanza = number_of(s);
}

TxtPrompt TXT_VOTA_APP(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    // The braces fill TxtPrompt by position: title, body, OK button, NO button. Swapping two
    // entries would compile and mislabel the card.
    return {testo(l, {"La Tua Opinione Conta!", "¡Tu Opinión Cuenta!", "Your Opinion Counts!"}),
            testo(l, {"Cosa ne pensi di questa applicazione? La trovi utile oppure pensi sia fatta male?",
                      "¿Qué piensas de esta aplicación? La Encuentras útil o crees que está mal hecha?",
                      "What do you think of this App? Find it useful or do you think it's poorly made?"}),
            testo(l, {"MERITA 5 STELLE", "MERECES 5 ESTRELLAS", "DESERVES 5 STARS"}),
            testo(l, {"DEVE MIGLIORARE", "DEBES MEJORAR", "MUST IMPROVE"})};
}

TxtPrompt TXT_CRITICA(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Aiutaci a Migliorare!", "¡Ayúdanos a mejorar!", "Help Us Improve!"}),
            testo(l, {"Grazie del feedback. Faremo del nostro meglio per migliorare l'App. Ti va di spiegarci i "
                      "motivi del voto e darci dei suggerimenti?",
                      "Gracias por los comentarios. Haremos todo lo que podamos para mejorar la'App. ¿Quieres "
                      "explicarnos las razones de tu nota y darnos algunos consejos?",
                      "Thanks for the feedback. We will do our best to improve our App. Would you like to explain "
                      "the reasons for your rating and give us some tips?"}),
            testo(l, {"OK MI VA", "OK LO HAGO", "SURE, WHY NOT"}),
            testo(l, {"NON HO VOGLIA", "NO VOY A HACERLO", "NO, THANKS"})};
}

TxtPrompt TXT_CONDIVIDI_APP(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"La Tua Opinione Conta!", "¡Tu Opinión Cuenta!", "Your Opinion Counts!"}),
            testo(l, {"Cosa ne pensi di questa applicazione? La trovi utile? Ti va di consigliarla ai tuoi amici?",
                      "¿Qué piensas de esta aplicación? ¿Ha resultado útil? ¿Te apetece aconsejársela a tus amigos?",
                      "What do you think of this application? Do you find it useful? Do you wanna recommend it "
                      "to your friends?"}),
            testo(l, {"SI LA CONSIGLIO", "SI LA ACONSEJO", "YES, I RECOMMEND IT"}),
            testo(l, {"NO DEVE MIGLIORARE", "NO, DEBE MEJORAR", "NO, IT MUST IMPROVE"})};
}

// The base card is set up first, then the frame and controls, then the texts are laid out.
void PromptScreen::create() {
    PromptCard::create();
    Engine& e = engine();
    // The object is complete by now, since create is an ordinary virtual method and not a
    // constructor, so the derived class's texts and spacing are the ones used.
    const TxtPrompt t = testi(e);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    // The close button goes back; the back key, handled after it, goes home.
    e.create<CHIUDI>(0, 0);
    e.create<BACK_HOME>(0, 0);
    e.create<OVERLAY_NEW>(0, 0);
    // Runs before any answer can be given, so a prompt that is closed without answering still
    // counts as shown.
    entrata(e);
    // Body space and line spacing vary by prompt: 250 and 35 for rating, 300 and 30 for feedback,
    // 250 and 30 for recommending.
    layoutFixed(t.TestoSopra, t.TestoMedio, t.PulsanteOK, t.PulsanteNO, spazioCorpo(), interlinea(),
                kTrainerY);
}

void PromptScreen::casaTra(int frame) { setAlarm(0, frame); }

// The index is ignored, so whichever alarm fires on a prompt leads home. A subclass that needs an
// alarm for something else must override this.
void PromptScreen::alarm(int) { engine().gotoScreen(Screen::MAIN_HOME); }

void VOTA_APP::entrata(Engine& e) {
    // The global serves the running app, and the ini entry keeps the same value on file.
    global(e).ChiediVoto = 1;
    salva_flag(e, "ChiediVoto", 1);
}

void VOTA_APP::first() {
    Engine& e = engine();
    ANALYTICS_EVENTO(e, "VotoCattivo");
    answerState();
    e.services().links->open(MOD_GLOBAL_DATA(e).LinkQuestaAppToStore);
    // The prompt stays up for 45 frames after the link is opened, then gives way to home.
    casaTra(45);
}

void VOTA_APP::second() {
    ANALYTICS_EVENTO(engine(), "VotoBuono");
    apri_prompt(engine(), Screen::CRITICA);
}

void CRITICA::first() {
    Engine& e = engine();
    e.services().links->open(DATA_LINK_ESTERNI(e).LinkToForm);
    casaTra(60);
}

void CRITICA::second() { engine().gotoScreen(Screen::MAIN_HOME); }

void CONDIVIDI_APP::entrata(Engine& e) {
    global(e).ChiediCondividi = 1;
    salva_flag(e, "ChiediCondividi", 1);
}

void CONDIVIDI_APP::first() {
    Engine& e = engine();
    // Logged before the login test, so the event also counts taps by users who are not logged in.
    ANALYTICS_EVENTO(e, "Condividi_App_Overlay");
    // Without a login there is nothing to share with: the prompt goes straight home, with no
    // delay.
    if (global(e).Auth != 1) {
        e.gotoScreen(Screen::MAIN_HOME);
        return;
    }
    CONDIVIDI_APP_SU_FACEBOOK(e);
    // Sharing is started first, and the screen waits 60 frames before it leaves.
    casaTra(60);
}

void CONDIVIDI_APP::second() { apri_prompt(engine(), Screen::CRITICA); }

}  // namespace fortivo
