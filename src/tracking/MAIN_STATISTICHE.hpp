#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/DRAW_IMMAGINE_HEAD.hpp"
#include "tracking/tracking_texts.hpp"

namespace fortivo {

// The training totals: minutes and calories, shown one frame after the start to a user with a
// social id and the data-processing consent; any other user goes to the consent dialog.
class MAIN_STATISTICHE : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

    bool contenutoVisibile() const { return visibile_; }

private:
    TxtMainStatistiche txt_;
    ImmagineHeadData head_;
    double calorie_ = 0;
    std::string autorizzazione_, facebookId_;
    bool visibile_ = false;
};

}  // namespace fortivo
