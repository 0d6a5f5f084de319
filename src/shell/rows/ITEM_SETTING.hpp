#pragma once
#include <string>

#include "shell/globals.hpp"
#include "shell/rows/list_rows.hpp"

namespace fortivo {

// A text row of the content layer with an icon on its right; runs its action, or shows its
// message, two frames after a release over it. Creating one switches taps back on.
class ITEM_SETTING : public RigaTesto {
public:
    double SCALA_FONT = 1;
    std::string TAP = "ON";
    std::string TXT_MESSAGGIO;
    int ISTANZA_DA_CREARE = kNone;  // the dialog the dialog host shows, for rows that open it

    void draw(Canvas& c) override;
    // A row whose text is "none" is neither drawn nor sized: it stays 1 unit high.
    double rowHeight() const override;

protected:
    bool takesTaps() const override { return TAP == "ON"; }
    void act() override;
};

}  // namespace fortivo
