#pragma once
#include <functional>
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"
#include "shell/widgets/text_fit.hpp"

namespace fortivo {

// The sharing veil over the whole screen: black at 0.9 with "loading..." (overlay layer).
void draw_velo_condivisione(Canvas& c, Engine& e);

// A link row: a coloured disc with an icon, a caption and a chevron. Two frames after a
// release it opens a link, changes screen, shares the app or runs a routine. A tap area at its
// content position; where on the display the release lands decides the highlight and the action.
class ITEM_SOCIAL : public TapArea {
public:
    static constexpr int kVeloFrames = 30;

    std::string TestoItem = "none";
    std::string SpriteItem;
    Color ColoreCerchio = kWhite;
    Color ColoreIcona{192, 192, 192};
    std::string TipoItem = "none";  // "LINK", "ROOM", "SHARE", "SCRIPT" or "none"
    std::string LinkItem = "none";  // the link ("LINK") or the screen number ("ROOM")
    std::function<void(Engine&)> Script;
    double AltezzaItem = 100;
    double LarghezzaItem = 0;  // AreaSinistra - 50 when created
    double SAFE_AREA = 0;      // a band above the bottom of the view where the row does not act

    void create() override;
    void step() override;
    void alarm(int i) override;
    Rect rect() const override { return {x, y, x + LarghezzaItem, y + AltezzaItem}; }
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    // The caption as drawn: one line between the disc and the chevron, shrunk or cut to fit;
    // fitted again only when the caption or the row's width changes.
    const RigaAdattata& didascalia(Canvas& c);
    // The room the caption has, from its start to a little before the chevron.
    double larghezzaDidascalia(Canvas& c) const;

    double highlight() const { return evidenza_; }
    bool veiled() const { return velo_; }

private:
    static constexpr int kAlarmAzione = 0, kAlarmVelo = 1;
    void act();

    double evidenza_ = 0;
    bool velo_ = false;
    int profonditaPrimaDelVelo_ = 0;
    RigaMemorizzata didascalia_;
};

}  // namespace fortivo
