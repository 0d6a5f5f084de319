/*
 * Asks for a reminder hour over the current screen, stores the answer and plans the reminders.
 * create measures the rows, makes a tap area for each and freezes the rest of the app. A tap
 * starts the alarm that has the row's number, and that alarm hands the number to scegli. scegli
 * saves the state, unfreezes the app and sets uscita_, after which step slides the chooser away
 * and destroys it.
 */
#include "PUSH_NOTIFICATION.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "shell/analytics.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

namespace {
constexpr Color kBlu{33, 150, 243};
constexpr Color kGrigioSfondo{229, 229, 229};
constexpr Color kGrigio{192, 192, 192};
constexpr int kSopraTutto = -100000;  // drawn over every screen beneath
constexpr double kMargine = 20;
constexpr double kTrainerDx = 155, kTrainerY = 5;
constexpr double kDomandaX = 50, kDomandaMargine = 230, kInterlinea = 30;
constexpr double kChevronDx = 60;
constexpr double kRisalita = 0.1, kPremuta = 0.3;
constexpr const char* kChevron = "CHEVRON_DESTRA";
constexpr const char* kTrainer = "TRAINER_BIG_BIG";

// Changes the global and the settings file together so that they agree. An ora of 0 leaves the
// stored hour as it was.
void scrivi_stato(Engine& e, int stato, int ora) {
    ShellGlobals& g = global(e);
    g.GlobalStatoNotifiche = stato;
    IniFile ini(data_file(e, g.IniPrincipale));
    ini.writeReal("InfoBase", "GlobalStatoNotifiche", stato);
    if (ora > 0) ini.writeReal("InfoBase", "OrarioNotifiche", ora);
    ini.close();
}
}  // namespace

void PUSH_NOTIFICATION::create() {
    persistent = true;
    depth = kSopraTutto;
    const ShellGlobals& g = global(*this);
    txt_ = TXT_PUSH_NOTIFICATION(engine());
    W_ = g.Larghezza;
    U_ = g.Altezza - g.BarraSottoH;
    // Fits the rows into the lower two thirds of U_. With U_ at 960, h_ is (640 - 10) / 5 - 10 =
    // 116; rigaY starts the rows at 350 and the fifth ends at 930, 30 above U_.
    h_ = (2 * U_ / 3 - 10) / kRighe - 10;
    giorno_ = engine().services().clock->now();
    engine().view().y = 0;
    // The rows must exist before the freeze, because freezeOthers builds its keep list from
    // righe_.
    righe();
    freezeOthers();
    engine().log().write({"PUSH_NOTIFICATION", "APERTO"});
}

// The rows take primary taps under no tap gate, until the choice; they live and stay awake
// with the chooser.
void PUSH_NOTIFICATION::righe() {
    for (int i = 0; i < kRighe; ++i) {
        auto* a = engine().create<TapArea>(0, 0);
        a->persistent = true;
        a->area = {kMargine, rigaY(i), W_ - kMargine, rigaY(i) + h_};
        a->gated = false;
        a->primaryOnly = true;
        // The callbacks hold a handle and look the chooser up again, so a press after it is gone
        // does nothing. The drop to 0.3 shows the press; step brings the row back to 1 in about
        // seven frames.
        a->onPress = [h = handle(), i](Engine& en) {
            auto* p = en.find<PUSH_NOTIFICATION>(h);
            if (p && !p->uscita_) p->alpha_[static_cast<std::size_t>(i)] = kPremuta;
        };
        a->onTap = [h = handle(), i](Engine& en) {
            auto* p = en.find<PUSH_NOTIFICATION>(h);
            if (!p || p->uscita_) return;
            // The reminder chain is planned from the moment of the tap, not from when the alarm
            // fires.
            p->giorno_ = en.services().clock->now();
            // The alarm number doubles as the row index that scegli receives.
            p->setAlarm(i, kAttesaScelta);
        };
        righe_.push_back(a->handle());
    }
}

void PUSH_NOTIFICATION::destroyed() {
    // The tap areas are persistent objects of their own, so they are removed here with the
    // chooser; find skips those already gone.
    for (Handle h : righe_)
        if (Object* a = engine().find(h)) a->destroy();
}

// Everything but the view set-ups, the remote-push listener included, until the choice.
void PUSH_NOTIFICATION::freezeOthers() {
    // The chooser keeps itself awake because its alarms and step must still run to end the freeze.
    std::vector<Handle> tieni{handle()};
    tieni.insert(tieni.end(), righe_.begin(), righe_.end());
    for (Object* o : engine().live())
        if (dynamic_cast<SCRIPT_VIEW_SX*>(o)) tieni.push_back(o->handle());
    engine().freezeAllExcept(tieni);
}

// Opened during its opener's creation, it meets that screen's start and its objects made
// after it.
void PUSH_NOTIFICATION::roomStart() {
    // Once the choice is made the app has been unfrozen; freezing it again here would leave
    // nothing to release it.
    if (uscita_) return;
    const ShellGlobals& g = global(*this);
    View& v = engine().view();
    v.x = 0;
    v.y = 0;
    v.w = g.Larghezza;
    v.h = 1024;
    v.visible = true;
    engine().setOverlaySize(g.Larghezza, 1024);
    freezeOthers();
}

void PUSH_NOTIFICATION::step() {
    for (double& a : alpha_) a = std::min(1.0, a < 1 ? a + kRisalita : a);
    if (!uscita_) return;
    // The offset goes below zero, so the panel moves left. At a width of 576 it is still there
    // after eight frames (-568) and is destroyed on the ninth (-639).
    scorri_ -= kUscita;
    if (scorri_ < -W_) destroy();
}

void PUSH_NOTIFICATION::alarm(int i) { scegli(i); }

void PUSH_NOTIFICATION::scegli(int riga) {
    Engine& e = engine();
    // Rows 0 to 3 index kOrePromemoria; row 4 is the refusal.
    if (riga < 4) {
        const int ora = kOrePromemoria[riga];
        scrivi_stato(e, 1, ora);
        // Asked again by a developer, the chooser replaces the planned chain.
        cancel_reminders(e);
        plan_reminder_chain(e, ora, SecondoGiorno::B, giorno_);
        ANALYTICS_EVENTO(e, "SiNotifiche");
    } else {
        scrivi_stato(e, 0, 0);
        ANALYTICS_EVENTO(e, "NoNotifiche");
    }
    // The app wakes before the slide starts, while uscita_ makes the rows ignore further taps and
    // stops roomStart from freezing again.
    e.unfreezeAll();
    uscita_ = true;
}

void PUSH_NOTIFICATION::drawOverlay(Canvas& c) {
    const double dx = scorri_;
    const ShellGlobals& g = global(*this);
    c.rect(dx, 0, dx + W_, U_ / 3, kBlu);
    c.picture(kTrainer, 0, dx + W_ - kTrainerDx, kTrainerY);
    c.text(dx + kDomandaX, U_ / 6, txt_.TxtPossoInviare,
           TextStyle{.font = FontCorpo,
                     .color = kWhite,
                     .valign = VAlign::Middle,
                     .wrapWidth = W_ - kDomandaMargine,
                     .lineSep = kInterlinea});
    c.rect(dx, U_ / 3, dx + W_, U_, kGrigioSfondo);
    // The labels must stay in row order, since the same index picks the alarm and the hour.
    const std::string* etichette[kRighe] = {&txt_.TxtSiAlle8, &txt_.TxtSiAlle10, &txt_.TxtSiAlle13,
                                            &txt_.TxtSiAlle17, &txt_.TxtNo};
    const TextStyle etichetta{.font = FontCorpo, .halign = HAlign::Center, .valign = VAlign::Middle};
    // Rows touch: every plate first, so that no plate covers the line above it.
    for (int i = 0; i < kRighe; ++i)
        c.rect(dx + kMargine, rigaY(i), dx + W_ - kMargine, rigaY(i) + h_, kWhite,
               alpha_[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kRighe; ++i) {
        const double y2 = rigaY(i) + h_, mezzo = rigaY(i) + h_ / 2;
        c.line(dx + kMargine, y2, dx + W_ - kMargine, y2, kGrigio);
        draw_centred(c, kChevron, dx + W_ - kChevronDx, mezzo, 1, kGrigio);
        c.text(dx + W_ / 2, mezzo, *etichette[i], etichetta);
    }
    // The bottom band it freezes, in the white it has on every screen; it does not slide.
    if (g.BarraSottoH > 0) c.rect(0, U_, W_, U_ + g.BarraSottoH, kWhite);
}

}  // namespace fortivo
