#pragma once
#include <string>
#include <vector>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"
#include "social/coach_widgets.hpp"

namespace fortivo {

// One entry of a scores reply; an id out of the network's form is left empty.
struct VoceClassifica {
    std::string nome, id, punteggio;
};
// The entries under "data", at most `massimo`.
std::vector<VoceClassifica> read_scores(const std::string& body, std::size_t massimo);
// The scores of the app's id: the account's and its friends'.
std::string scores_path();

// Reads the scores and, once they are there, opens the scores screen, 60 high per entry and 70
// more when that is above 640. It stops when the login is gone at a look.
class CONTA_CLASSIFICATI : public LetturaGraph {
public:
    void create() override;
    void alarm(int i) override;
    int entries() const { return n_; }

protected:
    void arrived(const std::string& body) override;

private:
    enum { Avvio = Rileggi + 1, Vai };
    int n_ = -1;
};

// The controller of the scores screen: a row per entry of the account and its friends.
class LISTA_CLASSIFICATI : public LetturaGraph {
public:
    static constexpr const char* kNonLoggato = "NON SEI LOGGATO";
    static constexpr std::size_t kMassimoNomi = 1001;  // names are taken while 1000 or fewer are read

    void create() override;
    void alarm(int i) override;
    void drawOverlay(Canvas& c) override;

protected:
    void arrived(const std::string& body) override;

private:
    enum { Avvio = Rileggi + 1 };
};

// A score row that toggles between unselected and selected two frames after a release.
class PULSANTE_CLASSIFICATO : public TapArea {
public:
    static constexpr const char* kPicture = "PULSANTE_CLASSIFICATO";
    std::string NomeUtente, IdUtente, Punteggio;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
    Rect rect() const override;
    bool selezionato() const { return selezionato_; }

private:
    bool selezionato_ = false;
};

// The test button: a press posts the score 105615 as the account's.
class POST_SCORE : public TapArea {
public:
    static constexpr const char* kPunteggio = "105615";
    static constexpr const char* kDidascalia = "POSTscpreONfb";
    static constexpr double kRaggio = 25;

    void create() override;
    void draw(Canvas& c) override;
    Rect rect() const override { return {x - kRaggio, y - kRaggio, x + kRaggio, y + kRaggio}; }
    RequestId sent() const { return inviato_; }

private:
    RequestId inviato_ = 0;
};

}  // namespace fortivo
