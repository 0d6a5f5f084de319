#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

class MAIN_SINISTRA_GENERICO;

// The routines of one page of the generic left-area screen, each optional; they run with
// the screen as their context.
struct PaginaGenerica {
    std::function<void(MAIN_SINISTRA_GENERICO&)> crea;                  // ROOM_GEN_CREA_<key>
    std::function<void(MAIN_SINISTRA_GENERICO&, const Touch&)> left;    // ROOM_GEN_LEFT_<key>
    std::function<void(MAIN_SINISTRA_GENERICO&, Canvas&)> draw;         // ROOM_GEN_DRAW_<key>
    std::function<void(MAIN_SINISTRA_GENERICO&, Canvas&)> gui;          // ROOM_GEN_GUI_<key>
};

// What a row hands to the action it runs.
struct ArgomentiAzione {
    int RoomGoto = number_of(Screen::MAIN_HOME);
    std::string QualeUrlAprire = "none";
    int LocalQualeMenu = 1;
    Color LocalColoreBarraMenu = kBlack;
    Color LocalColoreScritteMenu = kWhite;
    int LocalQualeBarraStart = 1;
};

using Costruttore = std::function<void(Engine&)>;

// What a preview asks of the exercise animation it shows (the player makes it).
struct AnimazioneRichiesta {
    int Animazione = 0;  // the kind, 1 to 4
    std::string Strip;
    int ContrazioneInizio = 0, ContrazioneFine = 0;
    int TipoRespiro = 0, OrdineRespiro = 0;
    double alpha = 1, scala = 1;
    std::string lato;
};
using AzioneRiga = std::function<void(Engine&, const ArgomentiAzione&)>;

// Objects and routines of later subsystems that earlier subsystems' screens create or run.
enum class Hook {
    PushListener,      // INI: the receiver of push events
    DocumentFetch,     // INI: the start-up document-version fetch
    StartAllenamento,  // the single-day placard's action
    ShareApp,          // the social row's share action
    InviteFriends,     // the exit screen's invite action
    ReminderChooser,   // the daily-reminder chooser, created over the current screen
    PromptChooser,     // home's prompt chooser, created over the current screen
};

// The day screens' bottom bars, created leading to a target room.
enum class BarHook { Start, StartBig, Riposato };
using BarCostruttore = std::function<void(Engine&, int TargetRoom)>;

// Texts of later subsystems that the shell's screens show.
enum class TextHook { InviteFriends, SettingsClose };
using TextOf = std::function<std::string(Engine&)>;

// Views made at (x, y) on the overlay layer: their handle, or 0 when the request has none.
enum class ViewHook { ExerciseAnimation };
using ViewCostruttore =
    std::function<Handle(Engine&, double x, double y, const AnimazioneRichiesta&)>;

// The entries of one kind: a subsystem offers what it has, a screen asks by kind; a kind
// nobody offered finds nothing and runs nothing.
template <class Kind, class Fn>
class Entries {
public:
    void offer(Kind k, Fn f) { entries_[k] = std::move(f); }
    // The entry, or nullptr when none was offered.
    const Fn* find(Kind k) const {
        auto it = entries_.find(k);
        return it != entries_.end() && it->second ? &it->second : nullptr;
    }
    // A copy of the entry, empty when none was offered.
    Fn get(Kind k) const {
        const Fn* f = find(k);
        return f ? *f : Fn();
    }
    // Runs the entry with args; false when none was offered.
    template <class... Args>
    bool run(Kind k, Args&&... args) const {
        const Fn* f = find(k);
        if (!f) return false;
        (*f)(std::forward<Args>(args)...);
        return true;
    }

private:
    std::map<Kind, Fn> entries_;
};

// A screen as its owner declares it; the app adds it to the engine under its id's number and name.
struct SchermataRegistrata {
    Screen id;
    Color background = kWhite;
    double width = 576, height = 1024;
    Costruttore build;  // may be empty: a screen whose subsystem is not built yet shows nothing
};

// The constant tables of one app instance, filled by each subsystem's register_<subsystem>
// in the order of the layers. Through them the shell reaches what later subsystems own.
// Tests register their own on their app.
struct AppRegistry {
    std::vector<SchermataRegistrata> screens;
    std::map<int, Costruttore> dialogs;  // by dialog number
    std::map<std::string, AzioneRiga, std::less<>> rowActions;
    std::map<std::string, PaginaGenerica> pagine;
    // Side-menu entries that run an action instead of going to their screen.
    std::map<Screen, void (*)(Engine&)> menuActions;

    // Objects later subsystems add to a screen of an earlier one; its controller creates them
    // with add_screen_extras where its own widgets are made.
    std::map<Screen, std::vector<Costruttore>> screenExtras;

    // What later subsystems offer the screens of earlier ones, by kind.
    Entries<Hook, Costruttore> hooks;
    Entries<BarHook, BarCostruttore> bars;
    Entries<TextHook, TextOf> texts;
    Entries<ViewHook, ViewCostruttore> views;

    void screen(Screen id, Costruttore build = {}, Color background = kWhite) {
        screens.push_back({id, background, 576, 1024, std::move(build)});
    }
    void dialog(Dialog id, Costruttore build) { dialogs[number_of(id)] = std::move(build); }
    void rowAction(std::string name, AzioneRiga a) { rowActions[std::move(name)] = std::move(a); }
};

// Creates what later subsystems registered for that screen, in their order.
inline void add_screen_extras(Engine& e, const AppRegistry* r, Screen s) {
    if (!r) return;
    if (auto it = r->screenExtras.find(s); it != r->screenExtras.end())
        for (const Costruttore& extra : it->second) extra(e);
}

// The controller factory of a screen or dialog: creates T at (0, 0).
template <class T>
Costruttore controller() {
    return [](Engine& e) { e.create<T>(0, 0); };
}

}  // namespace fortivo
