#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object.hpp"

namespace fortivo {

// The workout's command bar at the bottom of every phase screen: EXIT, PAUSE (START on a
// guide page) and, on the execution screens, the music, breathing and voice switches.
class BARRA_COMANDI : public Object {
public:
    static constexpr double kBandaY = 924, kPiastraY = 944, kPiastraH = 60;
    static constexpr double kIconaY = 974, kStrisciaW = 70, kInterruttoreY = 929;
    static constexpr double kMusicaX = 5, kRespiroX = 78, kVoceX = 151;
    int Attesa = 0;  // -1 on a guide page

    void create() override;
    void backKey() override;
    void drawOverlay(Canvas& c) override;

    // The plates' left edges, in screen coordinates.
    double esciX() const;
    double pausaX() const;

private:
    bool interruttori() const;  // only on the execution screens
    void pulsanti();
    void interruttore(double x);
    void salva(const char* chiave, int valore);
    std::string TxtStop, TxtPause, TxtStart;
    Handle dialogo_ = 0;
    std::uint64_t piastra_ = ~std::uint64_t{0};  // the frame of the last release on a plate
};

// PAUSE: everything stands under a plain cover until the next release anywhere.
class PAUSA_RESTART : public Object {
public:
    void create() override;
    void release(const Touch& t) override;
    void drawOverlay(Canvas& c) override;
};

// EXIT: asks whether to leave the workout; everything but the command bar stands meanwhile.
class VUOI_ABBANDONARE : public Object {
public:
    static constexpr double kW = 150, kH = 80, kNoY = 562, kSiY = 662;
    void create() override;
    void destroyed() override;
    void drawOverlay(Canvas& c) override;
    // NO, and the back key: the workout goes on where it stood.
    void no();
    // NO's and YES's tap areas, which stay awake with the dialog.
    const std::vector<Handle>& aree() const { return aree_; }

private:
    // YES: back to the day screen, nothing recorded.
    void si();
    std::string TxtVuoiAbbandonare, TxtNo, TxtSi;
    std::vector<Handle> aree_;
};

}  // namespace fortivo
