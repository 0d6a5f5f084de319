/*
 * Runs the dialogs shown at the end of a programme's cycle: a panel slides in over a dimmed screen
 * and offers a left and a right choice. create records the opening and sets an alarm; the alarm
 * measures the message, freezes the scrollers and creates two tap areas; step places those areas
 * once the panel has arrived. A tap closes the dialog, then calls sinistra or destra, where the
 * subclasses restart the programme, move to another level or do nothing more.
 */
#include "programmes/DIALOG_AVANZA.hpp"

#include "platform/ini_file.hpp"
#include "shell/screen_ids.hpp"
#include "programmes/programmes.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kQuix = 40;
constexpr double kMargineTesto = 60, kInterlinea = 30, kSopraSotto = 160;
constexpr double kZonaTasti = 60, kTestoSu = 30, kTastiSu = 30;
constexpr Color kGrigioScuro{64, 64, 64}, kAzzurro{0, 172, 255};
// Its dimming lies over every widget of the screen that opens it, the raised ones included.
constexpr int kSopraLaStanza = -100;

void sospendi_scroller(Engine& e, bool sospeso) {
    for (SCROLL_MAIN* s : e.all<SCROLL_MAIN>()) {
        if (sospeso) e.freeze(s->handle());
        else e.unfreeze(s->handle());
    }
}

// The progress is reset before the rebuild, so the screen is built again from the restarted state.
void riparti(Engine& e) {
    IniFile ini(main_settings_file(e));
    progress_restart(ini, global(e).GlobalProgrammaCorrente);
    e.rebuildScreen();
}
}  // namespace

void CycleEndDialogBase::create() {
    depth = kSopraLaStanza;
    // The opening is recorded at once, whichever button is tapped later.
    IniFile ini(main_settings_file(engine()));
    progress_cycle_dialog_opened(ini, global(*this).GlobalProgrammaCorrente);
    setAlarm(0, 1);
}

// One frame on, the opener's fields are in place and the scroller exists.
void CycleEndDialogBase::alarm(int) {
    const ShellGlobals& g = global(*this);
    w_ = g.Larghezza - 2 * kQuix;
    // The panel grows with its message and is centred: a text 60 high gives h_ 220, and on a
    // screen 1024 high the target top is 402.
    h_ = misura_testo(engine().canvas())(TxtMessaggio, w_ - kMargineTesto, kInterlinea) + kSopraSotto;
    slide_.setTarget(g.Altezza / 2 - h_ / 2);
    sospendi_scroller(engine(), true);
    for (int lato = 0; lato < 2; ++lato) {
        auto* a = engine().create<TapArea>(0, 0);
        a->gated = false;
        // The handler holds a handle rather than a pointer and looks the dialog up at each tap, so
        // a tap that comes after the dialog is gone does nothing.
        a->onTap = [h = handle(), lato](Engine& en) {
            CycleEndDialogBase* d = en.find<CycleEndDialogBase>(h);
            if (!d) return;
            // Closing comes first, so the scrollers are released before the choice changes or
            // rebuilds the screen. The choice still runs on this object, which relies on destroy()
            // not freeing it at once.
            d->chiudi();
            if (lato == 0) d->sinistra();
            else d->destra();
        };
        tasti_[lato] = a->handle();
    }
}

// The halves of the panel's button zone answer once it is in place, under no tap gate.
void CycleEndDialogBase::step() {
    slide_.step();
    if (!slide_.arrived()) return;
    const double fondo = slide_.Quiy + h_;
    for (int lato = 0; lato < 2; ++lato) {
        // On a screen 640 wide the panel is 560 wide, so the left half covers x 40 to 320 and the
        // right half 320 to 600, both over the bottom 60 units.
        if (TapArea* a = engine().find<TapArea>(tasti_[lato]))
            a->area = {kQuix + lato * w_ / 2, fondo - kZonaTasti, kQuix + (lato + 1) * w_ / 2, fondo};
    }
}

// The tap areas are separate objects and would outlive the panel if they were not destroyed with
// it.
void CycleEndDialogBase::destroyed() {
    for (Handle h : tasti_)
        if (Object* a = engine().find(h)) a->destroy();
}

void CycleEndDialogBase::chiudi() {
    global(*this).Disattivato = 0;
    sospendi_scroller(engine(), false);
    destroy();
}

void CycleEndDialogBase::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(0, 0, g.Larghezza, g.Altezza, kBlack, slide_.dimming());
    // The dimming is painted even before the slide is ready; panel and texts wait for it.
    if (!slide_.ready()) return;
    const double top = slide_.Quiy;
    c.rect(kQuix, top, kQuix + w_, top + h_, ColoreUI);
    TextStyle st;
    st.font = FontCorpo;
    st.color = kGrigioScuro;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    st.wrapWidth = w_ - kMargineTesto;
    st.lineSep = kInterlinea;
    c.text(kQuix + w_ / 2, top + h_ / 2 - kTestoSu, TxtMessaggio, st);
    TextStyle tasto;
    tasto.font = FontTitolo;
    tasto.color = kGrigioScuro;
    tasto.halign = HAlign::Center;
    tasto.valign = VAlign::Middle;
    c.text(kQuix + w_ / 4, top + h_ - kTastiSu, TxtButtonSx, tasto);
    tasto.color = kAzzurro;
    c.text(kQuix + w_ * 3 / 4, top + h_ - kTastiSu, TxtButtonDx, tasto);
}

void DIALOG_AVANZA::sinistra() { riparti(engine()); }

void DIALOG_AVANZA::destra() {
    // The new programme must be set before the jump, since the screen it opens works on the
    // current programme.
    global(*this).GlobalProgrammaCorrente = ProssimoLivello;
    engine().gotoScreen(number_of(Screen::MAIN_PROGRAMMA));
}

// Nothing is left to do here: the tap handler has already closed the dialog, and the progress
// stays as it is.
void DIALOG_RESETTA::sinistra() {}

void DIALOG_RESETTA::destra() { riparti(engine()); }

void GOTO_PROSSIMO_LIVELLO(Engine& e) { e.gotoScreen(number_of(Screen::MAIN_PROGRAMMA)); }

}  // namespace fortivo
