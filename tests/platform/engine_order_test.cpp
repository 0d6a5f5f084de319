/*
 * Plays one random sequence of object changes twice, on the engine and on Model, and compares the
 * two frame by frame. The helper functions see only a World and draw from that world's own
 * generator, so two worlds with equal seeds make equal choices as long as their states agree. A
 * difference in state can therefore throw all later choices apart too, and the test stops at the
 * first failed comparison. Inside a frame the alarm and step handlers change the objects; between
 * frames the test itself calls act() on both worlds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/test_app.hpp"

namespace fortivo {
namespace {

// What handlers do to objects. The same seeded sequence is played on the engine and on a
// model of the plain algorithm (every count of every object looked at each frame, every object
// sorted for drawing each frame); the two must fire the same alarms and draw the same order.
class World {
public:
    virtual ~World() = default;
    // The new object's id; a slot of 0 or more is set by its constructor, before the engine
    // has it.
    virtual int create(int slot, int count) = 0;
    virtual void destroy(int id) = 0;
    virtual void setDepth(int id, int depth) = 0;
    virtual void setVisible(int id, bool shown) = 0;
    virtual void setPersistent(int id) = 0;
    virtual void freeze(int id) = 0;
    virtual void unfreeze(int id) = 0;
    virtual void freezeAllExcept(int id) = 0;
    virtual void unfreezeAll() = 0;
    virtual void setAlarm(int id, int slot, int count) = 0;
    virtual void rebuild() = 0;
    virtual std::vector<int> live() = 0;  // in creation order

    std::mt19937 rng;
    std::vector<std::string> fired;  // this frame's alarms, "id:slot"
    std::vector<int> drawn;          // this frame's draw order
};

int pick(std::mt19937& rng, std::size_t n) { return static_cast<int>(rng() % n); }

// The 1 stands twice so that two draws in seven give an alarm due at its next count; -1 and 0
// never run down, as the model counts only what is above 0.
constexpr std::array kCounts{-1, 0, 1, 1, 2, 3, 5};
constexpr int kDepths = 4;
constexpr std::size_t kMostObjects = 40;

void setUp(World& w, int id) {
    w.setDepth(id, pick(w.rng, kDepths));
    if (pick(w.rng, 5) == 0) w.setVisible(id, false);
    if (pick(w.rng, 6) == 0) w.setPersistent(id);
    for (int k = pick(w.rng, 3); k > 0; --k)
        w.setAlarm(id, pick(w.rng, Object::kAlarms), kCounts[static_cast<std::size_t>(pick(w.rng, kCounts.size()))]);
}

// One object in four gets an alarm from its constructor; for the others the slot -1 leaves the
// count unused.
int make(World& w) {
    if (pick(w.rng, 4) != 0) return w.create(-1, 0);
    return w.create(pick(w.rng, Object::kAlarms), kCounts[static_cast<std::size_t>(pick(w.rng, kCounts.size()))]);
}

// A screen's build: now and then it makes nothing, so that only the objects carried over stay.
void populate(World& w) {
    for (int k = pick(w.rng, 3) == 0 ? 0 : 1 + pick(w.rng, 7); k > 0; --k) setUp(w, make(w));
}

// A handler's doings (self -1: the test between frames): a few changes to itself or to any
// live object, a new screen run now and then.
void act(World& w, int self) {
    for (int k = pick(w.rng, 4); k > 0; --k) {
        const std::vector<int> live = w.live();
        if (live.empty()) {
            populate(w);
            continue;
        }
        const int other = live[static_cast<std::size_t>(pick(w.rng, live.size()))];
        const bool selfLive = std::find(live.begin(), live.end(), self) != live.end();
        // The second draw is made only when self is live, so the number of draws depends on the
        // state; -1 is never live, as ids start at 0.
        const int target = selfLive && pick(w.rng, 2) == 0 ? self : other;
        // The width of each range is its weight: below 70 is 35% for alarms, 70 to 93 is 12% for a
        // new object. A rebuild needs 198 or 199 and then one draw in three, which makes it 1
        // doing in 300.
        const int r = pick(w.rng, 200);
        if (r < 70) w.setAlarm(target, pick(w.rng, Object::kAlarms), kCounts[static_cast<std::size_t>(pick(w.rng, kCounts.size()))]);
        else if (r < 94) {
            if (live.size() < kMostObjects) setUp(w, make(w));
        } else if (r < 112) {
            if (live.size() > 2) w.destroy(target);
        } else if (r < 140) w.setDepth(target, pick(w.rng, kDepths));
        else if (r < 160) w.setVisible(target, pick(w.rng, 3) != 0);
        else if (r < 175) w.freeze(target);
        else if (r < 192) w.unfreeze(target);
        else if (r < 194) w.freezeAllExcept(target);
        else if (r < 198) w.unfreezeAll();
        else if (pick(w.rng, 3) == 0) w.rebuild();
    }
}

void stepHandler(World& w, int self) {
    if (pick(w.rng, 3) == 0) act(w, self);
}

// The plain algorithm, as a model.
class Model : public World {
public:
    struct Obj {
        int id = 0, depth = 0;
        bool visible = true, persistent = false, frozen = false, alive = true;
        // born decides from which frame on the handlers run, bornRun whether the object counts as
        // carried over when drawing.
        std::uint64_t born = 0, bornRun = 0;
        std::array<int, Object::kAlarms> alarms{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        std::array<std::uint64_t, Object::kAlarms> setIn{};
    };

    void start() { build(); }

    // A rebuild asked by a handler is only noted and waits for the end of the phase. Dead objects
    // also stay in objs_ until then, so the loops' indexes keep their meaning.
    void frame() {
        ++frame_;
        fired.clear();
        drawn.clear();
        applyRebuild();  // one asked between frames is carried out before the alarms
        // Taken before the loop, so that objects made by handlers in this phase are not visited.
        // They can make objs_ grow and move its pointers, yet o stays valid because each object is
        // held by a unique_ptr.
        std::size_t n = objs_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Obj& o = *objs_[i];
            if (!runnable(o)) continue;
            std::array<bool, Object::kAlarms> due{};
            for (std::size_t s = 0; s < due.size(); ++s) {
                int& a = o.alarms[s];
                // A count set earlier in this same alarm phase starts in the next frame: if object
                // 0's alarm in frame 7 sets a slot of object 5 to 1, that fires in frame 8, not 7.
                if (o.setIn[s] == frame_ && o.born != frame_) continue;
                if (a > 0 && --a == 0) {
                    // Cleared before the handler runs, so that a count the handler puts in the
                    // same slot is kept.
                    a = -1;
                    due[s] = true;
                }
            }
            // All slots are counted down before the first handler runs, so a handler that sets a
            // later due slot does not stop its firing. One that ends or freezes its own object
            // does: the alarms still due are lost, their slots being cleared already.
            for (int s = 0; s < Object::kAlarms && o.alive && !o.frozen; ++s)
                if (due[static_cast<std::size_t>(s)]) {
                    fired.push_back(std::to_string(o.id) + ":" + std::to_string(s));
                    act(*this, o.id);
                }
        }
        applyRebuild();
        n = objs_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (runnable(*objs_[i])) stepHandler(*this, objs_[i]->id);
        applyRebuild();
        sweep();
        std::vector<const Obj*> order;
        for (const auto& o : objs_)
            if (o->alive && o->visible && !o->frozen) order.push_back(o.get());
        // Greater depth is drawn first and so lies below. At equal depth the objects of the
        // current run come before those carried over, and the stable sort leaves creation order
        // within each group: in run 3, objects born in runs 1, 2, 3 are drawn as 3, 1, 2.
        std::stable_sort(order.begin(), order.end(), [this](const Obj* a, const Obj* b) {
            if (a->depth != b->depth) return a->depth > b->depth;
            return !(a->bornRun < run_) && b->bornRun < run_;
        });
        for (const Obj* o : order) drawn.push_back(o->id);
    }

    const Obj* find(int id) const {
        for (const auto& o : objs_)
            if (o->id == id && o->alive) return o.get();
        return nullptr;
    }

    int create(int slot, int count) override {
        auto o = std::make_unique<Obj>();
        o->id = nextId_++;
        o->born = frame_;
        o->bornRun = run_;
        if (slot >= 0) o->alarms[static_cast<std::size_t>(slot)] = count;
        objs_.push_back(std::move(o));
        return objs_.back()->id;
    }
    void destroy(int id) override { get(id).alive = false; }
    void setDepth(int id, int depth) override { get(id).depth = depth; }
    void setVisible(int id, bool shown) override { get(id).visible = shown; }
    void setPersistent(int id) override { get(id).persistent = true; }
    void freeze(int id) override { get(id).frozen = true; }
    void unfreeze(int id) override { get(id).frozen = false; }
    void freezeAllExcept(int id) override {
        for (auto& o : objs_)
            if (o->alive && o->id != id) o->frozen = true;
    }
    void unfreezeAll() override {
        for (auto& o : objs_) o->frozen = false;
    }
    void setAlarm(int id, int slot, int count) override {
        Obj& o = get(id);
        o.alarms[static_cast<std::size_t>(slot)] = count;
        o.setIn[static_cast<std::size_t>(slot)] = frame_;
    }
    void rebuild() override { rebuildAsked_ = true; }
    std::vector<int> live() override {
        std::vector<int> ids;
        for (const auto& o : objs_)
            if (o->alive) ids.push_back(o->id);
        return ids;
    }

private:
    // The id must be of a live object: find() gives null for a dead or unknown one, and that is
    // dereferenced here.
    Obj& get(int id) { return const_cast<Obj&>(*find(id)); }
    // An object born in this frame waits for the next one; one made between frames carries the
    // number of the frame just finished, so it runs in the coming one.
    bool runnable(const Obj& o) const { return o.alive && !o.frozen && o.born < frame_; }
    void sweep() {
        std::erase_if(objs_, [](const std::unique_ptr<Obj>& o) { return !o->alive; });
    }
    void build() {
        // Counted up before anything is made, so that whatever was carried over has an older
        // bornRun than the new objects.
        ++run_;
        populate(*this);
    }
    void applyRebuild() {
        while (rebuildAsked_) {
            rebuildAsked_ = false;
            for (auto& o : objs_)
                if (o->alive && !o->persistent) o->alive = false;
            // Objects carried over lose their freeze but keep their alarm counts, depth and
            // visibility.
            unfreezeAll();
            sweep();
            build();
        }
    }

    std::vector<std::unique_ptr<Obj>> objs_;
    std::uint64_t frame_ = 0, run_ = 0;
    int nextId_ = 0;
    bool rebuildAsked_ = false;
};

// The same doings on the engine's own objects.
class EngineWorld;
class Actor : public Object {
public:
    Actor(EngineWorld& w, int id, int slot, int count) : id(id), w_(w) {
        if (slot >= 0) setAlarm(slot, count);
    }
    void alarm(int i) override;
    void step() override;
    void draw(Canvas&) override;
    const int id;

private:
    EngineWorld& w_;
};

class EngineWorld : public World {
public:
    explicit EngineWorld(Engine& e) : e_(e) {}
    Actor& get(int id) { return *e_.find<Actor>(handles_.at(id)); }
    int create(int slot, int count) override {
        const int id = nextId_++;
        handles_[id] = e_.create<Actor>(0, 0, *this, id, slot, count)->handle();
        return id;
    }
    void destroy(int id) override { e_.destroy(&get(id)); }
    void setDepth(int id, int depth) override { get(id).depth = depth; }
    void setVisible(int id, bool shown) override { get(id).visible = shown; }
    void setPersistent(int id) override { get(id).persistent = true; }
    void freeze(int id) override { e_.freeze(handles_.at(id)); }
    void unfreeze(int id) override { e_.unfreeze(handles_.at(id)); }
    void freezeAllExcept(int id) override { e_.freezeAllExcept({handles_.at(id)}); }
    void unfreezeAll() override { e_.unfreezeAll(); }
    void setAlarm(int id, int slot, int count) override { get(id).setAlarm(slot, count); }
    void rebuild() override { e_.rebuildScreen(); }
    std::vector<int> live() override {
        std::vector<int> ids;
        for (Object* o : e_.live())
            if (auto* a = dynamic_cast<Actor*>(o)) ids.push_back(a->id);
        return ids;
    }

private:
    Engine& e_;
    std::map<int, Handle> handles_;
    int nextId_ = 0;
};

// Defined after EngineWorld because passing w_ as a World& needs the complete class.
void Actor::alarm(int i) {
    w_.fired.push_back(std::to_string(id) + ":" + std::to_string(i));
    act(w_, id);
}
void Actor::step() { stepHandler(w_, id); }
void Actor::draw(Canvas&) { w_.drawn.push_back(id); }

TEST(EngineOrder, AlarmsAndDrawOrderMatchThePlainAlgorithmOverRandomChanges) {
    constexpr int kSeeds = 40, kFrames = 250;
    long firings = 0, orderChanges = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::TestApp app{test::TestOptions{.startApp = false}};
        Engine& engine = app.engine();
        EngineWorld world(engine);
        Model model;
        world.rng.seed(static_cast<unsigned>(seed));
        model.rng.seed(static_cast<unsigned>(seed));
        const int screen = app.addTestScreen("ORDER", [&world](Engine&) { populate(world); });
        engine.start(screen);
        model.start();
        std::vector<int> lastOrder;
        for (int f = 1; f <= kFrames; ++f) {
            // Nothing in EngineWorld empties these lists, while Model::frame() clears its own.
            world.fired.clear();
            world.drawn.clear();
            app.step();
            model.frame();
            ASSERT_EQ(world.fired, model.fired) << "frame " << f;
            ASSERT_EQ(world.drawn, model.drawn) << "frame " << f;
            // Looks past what fired and was drawn, so that a wrong count or freeze is caught in
            // the frame where it arises and not when it first shows.
            for (int id : model.live()) {
                const Model::Obj& m = *model.find(id);
                const Actor& a = world.get(id);
                ASSERT_EQ(a.frozen(), m.frozen) << "frame " << f << " object " << id;
                for (int s = 0; s < Object::kAlarms; ++s)
                    ASSERT_EQ(a.alarmCount(s), m.alarms[static_cast<std::size_t>(s)])
                        << "frame " << f << " object " << id << " alarm " << s;
            }
            ASSERT_EQ(world.live(), model.live()) << "frame " << f;
            firings += static_cast<long>(model.fired.size());
            orderChanges += model.drawn != lastOrder;
            lastOrder = model.drawn;
            act(world, -1);
            act(model, -1);
        }
    }
    // The sequences did reach what they test.
    EXPECT_GT(firings, kSeeds * kFrames);
    // The bounds are 10000 firings above and 2500 changed draw orders here; comparing lists that
    // stay empty or never change would prove little.
    EXPECT_GT(orderChanges, kSeeds * kFrames / 4);
}

}  // namespace
}  // namespace fortivo
