#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// Screen 54: one day of the sample plan, six meals of foods scaled to the calorie target,
// under the caption band the day-row transition hands over to.
class DIETA_PERSONALIZZATA_GIORNO : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

    const std::string& giorno() const { return giorno_; }
    const std::string& didascalia() const { return didascalia_; }

private:
    std::string giorno_;      // the weekday shown
    std::string didascalia_;  // the band's caption
};

}  // namespace fortivo
