#pragma once
#include "settings/SETTING_texts.hpp"
#include "settings/setting_sheet.hpp"

namespace fortivo {

// Screen 76, the link tester: the app's external links in every language as rows that open
// them, on the settings sheet.
class DEBUG_PULSANTI : public SettingSheet {
public:
    static constexpr double kSottoLista = 260;
    void create() override;

private:
    TxtSetting txt_;
};

// Builds the tester's rows: a section per language, the user's own last, then the store and
// legal pages in the user's language.
void DEBUG_PULSANTI_LISTA(DEBUG_PULSANTI& s);

}  // namespace fortivo
