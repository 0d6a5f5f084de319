/*
 * Sends screen views and named events to the analytics service. The table is the single list of
 * known events: callers give an action name, and the category and kind of label come from the
 * matching entry. ANALYTICS_INI() picks the id and starts the service on phones.
 */
#include "analytics.hpp"

#include "shell/app_identity.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
// The last field picks the label: true sends the device's region, false sends GlobalInfoTra.
// APP_RESETTATA is labelled with the region, INVITA with the global.
constexpr AnalyticsEventDef kEvents[] = {
    {"STRATEGICI", "ENTER", false},
    {"STRATEGICI", "ApertaRisorsa", false},
    {"STRATEGICI", "CondivisoConsiglioTip", false},
    {"STRATEGICI", "SiNotifiche", false},
    {"STRATEGICI", "NoNotifiche", false},
    {"STRATEGICI", "CondivisaFraseFinale", false},
    {"STRATEGICI", "APRI_LINK_AMAZON_SHIRT", false},
    {"STRATEGICI", "ApertoCanaleYoutube", false},
    {"STRATEGICI", "APERTA_SHIRT_DEL_GIORNO", true},
    {"STRATEGICI", "APERTO_VIDEO_DEL_GIORNO", true},
    {"STRATEGICI", "INVITA", false},
    {"STRATEGICI", "Amici_Invitati", false},
    {"STRATEGICI", "VotoCattivo", false},
    {"STRATEGICI", "VotoBuono", false},
    {"STRATEGICI", "Condividi_App_Overlay", false},
    {"INFORMATIVI", "NOTIFICHE_PUSH_AUTORIZZATE", true},
    {"INFORMATIVI", "NOTIFICHE_PUSH_RIFIUTATE", true},
    {"INFORMATIVI", "NOTIFICHE_PUSH_REVOCATE", true},
    {"INFORMATIVI", "TERMINI_PRIVACY_ACCETTATI", true},
    {"INFORMATIVI", "TERMINI_PRIVACI_RIFIUTATI", true},
    {"INFORMATIVI", "TRATTAMENTO_DATI_ACCETTATO", true},
    {"INFORMATIVI", "TRATTAMENTO_DATI_RIFIUTATO", true},
    {"INFORMATIVI", "TRATTAMENTO_DATI_REVOCATO", true},
    {"INFORMATIVI", "APP_RESETTATA", true},
};

bool phone(Engine& e) { return e.services().device->system() != SystemProfile::Desktop; }
}  // namespace

// Matches the exact spelling, including case. The result points into the constant table, so it
// stays valid and must not be freed; it is null for an unknown name.
const AnalyticsEventDef* analytics_event(std::string_view action) {
    for (const auto& ev : kEvents)
        if (action == ev.action) return &ev;
    return nullptr;
}

AnalyticsTrackId ANALYTICS_TRACK_ID(Engine& e) {
    const ModGlobalData d = MOD_GLOBAL_DATA(e);
    const SystemProfile s = e.services().device->system();
    // Every system other than iOS gets the Android id.
    return {s == SystemProfile::Ios ? d.TXT_IOS_TRACK_ID : d.TXT_ANDROID_TRACK_ID, 0};
}

void ANALYTICS_INI(Engine& e) {
    if (!phone(e)) return;
    e.services().analytics->start(ANALYTICS_TRACK_ID(e).id);
}

void ANALYTICS_SCREEN_VIEW(Engine& e, VistaPassi passi) {
    // With a change of screen pending, the current one is about to be left and isn't counted.
    if (!phone(e) || e.changePending()) return;
    // Ultimo also skips a screen that is about to be rebuilt; other values of passi still report
    // it.
    if (passi == VistaPassi::Ultimo && e.rebuildPending()) return;
    e.services().analytics->screenView(e.current().roomName());
}

void ANALYTICS_EVENTO(Engine& e, std::string_view action, long value) {
    const AnalyticsEventDef* ev = analytics_event(action);
    // An unlisted name is logged and dropped, so a new event needs a table entry before it is
    // sent.
    if (!ev) {
        e.log().write({"ANALYTICS", "UNKNOWN EVENT", std::string(action)});
        return;
    }
    const std::string label = ev->labelIsRegion ? e.services().device->region()
                                                : global(e).GlobalInfoTra;
    e.services().analytics->event(ev->category, ev->action, label, value);
}

}  // namespace fortivo
