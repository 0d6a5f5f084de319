#include "LOADER_LINE.hpp"

#include "platform/engine.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kAltezza = 5, kPasso = 10;
constexpr double kDissolvenza = 0.03;
constexpr double kAlfaTraccia = 0.3;
constexpr double kDisplay = 1024;
}  // namespace

void LOADER_LINE::create() {
    const ShellGlobals& g = global(*this);
    LoaderW = g.Larghezza;
    // A quarter of the canvas, whatever width the creator gives the track.
    segW_ = g.Larghezza / 4;
    segX_ = -segW_;
    stanza_ = engine().currentScreen();
}

void LOADER_LINE::step() {
    if (Scompari == 1) {
        if (dissolvenza_ > 0) dissolvenza_ -= kDissolvenza;
        if (dissolvenza_ <= 1e-9) {
            destroy();
            return;
        }
    }
    if (segX_ < LoaderW) segX_ += kPasso;
    else segX_ = -segW_;
    if (engine().currentScreen() != stanza_) destroy();
}

void LOADER_LINE::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(LoaderX, LoaderY, LoaderX + LoaderW, LoaderY + kAltezza, ColoreVerdeLoader, kAlfaTraccia);
    c.rect(segX_, LoaderY, segX_ + segW_, LoaderY + kAltezza, ColoreVerdeLoader);
    // A track that stops short of the right column hides the segment there.
    if (LoaderW < g.AreaSinistra + 10) c.rect(g.AreaSinistra, 0, g.Larghezza, kDisplay, kWhite);
}

}  // namespace fortivo
