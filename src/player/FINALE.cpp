/*
 * Records a finished workout once, when the screen is created, then shows its calories and leads
 * on to the next screen. registra_allenamento() updates the globals, the settings file and the
 * calorie history, and returns the few values that draw() and finale_prosegui() need later. Alarm
 * 0 either enables OK or, with no calories to show, leaves at once; a tap on OK sets alarm 1,
 * which does the routing. Recording must come before routing, because routing may replace the
 * current programme code that the record is made under.
 */
#include "player/FINALE.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"
#include "programmes/programmes.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/rows/list_rows.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/texts.hpp"
#include "shell/transitions/transitions.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr const char* kInfoBase = "InfoBase";
constexpr Color kColoreOverlay{88, 193, 182};
constexpr Color kVerdeBadge{146, 217, 97}, kBluAnello{74, 139, 245}, kGrigio{128, 128, 128};
constexpr Color kGrigioOk{238, 238, 238}, kGialloOk{255, 187, 0};
constexpr double kAltezza = 1024, kPiastraY = 200, kTitoloY = 110, kBadgeR = 26;
constexpr double kCentroAnello = kAltezza / 2 - 110, kSpessore = 7, kRaggioFinale = 140;
// The ring's centre is at 402, so the button starts at 402 + 130 + 7 + 50 = 589. The fully grown
// ring ends at 402 + 143.5 = 545.5, which leaves it clear of the button.
constexpr double kOkW = 200, kOkH = 70, kOkY = kCentroAnello + 130 + kSpessore + 50;

// The totals are stored as reals. Rounding brings a value such as 119.9999 back to 120 where a
// plain cast would give 119; a missing key counts as 0.
int intero(const IniFile& ini, const std::string& key) {
    return static_cast<int>(std::lround(ini.readReal(kInfoBase, key, 0)));
}

// Today's calories added to the history; a history that does not load is left where the
// store put it.
void aggiungi_calorie_oggi(Engine& e, int Calorie) {
    const std::string& nome = global(e).NomeFileTrackCalorie;
    ProtectedStore store(e.services().paths.data);
    auto caricata = store.load(nome);
    // Leaving here matters: going on to save would write a map holding only today's figure in
    // place of the whole history.
    if (caricata.status == ProtectedStore::LoadStatus::Unreadable) {
        e.log().write({"STORICO CALORIE", "ILLEGGIBILE",
                       caricata.asideName.empty() ? "NON SPOSTATO" : "SPOSTATO IN " + caricata.asideName,
                       "NON AGGIORNATO"});
        return;
    }
    const std::string oggi = day_key(e.services().clock->now());
    StoreMap& m = caricata.map;
    // Workouts on the same day share one key and add up: 120 already stored and 80 now give 200. A
    // missing day, or a value that is not a double, starts from 0.
    double prima = 0;
    if (auto it = m.find(oggi); it != m.end())
        if (const double* n = std::get_if<double>(&it->second)) prima = *n;
    m[oggi] = prima + Calorie;
    // A failed save is only logged; the rest of the record does not depend on it.
    if (!store.save(nome, m)) e.log().write({"STORICO CALORIE", "NON SALVATO"});
}
}  // namespace

TxtFinale TXT_FINALE(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Workout Completo", "Entrenamiento completado", "Workout Complete"}),
            testo(l, {"Calorie Bruciate:", "Calorías Quemadas:", "Calories Burned:"})};
}

RangeCalorie range_calorie(int Calorie) {
    const double c = Calorie, d = c * 30 / 100;
    return {static_cast<int>(std::lround(c - d)), static_cast<int>(std::lround(c + d))};
}

// Every call adds another workout to the totals, so it must run once per finish. The current
// programme, element and day must still be those just played.
AllenamentoRegistrato registra_allenamento(Engine& e) {
    ShellGlobals& g = global(e);
    const std::string code = g.GlobalProgrammaCorrente;
    const std::string lang = lingua_tabella(g.GlobalLingua);
    g.GlobalNumeroEsercizio = 1;
    // Points and workouts are counted up from the globals and then written out, so the globals
    // must already hold the stored totals. Minutes and total calories are read back from the file
    // instead.
    g.RaccoltaPunti += 1;
    g.NumeroAllenamenti += 1;
    const Content content = Content::of(e);
    const ProgrammeElement el = content.programmeElement(code, g.GlobalElementoCorrente, lang);

    IniFile ini(main_settings_file(e));
    g.MinutiAllenamento = intero(ini, "MinutiAllenamento") + el.Durata;
    ini.writeReal(kInfoBase, "MinutiAllenamento", g.MinutiAllenamento);
    ini.writeReal(kInfoBase, "RaccoltaPunti", g.RaccoltaPunti);
    ini.writeReal(kInfoBase, "NumeroAllenamenti", g.NumeroAllenamenti);
    // Writes through the same open settings file, so it has to come before close().
    progress_workout_finished(ini, code, g.GlobalGiornoCorrente);
    // The count was raised above, so this matches at the end of the 11th and 33rd workouts.
    // Equality keeps the flag from being reset again at the ones in between.
    if (g.NumeroAllenamenti == 11 || g.NumeroAllenamenti == 33) {
        g.ChiediCondividi = 0;
        ini.writeReal(kInfoBase, "ChiediCondividi", 0);
    }
    const ProgrammeInfo info = content.programme(code, lang);
    AllenamentoRegistrato r{el.Calorie, info.PropongoRipeti, info.PropongoPostAllenamento,
                            info.IdPostAllenamento};
    aggiungi_calorie_oggi(e, r.Calorie);
    ini.writeReal(kInfoBase, "CalorieTotali", intero(ini, "CalorieTotali") + r.Calorie);
    // The result of close() tells whether the settings were saved. On failure the screen still
    // gets its values and carries on.
    if (!ini.close()) e.log().write({std::string(screen_name(Screen::FINALE)), "IMPOSTAZIONI NON SALVATE"});
    return r;
}

// The order of the tests is the priority: an offer to repeat hides the cool-down, which
// RIPETI_ALLENAMENTO proposes itself when the repeat is declined. The count already includes this
// workout.
void finale_prosegui(Engine& e, const AllenamentoRegistrato& r) {
    ShellGlobals& g = global(e);
    if (r.PropongoRipeti == 1) {
        APRI_CON_OVERLAY(e, number_of(Screen::RIPETI_ALLENAMENTO), kColoreOverlay);
    } else if (r.PropongoPostAllenamento == 1) {
        // Set before the screen opens, because the cool-down screen works on whatever programme is
        // current.
        g.GlobalProgrammaCorrente = r.IdPostAllenamento;
        APRI_CON_OVERLAY(e, number_of(Screen::POST_ALLENAMENTO), kColoreOverlay);
    } else if (g.NumeroAllenamenti >= 1) {
        APRI_CON_OVERLAY(e, number_of(Screen::FRASI_DA_CONDIVIDERE), kColoreOverlay);
    } else {
        e.gotoScreen(number_of(Screen::MAIN_HOME));
    }
}

void FINALE::create() {
    txt_ = TXT_FINALE(engine());
    ListBuilder(*this).chrome({Chrome::View});
    r_ = registra_allenamento(engine());
    range_ = range_calorie(r_.Calorie);
    ANALYTICS_SCREEN_VIEW(engine());
    // OK takes one tap, once the calories show.
    auto* ok = engine().create<TapArea>(0, 0);
    ok->content = true;
    ok->area = areaOk();
    ok->onTap = [this](Engine&) {
        // attivo_ rejects taps that come before alarm 0 has run, and instradato_ rejects a second
        // tap in the tick before alarm 1 fires, which would route twice.
        if (!attivo_ || instradato_) return;
        instradato_ = true;
        setAlarm(1, 1);
    };
    setAlarm(0, 1);
}

void FINALE::alarm(int i) {
    if (i == 1) {
        finale_prosegui(engine(), r_);
        return;
    }
    // With nothing to show there is no tap to wait for: the screen routes by itself one tick after
    // creation, and attivo_ stays false so OK never lights up.
    if (r_.Calorie == 0) {
        instradato_ = true;
        finale_prosegui(engine(), r_);
    } else {
        attivo_ = true;
    }
}

void FINALE::step() {
    if (!attivo_) return;
    // The ring grows from 130 to 140 in five steps of 2, while the button takes about ten steps to
    // become opaque; both are then held at their limit.
    raggio_ = std::min(kRaggioFinale, raggio_ + 2);
    opacita_ = std::min(1.0, opacita_ + 0.1);
}

// Used for the tap area and for the drawing, so the two match. At a width of 600 it spans 200 to
// 400 across and 589 to 659 down.
Rect FINALE::areaOk() const {
    const double w = global(*this).Larghezza;
    return {w / 2 - kOkW / 2, kOkY, w / 2 + kOkW / 2, kOkY + kOkH};
}

void FINALE::draw(Canvas& c) {
    const double w = global(*this).Larghezza, cx = w / 2;
    c.rect(30, kPiastraY, w - 30, kPiastraY + kAltezza - 500, kWhite);
    TextStyle titolo{.font = FontTitolo, .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle};
    c.text(cx + 30, kTitoloY, txt_.TxtWorkoutCompleto, titolo);
    // The title sits 30 right of centre to make room for the badge. With a width of 600 and a
    // title 300 wide, the title starts at 180 and the badge, centred at 135 with radius 26, ends
    // at 161.
    const double bx = cx - c.measureText(txt_.TxtWorkoutCompleto, titolo).w / 2 - 15;
    c.circle(bx, kTitoloY, kBadgeR, kVerdeBadge);
    c.picture("ICONA_ATTIVITA", 0, bx, kTitoloY);
    // The ring is two discs, a blue one and a white one smaller by kSpessore in radius: 133.5 and
    // 126.5 at the start. The white disc covers the middle, so the texts must be drawn after it.
    c.circle(cx, kCentroAnello, raggio_ + kSpessore / 2, kBluAnello);
    c.circle(cx, kCentroAnello, raggio_ - kSpessore / 2, kWhite);
    if (r_.Calorie == 0) {
        c.text(cx, kAltezza / 2 - 30, "Loading...",
               {.font = FontCorpo, .halign = HAlign::Center, .valign = VAlign::Middle, .xscale = 0.8, .yscale = 0.8});
        return;
    }
    c.text(cx, kCentroAnello - 50, txt_.TxtCalorieBruciate,
           {.font = FontTitolo, .halign = HAlign::Center, .valign = VAlign::Middle, .xscale = 0.8, .yscale = 0.8});
    c.text(cx, kCentroAnello + 30,
           std::to_string(range_.minimo) + " - " + std::to_string(range_.massimo),
           {.font = "RobotoThinNumeri71", .color = kGrigio, .halign = HAlign::Center,
            .valign = VAlign::Middle, .xscale = 0.5, .yscale = 0.5});
    const Rect a = areaOk();
    c.rect(a.x1, a.y1, a.x2, a.y2, kGrigioOk);
    // The grey plate is there from the start; the yellow fades in over it, and the label appears
    // only once a tap would be accepted.
    if (attivo_) {
        c.rect(a.x1, a.y1, a.x2, a.y2, kGialloOk, opacita_);
        c.text((a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2, "OK", EtichettaBianca);
    }
}

}  // namespace fortivo
