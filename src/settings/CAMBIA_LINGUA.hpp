#pragma once
#include "settings/SETTING_texts.hpp"
#include "settings/setting_sheet.hpp"

namespace fortivo {

// The choice-list sheets of the settings: a title, a few rows, the teal mark on the one in use.
// Finger releases on them are counted: enough of them flip developer mode.
class SchermataScelta : public SettingSheet {
public:
    static constexpr double kSottoLista = 230;
    static constexpr double kLarghezzaTesto = 270;
    static constexpr Color kTeal{0, 128, 128};

    void release(const Touch& t) override;
    void step() override;
    int Toucher = 0;

protected:
    // The release count that flips developer mode, and whether reaching it goes to the log
    // rather than to a message box.
    virtual int soglia() const = 0;
    virtual bool sogliaNelLog() const { return false; }
    ITEM_SETTING* scelta(const std::string& label, const char* azione, bool scelta);
};

// Screen 77: English, Italian or Spanish, saved at once; CLOSE goes home.
class CAMBIA_LINGUA : public SchermataScelta {
public:
    void create() override;
    const TxtCambiaLinguaTesti& texts() const { return txt_; }

protected:
    int soglia() const override;

private:
    TxtCambiaLinguaTesti txt_;
};

// Screen 78: imperial or metric units, saved at once; CLOSE goes back to the opener.
class CAMBIA_UNITA : public SchermataScelta {
public:
    void create() override;
    const TxtCambiaUnitaTesti& texts() const { return txt_; }

protected:
    int soglia() const override;
    bool sogliaNelLog() const override { return true; }

private:
    TxtCambiaUnitaTesti txt_;
};

// The hidden release counts of the two screens (settings of the build).
int developer_taps_language();
int developer_taps_units();

}  // namespace fortivo
