#pragma once
#include "platform/object.hpp"

namespace fortivo {

// An older top bar drawn as one picture at the content layer's origin.
class BARRA_SOPRA_LOGO : public Object {
public:
    void draw(Canvas& c) override;
};

}  // namespace fortivo
