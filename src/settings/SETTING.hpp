#pragma once
#include <map>
#include <string>

#include "settings/SETTING_texts.hpp"
#include "settings/setting_sheet.hpp"

namespace fortivo {

// Screen 74: the user's one place for the app's choices (sound, reminder, consents, language,
// units, legal pages, reset), and for a developer the stored identity and consent records and
// the way to every developer tool. Its rows are built one frame after it starts.
class SETTING : public SettingSheet {
public:
    static constexpr double kSottoLista = 260;

    void create() override;
    void alarm(int i) override;
    void roomEnd() override;

    const TxtSetting& texts() const { return txt_; }
    bool drawsItself() const { return PUOI_DISEGNARE; }
    // The values read from the main settings file at the start, by key.
    std::string value(const std::string& key) const;

private:
    friend void SETTING_LISTA(SETTING& s);
    TxtSetting txt_;
    std::map<std::string, std::string> valori_;
};

// Builds the settings rows into the screen and fits its height.
void SETTING_LISTA(SETTING& s);

}  // namespace fortivo
