#pragma once
#include <array>
#include <vector>

#include "platform/object.hpp"
#include "settings/reminders.hpp"

namespace fortivo {

// The reminder-hour chooser: an overlay over whatever screen is shown, which freezes the rest
// of the app until the user picks an hour or "no", then slides out to the right.
class PUSH_NOTIFICATION : public Object {
public:
    static constexpr int kRighe = 5;
    static constexpr int kAttesaScelta = 4;  // frames from a release to its choice
    static constexpr double kUscita = 71;    // slide per frame while leaving

    void create() override;
    void roomStart() override;
    void alarm(int i) override;
    void step() override;
    void destroyed() override;
    void drawOverlay(Canvas& c) override;

    // Row i (0 to 4) on the display.
    double rigaY(int i) const { return U_ / 3 + 30 + i * h_; }
    double rigaH() const { return h_; }
    bool leaving() const { return uscita_; }
    double slide() const { return scorri_; }
    double opacity(int i) const { return alpha_[static_cast<std::size_t>(i)]; }

private:
    void freezeOthers();
    void righe();
    void scegli(int riga);

    TxtPushNotification txt_;
    double W_ = 576, U_ = 1024, h_ = 0;
    double scorri_ = 0;
    bool uscita_ = false;
    std::array<double, kRighe> alpha_{1, 1, 1, 1, 1};
    DateTime giorno_;
    std::vector<Handle> righe_;
};

}  // namespace fortivo
