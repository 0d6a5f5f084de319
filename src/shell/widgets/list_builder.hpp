#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/button.hpp"

namespace fortivo {

class CHIUDI;
class ITEM_SETTING;
class ITEM_SOCIAL;
class ITEM_TITOLO_SOCIAL;

// The pieces of chrome a screen asks for, created in the order it lists them.
enum class Chrome {
    View,        // SCRIPT_VIEW_SX, first on every screen
    Close,       // CHIUDI, the sheet's close button
    Sheet,       // OVERLAY_NEW, the overlay sheet's frame and background
    Back,        // BACK, the back key to the previous screen
    SideMenu,    // BARRA_LATO
    BottomBand,  // BARRA_GIU
    TopBar,      // BARRA_SU
};

// How a screen's height follows its content.
enum class Fit {
    Content,  // the screen is exactly as tall as its content, and scrolls
    Tall,     // only content taller than the display grows the screen and makes it scroll;
              // shorter content gives back a height grown earlier
};

// The body of a list screen's create(), top to bottom:
//
//   void MY_LIST::create() {
//       txt_ = TXT_MY_LIST(engine());
//       ListBuilder b(*this);
//       b.chrome({Chrome::View, Chrome::Close, Chrome::Sheet});
//       b.at(L + 25, 350).rows({.width = w, .safeArea = s, .icon = kWhite});
//       b.title(txt_.TxtTitolo);
//       b.social(txt_.TxtRiga, "ICONA", colore, "LINK")->LinkItem = link;
//       b.button(area, ColoreRosaChiudi, txt_.TxtChiudi, [](Engine& e) { e.end(); });
//       b.finish(b.y() + 270);
//   }
//
// Titles and rows are placed at (x, running y) and move the running y down by their height.
// finish() comes last: it gives the screen its height once, with one rebuild, and then adds
// the scroller, after every widget that takes taps.
class ListBuilder {
public:
    explicit ListBuilder(Object& screen) : screen_(screen), e_(screen.engine()) {}

    ListBuilder& chrome(std::initializer_list<Chrome> pieces);
    // The close button chrome() created, to give it a return screen; null when none.
    CHIUDI* close() const { return close_; }

    // What every ITEM_SOCIAL of the list shares.
    struct SocialRows {
        double width = 0;     // 0: the row's own default, AreaSinistra - 50
        double safeArea = 0;  // SAFE_AREA
        Color icon{192, 192, 192};
    };
    ListBuilder& rows(const SocialRows& rows) {
        rows_ = rows;
        return *this;
    }

    // Moves the running position; the list starts at (x, y).
    ListBuilder& at(double x, double y) {
        x_ = x;
        y_ = y;
        return *this;
    }
    double x() const { return x_; }
    double y() const { return y_; }

    // Any widget at (x, running y), which then moves down by `height`.
    template <class W>
    W* place(double height) {
        W* w = e_.create<W>(x_, y_);
        y_ += height;
        return w;
    }
    // A section title, ITEM_TITOLO_SOCIAL; in a list given a row width it wraps at that width,
    // its band one line spacing taller for every line it wraps onto.
    ITEM_TITOLO_SOCIAL* title(const std::string& text, double height = 60);
    // A link row, ITEM_SOCIAL of kind "LINK", "ROOM", "SHARE", "SCRIPT" or "none".
    ITEM_SOCIAL* social(const std::string& text, const std::string& icon, Color circle,
                        const std::string& kind, double height = 100);
    // A settings row, ITEM_SETTING, its label measured at `wrap` (or of the given text height);
    // the running y moves by the row's height and `gap`.
    ITEM_SETTING* setting(const std::string& label, double wrap, double gap = 0, double height = 0);

    // A button drawn with the screen (its depth), acting on a release strictly inside it.
    Button* button(const Rect& area, Color colour, const std::string& caption,
                   std::function<void(Engine&)> onTap);

    // The height decision, last in create(). When the screen must take a new height it takes
    // it and asks for a rebuild, and returns false: create() returns at once if anything
    // follows (the rebuild ends every object of this build). Otherwise it adds the scroller
    // when the screen scrolls, and returns true.
    bool finish(double height, Fit fit = Fit::Content);

private:
    Object& screen_;
    Engine& e_;
    CHIUDI* close_ = nullptr;
    SocialRows rows_;
    double x_ = 0, y_ = 0;
};

}  // namespace fortivo
