#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

struct TxtDietaInfo {
    std::string TxtInformazioni, TxtChiudi;
};
TxtDietaInfo TXT_DIETA_INFO(Engine& e);

// Screen 52: the diet's warnings on an overlay sheet, with the terms button and CLOSE fixed
// at its foot. Both buttons take every release, a drag's end included.
class DIETA_INFO : public Object {
public:
    static constexpr Color kBluTermini{20, 151, 241};

    void create() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    const std::string& info() const { return Info; }

private:
    double S() const;
    double B() const;

    std::string TxtInformazioni, TxtChiudi, TerminiCondizioni, LinkTermini;
    std::string Info;
};

}  // namespace fortivo
