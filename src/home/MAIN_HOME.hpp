#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// The home screen, the end of the start-up road and the fallback of every back action.
// Each visit builds the column again, grows the screen with one rebuild and does the
// visit's housekeeping; the back key opens the exit screen.
class MAIN_HOME : public Object {
public:
    void create() override;
    void backKey() override;
    void draw(Canvas& c) override;
    void roomEnd() override;

    double QuiY = 0;
    double AltezzaRoom = 0;
    std::string email = "NOONE";
};

// Whether an e-mail is one of the developer accounts of DeveloperMailAddresses (a list
// separated by commas, blanks or semicolons; empty by default).
bool developer_mail(const std::string& email);

}  // namespace fortivo
