#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/globals.hpp"
#include "player/BARRA_COMANDI.hpp"
#include "player/SKIP_ESERCIZIO.hpp"
#include "programmes/programmes.hpp"
#include "shell/transitions/ANIMA_RIPPLE_START.hpp"
#include "support/test_app.hpp"

namespace fortivo::test {

namespace fs = std::filesystem;

// A run on a day of the test's own.

constexpr int kPlain = 2;   // a looping animation, no split
constexpr int kSplit = 7;   // split, kind 1
constexpr int kNoPicture = 99;  // no exercise file: kind 0

struct Entry {
    int id = kPlain;
    int R = 1;   // SecondiPausa
    int S = 1;   // SecondiEsecuzione; 0 counted
    int N = 0;   // NumeroRipetizioni
};

struct Visit {
    Screen screen;
    int n, ciclo;
    friend bool operator==(const Visit&, const Visit&) = default;
};

inline std::ostream& operator<<(std::ostream& o, const Visit& v) {
    return o << screen_name(v.screen) << " n=" << v.n << " c=" << v.ciclo;
}

inline void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// The app on a content folder holding one day "T" 1 and the shipped files of the exercises
// it names, started at the get-ready screen as a day screen's START leaves it, in developer
// mode when asked.
struct Giro {
    explicit Giro(const std::vector<Entry>& entries, int cicli = 0, TestOptions o = {}, int debug = 0)
        : app([o]() mutable {
              o.startApp = false;
              o.assetPictures = true;
              return o;
          }()) {
        std::string day = "[InfoGiorno]\nNumeroEsercizi=" + std::to_string(entries.size()) + "\n";
        if (cicli) day += "[CiclicoSi]\nNumeroCicli=" + std::to_string(cicli) + "\n";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            day += "[" + std::to_string(i + 1) + "]\nIdEsercizio=" + std::to_string(e.id) +
                   "\nSecondiPausa=" + std::to_string(e.R) + "\nSecondiEsecuzione=" + std::to_string(e.S) +
                   "\nNumeroRipetizioni=" + std::to_string(e.N) + "\n";
        }
        writeText(content.path() / programme_day_file("T", 1), day);
        fs::create_directories(content.path() / "ESERCIZI");
        for (int id : {kPlain, kSplit})
            fs::copy_file(fs::path(FORTIVO_CONTENT_DIR) / exercise_file(id), content.path() / exercise_file(id));
        app.services().paths.content = content.path();
        Globals& g = app_global(app.engine());
        g.GlobalProgrammaCorrente = "T";
        g.GlobalGiornoCorrente = 1;
        g.GlobalNumeroEsercizio = 1;
        g.GlobalTotaleEsercizi = static_cast<int>(entries.size());
        g.GlobalTitoloProgramma = "Test";
        g.GlobalDebug = debug;
        g.GlobaMusicaCorrente = "MUSICA_TEST";
        g.StanzaPrecedente = number_of(Screen::MAIN_GIORNO_PROGRAMMA);
        app.startAt(Screen::PREPARATI);
    }

    Globals& g() { return app_global(app.engine()); }
    Screen screen() { return static_cast<Screen>(app.engine().currentScreen()); }

    // Steps until the finish (or `limit` frames), noting each screen with n and the cycle
    // as they are once it has been built. `each` may act after every frame.
    std::vector<Visit> play(int limit = 3000, const std::function<void(Giro&)>& each = {}) {
        std::vector<Visit> seen{{screen(), g().GlobalNumeroEsercizio, g().GlobalCicloCorrente}};
        std::uint64_t run = app.engine().screenRun();
        for (int i = 0; i < limit && screen() != Screen::FINALE; ++i) {
            if (each) each(*this);
            app.step();
            if (app.engine().screenRun() != run) {
                run = app.engine().screenRun();
                seen.push_back({screen(), g().GlobalNumeroEsercizio, g().GlobalCicloCorrente});
            }
        }
        return seen;
    }
    // The ripples under way; one that a screen left fades over the next.
    std::vector<Handle> ripples() {
        std::vector<Handle> h;
        for (auto* r : app.engine().all<ANIMA_RIPPLE_START>()) h.push_back(r->handle());
        return h;
    }
    bool rippleSince(const std::vector<Handle>& before) { return ripples().size() > before.size() ||
        (!ripples().empty() && (before.empty() || ripples().back() != before.back())); }
    // Steps to the frame on which the running phase asks for its change; returns its number.
    int stepToRipple(int limit = 2000) {
        const auto before = ripples();
        for (int i = 1; i <= limit; ++i) {
            app.step();
            if (rippleSince(before)) return i;
        }
        return -1;
    }
    void tapStart() {
        auto* bar = app.first<BARRA_COMANDI>();
        app.tap(bar->pausaX() + 20, 970);
    }
    void tapExit() {
        auto* bar = app.first<BARRA_COMANDI>();
        app.tap(bar->esciX() + 20, 970);
    }
    void tapSkip() { app.tap(g().Larghezza - 60, SKIP_ESERCIZIO::kY + 30); }

    TempDir content;
    TestApp app;
};

}  // namespace fortivo::test
