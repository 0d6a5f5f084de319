#pragma once
#include <optional>
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

class Engine;

// What sets one daily tile apart from the others.
struct DailyMember {
    double altezza;
    Color colore;
    const char* pagina;  // the code page at the content server's root
    bool conLingua;      // the page takes LINGUA
    double spriteW, spriteH;
    const char* cartella;  // the cache folder in the data folder
    double interlinea, scala;
    const char* azione;  // the analytics action of a tap
    bool vuotoRimuove;   // an empty code removes the tile
};

// A daily online tile: asks the content server for today's code, shows the code's picture
// from the picture cache (downloading it once into the cache), and opens the code's page.
// It takes taps in the band between the top bar and the bottom band.
class DailyTile : public TapArea {
public:
    void create() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;
    void draw(Canvas& c) override;
    void roomEnd() override;
    Rect rect() const override { return {x, y, x + w_, y + m_.altezza}; }
    void destroyed() override;

    std::string TESTO_PRINCIPALE;
    std::string CODICE;  // CODICE_VIDEO or CODICE_AMAZON_SHIRT
    std::string LINK;
    std::string cache;  // the cache file's path, once the code is known
    RequestId richiestaCodice = 0, richiestaImmagine = 0;
    RequestId richiestaCache = 0, richiestaVerifica = 0;  // pictures being loaded
    int DOWNLOAD_IMMAGINE_ATTIVO = 0;

    const std::string& immagine() const { return immagine_; }
    double larghezza() const { return w_; }
    const DailyMember& member() const { return m_; }

protected:
    explicit DailyTile(const DailyMember& m) : m_(m) {}
    virtual std::string titolo(const std::string& lingua) const = 0;
    virtual std::string link(const std::string& code) const = 0;
    virtual std::string indirizzoImmagine(const std::string& code) const = 0;
    virtual std::string nomeFile(const std::string& code) const = 0;

private:
    void codiceArrivato(const AsyncReply& r);
    void usaCodice();
    void scarica();
    void cacheCaricata(const AsyncReply& r);
    void immagineArrivata(const AsyncReply& r);
    void verificaArrivata(const AsyncReply& r);
    void rilascia();

    const DailyMember& m_;
    double w_ = 0;
    std::string temporaneo_;
    bool riscaricata_ = false;
    std::string immagine_;
};

class ITEM_SHIRT_DEL_GIORNO : public DailyTile {
public:
    ITEM_SHIRT_DEL_GIORNO();

protected:
    std::string titolo(const std::string& lingua) const override;
    std::string link(const std::string& code) const override;
    std::string indirizzoImmagine(const std::string& code) const override;
    std::string nomeFile(const std::string& code) const override;
};

class ITEM_VIDEO_DEL_GIORNO : public DailyTile {
public:
    ITEM_VIDEO_DEL_GIORNO();

protected:
    explicit ITEM_VIDEO_DEL_GIORNO(const DailyMember& m) : DailyTile(m) {}
    std::string titolo(const std::string& lingua) const override;
    std::string link(const std::string& code) const override;
    std::string indirizzoImmagine(const std::string& code) const override;
    std::string nomeFile(const std::string& code) const override;
};

// The presenter's daily video, titled "VIDEO TIPS".
class ITEM_VIDEO_ZANTEO_DEL_GIORNO : public ITEM_VIDEO_DEL_GIORNO {
public:
    ITEM_VIDEO_ZANTEO_DEL_GIORNO();

protected:
    std::string titolo(const std::string& lingua) const override;
};

// The adders: each puts its tile at (25, QuiY) on the current screen and advances QuiY by
// the tile's height and 20, or leaves it alone when the tile does not belong (offline, and
// the member's own condition).
void SHIRT_DEL_GIORNO(Engine& e, double& QuiY);
void VIDEO_DEL_GIORNO(Engine& e, double& QuiY);
void VIDEO_ZANTEO_DEL_GIORNO(Engine& e, double& QuiY);

// A code as the content server's page gives it: surrounding blanks trimmed, then 1-64 of
// [A-Za-z0-9_-]; nothing for anything else.
std::optional<std::string> daily_code(const std::string& body);

}  // namespace fortivo
