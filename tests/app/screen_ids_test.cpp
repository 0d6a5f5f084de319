#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/screen_ids.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// The id list, the owners' registrations and the engine's table agree: every id is registered
// once, under its number and its name, and nothing else is.
TEST(ScreenIds, EveryIdHasItsTableRowAndName) {
    test::TestApp app(test::TestOptions{.startApp = false});
    const AppRegistry& r = *global(app.engine()).registry;

    std::set<int> registered;
    for (const SchermataRegistrata& s : r.screens)
        EXPECT_TRUE(registered.insert(number_of(s.id)).second) << screen_name(s.id) << " twice";

    std::set<std::string_view> names;
    for (const auto& id : kScreenNames) {
        EXPECT_TRUE(names.insert(id.name).second) << id.name;
        EXPECT_TRUE(registered.count(number_of(id.id))) << id.name << " has no owner";
        const ScreenDef* d = app.engine().screen(number_of(id.id));
        ASSERT_NE(d, nullptr) << id.name;
        EXPECT_EQ(d->name, id.name);
        EXPECT_EQ(app.engine().screenNumber(id.name), number_of(id.id));
    }
    EXPECT_EQ(registered.size(), std::size(kScreenNames));
    EXPECT_EQ(app.engine().screens().size(), std::size(kScreenNames));

    for (const auto& [number, build] : r.dialogs) {
        EXPECT_FALSE(dialog_name(static_cast<Dialog>(number)).empty()) << number;
        EXPECT_TRUE(build) << number;
    }
}

// A test screen added after the app's own takes a number no app screen has.
TEST(ScreenIds, TestScreensGetNumbersOfTheirOwn) {
    test::TestApp app(test::TestOptions{.startApp = false});
    const int n = app.addTestScreen("IDS_TEST", nullptr);
    EXPECT_EQ(app.engine().screen(n)->name, "IDS_TEST");
    for (const auto& id : kScreenNames) EXPECT_NE(n, number_of(id.id)) << id.name;
    EXPECT_EQ(app.engine().screen(number_of(Screen::INI))->name, "INI");
}

}  // namespace
}  // namespace fortivo
