#pragma once
#include "platform/object.hpp"
#include "shell/screens/USCITA.hpp"

namespace fortivo {

// The older end screen: a thank-you line, the maker's pages, a share row, and the CLOSE and
// DON'T CLOSE buttons, which answer whatever the tap gates say. No screen opens it.
class ADS_END : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

    const TxtRoomEnd& texts() const { return txt_; }

private:
    TxtRoomEnd txt_;
};

// Builds the older end screen's rows.
void ROOM_END(Engine& e, const TxtRoomEnd& txt);

}  // namespace fortivo
