/*
 * Builds three prompt cards of the coach world and a banner that leads to one of them. Each card's
 * create() runs the base's, adds its overlay and view script, and hands its texts to lay_prompt;
 * first() and second() answer the two buttons, updating saved state where the prompt needs it and
 * changing screen. TESTA_SE_INCASSARE_PUNTI decides from Auth and RaccoltaPunti whether to create
 * the RACCOLTA_PUNTI banner, whose press opens PRIMA_RACCOLTA_PUNTI.
 */
#include "social/coach_prompts.hpp"

#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "social/coach_requests.hpp"
#include "social/sharing.hpp"

namespace fortivo {

namespace {

constexpr const char* kIconaBanner = "ICONA_RACCOLTA_PUNTI";

// The fixed-body card of the three prompts; the trainer at trainerY, or on the plate when < 0.
void lay_prompt(PromptCard& p, Engine& e, const TxtCoachPrompt& t, double corpo, double riga,
                double trainerY) {
    // The height matters only for a negative trainerY: the picture's top is then kInizioCorpo +
    // corpo - trainerH, so its foot ends with the body. A body of 350 and a picture 200 tall would
    // give a top 150 below kInizioCorpo.
    const double trainerH = e.canvas().pictureSize(PromptCard::kTrainer).h;
    p.layoutFixed(t.Titolo, t.Corpo, t.Primo, t.Secondo, corpo, riga,
                  trainerY >= 0 ? trainerY : PromptCard::kInizioCorpo + corpo - trainerH);
}

}  // namespace

// lay_prompt picks these texts by field name, so their order has to match TxtCoachPrompt; all four
// are strings and a swap would compile.
TxtCoachPrompt TXT_PRIMO_SOCIAL(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Scopri il mondo del Vemba!", "Descubre el mundo del Vemba!",
                      "Discover the world of Vemba!"}),
            testo(l, {"Invita i tuoi amici a farti da coach, ti aiuteranno ad allenarti con "
                      "continutà...",
                      "Invita atus amigo para que hagan de entrenadores, te ayudarán a entrenar "
                      "de manera ininterrumpida...",
                      "Invite your friends to be your coaches, they will help you to costantly "
                      "improve..."}),
            testo(l, {"BUONA IDEA", "BUENA IDEA", "GOOD IDEA"}),
            testo(l, {"NON ORA", "AHORA NO", "NOT NOW"})};
}

TxtCoachPrompt TXT_NESSUN_COACH(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Non hai nessun coach attivo!", "No tienes ningún entrenador activo!",
                      "You have no active coach!"}),
            testo(l, {"Invita un amico a farti da coach, ti aiuterà ad allenarti con "
                      "continutà...",
                      "Invita a un amigo para que haga de entrenador, te ayudará a entrenar de "
                      "manera ininterrumpida...",
                      "Invite a friend to be your coach, he can help you keep your training "
                      "constant..."}),
            testo(l, {"BUONA IDEA", "BUENA IDEA", "GOOD IDEA"}),
            testo(l, {"NON ORA", "AHORA NO", "NOT NOW"})};
}

TxtCoachPrompt TXT_PRIMA_RACCOLTA_PUNTI(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Raccolta Punti UP", "Colección Puntos UP", "Earn UP Points"}),
            testo(l, {"Sei pronto per raccogliere i frutti del tuo lavoro? Chiedi ai tuoi Social "
                      "Coach di ricompensare il tuo impegno ed i progressi fatti.",
                      "¿Estás listo para recoger los frutos de tu trabajo? Pídele a tu Social "
                      "Coach que recompense tu esfuerzo y tu progreso.",
                      "Are you ready to claim the rewards for your hard work? Ask your Social "
                      "Coaches to reward your commitment and progress."}),
            testo(l, {"OTTIMA IDEA", "GRAN IDEA", "GOOD IDEA"}),
            testo(l, {"NON ORA", "AHORA NO", "NOT NOW"})};
}

void PRIMO_SOCIAL::create() {
    PromptCard::create();
    Engine& e = engine();
    set_primo_vemba(e, 0);  // shown once is enough, however the prompt is left
    e.create<OVERLAY_NEW>(0, 0);
    e.create<SCRIPT_VIEW_SX>(0, 0);  // sizes the card's view on phones too
    lay_prompt(*this, e, TXT_PRIMO_SOCIAL(e), 250, 30, 70);
}
void PRIMO_SOCIAL::first() { engine().gotoScreen(Screen::INVITA_AMICI); }
void PRIMO_SOCIAL::second() {
    global(*this).PrimoVemba = 0;
    engine().gotoScreen(Screen::MAIN_SOCIAL);
}

void NESSUN_COACH::create() {
    PromptCard::create();
    Engine& e = engine();
    e.create<OVERLAY_NEW>(0, 0);
    e.create<SCRIPT_VIEW_SX>(0, 0);  // sizes the card's view on phones too
    lay_prompt(*this, e, TXT_NESSUN_COACH(e), 250, 35, 70);
}
// Goes through the loader CONTA_AMICI, so a user who is not logged in meets the login first.
void NESSUN_COACH::first() { engine().gotoScreen(Screen::SCEGLI_AMICI_LOAD); }
void NESSUN_COACH::second() { engine().gotoScreen(global(*this).StanzaPrecedente); }

void PRIMA_RACCOLTA_PUNTI::create() {
    PromptCard::create();
    Engine& e = engine();
    e.create<OVERLAY_NEW>(0, 0);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    // The create() of the other two prompts adds no BACK_SOCIAL; this card alone has that way out.
    e.create<BACK_SOCIAL>(0, 0);
    lay_prompt(*this, e, TXT_PRIMA_RACCOLTA_PUNTI(e), 350, 30, -1);
}
// Clears the flag, in memory and on file, before leaving; RaccoltaPunti stays as it is, unlike in
// second().
void PRIMA_RACCOLTA_PUNTI::first() {
    set_prima_raccolta_punti(engine(), 0);
    engine().gotoScreen(Screen::COACH_INCASSA_PUNTI);
}
// Raising the count also takes it off the value that brought up the banner: from 10 it becomes 11,
// which TESTA_SE_INCASSARE_PUNTI does not match, and the next match is 17.
void PRIMA_RACCOLTA_PUNTI::second() {
    Engine& e = engine();
    set_prima_raccolta_punti(e, 0);
    set_raccolta_punti(e, global(e).RaccoltaPunti + 1);
    e.gotoScreen(Screen::MAIN_HOME);
}

// The match is exact, not a threshold: 9 and 11 both give false. Each true result has created one
// more banner, with no look for an existing one, so a screen should call this once.
bool TESTA_SE_INCASSARE_PUNTI(Engine& e) {
    const ShellGlobals& g = global(e);
    const int n = g.RaccoltaPunti;
    if (g.Auth != 1 || (n != 10 && n != 17 && n != 20 && n != 33)) return false;
    e.create<RACCOLTA_PUNTI>(0, 0);
    return true;
}

// Draws a strip 60 high that ends BarraSottoH above the screen's foot. create() uses the same y2
// and 60 for the press area, so change both together or presses would no longer match the picture.
void RACCOLTA_PUNTI::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double y2 = g.Altezza - g.BarraSottoH, y1 = y2 - 60;
    c.rect(0, y1, g.AreaSinistra, y2, kBlack, 0.8);
    c.text(25, (y1 + y2) / 2, TXT_PRIMA_RACCOLTA_PUNTI(engine()).Titolo, TitoloBianco);
    const Size s = c.pictureSize(kIconaBanner);
    c.picture(kIconaBanner, 0, g.AreaSinistra - 30 - s.w / 2, (y1 + y2) / 2 - s.h / 2);
}

void RACCOLTA_PUNTI::create() {
    const ShellGlobals& g = global(*this);
    const double y2 = g.Altezza - g.BarraSottoH;
    area = {0, y2 - 60, g.AreaSinistra, y2};
    gated = false;
    onPress = [](Engine& e) { e.gotoScreen(Screen::PRIMA_RACCOLTA_PUNTI); };
}

}  // namespace fortivo
