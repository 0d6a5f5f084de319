/*
 * Plans, cancels and renews the training reminders, and supplies their texts in three languages.
 * home_reminders() is the entry point from home: depending on the stored state it either opens the
 * chooser through a short-lived helper object or replaces the scheduled chain. The shared tag is
 * what lets cancel_reminders() find a chain again, so a new plan must be preceded by a cancel.
 */
#include "reminders.hpp"

#include "platform/datetime.hpp"
#include "platform/ini_file.hpp"
#include "settings/PUSH_NOTIFICATION.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"

namespace fortivo {

namespace {
// Days after the start day, one per reminder; plan_reminder_chain() indexes all six, so its loop
// bound and this list must change together.
constexpr int kGiorniCatena[] = {1, 2, 7, 11, 17, 33};

// Home's opener acts one frame after home's creation, over the whole screen.
class APRI_PUSH_NOTIFICATION : public Object {
public:
    // The chooser is created from the alarm rather than here, and the helper then destroys itself.
    void create() override { setAlarm(0, 1); }
    void alarm(int) override {
        engine().create<PUSH_NOTIFICATION>(0, 0);
        destroy();
    }
};
}  // namespace

TxtPushNotification TXT_PUSH_NOTIFICATION(Engine& e) {
    // The lists below are ordered Italian, Spanish, English, and a new text must keep that order.
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtPushNotification t;
    t.TxtPossoInviare = testo(
        l, {"Posso Inviarti delle Notifiche per Motivarti e Ricordarti che devi allenarti?",
            "¿Puedo enviarte notificaciones para motivarte y Recordarte que tienes que entrenarte?",
            "Can I Send you Notifications to Motivate you and Remind you that you have to train?"});
    t.TxtSiAlle8 = testo(l, {"Ricordamelo alle 8", "Recuérdamelo a las 8", "Remind me at 8"});
    t.TxtSiAlle10 = testo(l, {"Ricordamelo alle 10", "Recuérdamelo a las 10", "Remind me at 10"});
    t.TxtSiAlle13 = testo(l, {"Ricordamelo alle 13", "Recuérdamelo a las 13", "Remind me at 13"});
    t.TxtSiAlle17 = testo(l, {"Ricordamelo alle 17", "Recuérdamelo a las 17", "Remind me at 17"});
    t.TxtNo = testo(l, {"No grazie", "No gracias", "I do not want to be motivated"});
    t.TxtTitoloNotificaGiornoA = testo(l, {"Forza!", "¡Ánimo!", "Come on!"});
    t.TxtTestoNotificaGiornoA = testo(
        l, {"Non essere pigro. Allenati!", "No seas perezoso. ¡Entrenate!", "Don’t be lazy, Train!"});
    t.TxtTitoloNotificaGiornoB = testo(l, {"Mi raccomando!", "¡Ten cuidado!", "Don’t forget!"});
    t.TxtTestoNotificaGiornoB =
        testo(l, {"Allenati, essere costante ti aiuta ad ottenere risultati!",
                  "¡Entrénate, ser constante te ayuda a obtener resultados!",
                  "Train, being constant helps you get results!"});
    t.TxtTitoloNotificaManchi =
        testo(l, {"Manchi da un po' di tempo!", "¡No te entrenas desde hace bastante tiempo!",
                  "You’ve been missing for quite some time!"});
    t.TxtTestoNotificaManchi = testo(
        l, {"Perchè non provi ad allenarti? Basta poco per migliorare salute e forma fisica.",
            "¿Por qué no tratas de entrenarte? Se necesita muy poco para mejorar la salud y la forma "
            "física.",
            "Why not try  training? You only need a little to improve your health and fitness."});
    return t;
}

void plan_reminder_chain(Engine& e, int ora, SecondoGiorno testi, const DateTime& giorno) {
    const TxtPushNotification t = TXT_PUSH_NOTIFICATION(e);
    // Counting in whole days lets the offsets cross month and year ends without calendar rules: 30
    // January plus 2 days comes out as 1 February.
    const std::int64_t inizio = days_from_civil(giorno.year, giorno.month, giorno.day);
    LocalNotifications& n = *e.services().notifications;
    for (int i = 0; i < 6; ++i) {
        // For ora 8 and the first offset this is (inizio + 1) * 86400 + 28800 seconds, which is
        // 08:00:00 on the next day. The 64-bit arithmetic keeps the seconds from overflowing an
        // int.
        const DateTime quando =
            datetime_from_seconds((inizio + kGiorniCatena[i]) * 86400 + std::int64_t{ora} * 3600);
        // The choice of testi matters for the second reminder alone. The first takes the A texts,
        // and the third to sixth take the texts for someone who has been away.
        const bool b = i == 1 && testi == SecondoGiorno::B;
        // The references point into t, which outlives the loop, so no string is copied here.
        const std::string& titolo = i == 0 || (i == 1 && !b) ? t.TxtTitoloNotificaGiornoA
                                    : b                     ? t.TxtTitoloNotificaGiornoB
                                                            : t.TxtTitoloNotificaManchi;
        const std::string& corpo = i == 0 || (i == 1 && !b) ? t.TxtTestoNotificaGiornoA
                                   : b                     ? t.TxtTestoNotificaGiornoB
                                                           : t.TxtTestoNotificaManchi;
        n.schedule(quando, titolo, corpo, kTagPromemoria);
    }
}

void cancel_reminders(Engine& e) {
    LocalNotifications& n = *e.services().notifications;
    for (const auto& voce : n.scheduled())
        if (voce.tag == kTagPromemoria) n.cancel(voce.id);
}

// State 2 with at least one workout opens the chooser, and clearing GlobalResetNotifiche on that
// path stops a later build of home from planning a chain on the strength of the old flag. State 1
// with the flag set renews the chain. Other combinations change nothing.
void home_reminders(Engine& e) {
    ShellGlobals& g = global(e);
    if (g.NumeroAllenamenti >= 1 && g.GlobalStatoNotifiche == 2) {
        g.GlobalResetNotifiche = 0;
        e.create<APRI_PUSH_NOTIFICATION>(0, 0);
        return;
    }
    if (g.GlobalStatoNotifiche != 1 || g.GlobalResetNotifiche != 1) return;
    int ora;
    {
        IniFile ini(data_file(e, g.IniPrincipale));
        ora = static_cast<int>(ini.readReal("InfoBase", "OrarioNotifiche", 0));
    }
    // Never chosen (reminders switched on in the settings): the first hour offered.
    if (ora <= 0 || ora > 23) ora = kOrePromemoria[0];
    // The old chain must go before the new one is planned: both carry the same tag, so cancelling
    // afterwards would remove the new reminders too.
    cancel_reminders(e);
    // Counting restarts from today, so the first reminder falls tomorrow and moves on with each
    // renewal.
    plan_reminder_chain(e, ora, SecondoGiorno::A, e.services().clock->now());
    g.GlobalResetNotifiche = 0;
}

}  // namespace fortivo
