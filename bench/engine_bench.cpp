#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/sdl/sdl_canvas.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// Every object paints this picture at 16 x 16 units, through the off-screen canvas.
constexpr const char* kSprite = "PUNTO";
constexpr double kSpriteSide = 16, kCell = 18;
constexpr int kColumns = 32, kDepths = 4;

// A widget-like object: an alarm re-armed every few frames, a small step and one sprite.
class Ticker : public Object {
public:
    explicit Ticker(double baseX) : baseX_(baseX) {}
    void create() override { setAlarm(0, 1 + static_cast<int>(handle() % 5)); }
    void alarm(int) override {
        ++fired;
        setAlarm(0, 5);
    }
    void step() override {
        shifted_ = !shifted_;
        x = baseX_ + (shifted_ ? 0.5 : 0.0);
    }
    void draw(Canvas& c) override { paint(c); }
    void paint(Canvas& c) const { c.pictureStretched(kSprite, 0, x, y, kSpriteSide, kSpriteSide); }
    long fired = 0;

private:
    double baseX_;
    bool shifted_ = false;
};

double thread_cpu_ns() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

double median(std::vector<double>& v) {
    if (v.empty()) return 0;
    auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// range(1): drawing on. Each iteration runs one engine frame, then paints the same sprites in
// the same order straight on the canvas (a frame begun and ended, no engine): the frame's CPU
// is the benchmark's time, and engine_ns_per_object is the frame minus those paints. The
// counters are medians over the iterations, so that a neighbour's burst on the shared cores
// does not land in one side of the difference only.
void BM_EngineFramePerObject(benchmark::State& state) {
    bench::BenchApp app(std::make_unique<SdlCanvas>(FORTIVO_ASSETS_DIR, nullptr));
    Engine& engine = app.engine();
    Canvas& canvas = engine.canvas();
    const int n = static_cast<int>(state.range(0));
    const bool drawing = state.range(1) != 0;
    engine.setDrawing(drawing);
    std::vector<Ticker*> tickers;
    for (int i = 0; i < n; ++i) {
        const double x = (i % kColumns) * kCell, y = (i / kColumns) * kCell;
        Ticker* t = engine.create<Ticker>(x, y, x);
        t->depth = i % kDepths;
        tickers.push_back(t);
    }
    std::stable_sort(tickers.begin(), tickers.end(),
                     [](const Ticker* a, const Ticker* b) { return a->depth > b->depth; });
    const Size size = engine.canvasSize();
    for (int i = 0; i < 10; ++i) engine.frame();  // the sprite's raster made
    std::vector<double> frameNs, paintNs, engineNs;
    for (auto _ : state) {
        const double t0 = thread_cpu_ns();
        engine.frame();
        const double t1 = thread_cpu_ns();
        if (drawing) {
            canvas.beginFrame(kWhite, size.w, size.h);
            for (const Ticker* t : tickers) t->paint(canvas);
            canvas.endFrame();
        }
        const double t2 = thread_cpu_ns();
        state.SetIterationTime((t1 - t0) / 1e9);
        frameNs.push_back((t1 - t0) / n);
        paintNs.push_back((t2 - t1) / n);
        engineNs.push_back(frameNs.back() - paintNs.back());
    }
    state.counters["ns_per_object"] = median(frameNs);
    state.counters["paint_ns_per_object"] = median(paintNs);
    state.counters["engine_ns_per_object"] = median(engineNs);
}
BENCHMARK(BM_EngineFramePerObject)
    ->Args({500, 0})
    ->Args({500, 1})
    ->ArgNames({"objects", "drawing"})
    ->UseManualTime();

}  // namespace
}  // namespace fortivo
