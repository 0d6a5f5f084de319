#pragma once
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// The tag by which the app finds its own reminders among the scheduled notifications.
inline constexpr const char* kTagPromemoria = "daily_workout";

// The chooser's and the reminders' texts for GlobalLingua.
struct TxtPushNotification {
    std::string TxtPossoInviare, TxtSiAlle8, TxtSiAlle10, TxtSiAlle13, TxtSiAlle17, TxtNo,
        TxtTitoloNotificaGiornoA, TxtTestoNotificaGiornoA, TxtTitoloNotificaGiornoB,
        TxtTestoNotificaGiornoB, TxtTitoloNotificaManchi, TxtTestoNotificaManchi;
};
TxtPushNotification TXT_PUSH_NOTIFICATION(Engine& e);

// Which texts the second reminder of the chain takes.
enum class SecondoGiorno { A, B };

// The ReminderChain: six reminders at H:00:00 on the 1st, 2nd, 7th, 11th, 17th and 33rd day
// after `giorno`, in the language of now. Cancels nothing itself.
void plan_reminder_chain(Engine& e, int ora, SecondoGiorno testi, const DateTime& giorno);
// Cancels every scheduled "daily_workout" notification; others stay.
void cancel_reminders(Engine& e);

// The hours the chooser offers; the first is also the hour of a chain planned before any
// hour was chosen.
inline constexpr int kOrePromemoria[] = {8, 10, 13, 17};

// What home does at each build: offers the chooser once after the first workout, or plans the
// chain again once per run while reminders are on.
void home_reminders(Engine& e);

}  // namespace fortivo
