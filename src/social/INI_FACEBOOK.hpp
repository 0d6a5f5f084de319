#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// Start-up reconnect: a stored social id goes through the connection screen, none goes home.
class INI_FACEBOOK : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void drawOverlay(Canvas& c) override;

private:
    std::string FACEBOOK_id;
};

}  // namespace fortivo
