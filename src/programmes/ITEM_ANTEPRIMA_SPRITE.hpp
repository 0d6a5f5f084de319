#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// The exercise's picture on a card, looked up one frame after creation; a placeholder until
// then, and for good when the picture is missing.
class ITEM_ANTEPRIMA_SPRITE : public Object {
public:
    static constexpr const char* kSegnaposto = "ANTEPRIMA_VUOTA";
    int NumeroEsercizio = 0;
    std::string IdEsercizio = "none";
    double Sprite_W = 1, Sprite_H = 1;
    double SpriteOffsetX = 0, SpriteOffsetY = 75;

    void create() override;
    void roomStart() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

    const std::string& picture() const { return sprite_; }

private:
    std::string sprite_ = kSegnaposto;
};

}  // namespace fortivo
