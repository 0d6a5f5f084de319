#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"
#include "social/coach_widgets.hpp"

namespace fortivo {

struct TxtMail {
    std::string TxtControllando, TxtNessunMessaggio, TxtChiudi;
};
TxtMail TXT_MAIL(Engine& e);
std::string TXT_LOADING_POINT(Engine& e);

// The inbox's loader: reads the received requests; with some, sizes the inbox for them and
// opens it, with none the envelope says so. Not logged in, the login comes first.
class CONTA_RICHIESTE : public LetturaGraph {
public:
    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

protected:
    void arrived(const std::string& body) override;

private:
    enum { Leggi = 5, Apri = 6 };
    Handle mail_ = 0;
};

// The envelope, bobbing over the loading picture while the check runs; with no request it says
// "No Messages!" and a release anywhere leaves.
class MAIL : public Object {
public:
    static constexpr const char* kBusta = "MAIL_BUSTA";
    static constexpr const char* kCaricamento = "MAIL_CARICAMENTO";
    static constexpr const char* kCaricato = "MAIL_CARICATO";
    int controllando = 1;

    void create() override;
    void step() override;
    void release(const Touch& t) override;
    void draw(Canvas& c) override;

    double bob() const { return yBusta_; }

private:
    TxtMail txt_;
    double yBusta_ = 200, passo_ = -2;
    double frame_ = 0, frameCaricamento_ = 0;
};

// The silver SKIP band at the bottom; a release on it leaves the loader.
class SKIP_MESSAGGI : public TapArea {
public:
    static constexpr const char* kFreccia = "FRECCIA_SKIP";
    static constexpr double kAreaW = 180, kAreaH = 100;

    void create() override;
    void drawOverlay(Canvas& c) override;
};

// A loading picture with the checking caption; no screen creates it.
class LOADING_POINT : public Object {
public:
    void create() override;
    void step() override;
    void draw(Canvas& c) override;

private:
    std::string txt_;
    double frame_ = 0;
};

}  // namespace fortivo
