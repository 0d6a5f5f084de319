#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "programmes/programmes.hpp"

namespace fortivo {

// What a day row shows from the unlocked day u and its own day d.
enum class StatoGiorno { Fatto, Corrente, Bloccato };
StatoGiorno stato_giorno(int GiornoSbloccato, int d);
// A day opens when it is unlocked, or always in developer mode.
bool giorno_apribile(int GiornoSbloccato, int d, int GlobalDebug);

// The wrapped height of a text at a width with a line spacing, as the canvas measures it.
using MisuraTesto = std::function<double(const std::string& text, double wrap, double lineSep)>;
// The body font's measure on a canvas.
MisuraTesto misura_testo(Canvas& c);

struct CalendarGeometry {
    double AreaSinistra = 450;
    double HeaderH = 71;
    double BarraSottoH = 0;
};

struct CalendarRow {
    int n = 0;  // element number
    bool titolo = false;
    double y = 0;
    double AltezzaFrase = 0;  // day rows only
    double altezza = 0;
};

// The calendar's layout from its running y, decided before anything is created.
struct CalendarPlan {
    double stripTop = 0;  // top of the frequency strip: under the header, below a head picture
    double introTop = 0, introH = 0;  // introH 0: no introduction band
    double listTop = 0, listEnd = 0;  // the grey band behind the rows
    std::vector<CalendarRow> rows;
    bool placca = false;
    double placcaY = 0, placcaTesto = 0;  // the placard's place and its text height
    double runningY = 0;
    double contentHeight = 0;  // running y + BarraSottoH
    CycleEndDialog dialog = CycleEndDialog::None;
};

inline constexpr double kStripH = 250;
inline constexpr double kTitoloRigaH = 80;
inline constexpr double MargineItem = 120;

// `testoPlacca` is the next-level placard's text (TxtNextLevelPlacca).
CalendarPlan plan_calendar(const ProgrammeInfo& p, int GiornoSbloccato, const CalendarGeometry& g,
                           const MisuraTesto& misura, const std::string& testoPlacca);

// Centre x of weekday k's circle on the strip (0 Monday .. 6 Sunday).
double strip_circle_x(double AreaSinistra, int k);

// The strip moves with the list divided by these: band and title, letters, circles.
inline constexpr double kParallaxBanda = 1.7, kParallaxLettere = 1.6, kParallaxCerchi = 1.4;

// The cycle-end dialog's panel: it drops from -200 in slowing steps of 44 x factor while the
// screen dims to 0.6. Factors are kept in tenths so that they land on 0 exactly.
class CycleDialogSlide {
public:
    void setTarget(double t) { target_ = t; ready_ = true; }
    void step();
    bool ready() const { return ready_; }
    bool arrived() const { return ready_ && Quiy >= target_; }
    double target() const { return target_; }
    double dimming() const { return dimTenths_ / 10.0; }

    double Quiy = -200;

private:
    double target_ = 0;
    bool ready_ = false;
    int factorTenths_ = 19;
    int dimTenths_ = 0;
};

// The locked-day notice's band: it drops in steps of 33 x factor, rests, and from 3 s on
// slides right with a growing factor until it has left the screen.
class NoticeSlide {
public:
    static constexpr int kFramesFermo = 90;  // 3 s at 30 frames a second
    explicit NoticeSlide(double target) : target_(target) {}
    void step();
    bool gone(double Larghezza) const { return x > Larghezza; }
    int frames() const { return frames_; }

    double x = 0;
    double y = -200;

private:
    double target_;
    int frames_ = 0;
    int vTenths_ = 19;
    int hTenths_ = 0;
};

}  // namespace fortivo
