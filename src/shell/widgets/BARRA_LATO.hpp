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

// The side menu in the column right of the content area, under the top bar.
class BARRA_LATO : public Object {
public:
    void create() override;
    void release(const Touch& t) override;
    void drawOverlay(Canvas& c) override;

    const std::vector<VoceMenu>& voci() const { return voci_; }
    double entryHeight() const;
    double labelScale() const;

private:
    std::vector<VoceMenu> voci_;
};

}  // namespace fortivo
