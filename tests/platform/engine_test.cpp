/*
 * Runs the engine one frame at a time in a test app and checks which handlers it calls, in what
 * order, and what it draws. In most tests Probe objects append each call they get to one shared
 * list, and the checks look up events in it or compare their positions. The usual path is to
 * register screens, start one, clear the list and step; hooks on the probes make requests from
 * inside a handler, while the test makes its own between frames. Network answers, taps and failing
 * links are fed in through the app, so the frame in which each takes effect can be checked
 * exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/test_app.hpp"

namespace fortivo {
namespace {

using Events = std::vector<std::string>;

// Records each event it gets as "name:event"; hooks let a test act inside a handler.
class Probe : public Object {
public:
    Probe(Events* ev, std::string name) : ev_(ev), name_(std::move(name)) {}
    // An empty hook is skipped. A hook runs after its event is noted, so what it causes comes
    // later in the list.
    std::function<void(Probe&)> onCreate, onStep, onAlarm, onRoomStart, onRelease;
    void create() override {
        note("create");
        if (onCreate) onCreate(*this);
    }
    void alarm(int i) override {
        note("alarm" + std::to_string(i));
        if (onAlarm) onAlarm(*this);
    }
    void step() override {
        note("step");
        if (onStep) onStep(*this);
    }
    void draw(Canvas& c) override {
        note("draw");
        c.rect(0, 0, 1, 1, kBlack);
    }
    void press(const Touch&) override { note("press"); }
    void release(const Touch&) override {
        note("release");
        if (onRelease) onRelease(*this);
    }
    void backKey() override { note("back"); }
    void async(const AsyncReply& r) override { note("reply" + std::to_string(r.httpCode)); }
    void roomStart() override {
        note("roomstart");
        if (onRoomStart) onRoomStart(*this);
    }
    void roomEnd() override { note("roomend"); }
    void destroyed() override { note("destroyed"); }
    void note(const std::string& e) { ev_->push_back(name_ + ":" + e); }

private:
    Events* ev_;
    std::string name_;
};

bool has(const Events& ev, const std::string& e) {
    return std::find(ev.begin(), ev.end(), e) != ev.end();
}
// Finds the first occurrence only, which is why tests clear the list before the step they look at.
// An absent event gives -1, which is below every found index.
long indexOf(const Events& ev, const std::string& e) {
    auto it = std::find(ev.begin(), ev.end(), e);
    return it == ev.end() ? -1 : it - ev.begin();
}

struct EngineTest : ::testing::Test {
    test::TestApp app{test::TestOptions{.startApp = false}};
    Events ev;
    // A test screen whose build creates probes "<prefix>a", "<prefix>b", ...
    int screen(const std::string& name, int probes,
               std::function<void(Probe&, int)> setup = nullptr) {
        // The build runs after screen() has returned, so name, probes and setup are captured by
        // copy.
        return app.addTestScreen(name, [this, name, probes, setup](Engine& e) {
            for (int i = 0; i < probes; ++i) {
                auto* p = e.create<Probe>(0, 0, &ev, name + char('a' + i));
                if (setup) setup(*p, i);
            }
        });
    }
    void startAt(int number) { app.engine().start(number); }
};

// The alarm is given to Sb, the object made second, and is due in the first frame. Were alarms and
// steps run object by object, Sa's step would come before it.
TEST_F(EngineTest, AlarmsOfEveryObjectRunBeforeAnyStep) {
    int s = screen("S", 2, [](Probe& p, int i) {
        if (i == 1) p.setAlarm(0, 1);
    });
    startAt(s);
    ev.clear();
    app.step();
    EXPECT_LT(indexOf(ev, "Sb:alarm0"), indexOf(ev, "Sa:step"));
}

TEST_F(EngineTest, AlarmOfOneSetAtCreationFiresInTheNextFrameOnly) {
    int s = screen("S", 1, [this](Probe& p, int) {
        // Made during a step of frame 2: drawn in frame 2, first alarm in frame 3.
        p.onStep = [this](Probe& self) {
            // Without this check each later step would make another child, and has() could not
            // tell them apart.
            if (self.engine().frameCount() != 2) return;
            auto* child = self.engine().create<Probe>(0, 0, &ev, "child");
            child->setAlarm(3, 1);
        };
    });
    startAt(s);
    app.step(2);
    EXPECT_TRUE(has(ev, "child:draw"));
    EXPECT_FALSE(has(ev, "child:alarm3"));
    EXPECT_FALSE(has(ev, "child:step"));
    app.step();
    EXPECT_TRUE(has(ev, "child:alarm3"));
    EXPECT_TRUE(has(ev, "child:step"));
}

TEST_F(EngineTest, InputReachesObjectsInCreationOrder) {
    int s = screen("S", 2);  // a widget, then a scroller made after it
    startAt(s);
    app.step();
    ev.clear();
    app.tap(10, 10);
    // Each kind of event is compared by itself: the order between the two objects matters here,
    // not whether press or release comes first.
    EXPECT_LT(indexOf(ev, "Sa:release"), indexOf(ev, "Sb:release"));
    EXPECT_LT(indexOf(ev, "Sa:press"), indexOf(ev, "Sb:press"));
}

TEST_F(EngineTest, ChangeAskedInAPhaseWaitsForThePhaseThenStopsTheOldScreen) {
    int t = screen("T", 1);
    int s = screen("S", 2, [t](Probe& p, int i) {
        if (i == 0)
            p.onStep = [t](Probe& self) { self.engine().gotoScreen(t); };
    });
    startAt(s);
    ev.clear();
    app.step();
    // The step phase still reached Sb; then S ended and T was built in the same frame.
    EXPECT_TRUE(has(ev, "Sb:step"));
    EXPECT_LT(indexOf(ev, "Sb:step"), indexOf(ev, "Sa:roomend"));
    EXPECT_LT(indexOf(ev, "Sa:destroyed"), indexOf(ev, "Ta:create"));
    EXPECT_FALSE(has(ev, "Sa:draw"));
    EXPECT_TRUE(has(ev, "Ta:draw"));
    EXPECT_EQ(app.screenName(), "T");
    ev.clear();
    app.step();
    // rfind with position 0 matches only at the start of the string, so this says that no event of
    // an S probe turns up in the next frame.
    for (const auto& e : ev) EXPECT_EQ(e.rfind("S", 0), std::string::npos) << e;
}

TEST_F(EngineTest, ChangeAskedWhileBuildingLeavesNothingOfThatScreenDrawnOrRun) {
    int u = screen("U", 1);
    // Asked from inside T's own build, so T is left before it has had a frame; Ta was made all the
    // same and has to be ended like other objects.
    int t = screen("T", 1, [u](Probe& p, int) { p.engine().gotoScreen(u); });
    int s = screen("S", 1, [t](Probe& p, int) {
        p.onStep = [t](Probe& self) { self.engine().gotoScreen(t); };
    });
    startAt(s);
    app.step(3);
    EXPECT_EQ(app.screenName(), "U");
    for (const auto& e : {"Ta:step", "Ta:draw", "Ta:alarm0", "Ta:press"})
        EXPECT_FALSE(has(ev, e)) << e;
    EXPECT_TRUE(has(ev, "Ta:destroyed"));
    EXPECT_TRUE(has(ev, "Ua:draw"));
}

TEST_F(EngineTest, PersistentObjectsSurviveAndLieOverTheNewScreenAtEqualDepth) {
    int t = screen("T", 1);
    int s = screen("S", 2, [t](Probe& p, int i) {
        if (i == 0) {
            p.persistent = true;  // a transition: asks for the change and outlives it
            p.onStep = [t](Probe& self) {
                // Sa goes on stepping in T, and without this check it would ask for T again in
                // each frame.
                if (self.engine().currentScreen() != t) self.engine().gotoScreen(t);
            };
        }
    });
    startAt(s);
    ev.clear();
    app.step();
    EXPECT_TRUE(has(ev, "Sb:destroyed"));
    EXPECT_FALSE(has(ev, "Sa:destroyed"));
    EXPECT_TRUE(has(ev, "Sa:roomstart"));
    EXPECT_LT(indexOf(ev, "Ta:draw"), indexOf(ev, "Sa:draw"));
    ev.clear();
    app.step();
    EXPECT_TRUE(has(ev, "Sa:step"));
    EXPECT_LT(indexOf(ev, "Sa:step"), indexOf(ev, "Ta:step"));  // carried-over objects run first
}

// The same two objects change places when a new screen run makes both carried over.
TEST_F(EngineTest, DrawOrderAtEqualDepthFollowsEachScreenRun) {
    const auto keep = [](Probe& p, int) { p.persistent = true; };
    int s = screen("S", 1, keep), t = screen("T", 1, keep), u = screen("U", 0);
    startAt(s);
    app.step();
    app.engine().gotoScreen(t);
    ev.clear();
    app.step();
    // In T's run Sa is carried over and Ta is not, so Sa is drawn last and lies on top. In U's run
    // both are carried over, which leaves creation order: Sa first, then Ta.
    EXPECT_LT(indexOf(ev, "Ta:draw"), indexOf(ev, "Sa:draw"));
    app.engine().gotoScreen(u);
    ev.clear();
    app.step();
    EXPECT_LT(indexOf(ev, "Sa:draw"), indexOf(ev, "Ta:draw"));
}

TEST_F(EngineTest, RebuildEndsEveryObjectOfTheFirstBuild) {
    int builds = 0;
    int s = app.addTestScreen("S", [&](Engine& e) {
        ++builds;
        auto* p = e.create<Probe>(0, 0, &ev, "S" + std::to_string(builds));
        // Only the first build asks for another; if each one asked, the rebuilding would never
        // come to an end.
        if (builds == 1) {
            EXPECT_FALSE(e.rebuildPending());
            e.setScreenSize(e.currentScreen(), 576, 1400);
            e.rebuildScreen();
            EXPECT_TRUE(e.rebuildPending());
        }
        (void)p;
    });
    startAt(s);
    app.step();
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(has(ev, "S1:destroyed"));
    EXPECT_FALSE(has(ev, "S1:draw"));
    EXPECT_TRUE(has(ev, "S2:draw"));
    EXPECT_EQ(app.engine().count<Probe>(), 1);
    EXPECT_EQ(app.engine().screenSize(s).h, 1400);
}

TEST_F(EngineTest, FreezingHoldsAlarmsAndRepliesUntilUnfrozen) {
    int s = screen("S", 2, [](Probe& p, int i) {
        if (i == 0) p.setAlarm(1, 3);
    });
    startAt(s);
    auto probes = app.engine().all<Probe>();
    Probe* a = probes[0];
    const RequestId id = app.engine().httpGet(*a, "https://example.invalid/x");
    app.engine().freezeAllExcept({probes[1]->handle()});
    app.http().answer(id, 200, "ok");
    ev.clear();
    // Five frames are more than the alarm's count of 3, so its silence comes from the freeze; the
    // count itself must still be 3 afterwards.
    app.step(5);
    EXPECT_FALSE(has(ev, "Sa:alarm1"));
    EXPECT_FALSE(has(ev, "Sa:reply200"));
    EXPECT_FALSE(has(ev, "Sa:draw"));
    EXPECT_TRUE(has(ev, "Sb:step"));
    EXPECT_EQ(a->alarmCount(1), 3);
    app.engine().unfreezeAll();
    // In the first frame after the thaw the held reply arrives and the count goes from 3 to 2. The
    // next frame makes it 1, and the one after that fires the alarm.
    app.step();
    EXPECT_TRUE(has(ev, "Sa:reply200"));
    app.step();
    EXPECT_FALSE(has(ev, "Sa:alarm1"));
    app.step();
    EXPECT_TRUE(has(ev, "Sa:alarm1"));
}

TEST_F(EngineTest, FreezingOneObjectLeavesTheOthersRunning) {
    int s = screen("S", 2, [](Probe& p, int i) {
        if (i == 0) p.setAlarm(1, 2);
    });
    startAt(s);
    auto probes = app.engine().all<Probe>();
    Probe* a = probes[0];
    app.engine().freeze(a->handle());
    ev.clear();
    app.step(3);
    EXPECT_FALSE(has(ev, "Sa:step"));
    EXPECT_FALSE(has(ev, "Sa:alarm1"));
    EXPECT_FALSE(has(ev, "Sa:draw"));
    EXPECT_TRUE(has(ev, "Sb:step"));
    EXPECT_TRUE(a->frozen());
    app.engine().unfreeze(a->handle());
    app.step();
    EXPECT_TRUE(has(ev, "Sa:step"));
    EXPECT_FALSE(has(ev, "Sa:alarm1"));
    app.step();
    EXPECT_TRUE(has(ev, "Sa:alarm1"));
    // An object already gone is no fault.
    const Handle gone = a->handle();
    // The handle is taken while the object is still live; the calls after the step go through it
    // and no longer through the pointer.
    a->destroy();
    app.step();
    app.engine().freeze(gone);
    app.engine().unfreeze(gone);
}

TEST_F(EngineTest, RestartWinsOverAChangeAndStartsAfreshAtScreenZero) {
    int t = screen("T", 1);
    int s = screen("S", 2, [t](Probe& p, int i) {
        if (i == 0) {
            // Persistence carries an object over a change of screen but not over a restart, as the
            // count of 0 probes below shows.
            p.persistent = true;
            p.onStep = [t](Probe& self) { self.engine().gotoScreen(t); };
        } else {
            // Sb asks after Sa in the same step phase, so both requests stand when the phase ends
            // and the engine has to choose.
            p.onStep = [](Probe& self) { self.engine().restart(); };
        }
    });
    app.engine().setScreenSize(s, 576, 2000);
    startAt(s);
    Probe* a = app.engine().all<Probe>()[0];
    const RequestId id = app.engine().httpGet(*a, "https://example.invalid/x");
    ev.clear();
    app.step();
    EXPECT_EQ(app.engine().currentScreen(), 0);
    EXPECT_FALSE(has(ev, "Sa:roomend"));  // no handler of the old run acts again
    EXPECT_FALSE(has(ev, "Ta:create"));
    EXPECT_EQ(app.engine().screenSize(s).h, 1024);
    EXPECT_EQ(app.engine().count<Probe>(), 0);
    // The object that asked went with the restart, so this answer has nobody to reach; the two
    // frames give it time to turn up if it were still delivered.
    app.http().answer(id, 200, "late");
    app.step(2);
    EXPECT_FALSE(has(ev, "Sa:reply200"));
    // Ids are never reused after a restart.
    EXPECT_GT(app.engine().newRequest(0), id);
}

TEST_F(EngineTest, BroadcastRepliesReachEveryObjectAndTouchesMapToContent) {
    int s = screen("S", 2);
    startAt(s);
    app.engine().view().y = 300;
    struct Taker : Object {
        Touch last;
        void release(const Touch& t) override { last = t; }
    };
    auto* t = app.engine().create<Taker>(0, 0);
    // Only the code is filled in: with no owner named, the reply goes to all objects.
    AsyncReply r;
    r.httpCode = 7;
    app.engine().postReply(r);
    app.step();
    EXPECT_TRUE(has(ev, "Sa:reply7"));
    EXPECT_TRUE(has(ev, "Sb:reply7"));
    // With the view moved down by 300, a tap at 200 on the screen falls on 500 in the content; sy
    // keeps the 200.
    app.tap(100, 200);
    EXPECT_DOUBLE_EQ(t->last.y, 500);
    EXPECT_DOUBLE_EQ(t->last.sy, 200);
    EXPECT_TRUE(app.log().contains("ROOM >>> S"));
}

}  // namespace
}  // namespace fortivo

namespace fortivo {
namespace {

TEST_F(EngineTest, PicturesFromAnAddressArriveLoadedAndANoticeDoesNotWait) {
    int s = screen("S", 1);
    startAt(s);
    struct Taker : Object {
        AsyncReply last;
        void async(const AsyncReply& r) override { last = r; }
    };
    auto* t = app.engine().create<Taker>(0, 0);
    const std::string path = (app.dataDir() / "thumb.svg").string();
    const RequestId ok = app.engine().requestPicture(*t, "https://pictures.example/a.svg", path);
    app.http().answer(ok, 200,
                      "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'></svg>");
    app.step();  // downloaded: decoded off the frame thread, handed over in the next frame
    // A default reply has id 0, so this says that none has come yet.
    EXPECT_EQ(t->last.id, RequestId{0});
    app.step();
    EXPECT_EQ(t->last.kind, AsyncReply::Kind::Picture);
    // The body names the loaded picture in the canvas; after a failed download it is empty, as the
    // 404 below shows.
    ASSERT_FALSE(t->last.body.empty());
    EXPECT_TRUE(app.canvas().exists(t->last.body));
    const RequestId missing = app.engine().requestPicture(*t, "https://pictures.example/b.svg", path);
    app.http().answer(missing, 404, "not found");
    app.step();
    EXPECT_EQ(t->last.kind, AsyncReply::Kind::Picture);
    EXPECT_EQ(t->last.body, "");

    app.engine().showNotice("Saved");
    ev.clear();
    app.step();
    EXPECT_TRUE(has(ev, "Sa:step"));  // the app goes on under the notice
    EXPECT_TRUE(app.canvas().drewText("Saved"));
    app.tap(10, 10);
    app.step();
    EXPECT_FALSE(app.canvas().drewText("Saved"));
}

// A notice's box is opaque: the screen's text under it does not show through its words.
// A link that cannot open is told with its address broken into lines that fit, every character
// kept up to the third line, which ends in "…" when more would follow.
TEST_F(EngineTest, AFailedLinksNoticeBreaksItsAddressAndStopsAtThreeLines) {
    for (const bool longer : {false, true}) {
        // Hides the fixture's app, so that each round has a fresh engine with no notice left from
        // the round before.
        test::TestApp app{test::TestOptions{.startApp = false}};
        app.engine().start(app.addTestScreen("S", [](Engine&) {}));
        app.links().failing = true;
        // With the 22 characters in front, the address is 42 or 622 characters long: the first
        // must be shown whole, the second must be cut.
        const std::string url = "https://links.example/" + std::string(longer ? 600 : 20, 'a');
        app.engine().services().links->open(url, "_top");
        app.step();
        std::vector<std::string> lines;
        std::string rest = app.engine().notice();
        // Each round takes off one line together with its line break; what is left after the last
        // break is the final line, added below.
        for (std::size_t at; (at = rest.find('\n')) != std::string::npos; rest.erase(0, at + 1))
            lines.push_back(rest.substr(0, at));
        lines.push_back(rest);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "The link cannot be opened:");
        std::string shown;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            // The text must stay 80 narrower than the canvas; the tiny amount added allows for
            // rounding in the measured width.
            EXPECT_LE(app.canvas().measureText(lines[i], {}).w, app.engine().canvasSize().w - 80 + 1e-9) << lines[i];
            shown += lines[i];
        }
        if (longer) {
            EXPECT_EQ(lines.size(), 4u);
            ASSERT_TRUE(shown.ends_with("…"));
            // The ellipsis is one character but several bytes in UTF-8, and string sizes count
            // bytes, so its own size is taken off.
            shown.resize(shown.size() - std::string("…").size());
            EXPECT_TRUE(url.starts_with(shown));
            EXPECT_LT(shown.size(), url.size());
        } else {
            EXPECT_EQ(shown, url);
        }
    }
}

TEST_F(EngineTest, TheNoticeBoxHidesWhatLiesUnderIt) {
    test::TestApp app{test::TestOptions{.startApp = false}};
    app.engine().start(app.addTestScreen("S", [](Engine&) {}));
    app.step();
    app.engine().showNotice("Saved");
    app.step();
    const Engine::NoticeBox b = app.engine().noticeBox();
    const auto& calls = app.canvas().calls();
    // The list's size stands for not found. Box below text and text below the size, as checked
    // further down, therefore prove that both were found and that the box was drawn before the
    // words.
    std::size_t box = calls.size(), text = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == "rect" && calls[i].x == b.x1 && calls[i].y == b.y1 && calls[i].x2 == b.x2) box = i;
        if (calls[i].kind == "text" && calls[i].name == "Saved") text = i;
    }
    ASSERT_LT(box, text);
    ASSERT_LT(text, calls.size());
    // A see-through box or a mere outline would let the screen's text show between the words.
    EXPECT_EQ(calls[box].alpha, 1);
    EXPECT_FALSE(calls[box].outline);
}

// Frames run undrawn do everything but draw: the notice runs out in as many frames as when
// each is drawn, and the frame just run, drawn when asked, looks as it would have.
TEST_F(EngineTest, UndrawnFramesRunOutTheNoticeAndDrawTheLastOneWhenAsked) {
    for (const bool drawing : {true, false}) {
        SCOPED_TRACE(drawing ? "every frame drawn" : "frames undrawn");
        test::TestApp app{test::TestOptions{.startApp = false}};
        Events ev;
        app.engine().start(app.addTestScreen("S", [&ev](Engine& e) { e.create<Probe>(0, 0, &ev, "Sa"); }));
        app.step();
        Engine& e = app.engine();
        e.setDrawing(drawing);
        e.showNotice("Saved", 3);
        for (int k = 1; k <= 5; ++k) {
            ev.clear();
            app.step();
            EXPECT_TRUE(has(ev, "Sa:step"));
            EXPECT_EQ(has(ev, "Sa:draw"), drawing) << "frame " << k;
            // Draws the frame only if it was run undrawn; in the round with drawing on it has
            // nothing left to do.
            e.drawLastFrame();
            EXPECT_TRUE(has(ev, "Sa:draw")) << "frame " << k;
            // The notice is given 3 frames. Frame 3 still shows it, but its time has run out by
            // the end of that frame, so noticeShown() is true after frames 1 and 2 and false from
            // 3 on, in both rounds.
            EXPECT_EQ(app.canvas().drewText("Saved"), k <= 3) << "frame " << k;
            EXPECT_EQ(e.noticeShown(), k < 3) << "frame " << k;
        }
        // A frame already drawn is not drawn again.
        ev.clear();
        e.drawLastFrame();
        EXPECT_FALSE(has(ev, "Sa:draw"));
    }
}

// Downloads into files answered together reach their owners one a frame, in order of arrival;
// other replies do not wait for them, and a restart drops those still held.
TEST_F(EngineTest, DownloadsIntoFilesArriveOneAFrame) {
    int s = screen("S", 1);
    startAt(s);
    std::vector<RequestId> got;  // outlives the taker, which a restart ends
    struct Taker : Object {
        std::vector<RequestId>* got = nullptr;
        void async(const AsyncReply& r) override { got->push_back(r.id); }
    };
    auto* t = app.engine().create<Taker>(0, 0);
    t->got = &got;
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'></svg>";
    const RequestId a = app.engine().requestPicture(*t, "https://pictures.example/a.svg",
                                                    (app.dataDir() / "a.svg").string());
    const RequestId b = app.engine().httpGetToFile(*t, "https://pictures.example/b.svg",
                                                   (app.dataDir() / "b.svg").string());
    const RequestId c = app.engine().requestPicture(*t, "https://pictures.example/c.svg",
                                                    (app.dataDir() / "c.svg").string());
    const RequestId plain = app.engine().httpGet(*t, "https://api.example/x");
    for (RequestId id : {a, b, c}) app.http().answer(id, 200, svg);
    app.http().answer(plain, 200, "{}");
    // A picture's reply waits a frame more for its decoding.
    app.step();
    // One file is taken up a frame: a in the first, b in the second, c in the third. Pictures come
    // a frame later, so a and b arrive together in the second, the third brings nothing, and c
    // comes in the fourth. The plain request does not stand in that queue and arrives at once.
    EXPECT_EQ(got, (std::vector<RequestId>{plain}));
    app.step();
    EXPECT_EQ(got, (std::vector<RequestId>{plain, a, b}));
    app.step();
    EXPECT_EQ(got, (std::vector<RequestId>{plain, a, b}));
    app.step();
    EXPECT_EQ(got, (std::vector<RequestId>{plain, a, b, c}));

    const RequestId d = app.engine().requestPicture(*t, "https://pictures.example/d.svg",
                                                    (app.dataDir() / "d.svg").string());
    const RequestId e = app.engine().requestPicture(*t, "https://pictures.example/e.svg",
                                                    (app.dataDir() / "e.svg").string());
    app.http().answer(d, 200, svg);
    app.http().answer(e, 200, svg);
    // d is taken up in the first of these frames and delivered in the second, in which e is only
    // taken up, so the restart finds e still on its way.
    app.step(2);
    EXPECT_EQ(got.back(), d);
    app.engine().restart();
    // Enough frames for e to arrive had it been kept: by the order seen above it was due in the
    // very next one.
    app.step(3);
    EXPECT_EQ(std::count(got.begin(), got.end(), e), 0);
}

}  // namespace
}  // namespace fortivo
