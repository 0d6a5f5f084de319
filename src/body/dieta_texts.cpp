/*
 * Supplies the wording of the diet screens in Italian, Spanish and English. Each public function
 * reads the current language, passes it through lingua_tabella() and returns finished strings by
 * value, so texts already fetched do not follow a later change of language. Titles, weekday names
 * and the sample-plan caption come from private helpers, which keeps them the same wherever they
 * appear. The three texts of an entry must stay in that order, since nothing but their position
 * marks the language.
 */
#include "body/dieta_texts.hpp"

#include "shell/globals.hpp"
#include "shell/texts.hpp"

namespace fortivo {

namespace {
std::string titolo(const std::string& l) { return testo(l, {"Alimentazione", "Alimentación", "Weekly Supply"}); }

// Monday comes first, and callers pick a day by its position, so the order must not change.
std::array<std::string, 7> giorni(const std::string& l) {
    return {testo(l, {"Lunedì", "Lunes", "Monday"}),        testo(l, {"Martedì", "Martes", "Tuesday"}),
            testo(l, {"Mercoledì", "Miércoles", "Wednesday"}), testo(l, {"Giovedì", "Jueves", "Thursday"}),
            testo(l, {"Venerdì", "Viernes", "Friday"}),      testo(l, {"Sabato", "Sábado", "Saturday"}),
            testo(l, {"Domenica", "Domingo", "Sunday"})};
}

std::string consigli_per(const std::string& l) { return testo(l, {"Esempio Dieta", "Ejemplo de dieta", "Sample Plan"}); }
}  // namespace

TxtDietaPersonalizzataSettimana TXT_DIETA_PERSONALIZZATA_SETTIMANA(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtDietaPersonalizzataSettimana t;
    t.TitoloStanza = titolo(l);
    t.TxtTipo = testo(l, {"Dieta", "Dieta", "Plan"});
    t.TxtGenere = testo(l, {"Sesso", "Sexso", "Gender"});
    t.TxtEta = testo(l, {"Età", "Edad", "Age"});
    t.TxtPeso = testo(l, {"Peso", "Peso", "Weight"});
    t.TxtAltezza = testo(l, {"Altezza", "Altura", "Height"});
    t.TxtLivelloEsercizi = testo(l, {"Esercizio", "Ejercicio", "Exercise"});
    t.TxtObiettivo = testo(l, {"Obiettivo", "Objetivos", "Goal"});
    // The diets have two sets of texts, one for the type and one for its goal. IpoCalorica, with a
    // target 10% under the needs, goes with weight loss, and IperCalorica, 10% over, with muscle
    // building.
    t.TxtNormoCalorica = testo(l, {"NormoCalorica", "Normocalórica", "NormoCaloric"});
    t.TxtIpoCalorica = testo(l, {"IpoCalorica", "Hipocalórica", "Low-Calorie"});
    t.TxtIperCalorica = testo(l, {"IperCalorica", "Hipercalórica", "High-calorie"});
    t.TxtObiettivoNormo = testo(l, {"Mantenimento", "Mantener el peso", "Weight Maintenance"});
    t.TxtObiettivoIpo = testo(l, {"Dimagrimento", "Adelgazar", "Burn Fat"});
    t.TxtObiettivoIper = testo(l, {"Massa", "Aumentar músculo", "Muscle Building"});
    // These are display words only: the record stores "Uomo" or "Donna" in any language, and the
    // calorie formulas compare against those stored words.
    t.TxtUomo = testo(l, {"Uomo", "Hombre", "Man"});
    t.TxtDonna = testo(l, {"Donna", "Mujer", "Woman"});
    // The five levels match the stored LivelloEsercizi codes, from "Esercizio_No" to
    // "Esercizio_Molto_Intenso".
    t.TxtEsercizioNo = testo(l, {"Nessuno", "Sedentario", "None"});
    t.TxtEsercizioLeggero = testo(l, {"Leggero", "Actividad ligera", "Light"});
    t.TxtEsercizioModerato = testo(l, {"Moderato", "Actividad moderada", "Moderate"});
    t.TxtEsercizioIntenso = testo(l, {"Intenso", "Actividad vigorosa", "Intense"});
    t.TxtEsercizioMoltoIntenso = testo(l, {"Molto Intenso", "Actividad muy vigorosa", "Extreme"});
    t.TxtModifica = testo(l, {"Modifica i Parametri", "Editar la información", "Edit Profile"});
    t.TxtAvvertenze = testo(l, {"Avvertenze e Condizioni", "Advertencias", "Terms and Conditions"});
    t.TxtEsempioSettimanale = testo(l, {"Esempio Settimanale", "Ejemplo esquema semanal", "Sample Weekly Meal Plan"});
    t.giorni = giorni(l);
    return t;
}

// The same helper fills TxtConsigliPer below, so both captions read alike.
TxtItemGiorno TXT_ITEM_GIORNO(Engine& e) { return {consigli_per(lingua_tabella(global(e).GlobalLingua))}; }

TxtDietaGiorno TXT_DIETA_GIORNO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtDietaGiorno t;
    t.TitoloStanza = titolo(l);
    t.TxtConsigliPer = consigli_per(l);
    // The meal names come twice: with a colon here, and in capitals further down. One snack text
    // exists in each set, although a day file has three snack meals.
    t.TxtTitoloColazione = testo(l, {"Colazione:", "Desayuno:", "Breakfast:"});
    t.TxtTitoloSpuntino = testo(l, {"Spuntino:", "Tentempié:", "Snack:"});
    t.TxtTitoloPranzo = testo(l, {"Pranzo:", "Almuerzo:", "Lunch:"});
    t.TxtTitoloCena = testo(l, {"Cena:", "Cena:", "Dinner:"});
    t.TxtConsiglio = testo(l, {"CONSIGLIO", "CONSEJO", "TIP"});
    t.TxtColazione = testo(l, {"COLAZIONE", "DESAYUNO", "BREAKFAST"});
    t.TxtSpuntino = testo(l, {"SPUNTINO", "TENTEMPIÉ", "SNACK"});
    t.TxtPranzo = testo(l, {"PRANZO", "ALMUERZO", "LUNCH"});
    t.TxtCena = testo(l, {"CENA", "CENA", "DINNER"});
    return t;
}

TxtDietaSettimana TXT_DIETA_SETTIMANA(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    // The values fill the struct by position, so they must follow the order of its members.
    return {titolo(l), giorni(l)};
}

TxtDietaPersonalizzataItemAlimento TXT_DIETA_PERSONALIZZATA_ITEM_ALIMENTO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    // The first word joins unit and food in the food row, the second stands before the colon of
    // its calorie line.
    return {testo(l, {"di", "de", "of"}), testo(l, {"Kcal", "Kcal", "Kcal"})};
}

std::string TXT_GIORNI_MULTI(Engine& e, const std::string& GiornoSettimana) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    const auto nomi = giorni(l);
    // The match is exact, accents and capitals included, and its index picks the translated name.
    // kGiorniItaliani must therefore run from Monday like giorni(): a match at index 2 gives
    // "Miércoles" in Spanish.
    for (std::size_t i = 0; i < kGiorniItaliani.size(); ++i)
        if (GiornoSettimana == kGiorniItaliani[i]) return nomi[i];
    // A name that matches no weekday, an empty one included, is shown as a holiday.
    return testo(l, {"FESTA", "FIESTA", "HOLIDAY"});
}

}  // namespace fortivo
