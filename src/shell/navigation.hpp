#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// Sizes the view and the overlay layer when its screen starts.
class SCRIPT_VIEW_SX : public Object {
public:
    void roomStart() override;

protected:
    virtual double viewX() const { return 0; }
};

// As SCRIPT_VIEW_SX; on phones a screen laid out 768 wide shows its middle.
class SCRIPT_VIEW_CENTRATA : public SCRIPT_VIEW_SX {
protected:
    double viewX() const override;
};

// Back key: stop all sound and go to the previous screen.
class BACK : public Object {
public:
    void backKey() override;
};

// Back key: stop all sound and go home.
class BACK_HOME : public Object {
public:
    void backKey() override;
};

// Remembers its screen as the previous one when the screen ends.
class STANZA_PRECEDENTE : public Object {
public:
    void roomEnd() override;
};

// StanzaPrecedente, or home when it is unset or names the current screen.
int back_target(Engine& e);

// Row actions.
void ROOM_GOTO(Engine& e, int RoomGoto);
void URL_OPEN(Engine& e, const std::string& QualeUrlAprire);
void GO_ROOM(Engine& e, int room);
void GO_ROOM(Engine& e, Screen room);
void GO_ROOM_LINGUA_EN(Engine& e, int room);
void GO_ROOM_LINGUA_ES(Engine& e, int room);
void GO_ROOM_LINGUA_IT(Engine& e, int room);

// Screen 86: creates the dialog named by OGGETTO_MAGICO once at every start.
void MAGICA_BUILD(Engine& e);

}  // namespace fortivo
