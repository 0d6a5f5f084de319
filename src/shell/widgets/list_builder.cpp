/*
 * Builds a list screen from top to bottom while its create() runs. Titles and rows are created at
 * the running position and move y_ down, and finish() compares the height it is given with the
 * screen's. A different height is stored and a rebuild requested, so that the next build finds it
 * already right and can go on to add the scroller. Settings given to rows() affect only what is
 * added after that call.
 */
#include "list_builder.hpp"

#include <algorithm>

#include "shell/rows/list_rows.hpp"
#include "shell/widgets/BARRA_GIU.hpp"
#include "shell/widgets/BARRA_LATO.hpp"
#include "shell/widgets/BARRA_SU.hpp"
#include "shell/widgets/CHIUDI.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "shell/rows/ITEM_SOCIAL.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/navigation.hpp"

namespace fortivo {

namespace {
constexpr double kDisplay = 1024;
constexpr double kInterlineaTitolo = 30;
constexpr double kInterlineaSetting = 30, kMargineSetting = 50;
}  // namespace

ListBuilder& ListBuilder::chrome(std::initializer_list<Chrome> pieces) {
    for (Chrome c : pieces) {
        switch (c) {
            case Chrome::View: e_.create<SCRIPT_VIEW_SX>(0, 0); break;
            case Chrome::Close: close_ = e_.create<CHIUDI>(0, 0); break;
            case Chrome::Sheet: e_.create<OVERLAY_NEW>(0, 0); break;
            case Chrome::Back: e_.create<BACK>(0, 0); break;
            case Chrome::SideMenu: e_.create<BARRA_LATO>(0, 0); break;
            case Chrome::BottomBand: e_.create<BARRA_GIU>(0, 0); break;
            case Chrome::TopBar: e_.create<BARRA_SU>(0, 0); break;
        }
    }
    return *this;
}

ITEM_TITOLO_SOCIAL* ListBuilder::title(const std::string& text, double height) {
    auto* t = e_.create<ITEM_TITOLO_SOCIAL>(x_, y_);
    t->TestoTitolo = text;
    t->AltezzaPlacca = height;
    if (rows_.width > 0) {
        // A title wraps at the width of its list; its band grows by a line for each extra line.
        t->LarghezzaTitolo = rows_.width;
        // The width is set before righe() counts the lines. Three lines turn a band of 60 into 60
        // + 2 * 30 = 120, and y_ then moves by the full 120.
        t->AltezzaPlacca += (t->righe(e_.canvas()) - 1) * kInterlineaTitolo;
    }
    y_ += t->AltezzaPlacca;
    return t;
}

ITEM_SOCIAL* ListBuilder::social(const std::string& text, const std::string& icon, Color circle,
                                 const std::string& kind, double height) {
    auto* r = place<ITEM_SOCIAL>(height);
    r->TestoItem = text;
    r->SpriteItem = icon;
    r->ColoreCerchio = circle;
    r->ColoreIcona = rows_.icon;
    r->TipoItem = kind;
    // The same height sizes the row and has moved y_ in place(); if the two differed, the next row
    // would overlap this one or leave a gap.
    r->AltezzaItem = height;
    if (rows_.width > 0) r->LarghezzaItem = rows_.width;
    r->SAFE_AREA = rows_.safeArea;
    return r;
}

ITEM_SETTING* ListBuilder::setting(const std::string& label, double wrap, double gap, double height) {
    // Measured in the face the row draws its label in.
    const TextStyle st{.font = FontLista, .wrapWidth = wrap, .lineSep = kInterlineaSetting};
    // A given height skips the measuring; a measured one is at least 30. A label 60 high with a
    // gap of 10 moves y_ by 60 + 50 + 10 = 120.
    const double H = height > 0 ? height : std::max(kInterlineaSetting, e_.canvas().measureText(label, st).h);
    auto* r = e_.create<ITEM_SETTING>(x_, y_);
    r->TestoItem = label;
    r->AltezzaTesto = H;
    r->IconaDestra.clear();
    y_ += H + kMargineSetting + gap;
    return r;
}

Button* ListBuilder::button(const Rect& area, Color colour, const std::string& caption,
                            std::function<void(Engine&)> onTap) {
    auto* b = e_.create<Button>(0, 0);
    // Copies the depth the screen has at this moment, so a screen that sets its own must do so
    // before adding buttons.
    b->depth = screen_.depth;
    b->area = area;
    b->colour = colour;
    b->caption = caption;
    b->onTap = std::move(onTap);
    return b;
}

bool ListBuilder::finish(double height, Fit fit) {
    const int n = e_.currentScreen();
    const Size s = e_.screenSize(n);
    // Content of 800 on a screen left at 1500 sets it to 1024 and rebuilds; the next build returns
    // true just below, without a scroller.
    if (fit == Fit::Tall && height <= kDisplay) {
        // Grown for taller content earlier in the run, the screen goes back to one display:
        // otherwise its end, and what is pinned there, would lie out of reach.
        if (s.h <= kDisplay) return true;
        height = kDisplay;
        e_.setScreenSize(n, s.w, height);
        e_.rebuildScreen();
        return false;
    }
    // The comparison is exact, so the same content must give the same height in the next build, or
    // every build would ask for another.
    if (s.h != height) {
        e_.setScreenSize(n, s.w, height);
        e_.rebuildScreen();
        return false;
    }
    // Reached only once the height is settled, so no scroller is made in a build that is about to
    // be replaced.
    e_.create<SCROLL_MAIN>(0, 0);
    return true;
}

}  // namespace fortivo
