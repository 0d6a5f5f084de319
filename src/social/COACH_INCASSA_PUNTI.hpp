#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "social/coach_widgets.hpp"

namespace fortivo {

struct TxtIncassaPunti {
    std::string TxtEccoCoach, TxtChiediPunti, TxtAllenatiAncora, TxtChiudi, TxtRichiedi;
    std::string TxtValuta, TxtRichiesta;
};
TxtIncassaPunti TXT_INCASSA_PUNTI(Engine& e);

// The coach list: one plate per coach over a panel that asks for points once 10 workouts are
// done; REQUEST sends one "valuta" to every coach. No coach: the no-coach prompt; the first
// time points could be asked: the first collection prompt.
class INCASSA_PUNTI : public Object {
public:
    static constexpr int kMinimoAllenamenti = 10;
    static constexpr double kPrimaPlacca = 175, kPassoPlacca = 90, kPlaccaX = 30;
    // The screen's light grey, so that the white plates stand out.
    static constexpr Color kSfondo{243, 243, 243};

    void create() override;
    void alarm(int i) override;
    void step() override;
    void drawOverlay(Canvas& c) override;

private:
    bool puoiChiedere() const;

    TxtIncassaPunti txt_;
    Handle richiedi_ = 0;
};

// A coach's plate: the name, read 3 frames after the plate's first frame and looked for every
// 30 frames.
class PLACCA_COACH : public Object {
public:
    static constexpr double kAltezza = 80;
    static constexpr int kAttesaLettura = 3, kGuarda = 30;
    std::string ID_amico_coach = "000";
    std::string NomeCoach = "loading...";

    void step() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;
    void draw(Canvas& c) override;

    int reads() const { return letture_; }

private:
    enum { Leggi, Guarda };
    bool primo_ = false, finito_ = false;
    RequestId richiesta_ = 0;
    bool risposta_ = false;
    AsyncReply reply_;
    int letture_ = 0;
};

// An older coach row, created by nothing: the coach's picture with its id beside it.
class COACH_PROFILE : public FOTO_PROFILO {
public:
    std::string IdCoach = "0000";

    void step() override;
    void draw(Canvas& c) override;
};

// Lays one COACH_PROFILE per coach; created by nothing.
class ELENCO_COACH : public Object {
public:
    void create() override;
};

// A sender's id with a picture; created by nothing.
class PICTURE : public Object {
public:
    std::string IdMittente = "0000";

    void draw(Canvas& c) override;
};

}  // namespace fortivo
