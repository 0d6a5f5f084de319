#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/button.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

class ITEM_SETTING;

// The frame of the settings sheets: a yellow band with a gear that turns as the list scrolls,
// a grey list of titles and rows declared on the sheet's list builder, and a white plate at the
// bottom with the pink CLOSE. A row that changes a setting stores it, keeps the view top in
// GlobalYviewSetting and restarts the screen, which builds its list again from the new state.
class SettingSheet : public Object {
public:
    static constexpr Color Giallo{254, 205, 64};
    static constexpr Color GrigioSfondo{229, 229, 229};
    static constexpr double kListaY = 350;

    double centro = 288;
    int RoomDefinita = kNoScreen;
    double AltezzaRoom = 0;

    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    // The CLOSE button on the display.
    Rect closeArea() const;
    double left() const;

    // The list, from startSheet() on: titles and settings rows at the running y.
    ListBuilder& list() { return *list_; }

protected:
    static constexpr int kNoScreen = -1;
    // The frame's widgets and the view top; RoomDefinita when asked for.
    void startSheet(double viewTop, bool roomDefinita);
    // CLOSE, then the height fitted to the list; false when the screen restarts for it.
    bool finishList(const std::string& TxtChiudi, double margin, std::function<void(Engine&)> close);

    bool PUOI_DISEGNARE = true;

private:
    std::optional<ListBuilder> list_;
};

// The list position a restarted sheet comes back to.
void save_sheet_position(Engine& e);

}  // namespace fortivo
