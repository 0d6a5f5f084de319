/*
 * Keeps the body-data record and the two weight histories in the protected store, as maps of named
 * values. Readers turn a map into plain structs and give defaults for absent values; writers load
 * the whole map, replace some keys and save it again. Callers that take typed figures can test a
 * change with cambio_finito() before passing it to cambia_dati_metab(), which saves what it is
 * given without that test.
 */
#include "dati_metab.hpp"

#include <cmath>
#include <utility>

#include "body/calorie.hpp"
#include "body/unita.hpp"
#include "platform/protected_store.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/utilities.hpp"

namespace fortivo {

namespace {

ProtectedStore store(Engine& e) { return ProtectedStore(e.services().paths.data); }

std::string testo(const StoreMap& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end()) return {};
    // A key that holds a number reads as empty text, the same as a missing key.
    const auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string();
}

// Histories hold kilograms as text and pounds as numbers, so both forms are accepted; text that
// cannot be read as a number gives no value.
std::optional<double> numero(const StoreValue& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return leggi_numero_digitato(std::get<std::string>(v));
}

// Here a missing key and unreadable text both become 0, which the record takes as not entered.
double numero(const StoreMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : numero(it->second).value_or(0);
}

template <class T>
void metti(StoreMap& m, const char* key, const std::optional<T>& v) {
    // Only an absent optional keeps the old value: an empty string or a 0 that is present replaces
    // it, so a change can also clear an entry.
    if (v) m[key] = *v;
}

// The record as start-up creates it; a writer that finds no readable record starts here.
StoreMap record_vuoto() {
    return {{"Genere", std::string()},   {"LivelloEsercizi", std::string()},
            {"PesoInKg", 0.0},           {"PesoInLb", 0.0},
            {"AltezzaInCm", 0.0},        {"AltezzaFT", 0.0},
            {"AltezzaIN", 0.0},          {"EtaInAnni", 0.0},
            {"TipoDieta", std::string()}, {"CalorieTarget", 0.0}};
}

// Replaces the one key and saves the map whole, so a second weight on the same day takes the place
// of the first.
bool metti_giorno(Engine& e, const std::string& NomeFile, const std::string& giorno, StoreValue v) {
    ProtectedStore s = store(e);
    auto loaded = s.load(NomeFile);
    if (loaded.status != ProtectedStore::LoadStatus::Ok)
        e.log().write({"STORICO PESO", "NON LEGGIBILE", NomeFile});
    loaded.map[giorno] = std::move(v);
    return s.save(NomeFile, loaded.map);
}

}  // namespace

DatiMetab leggi_dati_metab(Engine& e) {
    const StoreMap m = store(e).load(global(e).NomeFileMetabo).map;
    DatiMetab d;
    d.Genere = testo(m, "Genere");
    d.LivelloEsercizi = testo(m, "LivelloEsercizi");
    d.PesoInKg = numero(m, "PesoInKg");
    d.PesoInLb = numero(m, "PesoInLb");
    d.AltezzaInCm = numero(m, "AltezzaInCm");
    d.AltezzaFT = numero(m, "AltezzaFT");
    d.AltezzaIN = numero(m, "AltezzaIN");
    d.EtaInAnni = numero(m, "EtaInAnni");
    d.TipoDieta = testo(m, "TipoDieta");
    d.CalorieTarget = numero(m, "CalorieTarget");
    return d;
}

bool cambio_finito(const DatiMetab& d, const CambioDatiMetab& c) {
    // The change is tried on a copy, so the caller's record stays as it was whatever the result.
    DatiMetab x = d;
    for (auto [campo, valore] :
         {std::pair{&x.PesoInKg, c.PesoInKg}, std::pair{&x.PesoInLb, c.PesoInLb},
          std::pair{&x.AltezzaInCm, c.AltezzaInCm}, std::pair{&x.AltezzaFT, c.AltezzaFT},
          std::pair{&x.AltezzaIN, c.AltezzaIN}, std::pair{&x.EtaInAnni, c.EtaInAnni},
          std::pair{&x.CalorieTarget, c.CalorieTarget}}) {
        if (!valore) continue;
        // Each new figure is tested by itself because calorie_finite() does not look at the
        // pounds, the feet and inches or the stored target.
        if (!std::isfinite(*valore)) return false;
        *campo = *valore;
    }
    return calorie_finite(x);
}

bool cambia_dati_metab(Engine& e, const CambioDatiMetab& c) {
    const std::string& nome = global(e).NomeFileMetabo;
    ProtectedStore s = store(e);
    auto loaded = s.load(nome);
    // The change goes on top of the loaded record, or of an empty one when loading failed; in that
    // case the keys not in the change end up empty or 0.
    StoreMap m = loaded.status == ProtectedStore::LoadStatus::Ok ? std::move(loaded.map) : record_vuoto();
    if (loaded.status != ProtectedStore::LoadStatus::Ok)
        e.log().write({"DATI METABOLICI", "NON LEGGIBILI", "RICREATI"});
    metti(m, "Genere", c.Genere);
    metti(m, "LivelloEsercizi", c.LivelloEsercizi);
    metti(m, "PesoInKg", c.PesoInKg);
    metti(m, "PesoInLb", c.PesoInLb);
    metti(m, "AltezzaInCm", c.AltezzaInCm);
    metti(m, "AltezzaFT", c.AltezzaFT);
    metti(m, "AltezzaIN", c.AltezzaIN);
    metti(m, "EtaInAnni", c.EtaInAnni);
    metti(m, "TipoDieta", c.TipoDieta);
    metti(m, "CalorieTarget", c.CalorieTarget);
    return s.save(nome, m);
}

bool registra_peso_del_giorno(Engine& e, const std::string& DataCompleta, double kg, double lb) {
    const ShellGlobals& g = global(e);
    // Both saves run before the results are combined. Joining the calls directly with && would
    // skip the pounds whenever the kilograms failed; false therefore means that at least one
    // history was not saved, not that neither was.
    const bool kgOk = metti_giorno(e, g.NomeFileTrackPesoInKg, DataCompleta, numero_testo(kg));
    const bool lbOk = metti_giorno(e, g.NomeFileTrackPesoInLb, DataCompleta, lb);
    return kgOk && lbOk;
}

bool registra_peso_oggi(Engine& e, double kg, double lb) {
    return registra_peso_del_giorno(e, day_key(e.services().clock->now()), kg, lb);
}

bool dati_metab_pronti(const DatiMetab& d) {
    // Empty and 0 are also what leggi_dati_metab() gives for missing or unreadable keys, so such a
    // record counts as not ready.
    return !d.Genere.empty() && !d.LivelloEsercizi.empty() && d.PesoInKg != 0 &&
           d.AltezzaInCm != 0 && d.EtaInAnni != 0;
}

StoricoPeso leggi_storico_peso(Engine& e, const std::string& NomeFile) {
    StoricoPeso out;
    for (const auto& [giorno, v] : store(e).load(NomeFile).map)
        if (auto n = numero(v)) out[giorno] = *n;
    return out;
}

std::optional<double> peso_del_giorno(const StoricoPeso& storico, const std::string& DataCompleta) {
    auto it = storico.find(DataCompleta);
    if (it == storico.end()) return std::nullopt;
    return it->second;
}

}  // namespace fortivo
