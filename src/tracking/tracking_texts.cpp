/*
 * Builds the label sets of the tracking screens in the app's current language: each function turns
 * GlobalLingua into a table key and has testo pick a wording by it. The strings are made at the
 * call, so a struct kept by its caller does not follow a later language change.
 */
#include "tracking/tracking_texts.hpp"

#include "shell/globals.hpp"
#include "shell/texts.hpp"

namespace fortivo {

TxtMainStatistiche TXT_MAIN_STATISTICHE(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtMainStatistiche t;
    // The wordings stand in the order Italian, Spanish, English, and a new row must keep it.
    t.TxtTitoloRoom = testo(l, {"Statistiche", "estadísticas", "Statistics"});
    t.TxtMinuti = testo(l, {"minuti di allenamento", "minutos de entrenamiento", "minutes of training"});
    t.TxtCalorie = testo(l, {"Calorie", "Calorías", "Calories"});
    t.TxtPeso = testo(l, {"Peso", "Peso", "Weight"});
    t.TxtModificaPeso = testo(l, {"Modifica Peso", "Cambiar Peso", "Edit Weight"});
    return t;
}

TxtMenuRangePeso TXT_MENU_RANGE_PESO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtMenuRangePeso t;
    t.TxtSettimana = testo(l, {"Settimana", "Semana", "Week"});
    t.TxtMese = testo(l, {"1 Mese", "1 Mes", "1 Month"});
    t.Txt6Mesi = testo(l, {"6 Mesi", "6 Mesi", "6 Mesi"});
    return t;
}

}  // namespace fortivo
