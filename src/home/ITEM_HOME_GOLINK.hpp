#pragma once
#include <string>

#include "home/ITEM_HOME_GOROOM.hpp"

namespace fortivo {

// A tile that looks like the screen-link tile and opens a link instead.
class ITEM_HOME_GOLINK : public ITEM_HOME_GOROOM {
public:
    std::string IdLink;

    void create() override;

protected:
    void tocca() override;
};

}  // namespace fortivo
