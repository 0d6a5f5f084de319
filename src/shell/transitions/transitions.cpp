/*
 * Starts the transitions: each routine creates an object, fills in its target, colour and other
 * settings, and returns while the effect still has to play. Touched effects share at_touch, and
 * the two back slides share one template. The menu and back routines also set GlobalYview to 0
 * before they create their object.
 */
#include "transitions.hpp"

#include "shell/transitions/ANIMA_BACK.hpp"
#include "shell/transitions/ANIMA_MENU.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SCRIPT.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SINISTRA.hpp"
#include "shell/transitions/ANIMA_RIPPLE_START.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {

// The touch point a touched ripple grows from: the finger's content x and its screen y.
template <class T>
T* at_touch(Engine& e) {
    // With the view at x 600 and the finger at 100, the object is created at x 700.
    return e.create<T>(e.fingerX() + e.view().x, e.fingerY());
}

// Works for any T with Stanza, ColoreRettangolo and TestoHeader members, which gives both back
// slides the same setup.
template <class T>
void start_back_slide(Engine& e, int stanza, Color colore, const std::string& titolo) {
    global(e).GlobalYview = 0;
    auto* t = e.create<T>(0, 0);
    t->Stanza = stanza;
    t->ColoreRettangolo = colore;
    t->TestoHeader = titolo;
}

}  // namespace

void MENU_TOUCH(Engine& e, int stanza, Color colore) {
    global(e).GlobalYview = 0;
    auto* t = at_touch<ANIMA_MENU>(e);
    t->Stanza = stanza;
    t->ColoreCerchio = colore;
}

void RIPPLE_TOUCH_START(Engine& e, int stanza, Color colore) {
    auto* t = at_touch<ANIMA_RIPPLE_START>(e);
    t->Stanza = stanza;
    t->ColoreCerchio = colore;
}

void RIPPLE_TOUCH_ALLENAMENTO(Engine& e, int stanza, Color colore) {
    const ShellGlobals& g = global(e);
    // Starts from the middle of the layout instead of the finger, so the result does not depend on
    // where the last touch was.
    auto* t = e.create<ANIMA_RIPPLE_START>(g.Larghezza / 2, g.Altezza / 2);
    t->Stanza = stanza;
    t->ColoreCerchio = colore;
}

void RIPPLE_TOUCH_SINISTRA(Engine& e, int stanza, Color colore, int depth) {
    auto* t = at_touch<ANIMA_RIPPLE_SINISTRA>(e);
    t->Stanza = stanza;
    t->ColoreCerchio = colore;
    t->depth = depth;
}

void APRI_CON_OVERLAY(Engine& e, int stanza, Color colore) {
    auto* t = at_touch<ANIMA_OVERLAY>(e);
    t->Stanza = stanza;
    t->ColoreOverlay = colore;
}

void AVVIA_ANIMA_BACK(Engine& e, int stanza, Color colore, const std::string& titolo) {
    start_back_slide<ANIMA_BACK>(e, stanza, colore, titolo);
}

void AVVIA_ANIMA_BACK_BIG(Engine& e, int stanza, Color colore, const std::string& titolo) {
    start_back_slide<ANIMA_BACK_BIG>(e, stanza, colore, titolo);
}

void TRANS_RIPPLE_SCRIPT(Engine& e, std::function<void(Engine&)> azione, Color colore,
                         int depth) {
    auto* t = at_touch<ANIMA_RIPPLE_SCRIPT>(e);
    // The action runs on the ripple's first frame, after this routine has returned, so anything it
    // captures by reference must still be alive then.
    t->Script = std::move(azione);
    t->ColoreCerchio = colore;
    t->QuandoScripto = "SUBITO";
    t->depth = depth;
}

}  // namespace fortivo
