#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// The info page, built from "INI_INFO_APP.ini" one frame after the screen starts: a fixed title
// strip over a column of texts, titles, bullet points and paragraphs.
class MAIN_INFO : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void drawOverlay(Canvas& c) override;

    const std::string& titolo() const { return TitoloInfo; }

private:
    std::string lingua_;
    std::string TitoloInfo;
    int TotaleElementi = 0;
};

}  // namespace fortivo
