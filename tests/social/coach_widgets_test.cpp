/*
 * Steps two widgets frame by frame on a fake network: a reader that repeats its request until the
 * reply holds data, and a profile picture that waits for an id and then loads once. The helper
 * builds a widget on a test screen and runs one frame, so the frame counts in the tests start
 * after that frame.
 */
#include <gtest/gtest.h>

#include "shell/globals.hpp"
#include "social/coach_widgets.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// The smallest usable reader: it starts on creation and keeps each body handed to it, so the size
// of got tells how often data was delivered.
class Lettore : public LetturaGraph {
public:
    void create() override { startReading("me/friends"); }
    std::vector<std::string> got;

protected:
    void arrived(const std::string& body) override { got.push_back(body); }
};

struct Widgets {
    test::TestApp app{options()};
    static test::TestOptions options() {
        test::TestOptions o;
        o.startApp = false;
        return o;
    }
    // The widget is made inside the screen's builder, which writes to a local variable by
    // reference. The result stays null if the builder has not run by the end of the step.
    template <class T>
    T* start() {
        T* made = nullptr;
        app.startAt(app.addTestScreen("WIDGETS", [&](Engine& e) { made = e.create<T>(10, 20); }));
        app.step();
        return made;
    }
    int reads(const std::string& path) {
        int n = 0;
        for (const auto& c : app.social().calls) n += c.what == "graph" && c.a == path;
        return n;
    }
};

TEST(CoachWidgets, GraphReadsRepeatEverySeventeenFramesUntilData) {
    Widgets w;
    w.app.social().setStatus("AUTHORISED");
    w.app.social().graph["me/friends"] = R"({"error": "busy"})";  // no "data" yet
    Lettore* l = w.start<Lettore>();
    ASSERT_NE(l, nullptr);
    const int first = w.reads("me/friends");
    EXPECT_EQ(first, 1);
    w.app.step(17);
    EXPECT_EQ(w.reads("me/friends"), 2);
    w.app.step(17);
    EXPECT_EQ(w.reads("me/friends"), 3);
    w.app.social().graph["me/friends"] = R"({"data": []})";
    // 51 frames would fit three more reads. The first of them brings "data" and ends the
    // repetition, so the total is four and one body is delivered.
    w.app.step(17 * 3);
    EXPECT_EQ(l->got, std::vector<std::string>{R"({"data": []})"});
    EXPECT_EQ(w.reads("me/friends"), 4);
}

TEST(CoachWidgets, ProfilePictureLoadsTenFramesAfterItsIdAndKeepsThePlaceholderOnFailure) {
    struct Case {
        int httpCode;
        const char* body;
        bool loaded;
    };
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";
    // A good status is not enough: a 200 whose body is no picture leaves the placeholder, just as
    // a 404 with a good body does.
    for (const Case& c : {Case{200, svg, true}, Case{404, svg, false}, Case{200, "junk", false}}) {
        Widgets w;
        FOTO_PROFILO* f = w.start<FOTO_PROFILO>();
        ASSERT_NE(f, nullptr);
        w.app.step(20);
        EXPECT_TRUE(w.app.http().requests().empty());  // "0000": nothing to load
        f->friendID = "10002";
        // Ten frames after the id is set nothing has been sent yet; the next frame sends the
        // request.
        w.app.step(10);
        EXPECT_TRUE(w.app.http().pending().empty());
        w.app.step(1);
        ASSERT_EQ(w.app.http().pending().size(), 1u);
        EXPECT_NE(w.app.http().pending()[0].url.find("10002/picture"), std::string::npos);
        ASSERT_TRUE(w.app.http().answerMatching("10002/picture", c.httpCode, c.body));
        w.app.step(2);
        EXPECT_EQ(!f->picture().empty(), c.loaded) << c.httpCode << c.body;
        f->friendID = "10003";  // acted on once
        w.app.step(20);
        EXPECT_EQ(w.app.http().requests().size(), 1u);
    }
    Widgets bad;
    FOTO_PROFILO* f = bad.start<FOTO_PROFILO>();
    f->friendID = "../../x";
    // A well-formed id sends its request on the eleventh frame, so twenty frames without one show
    // that this id was turned down and not just waiting.
    bad.app.step(20);
    EXPECT_TRUE(bad.app.http().requests().empty());
}

}  // namespace
}  // namespace fortivo
