#pragma once
#include <memory>
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "programmes/calendar_plan.hpp"

namespace fortivo {

// The locked-day notice: a band drops in over the dimmed calendar, rests for three seconds
// and slides out to the right. A tap from its fifth frame, or the back key, closes it.
class DIALOG_GIORNO_BLOCCATO : public Object {
public:
    std::string TxtMessaggio;
    double AltezzaMessaggio = 0;
    double Quix = 0;
    double QuiyTarget = 0;
    Color ColoreUI{128, 0, 128};

    void create() override;
    void alarm(int i) override;
    void step() override;
    void release(const Touch& t) override;
    void backKey() override;
    void drawOverlay(Canvas& c) override;

    const NoticeSlide* slide() const { return slide_.get(); }

private:
    void chiudi();

    std::unique_ptr<NoticeSlide> slide_;
    bool chiudibile_ = false;
};

// A locked day tapped: taps off, the back key suspended, the notice with its message.
void mostra_giorno_bloccato(Engine& e);

}  // namespace fortivo
