#pragma once
#include <array>
#include <string>

#include "platform/object.hpp"
#include "programmes/programmes.hpp"
#include "shell/widgets/text_fit.hpp"

namespace fortivo {

struct TxtProgrammaInfo {
    std::string TxtInformazioni, TxtChiudi;
};
TxtProgrammaInfo TXT_PROGRAMMA_INFO(Engine& e);

struct TxtProgrammaFrequenza {
    std::string TxtFrequenza;
    std::array<std::string, 7> TxtGiorni;  // TxtLunedi .. TxtDomenica
    std::string TxtChiudi;
};
TxtProgrammaFrequenza TXT_PROGRAMMA_FREQUENZA(Engine& e);

// The programme information overlay: how often to train, the weekdays recommended, and what
// the programme is about, on a sheet in the programme's colour.
class INFO_NEW : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

private:
    TxtProgrammaInfo info_;
    TxtProgrammaFrequenza freq_;
    ProgrammeInfo programma_;
    BloccoAdattato messaggio_;  // the frequency message fitted above the weekday grid
    double giu_ = 0;            // how far the grid and what follows move down for it
};

// The older weekly-frequency screen that only a push opens: the frequency alone, full height,
// with a close plate.
class PROGRAMMA_FREQUENZA : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

private:
    TxtProgrammaFrequenza freq_;
    ProgrammeInfo programma_;
    BloccoAdattato messaggio_;
    double giu_ = 0;
};

}  // namespace fortivo
