/*
 * Fills the home and tips columns with daily online tiles. A tile asks for the day's code, turns
 * it into a link and a cache file name, and loads the picture from the cache or downloads it. A
 * download goes to a temporary file, is checked for wholeness, loaded as a picture and then
 * renamed into the cache. The steps are chained through async(), which tells replies apart by
 * their request ids. The derived classes supply title, addresses and file name, and a DailyMember
 * row supplies the look and the rules.
 */
#include "home/daily_tiles.hpp"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "platform/settings.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace fs = std::filesystem;

namespace {
constexpr double kColonnaX = 25, kMargine = 50, kPasso = 20;
constexpr double kDisplay = 1024, kSottoBarra = 40;
constexpr double kTitoloDx = 20, kTitoloOltre = 40;
constexpr int kAlarmCodice = 0;

// The tiles keep a reference to their row, so the rows must outlive them; being static, they do.
const DailyMember kShirt{234, {35, 47, 62}, "TRESSIN-DASHBOARD-CODICE-AMAZON-SHIRT-OGGI.php", false, 250, 234,
                         "IMMAGINI_SHIRT", 30, 1, "APERTA_SHIRT_DEL_GIORNO", false};
const DailyMember kVideo{200, {244, 67, 54}, "DORVE-DASHBOARD-CODICE-VIDEO-OGGI.php", true, 800.0 / 3, 200,
                         "IMMAGINI_VIDEO", 25, 0.9, "APERTO_VIDEO_DEL_GIORNO", false};
const DailyMember kZanteo{200, {244, 67, 54}, "DORVE-DASHBOARD-CODICE-VIDEO-ZANTEO-OGGI.php", true, 800.0 / 3, 200,
                          "IMMAGINI_ZANTEO", 30, 1, "APERTO_VIDEO_DEL_GIORNO", true};

std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The picture hosts default to the content server, which serves the pictures locally.
std::string video_picture_host() { return setting("VideoPictureHost", content_server_address()); }
std::string shirt_picture_site() { return setting("ShirtPictureSite", content_server_address()); }

// A whole picture file: a JPEG ends with its end marker, a PNG with its end chunk.
bool whole_picture(const std::string& path) {
    // Opening at the end makes tellg() give the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const auto size = static_cast<std::streamoff>(in.tellg());
    // This also keeps size - 8 below from going negative.
    if (size < 12) return false;
    std::string head(8, '\0'), tail(8, '\0');
    in.seekg(0);
    in.read(head.data(), 8);
    in.seekg(size - 8);
    in.read(tail.data(), 8);
    if (!in) return false;
    // A download cut off midway keeps the right head but lacks the tail, and that is what this
    // comparison catches.
    if (head.starts_with("\xFF\xD8")) return tail.ends_with("\xFF\xD9");
    if (head.starts_with("\x89PNG")) return tail == std::string("IEND\xAE\x42\x60\x82", 8);
    return true;  // other kinds: the loader decides
}

// The error_code form does not throw when the removal fails, and a file already gone is no error.
void remove_quietly(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

}  // namespace

// " ab_9-Z" followed by a line end gives "ab_9-Z", while "ab c", a blank body or 65 characters
// give nothing. The code goes unencoded into addresses and a file name, so slashes, dots and
// ampersands must stay excluded.
std::optional<std::string> daily_code(const std::string& body) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t b = 0, e = body.size();
    while (b < e && blank(body[b])) ++b;
    while (e > b && blank(body[e - 1])) --e;
    const std::string code = body.substr(b, e - b);
    if (code.empty() || code.size() > 64) return std::nullopt;
    for (char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return std::nullopt;
    return code;
}

void DailyTile::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    w_ = g.AreaSinistra - kMargine;
    content = true;
    band = {{BarraSuH + kSottoBarra, kDisplay - g.BarraSottoH}};
    onTap = [this](Engine& en) {
        // LINK stays empty until usaCodice() has run, so an earlier tap does nothing and reports
        // nothing.
        if (LINK.empty()) return;
        ANALYTICS_EVENTO(en, m_.azione);
        en.services().links->open(LINK);
    };
    TESTO_PRINCIPALE = titolo(lingua_tabella(g.GlobalLingua));
    // Offline, the tile keeps its title and colour but sends no request and gets no link.
    if (!e.services().device->online()) return;
    std::string url = content_server_address() + m_.pagina;
    // The language goes in capitals, so "it" becomes "?LINGUA=IT".
    if (m_.conLingua) url += "?LINGUA=" + upper(lingua_tabella(g.GlobalLingua));
    richiestaCodice = e.httpGet(*this, url);
}

void DailyTile::async(const AsyncReply& r) {
    // 0 marks a request field as idle, so a reply with id 0 would otherwise match a request that
    // was never made.
    if (r.id == 0) return;
    if (r.id == richiestaCodice) codiceArrivato(r);
    else if (r.id == richiestaImmagine && DOWNLOAD_IMMAGINE_ATTIVO == 1) immagineArrivata(r);
    else if (r.id == richiestaCache && r.kind == AsyncReply::Kind::Picture) cacheCaricata(r);
    else if (r.id == richiestaVerifica && r.kind == AsyncReply::Kind::Picture) verificaArrivata(r);
}

// A code counts only from a completed 2xx reply; anything else leaves the tile waiting.
void DailyTile::codiceArrivato(const AsyncReply& r) {
    richiestaCodice = 0;
    const bool ok = r.status == 0 && r.httpCode >= 200 && r.httpCode < 300;
    if (!ok) return;
    // The presenter tile goes when its page has nothing for today.
    bool vuoto = true;
    // A body with no characters leaves vuoto true, so it counts as blank like one of spaces alone.
    for (char c : r.body) vuoto = vuoto && std::isspace(static_cast<unsigned char>(c));
    // On tiles without this rule a blank body goes on to daily_code(), is refused and logged, and
    // the tile stays without link or picture.
    if (vuoto && m_.vuotoRimuove) {
        destroy();
        return;
    }
    const auto code = daily_code(r.body);
    if (!code) {
        engine().log().write({"DAILY TILE", "CODE REFUSED"});
        return;
    }
    CODICE = *code;
    setAlarm(kAlarmCodice, 1);
}

void DailyTile::alarm(int) { usaCodice(); }

// A cache file that is not a regular file (a folder, a FIFO, a link) goes aside and the
// picture is fetched again; a regular one is loaded off the frame thread.
void DailyTile::usaCodice() {
    Engine& e = engine();
    // The link is set before the picture is looked for, so the tile can be tapped even if the
    // picture never arrives.
    LINK = link(CODICE);
    const fs::path folder = e.services().paths.data / m_.cartella;
    cache = (folder / nomeFile(CODICE)).string();
    std::error_code ec;
    // symlink_status looks at the link itself, not its target, so a link in the cache folder is
    // not taken for a regular file. An absent file goes straight to the download.
    const fs::file_status st = fs::symlink_status(cache, ec);
    if (fs::is_regular_file(st)) {
        richiestaCache = e.loadPicture(*this, cache);
        return;
    }
    if (fs::exists(st)) data_file_set_aside(e, std::string(m_.cartella) + "/" + nomeFile(CODICE));
    scarica();
}

// A download of our own into a temporary name; the start removes any a killed run left.
void DailyTile::scarica() {
    Engine& e = engine();
    std::error_code ec;
    fs::create_directories(fs::path(cache).parent_path(), ec);
    temporaneo_ = temp_file_name(cache).string();
    richiestaImmagine = e.httpGetToFile(*this, indirizzoImmagine(CODICE), temporaneo_);
    DOWNLOAD_IMMAGINE_ATTIVO = 1;
}

// A cache file that does not load as a picture is damaged: aside with it, and fetched again
// once.
void DailyTile::cacheCaricata(const AsyncReply& r) {
    richiestaCache = 0;
    // The reply's body names the loaded picture; an empty one means that loading failed.
    if (!r.body.empty()) {
        immagine_ = r.body;
        return;
    }
    data_file_set_aside(engine(), std::string(m_.cartella) + "/" + nomeFile(CODICE));
    if (!riscaricata_) {
        riscaricata_ = true;
        scarica();
    }
}

// The download counts only from a 2xx reply, whole; the picture check comes next.
void DailyTile::immagineArrivata(const AsyncReply& r) {
    richiestaImmagine = 0;
    DOWNLOAD_IMMAGINE_ATTIVO = 0;
    const bool ok = r.status == 0 && r.httpCode >= 200 && r.httpCode < 300 && whole_picture(temporaneo_);
    if (!ok) {
        // The exchange empties temporaneo_, so destroyed() does not remove the same file a second
        // time.
        remove_quietly(std::exchange(temporaneo_, std::string()));
        return;
    }
    // temporaneo_ keeps its value during the check, so the file is removed if the tile is
    // destroyed before the reply.
    richiestaVerifica = engine().loadPicture(*this, temporaneo_);
}

// The cache file appears only when the download loads as a picture.
void DailyTile::verificaArrivata(const AsyncReply& r) {
    richiestaVerifica = 0;
    const std::string temp = std::exchange(temporaneo_, std::string());
    std::error_code ec;
    if (r.body.empty()) {
        remove_quietly(temp);
        return;
    }
    // Another tile may have brought the same picture meanwhile: its file is the one kept.
    if (fs::exists(fs::symlink_status(cache, ec))) remove_quietly(temp);
    else fs::rename(temp, cache, ec);
    // The status call may leave an error in ec for an absent file, but a successful rename clears
    // it. An error here therefore means the rename failed, and the loaded picture is given up
    // along with the file.
    if (ec) {
        engine().canvas().releasePicture(r.body);
        remove_quietly(temp);
        return;
    }
    immagine_ = r.body;
}

// Clearing the name makes a second call harmless, as when roomEnd() is followed by destroyed().
void DailyTile::rilascia() {
    if (!immagine_.empty()) engine().canvas().releasePicture(immagine_);
    immagine_.clear();
}

void DailyTile::draw(Canvas& c) {
    const double h = m_.altezza;
    c.rect(x, y, x + w_, y + h, m_.colore);
    if (!immagine_.empty()) c.pictureStretched(immagine_, 0, x, y, m_.spriteW, m_.spriteH);
    TextStyle st;
    st.font = FontTitolo;
    st.color = kWhite;
    st.valign = VAlign::Middle;
    // The title gets what the picture leaves: on a shirt tile 550 wide, 550 - 250 - 40 = 260.
    st.wrapWidth = w_ - m_.spriteW - kTitoloOltre;
    st.lineSep = m_.interlinea;
    st.xscale = st.yscale = m_.scala;
    c.text(x + m_.spriteW + kTitoloDx, y + m_.spriteH / 4, TESTO_PRINCIPALE, st);
    // The arrow is centred in the space right of the picture, at three quarters of its height,
    // below the title at one quarter.
    draw_centred(c, "BADGE_FRECCIA", x + m_.spriteW + (w_ - m_.spriteW) / 2, y + m_.spriteH * 3 / 4, 1, kWhite);
    // Two rectangles, one and two pixels outside the tile, with falling opacity give it a soft
    // edge.
    c.rect(x - 1, y - 1, x + w_ + 1, y + h + 1, kBlack, 0.12, true);
    c.rect(x - 2, y - 2, x + w_ + 2, y + h + 2, kBlack, 0.06, true);
}

void DailyTile::roomEnd() { rilascia(); }

void DailyTile::destroyed() {
    rilascia();
    if (!temporaneo_.empty()) remove_quietly(temporaneo_);
}

ITEM_SHIRT_DEL_GIORNO::ITEM_SHIRT_DEL_GIORNO() : DailyTile(kShirt) {}
std::string ITEM_SHIRT_DEL_GIORNO::titolo(const std::string&) const { return "SHIRT OF THE DAY"; }
// The tag comes from a setting and may hold any character, so it is encoded; the code has already
// passed daily_code().
std::string ITEM_SHIRT_DEL_GIORNO::link(const std::string& code) const {
    return setting("ShirtShopAddress", "https://shop.example/") + "dp/" + code + "?tag=" +
           form_encode_value(setting("ShirtAffiliateTag", "fortivo-21"));
}
std::string ITEM_SHIRT_DEL_GIORNO::indirizzoImmagine(const std::string& code) const {
    return shirt_picture_site() + "shirts/500/" + code + ".jpg";
}
std::string ITEM_SHIRT_DEL_GIORNO::nomeFile(const std::string& code) const { return code + ".jpg"; }

ITEM_VIDEO_DEL_GIORNO::ITEM_VIDEO_DEL_GIORNO() : DailyTile(kVideo) {}
// Languages other than "it" and "es" get the English title.
std::string ITEM_VIDEO_DEL_GIORNO::titolo(const std::string& lingua) const {
    if (lingua == "it") return "VIDEO DI OGGI";
    if (lingua == "es") return "VIDEO DEL DIA";
    return "VIDEO OF THE DAY";
}
std::string ITEM_VIDEO_DEL_GIORNO::link(const std::string& code) const {
    return setting("VideoWatchPage", "https://video.example/watch") + "?v=" + code;
}
std::string ITEM_VIDEO_DEL_GIORNO::indirizzoImmagine(const std::string& code) const {
    return video_picture_host() + "vi/" + code + "/hqdefault.jpg";
}
std::string ITEM_VIDEO_DEL_GIORNO::nomeFile(const std::string& code) const { return code + "-hqdefault.jpg"; }

// Link, picture address and file name are inherited from the video tile; the row brings its own
// page, cache folder and removal of a blank day.
ITEM_VIDEO_ZANTEO_DEL_GIORNO::ITEM_VIDEO_ZANTEO_DEL_GIORNO() : ITEM_VIDEO_DEL_GIORNO(kZanteo) {}
std::string ITEM_VIDEO_ZANTEO_DEL_GIORNO::titolo(const std::string&) const { return "VIDEO TIPS"; }

namespace {
// A video tile added at QuiY 300 moves it to 520 (200 + 20), a shirt tile to 554 (234 + 20). The
// space is taken at once, before the code is known, and is not given back if the tile later
// removes itself.
template <class Tile>
void aggiungi(Engine& e, double& QuiY, bool appartiene) {
    if (!e.services().device->online() || !appartiene) return;
    auto* t = e.create<Tile>(kColonnaX, QuiY);
    QuiY += t->member().altezza + kPasso;
}
}  // namespace

void SHIRT_DEL_GIORNO(Engine& e, double& QuiY) {
    const std::string region = e.services().device->region();
    // GlobalDebug at 1 shows the tile in other regions too, but the device must still be online.
    aggiungi<ITEM_SHIRT_DEL_GIORNO>(e, QuiY, region == "US" || region == "USA" || global(e).GlobalDebug == 1);
}

void VIDEO_DEL_GIORNO(Engine& e, double& QuiY) { aggiungi<ITEM_VIDEO_DEL_GIORNO>(e, QuiY, true); }

void VIDEO_ZANTEO_DEL_GIORNO(Engine& e, double& QuiY) {
    // The presenter's tile is left out for Spanish.
    aggiungi<ITEM_VIDEO_ZANTEO_DEL_GIORNO>(e, QuiY, lingua_tabella(global(e).GlobalLingua) != "es");
}

}  // namespace fortivo
