#pragma once
#include <string>
#include <string_view>

#include "platform/engine.hpp"

namespace fortivo {

// The app's analytics vocabulary: each action with its category and label kind.
struct AnalyticsEventDef {
    const char* category;
    const char* action;
    bool labelIsRegion;  // otherwise the install tag
};
const AnalyticsEventDef* analytics_event(std::string_view action);

void ANALYTICS_INI(Engine& e);
struct AnalyticsTrackId {
    std::string id;
    int dryRun = 0;
};
AnalyticsTrackId ANALYTICS_TRACK_ID(Engine& e);
// How a screen that grows with one rebuild reports its view.
enum class VistaPassi {
    Ultimo,  // only the build that stands: a build cut short by a rebuild sends nothing
    Ogni,    // every build, the one a rebuild cuts short too
};
// On phones and tablets: a screen view of the current screen ("ROOM_" + name), unless the
// build is cut short by a change (or, with VistaPassi::Ultimo, by a rebuild).
void ANALYTICS_SCREEN_VIEW(Engine& e, VistaPassi passi = VistaPassi::Ultimo);
// Sends one event of the table with its category and label; value 1 unless given.
void ANALYTICS_EVENTO(Engine& e, std::string_view action, long value = 1);

}  // namespace fortivo
