#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// The body-data record MapDatiMetab as it was saved; "" and 0 mean not entered.
struct DatiMetab {
    std::string Genere;           // "Uomo", "Donna"
    std::string LivelloEsercizi;  // "Esercizio_No" .. "Esercizio_Molto_Intenso"
    double PesoInKg = 0;
    double PesoInLb = 0;
    double AltezzaInCm = 0;
    double AltezzaFT = 0;
    double AltezzaIN = 0;
    double EtaInAnni = 0;
    std::string TipoDieta;  // "IpoCalorica", "NormoCalorica", "IperCalorica"
    double CalorieTarget = 0;
};

// The keys one change replaces, each in its stored type; the rest keep their values.
struct CambioDatiMetab {
    std::optional<std::string> Genere, LivelloEsercizi, TipoDieta;
    std::optional<double> PesoInKg, PesoInLb, AltezzaInCm, AltezzaFT, AltezzaIN, EtaInAnni,
        CalorieTarget;
};

// Every access loads the map whole and releases it within the call: nothing stays loaded
// between events, so each one sees what the last writer saved.
DatiMetab leggi_dati_metab(Engine& e);
// Whether every figure of the change, and the calorie figures of the record it makes, are
// finite: a typed entry is kept however large, unless it leads to no number.
bool cambio_finito(const DatiMetab& d, const CambioDatiMetab& cambio);
// One load and one save, whatever the number of keys. False when the save failed.
bool cambia_dati_metab(Engine& e, const CambioDatiMetab& cambio);
// One day's entry of both weight histories, added or replaced: the kg history first, holding
// the kilograms as text, then the lb history, holding the pounds as a number.
bool registra_peso_del_giorno(Engine& e, const std::string& DataCompleta, double kg, double lb);
// The same for today.
bool registra_peso_oggi(Engine& e, double kg, double lb);

// Sex, level, weight, height and age entered; the imperial partners do not count.
bool dati_metab_pronti(const DatiMetab& d);

// A weight history by day key, text and number entries alike as numbers; a day without
// an entry has no key at all.
using StoricoPeso = std::map<std::string, double>;
StoricoPeso leggi_storico_peso(Engine& e, const std::string& NomeFile);
std::optional<double> peso_del_giorno(const StoricoPeso& storico, const std::string& DataCompleta);

}  // namespace fortivo
