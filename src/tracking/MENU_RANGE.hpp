#pragma once
#include <string>
#include <vector>

#include "platform/object.hpp"
#include "shell/globals.hpp"

namespace fortivo {

// The range popup of a chart: three rows (a week, a month, six months) in a 200 x 400
// panel whose top-right corner is the object's position, in content coordinates. It takes
// every release: a row (a tap area) stores its range three frames later and rebuilds the
// screen; a release outside closes it; one on a border or between rows does nothing.
class MenuRange : public Object {
public:
    static constexpr double kW = 200, kH = 400;

    void create() override;
    void step() override;
    void alarm(int i) override;
    void release(const Touch& t) override;
    void destroyed() override;
    void drawOverlay(Canvas& c) override;

    double alpha() const { return alpha_; }
    int rigaScelta() const { return riga_; }  // 0 while none

protected:
    explicit MenuRange(std::string ShellGlobals::*range) : range_(range) {}

private:
    void chiudi();

    std::string ShellGlobals::*range_;
    double alpha_ = 0;
    int riga_ = 0;
    std::string testi_[3];
    std::vector<Handle> righe_;
};

class MENU_RANGE_PESO : public MenuRange {
public:
    MENU_RANGE_PESO() : MenuRange(&ShellGlobals::RangeTempoPeso) {}
};

class MENU_RANGE_CALORIE : public MenuRange {
public:
    MENU_RANGE_CALORIE() : MenuRange(&ShellGlobals::RangeTempoCalorie) {}
};

// True while a range popup is on its way or open, and on the frame one closed: the charts'
// buttons ignore releases then.
bool menu_range_occupa(Engine& e);

}  // namespace fortivo
