#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// A test button of the sound tester: plays its clip once, stopping every other sound, and stays
// green for the rest of the visit; a secondary release turns it blue.
class PULSANTE_TEST_SOUND : public TapArea {
public:
    static constexpr double kW = 140, kH = 90;
    std::string AudioDaRiprodurre;
    std::string Testo = "XX";
    Color colore{117, 117, 117};

    void create() override;
    void release(const Touch& t) override;
    Rect rect() const override { return {x, y, x + kW, y + kH}; }
    void draw(Canvas& c) override;
};

// An exercise picture of the sound tester, at 0.9 of its size.
class IMMAGINE_TEST_SOUND : public Object {
public:
    std::string Immagine;
    void draw(Canvas& c) override;
};

// Screen 80, the sound tester: for every exercise of the catalogue and every language a line of
// buttons, one per voice clip that exists, and the exercise's picture after them.
class TESTA_SUONI : public Object {
public:
    static constexpr double kRigaH = 100, kPasso = 150;
    void create() override;
    double AltezzaRoom = 0;
};

}  // namespace fortivo
