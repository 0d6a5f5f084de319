#include <gtest/gtest.h>

#include "platform/device_push.hpp"
#include "platform/ini_file.hpp"
#include "settings/NOTIFICHE_PUSH_REMOTE.hpp"
#include "settings/settings_globals.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

std::string stored_id(test::TestApp& app) {
    return IniFile(app.dataDir() / "Data_1.ini").readString("AUTORIZZAZIONI", "REG_ID_NOTIFICHE_PUSH", "");
}

void set_stored_id(test::TestApp& app, const std::string& id) {
    IniFile ini(app.dataDir() / "Data_1.ini");
    ini.writeString("AUTORIZZAZIONI", "REG_ID_NOTIFICHE_PUSH", id);
    ini.close();
}

// The running app's push service registers unasked at every start, with the id it keeps in
// the data folder, and the registration reaches the listener the start-up screen creates.
TEST(PushRegistration, EveryStartReportsTheIdKeptInTheDataFolder) {
    test::TempDir data;
    std::string first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        test::TestOptions o;
        o.startApp = false;
        o.online = false;
        o.dataDir = data.path();
        test::TestApp app(o);
        app.services().push = std::make_unique<DevicePush>(data.path());
        app.engine().start(0);
        app.step(DevicePush::kReportAfterPolls - 1);
        EXPECT_EQ(app.engine().count<NOTIFICHE_PUSH_REMOTE>(), 1);
        EXPECT_EQ(stored_id(app), run == 0 ? "" : first);
        app.step(1);
        const std::string id = stored_id(app);
        if (run == 0) {
            EXPECT_EQ(id.size(), 64u);
            first = id;
        }
        EXPECT_EQ(id, first);
        EXPECT_EQ(global<SettingsGlobals>(app.engine()).reg_id, first);
        // An app restart starts a new listener, which gets the registration again.
        set_stored_id(app, "STALE");
        app.engine().restart();
        app.step(DevicePush::kReportAfterPolls + 1);
        EXPECT_EQ(stored_id(app), first);
    }
}

}  // namespace
}  // namespace fortivo
