#include "tracking/tracking_texts.hpp"

#include "shell/app_identity.hpp"
#include "shell/globals.hpp"

namespace fortivo {

TxtMainStatistiche TXT_MAIN_STATISTICHE(Engine& e) {
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    if (lang == "it")
        return {"Statistiche", "minuti di allenamento", "Calorie", "Peso", "Modifica Peso"};
    if (lang == "es")
        return {"estadísticas", "minutos de entrenamiento", "Calorías", "Peso", "Cambiar Peso"};
    return {"Statistics", "minutes of training", "Calories", "Weight", "Edit Weight"};
}

TxtMenuRangePeso TXT_MENU_RANGE_PESO(Engine& e) {
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    if (lang == "it") return {"Settimana", "1 Mese", "6 Mesi"};
    if (lang == "es") return {"Semana", "1 Mes", "6 Mesi"};
    return {"Week", "1 Month", "6 Mesi"};
}

}  // namespace fortivo
