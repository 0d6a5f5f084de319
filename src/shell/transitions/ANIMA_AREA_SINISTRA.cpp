/*
 * Advances a tile's two rectangles in step and paints them over the screen in drawOverlay. create
 * fixes the starting edges and the speed; step then moves the edges until block B has reached both
 * the header line and the bottom margin, changes the screen once and counts the fade down to
 * destroy. The object is persistent, so it outlives that change and fades over the new screen.
 */
#include "ANIMA_AREA_SINISTRA.hpp"

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/ripple.hpp"

namespace fortivo {

namespace {
constexpr double kTopBarH = 79;
constexpr double kCardMargin = 25;
constexpr double kPlateH = 150;
constexpr double kTextAreaH = 100;
constexpr double kStretch = 66;
constexpr double kPatchMargin = 30;
constexpr double kSlowEdgeStep = 6;
constexpr double kFastSpeed = 24;
constexpr int kSpeedFrames = 7;
// Seven steps of a seventh of the distance land on the header line only up to rounding.
constexpr double kLineTolerance = 1e-6;
const Color kSubtitleGreen{0, 128, 0};
}  // namespace

void CardExpansion::create() {
    persistent = true;
    const ShellGlobals& g = global(*this);
    y0_ = y;
    // With HeaderH at 71 the line is at 150, so a plate starting at 500 rises 50 a frame for seven
    // frames.
    speed_ = (y0_ - (kTopBarH + g.HeaderH)) / kSpeedFrames;
    b_ = {kCardMargin, g.AreaSinistra - kCardMargin, y0_ - kPlateH, y0_, y0_, y0_ + kTextAreaH};
}

void CardExpansion::step() {
    ShellGlobals& g = global(*this);
    const double headerLine = kTopBarH + g.HeaderH;
    const double bottomMargin = g.Altezza - g.BarraSottoH;

    const auto belowLine = [headerLine](double v) { return v > headerLine + kLineTolerance; };

    // The sides follow fast plates at a quarter of their speed: 50 gives 12.5. They stop only once
    // past the limit, so steps of 6 take the left edge from 25 to -5.
    const double edgeStep = speed_ >= kFastSpeed ? speed_ / 4 : kSlowEdgeStep;
    if (b_.left > 0) b_.left -= edgeStep;
    if (b_.right < g.AreaSinistra) b_.right += edgeStep;
    if (belowLine(b_.aBottom)) {
        b_.aTop -= speed_;
        b_.aBottom -= speed_;
    }
    if (belowLine(b_.bTop)) b_.bTop -= speed_;
    if (!belowLine(b_.bTop)) lineFlag_ = true;
    if (b_.bBottom <= bottomMargin) b_.bBottom += kStretch;
    if (b_.bBottom > bottomMargin) bottomFlag_ = true;

    // A plate that starts less than 30 below the header line gets no patch and leaves ColoreHeader
    // unchanged.
    if (!patch_ && y0_ >= headerLine + kPatchMargin && b_.aBottom < headerLine + kPatchMargin) {
        patch_ = true;
        g.ColoreHeader = ColoreRettangoloA;
    }
    if (artFifths_ > 0) --artFifths_;
    if (small_ && colourFifths_ < 5) ++colourFifths_;

    if (!(lineFlag_ && bottomFlag_)) return;
    // Both flags stay set, so this point is reached again in every frame of the fade; Passato
    // keeps the screen change to the first.
    if (!Passato) {
        Passato = true;
        engine().gotoScreen(Stanza);
    }
    // Goes from 5 to 0 in five steps, the one with the screen change included.
    if (--blocksFifths_ <= 0) {
        blocksFifths_ = 0;
        destroy();
    }
}

void CardExpansion::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    drawCard(c);
    c.rect(b_.left, b_.bTop, b_.right, b_.bBottom, kWhite, blocksAlpha());
    if (!small_) drawTexts(c);
    if (patch_) c.rect(0, kTopBarH, g.AreaSinistra, kTopBarH + g.HeaderH, ColoreRettangoloA);
    paint_right_column(c, engine());
}

void CardExpansion::drawCard(Canvas& c) {
    const ShellGlobals& g = global(*this);
    if (small_) {
        c.rect(b_.left, b_.aTop, b_.right, b_.aBottom, kWhite, blocksAlpha());
        c.rect(b_.left, b_.aTop, b_.right, b_.aBottom, ColoreRettangoloA, colourFifths_ / 5.0);
        return;
    }
    c.rect(b_.left, b_.aTop, b_.right, b_.aBottom, ColoreRettangoloA, blocksAlpha());
    if (artFifths_ == 0) return;
    const double art = artFifths_ / 5.0;
    draw_play_badge(c, g.AreaSinistra - 65, b_.aBottom - 39, art);
    if (SpriteProgramma != "none" && !SpriteProgramma.empty())
        draw_centred(c, SpriteProgramma, g.AreaSinistra / 2, b_.aBottom - 75, 1, kWhite, art);
}

void CardExpansion::drawTexts(Canvas& c) {
    const ShellGlobals& g = global(*this);
    if (artFifths_ == 0) return;
    const double art = artFifths_ / 5.0;
    const TextStyle title{.font = "FontTesto", .alpha = art, .xscale = 0.8, .yscale = 0.8};
    c.text(45, b_.bTop + 21, TestoPrincipale, title);
    const TextStyle sub{.font = "FontTesto",
                        .color = kSubtitleGreen,
                        .alpha = art,
                        .halign = HAlign::Right,
                        .xscale = 0.7,
                        .yscale = 0.7};
    c.text(g.AreaSinistra - 35, b_.bTop + 70, SottoTesto, sub);
}

}  // namespace fortivo
