#pragma once
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// One entry of the side menu: an action that replaces the screen change, or a target screen
// and the height it is given before the menu goes there.
struct VoceMenu {
    std::string Etichetta;
    void (*Azione)(Engine&) = nullptr;
    int Stanza = -1;
    double Altezza = -1;  // < 0: the entry gives no height
};

// The entry table for the current GlobalLingua, device region and developer mode.
std::vector<VoceMenu> MOD_MENU_LATO(Engine& e);

// How a label sits in its band: its lines, top to bottom, and their scale.
struct MenuLabelLayout {
    std::vector<std::string> lines;
    double scale = 1;
    double lineHeight = 0;  // of one line at that scale
};

// One line at the style's scale where it fits the width, shrunk to fit otherwise; a label that
// would shrink below leastScale goes onto two lines at a word or syllable break (a line broken
// in a word ends in "-"), or three where two would still be too small, at the largest scale that
// fits, and never below leastScale.
MenuLabelLayout menu_label_layout(Canvas& c, const TextStyle& style, const std::string& label,
                                  double width, double leastScale);

// Where a label may break onto a second line: at a space (dropped), else between syllables,
// each part keeping two letters or more. `at` is where the second line starts.
struct LabelBreak {
    std::size_t at;
    bool syllable;
};
std::vector<LabelBreak> label_breaks(const std::string& label);

// The side menu in the column right of the content area, under the top bar.
class BARRA_LATO : public Object {
public:
    void create() override;
    void drawOverlay(Canvas& c) override;

    const std::vector<VoceMenu>& voci() const { return voci_; }
    double entryHeight() const;
    // The menu's scale for its column, raised where it would draw its font below the readable
    // size.
    double labelScale() const;
    // No label is drawn smaller: the menu font at the readable size.
    static double readableScale(const Canvas& c);

private:
    std::vector<VoceMenu> voci_;
    // The labels laid out for the column width and scale they were laid out for.
    std::vector<MenuLabelLayout> etichette_;
    double etichetteW_ = -1, etichetteScala_ = -1;
};

}  // namespace fortivo
