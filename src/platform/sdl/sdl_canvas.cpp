#include "sdl_canvas.hpp"

#include "platform/ini_file.hpp"
#include "platform/layout_check.hpp"
#include "platform/picture_check.hpp"
#include "platform/sdl/surface_paint.hpp"
#include "platform/worker.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <list>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace fortivo {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Everything the canvas keeps to draw (picture and text rasters, their textures, bitmaps,
// loaded files, fonts and their glyphs) counts against one budget, least recently used out.
constexpr std::size_t kRasterEntries = 1024;
constexpr std::size_t kCanvasBudgetBytes = 12u << 20;
constexpr std::size_t kLayoutCacheEntries = 2048;
constexpr int kMaxRasterPixels = 4096;
constexpr const char* kDiagnosticsFont = "@diagnostics";

// The app's font names give sizes in points; a canvas unit is a 96-dpi pixel (4/3 per point).
constexpr FontDef kFonts[] = {
    {"OpenSans18", "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf", 24},
    {"OpenSans14bold", "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf", 19},
    {"RobotoThinNumeri71", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Thin.ttf", 95},
    {"FontLista", "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf", 20},
    {"FontTitolo1", "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf", 26},
    {"FontTitolo2", "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf", 24},
    {"FontTesto", "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf", 20},
    {kDiagnosticsFont, "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf", 12},
};

// Bounded cache, most recently used first; drop() frees what an evicted entry holds.
template <class V>
class Lru {
public:
    Lru(std::size_t maxEntries, std::size_t maxBytes, std::function<void(V&)> drop)
        : maxEntries_(maxEntries), maxBytes_(maxBytes), drop_(std::move(drop)) {}
    ~Lru() { clear(); }
    Lru(const Lru&) = delete;
    Lru& operator=(const Lru&) = delete;

    V* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->value;
    }
    V& put(const std::string& key, V value, std::size_t bytes) {
        erase(key);
        items_.push_front({key, std::move(value), bytes});
        index_[key] = items_.begin();
        bytes_ += bytes;
        trim();
        return items_.front().value;
    }
    // Bytes kept outside the cache that count against its budget.
    void pin(std::ptrdiff_t delta) {
        pinned_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pinned_) + delta);
        trim();
    }
    // Gives pinned bytes back without evicting (safe inside a drop).
    void unpin(std::size_t bytes) { pinned_ -= std::min(pinned_, bytes); }
    std::size_t bytes() const { return bytes_ + pinned_; }
    bool contains(const std::string& key) const { return index_.contains(key); }
    void erase(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        bytes_ -= it->second->bytes;
        if (drop_) drop_(it->second->value);
        items_.erase(it->second);
        index_.erase(it);
    }
    void erasePrefix(const std::string& prefix) {
        for (auto it = items_.begin(); it != items_.end();) {
            if (it->key.starts_with(prefix)) {
                index_.erase(it->key);
                bytes_ -= it->bytes;
                if (drop_) drop_(it->value);
                it = items_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void clear() {
        for (Item& i : items_)
            if (drop_) drop_(i.value);
        items_.clear();
        index_.clear();
        bytes_ = 0;
    }

private:
    struct Item {
        std::string key;
        V value;
        std::size_t bytes;
    };
    // The newest entry stays, so that what a drawing just made is there to draw.
    void trim() {
        while (items_.size() > 1 && (items_.size() > maxEntries_ || bytes_ + pinned_ > maxBytes_)) {
            Item& last = items_.back();
            index_.erase(last.key);
            bytes_ -= last.bytes;
            if (drop_) drop_(last.value);
            items_.pop_back();
        }
    }
    std::size_t maxEntries_, maxBytes_, bytes_ = 0, pinned_ = 0;
    std::function<void(V&)> drop_;
    std::list<Item> items_;
    std::unordered_map<std::string, typename std::list<Item>::iterator> index_;
};

// A raster drawn by the renderer (tex), or off-screen by our own loops from its ARGB pixels
// (px); the renderer's texture of those is then made only when a copy needs it.
struct Tex {
    SDL_Texture* tex = nullptr;
    SDL_Surface* px = nullptr;
    SDL_Surface* owner = nullptr;               // holds px's pixels when px only points at them
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;  // the layout it was made in
    bool flat = false;                          // one opaque colour throughout
    bool noAlpha = false;                       // made from pixels without alpha (a JPG's)
    Uint32 flatColor = 0;
    std::vector<std::uint16_t> spans;           // of px: per row, where it has any alpha
    // The layout check's opaque core, in fractions of the raster: the rows and columns that are
    // nearly all opaque (rounded corners aside); none when it is under half the raster.
    struct Core {
        bool known = false, any = false;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Core core;
    // Instead of px, for a raster mostly clear: only each row's part from its first non-zero
    // pixel to its last.
    paint::PackedRows packed;
    int w = 0, h = 0;
    bool hasPixels() const { return px || !packed.kept.empty(); }
    // What it keeps, and what a texture of it holds.
    std::size_t bytes() const { return packed.kept.empty() ? fullBytes() : packed.bytes(); }
    std::size_t fullBytes() const { return static_cast<std::size_t>(w) * h * 4; }
    Uint32 pixel(int x, int y) const {
        if (!px) return packed.at(x, y);
        return static_cast<const Uint32*>(px->pixels)[y * (px->pitch / 4) + x];
    }
};

void dropTex(Tex& t) {
    if (t.tex) SDL_DestroyTexture(t.tex);
    if (t.px) SDL_FreeSurface(t.px);
    if (t.owner) SDL_FreeSurface(t.owner);
    t.tex = nullptr;
    t.px = nullptr;
    t.owner = nullptr;
    t.packed = {};
}

// ABGR8888 to ARGB8888 where the pixels lie: red and blue change places.
void swapRedBlue(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 v = row[x];
            row[x] = (v & 0xff00ff00u) | ((v >> 16) & 0xffu) | ((v & 0xffu) << 16);
        }
    }
}

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// "W,H" or "X,Y"; false when it is not two numbers.
bool parsePair(std::string_view s, double& a, double& b) {
    const auto comma = s.find(',');
    if (comma == std::string_view::npos) return false;
    const std::string l = trim(s.substr(0, comma)), r = trim(s.substr(comma + 1));
    auto pa = std::from_chars(l.data(), l.data() + l.size(), a);
    auto pb = std::from_chars(r.data(), r.data() + r.size(), b);
    return pa.ec == std::errc() && pb.ec == std::errc() && pa.ptr == l.data() + l.size() &&
           pb.ptr == r.data() + r.size();
}

// Raster sizes other than the natural one go up to one of eight steps per octave, so a
// picture drawn at changing sizes is rasterised a bounded number of times.
int rasterStep(int px) {
    if (px <= 16) return px;
    int top = 1;
    while ((top << 1) <= px) top <<= 1;
    const int step = std::max(1, top / 8);
    return std::min(kMaxRasterPixels, (px + step - 1) / step * step);
}

bool isFilePicture(std::string_view name) { return name.starts_with("@file:"); }

// The natural size of an SVG from its root element's width and height, read without
// rasterising it; false when the head of the file gives no plain pair.
bool svgNaturalSize(const std::filesystem::path& file, double& w, double& h) {
    constexpr std::size_t kHead = 4096;
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return false;
    std::string head(kHead, '\0');
    head.resize(SDL_RWread(rw, head.data(), 1, kHead));
    SDL_RWclose(rw);
    return svg_root_size(head, w, h);
}

// Frees a raster nobody took.
struct OwnedTex {
    Tex t;
    OwnedTex() = default;
    ~OwnedTex() { dropTex(t); }
    OwnedTex(const OwnedTex&) = delete;
    OwnedTex& operator=(const OwnedTex&) = delete;
};

// Frees a decoded surface nobody took.
struct OwnedSurface {
    SDL_Surface* s = nullptr;
    explicit OwnedSurface(SDL_Surface* surface) : s(surface) {}
    ~OwnedSurface() {
        if (s) SDL_FreeSurface(s);
    }
    OwnedSurface(const OwnedSurface&) = delete;
    OwnedSurface& operator=(const OwnedSurface&) = delete;
    SDL_Surface* take() { return std::exchange(s, nullptr); }
};

// A picture file from outside, read safely and decoded only when its header keeps to the
// picture budget, as the kind the header names; null otherwise. Any thread.
SDL_Surface* decodePictureFile(const std::string& path) {
    const FileBytes file = file_read_limited(path, kPictureMaxBytes, false);
    if (file.status != FileStatus::Ok) return nullptr;
    const auto head = picture_header(file.bytes);
    if (!head) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = nullptr;
    if (head->kind == PictureKind::Svg) {
        s = IMG_LoadSizedSVG_RW(rw, head->w, head->h);
        SDL_RWclose(rw);
    } else {
        s = IMG_LoadTyped_RW(rw, 1, head->kind == PictureKind::Png ? "PNG" : "JPG");
    }
    // The decoder must have made what the header declared.
    if (s && (s->w != head->w || s->h != head->h)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

}  // namespace

std::span<const FontDef> fontTable() { return kFonts; }

struct SdlCanvas::Impl {
    enum class Origin { TopLeft, Center, Point };
    struct CatalogueEntry {
        Origin origin = Origin::TopLeft;
        double ox = 0, oy = 0;
        double w = 0, h = 0;  // 0: the picture's own
    };
    struct Picture {
        bool found = false;
        bool reported = false;
        bool svg = false;
        std::vector<std::filesystem::path> frames;
        std::vector<SDL_Surface*> bitmaps;  // PNG/JPG and loaded files, per frame, lazily
        double w = 0, h = 0;                // drawn size at scale 1, canvas units
        double ox = 0, oy = 0;              // origin in canvas units of the drawn size
        Uint32 layout = 0;  // a loaded file's decoded layout, when its bitmap was turned to ARGB
    };
    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int blockW = 0, blockH = 0, step = 0;
        double scale = 1;  // raster pixels per canvas unit
    };

    std::filesystem::path pictures;
    LogFn log;
    std::unique_ptr<IniFile> catalogue;  // read once, never written
    std::map<std::string, Picture, std::less<>> pics;
    int nextFile = 1;

    SDL_Renderer* renderer = nullptr;
    bool ownRenderer = false;
    SDL_Surface* target = nullptr;
    double scale = 1, pxOffX = 0, pxOffY = 0;
    double offscreenScale = 1;  // raster pixels per canvas unit off-screen
    double offX = 0, offY = 0;
    double frameW = 0, frameH = 0;
    bool diag = false;
    bool ttf = false;

    std::map<std::string, std::string, std::less<>> fontFiles;  // outlives the fonts reading them
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string, std::less<>> reportedFonts;
    // Picture rasters are keyed "p" + name + "#frame#WxH", text rasters "t" + layout and colour.
    // A texture made later for a raster that has pixels counts as pinned while it lives.
    Lru<Tex> rasters{kRasterEntries, kCanvasBudgetBytes, [this](Tex& t) {
                         if (t.tex && t.hasPixels()) rasters.unpin(t.fullBytes());
                         dropTex(t);
                     }};
    // Per open font, the glyphs its cache may hold (counted against the budget).
    std::map<TTF_Font*, std::set<Uint32>> glyphs;
    std::unordered_map<std::string, Layout> layouts;
    std::size_t textsRendered = 0, picturesRasterised = 0;
    // Off-screen, our own loops draw into the surface; the renderer's queued work goes first.
    bool rendererPending = false;
    paint::OpaqueFills held;  // the frame's clear and opaque fills not painted yet
    SDL_Color drawColor{0, 0, 0, 255};
    std::vector<LoadedPicture> loaded;  // handed over by takeLoadedPictures
    // Picture rasters being made by the worker, by key: the job to wait for.
    std::unordered_map<std::string, std::uint64_t> inFlight;
    Worker worker;                      // last: it goes first, before what its jobs reach

    static std::size_t surfaceBytes(const SDL_Surface* s) {
        return static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
    }

    void report(const std::string& line) const {
        if (log) log(line);
    }

    // A decoded picture file becomes a picture to draw by name; "" for none.
    std::string adoptPictureFile(SDL_Surface* s, Uint32 layout = 0) {
        if (!s) {
            report("CANVAS >>> UNREADABLE PICTURE FILE");
            return "";
        }
        std::string name = "@file:" + std::to_string(nextFile++);
        Picture p;
        p.found = true;
        p.layout = layout;
        p.bitmaps.push_back(s);
        p.w = s->w;
        p.h = s->h;
        pics[name] = std::move(p);
        rasters.pin(static_cast<std::ptrdiff_t>(surfaceBytes(s)));
        return name;
    }

    // --- coordinates
    float px(double x) const { return static_cast<float>((x + offX) * scale + pxOffX); }
    float py(double y) const { return static_cast<float>((y + offY) * scale + pxOffY); }
    // A right edge at the canvas's own covers its last pixel whole: a phone's 472.6 units
    // make a 473-pixel image, and a band spanning the width must not leave a column of it.
    float pxRight(double x) const {
        const float p = px(x);
        if (frameW <= 0 || x + offX < frameW - 1e-6) return p;
        return std::max(p, static_cast<float>(pxOffX + std::lround(frameW * scale)));
    }

    // A pixel rectangle wholly outside the frame: drawing it would change no pixel.
    bool offFrame(const SDL_FRect& r) const {
        if (frameW <= 0 || frameH <= 0) return false;
        const double l = pxOffX, t = pxOffY, rr = pxOffX + frameW * scale, b = pxOffY + frameH * scale;
        return r.x >= rr || r.y >= b || r.x + r.w <= l || r.y + r.h <= t;
    }

    bool direct() const { return ownRenderer && target; }
    paint::Pixels pixels() const {
        return {static_cast<Uint32*>(target->pixels), target->pitch / 4, target->w, target->h};
    }
    // Before our own loops touch the surface: the renderer's queue and the frame's clear.
    void settle() {
        if (rendererPending) {
            SDL_RenderFlush(renderer);
            rendererPending = false;
        }
        held.flush(pixels());
    }
    // Before the renderer draws off-screen.
    void viaRenderer() {
        if (!direct()) return;
        settle();
        rendererPending = true;
    }

    void setDraw(Color c, double alpha) {
        const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
        drawColor = {c.r, c.g, c.b, a};
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, a);
        SDL_SetRenderDrawBlendMode(renderer, a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    static SDL_Color sdlColor(Color c, double alpha) {
        return {c.r, c.g, c.b,
                static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
    }

    void flushCaches() { rasters.clear(); }

    static std::string pictureKey(std::string_view name) {
        std::string key = "p";
        key.append(name);
        key += '#';
        return key;
    }

    // A glyph cache keeps at most 256 glyphs, each about half as wide as the font is high.
    static constexpr std::size_t kGlyphSlots = 256;
    void countGlyphs(TTF_Font* f, std::string_view text) {
        auto& seen = glyphs[f];
        if (seen.size() >= kGlyphSlots) return;
        const auto h = static_cast<std::size_t>(std::max(1, TTF_FontHeight(f)));
        std::size_t added = 0;
        for (std::size_t i = 0; i < text.size() && seen.size() < kGlyphSlots;) {
            const auto c = static_cast<unsigned char>(text[i]);
            const std::size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
            Uint32 cp = 0;
            for (std::size_t k = 0; k < n && i + k < text.size(); ++k)
                cp = (cp << 8) | static_cast<unsigned char>(text[i + k]);
            if (seen.insert(cp).second) ++added;
            i += n;
        }
        if (added) rasters.pin(static_cast<std::ptrdiff_t>(added * h * h / 2));
    }

    void dropTarget() {
        flushCaches();
        if (ownRenderer && renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        renderer = nullptr;
        target = nullptr;
        ownRenderer = false;
        rendererPending = false;
        held.clear();
    }

    bool ensureOffscreen(int w, int h) {
        if (renderer && !ownRenderer) return true;  // window mode
        if (target && target->w == w && target->h == h) return true;
        dropTarget();
        target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!target) {
            report(std::string("CANVAS >>> NO SURFACE >>> ") + SDL_GetError());
            return false;
        }
        renderer = SDL_CreateSoftwareRenderer(target);
        if (!renderer) {
            report(std::string("CANVAS >>> NO RENDERER >>> ") + SDL_GetError());
            SDL_FreeSurface(target);
            target = nullptr;
            return false;
        }
        ownRenderer = true;
        scale = offscreenScale;
        pxOffX = pxOffY = 0;
        return true;
    }

    // --- catalogue and pictures
    // The catalogue entry of a picture: origin and drawn size.
    CatalogueEntry catalogueEntry(std::string_view name) {
        CatalogueEntry e;
        if (!catalogue) catalogue = std::make_unique<IniFile>(pictures / "pictures.ini");
        const std::string section(name);
        if (!catalogue->sectionExists(section)) return e;
        const std::string origin = trim(catalogue->readString(section, "origin", "topleft"));
        double a = 0, b = 0;
        if (origin == "center") e.origin = Origin::Center;
        else if (parsePair(origin, a, b)) e = {Origin::Point, a, b, 0, 0};
        else if (origin != "topleft") report("CANVAS >>> BAD ORIGIN >>> " + section);
        if (parsePair(catalogue->readString(section, "size", ""), a, b) && a >= 0 && b >= 0) {
            e.w = a;
            e.h = b;
        }
        return e;
    }

    // The art a catalogue name is drawn from: its "file" key, else the name itself.
    std::string artFile(std::string_view name) {
        if (!catalogue) catalogue = std::make_unique<IniFile>(pictures / "pictures.ini");
        const std::string f = trim(catalogue->readString(std::string(name), "file", ""));
        if (f.empty() || f.find("..") != std::string::npos || f.front() == '/') return std::string(name);
        return f;
    }

    static bool isSvg(const std::filesystem::path& p) { return p.extension() == ".svg"; }

    std::filesystem::path findFile(const std::filesystem::path& stem) const {
        std::error_code ec;
        for (const char* ext : {".svg", ".png", ".jpg"}) {
            auto p = stem;
            p += ext;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
        return {};
    }

    Picture* resolve(std::string_view name) {
        auto it = pics.find(name);
        if (it != pics.end()) return it->second.found ? &it->second : nullptr;
        Picture& p = pics[std::string(name)];
        const bool safe = !name.empty() && name.find("..") == std::string_view::npos &&
                          name.front() != '/' && !isFilePicture(name);
        if (safe) {
            const std::string stem = artFile(name);
            if (auto f = findFile(pictures / stem); !f.empty()) {
                p.frames.push_back(f);
            } else {
                const auto dir = pictures / stem;
                for (int i = 0;; ++i) {
                    auto fi = findFile(dir / std::to_string(i));
                    if (fi.empty()) break;
                    p.frames.push_back(fi);
                }
            }
        }
        if (p.frames.empty()) return nullptr;
        p.svg = isSvg(p.frames[0]);
        p.bitmaps.assign(p.frames.size(), nullptr);
        double nw = 0, nh = 0;
        if (p.svg && svgNaturalSize(p.frames[0], nw, nh)) {
            // Rasterised only when drawn, at the size drawn.
        } else if (SDL_Surface* s = IMG_Load(p.frames[0].string().c_str())) {
            nw = s->w;
            nh = s->h;
            if (!p.svg) p.bitmaps[0] = s;
            else SDL_FreeSurface(s);
        } else {
            report("CANVAS >>> UNREADABLE PICTURE >>> " + std::string(name));
            p.frames.clear();
            return nullptr;
        }
        const CatalogueEntry e = catalogueEntry(name);
        p.w = e.w > 0 ? e.w : (e.h > 0 && nh > 0 ? nw * e.h / nh : nw);
        p.h = e.h > 0 ? e.h : (e.w > 0 && nw > 0 ? nh * e.w / nw : nh);
        if (e.origin == Origin::Center) {
            p.ox = p.w / 2;
            p.oy = p.h / 2;
        } else if (e.origin == Origin::Point) {
            p.ox = e.ox;
            p.oy = e.oy;
        }
        p.found = true;
        return &p;
    }

    Picture* resolveOrReport(std::string_view name) {
        Picture* p = resolve(name);
        if (!p) {
            Picture& miss = pics[std::string(name)];
            if (!miss.reported) report("CANVAS >>> MISSING PICTURE >>> " + std::string(name));
            miss.reported = true;
        }
        return p;
    }

    static int wrapFrame(const Picture& p, int frame) {
        const int n = static_cast<int>(p.frames.empty() ? p.bitmaps.size() : p.frames.size());
        if (n <= 0) return 0;
        return ((frame % n) + n) % n;
    }

    // The raster size and cache key of one frame drawn at pw x ph pixels.
    std::string rasterKey(std::string_view name, const Picture& p, int frame, int pw, int ph,
                          int& rw, int& rh) const {
        rw = rh = 0;
        if (p.svg) {
            const int natW = std::max(1, static_cast<int>(std::lround(p.w * scale)));
            const int natH = std::max(1, static_cast<int>(std::lround(p.h * scale)));
            if (pw == natW && ph == natH) {
                rw = pw;
                rh = ph;
            } else {
                rw = rasterStep(pw);
                rh = rasterStep(ph);
            }
        }
        std::string key = pictureKey(name);
        key += std::to_string(frame);
        key += '#';
        key += std::to_string(rw);
        key += 'x';
        key += std::to_string(rh);
        return key;
    }

    // An SVG frame rasterised at rw x rh; null when it cannot be read. Any thread.
    static SDL_Surface* rasteriseSvg(const std::filesystem::path& file, int rw, int rh) {
        SDL_RWops* ops = SDL_RWFromFile(file.string().c_str(), "rb");
        if (!ops) return nullptr;
        SDL_Surface* s = IMG_LoadSizedSVG_RW(ops, rw, rh);
        SDL_RWclose(ops);
        return s;
    }

    // An SVG frame made by the worker, handed to the cache when done; a drawing that needs it
    // first waits for it, so what is drawn never depends on the worker's pace.
    void rasteriseAhead(std::string_view name, Picture& p, int frame, int pw, int ph) {
        if (!renderer || !p.svg) return;
        int rw = 0, rh = 0;
        std::string key = rasterKey(name, p, frame, pw, ph, rw, rh);
        if (rasters.contains(key) || inFlight.contains(key)) return;
        const std::filesystem::path file = p.frames[static_cast<std::size_t>(frame)];
        // Off-screen the worker also readies the pixels for our loops.
        const bool ours = direct();
        inFlight[key] = worker.post([this, key, file, rw, rh, ours]() -> Worker::Finish {
            auto s = std::make_shared<OwnedSurface>(rasteriseSvg(file, rw, rh));
            auto made = std::make_shared<OwnedTex>();
            if (ours && s->s && ownPixels(s->s) && !pixelsOf(made->t, s->take(), true)) made->t = {};
            return [this, key, s, made, ours] {
                inFlight.erase(key);
                if (!renderer || (!s->s && !made->t.hasPixels())) return;
                ++picturesRasterised;
                Tex t;
                if (made->t.hasPixels() && ours == direct()) t = std::exchange(made->t, Tex{});
                else if (!s->s || !makeTex(t, s->take(), true)) return;
                const std::size_t bytes = t.bytes();
                rasters.put(key, std::move(t), bytes);
            };
        });
    }

    // The texture of one frame for a drawn size of pw x ph pixels.
    Tex* pictureTexture(std::string_view name, Picture& p, int frame, int pw, int ph) {
        if (!renderer) return nullptr;
        int rw = 0, rh = 0;
        const std::string key = rasterKey(name, p, frame, pw, ph, rw, rh);
        if (Tex* t = rasters.find(key)) return t;
        if (auto job = inFlight.find(key); job != inFlight.end()) {
            worker.deliverThrough(job->second);
            if (Tex* t = rasters.find(key)) return t;
        }

        SDL_Surface* src = nullptr;
        bool owned = false;
        if (p.svg) {
            src = rasteriseSvg(p.frames[static_cast<std::size_t>(frame)], rw, rh);
            owned = true;
            ++picturesRasterised;
        } else if (p.frames.empty()) {
            src = p.bitmaps[static_cast<std::size_t>(frame)];  // a loaded file's own
            if (src && p.layout) {
                // Already ARGB: off-screen the raster shares it; a renderer gets its layout.
                if (direct()) {
                    Tex t;
                    share(t, src, p.layout);
                    return &rasters.put(key, t, 0);
                }
                src = SDL_ConvertSurfaceFormat(src, p.layout, 0);
                owned = true;
            }
        } else {
            // An asset's bitmap lives in its raster only: read again when that goes.
            src = std::exchange(p.bitmaps[static_cast<std::size_t>(frame)], nullptr);
            if (!src) src = IMG_Load(p.frames[static_cast<std::size_t>(frame)].string().c_str());
            owned = true;
        }
        if (!src) {
            if (!p.reported) report("CANVAS >>> UNREADABLE PICTURE >>> " + std::string(name));
            p.reported = true;
            return nullptr;
        }
        Tex t;
        if (!makeTex(t, src, owned)) return nullptr;
        const std::size_t bytes = t.bytes();
        return &rasters.put(key, std::move(t), bytes);
    }

    // Off-screen, 32-bit pictures and those without alpha keep ARGB pixels for our own loops
    // (converted once); anything else becomes a texture straight away. A surface given with
    // `adopt` is the raster's own: it is kept (a 32-bit one's pixels turned to ARGB in place)
    // rather than copied, and freed either way.
    bool makeTex(Tex& t, SDL_Surface* src, bool adopt) {
        if (direct() && ownPixels(src)) return pixelsOf(t, src, adopt);
        t.w = src->w;
        t.h = src->h;
        t.format = src->format->format;
        t.tex = SDL_CreateTextureFromSurface(renderer, src);
        if (adopt) SDL_FreeSurface(src);
        if (!t.tex) return false;
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        return true;
    }

    // 32-bit pictures with alpha, and those without any (every pixel opaque once in ARGB).
    static bool ownPixels(SDL_Surface* src) {
        const Uint32 f = src->format->format;
        if (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888) return true;
        return (f == SDL_PIXELFORMAT_RGB24 || f == SDL_PIXELFORMAT_BGR24 ||
                f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_BGR888) &&
               !SDL_HasColorKey(src);
    }

    // A decoded picture our loops can draw, as ARGB, with the layout it was decoded in; any
    // other as it is (layout 0). Touches nothing but the surface.
    static SDL_Surface* toArgb(SDL_Surface* s, Uint32& layout) {
        layout = 0;
        if (!s || !ownPixels(s)) return s;
        const Uint32 f = s->format->format;
        if (f != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (!argb) return s;
            SDL_FreeSurface(s);
            s = argb;
        }
        layout = f;
        return s;
    }

    // The raster of a surface ownPixels takes, for our own loops: its pixels as ARGB, whether
    // it is one colour, and its inked spans. Touches nothing but the surface, so the worker
    // may run it.
    static bool pixelsOf(Tex& t, SDL_Surface* src, bool adopt) {
        t.w = src->w;
        t.h = src->h;
        t.format = src->format->format;
        t.noAlpha = !SDL_ISPIXELFORMAT_ALPHA(t.format);
        if (adopt && !SDL_MUSTLOCK(src) && t.format == SDL_PIXELFORMAT_ARGB8888) {
            t.px = src;
        } else if (adopt && !SDL_MUSTLOCK(src) && t.format == SDL_PIXELFORMAT_ABGR8888) {
            swapRedBlue(src);
            t.px = SDL_CreateRGBSurfaceWithFormatFrom(src->pixels, t.w, t.h, 32, src->pitch,
                                                      SDL_PIXELFORMAT_ARGB8888);
            if (!t.px) {
                SDL_FreeSurface(src);
                return false;
            }
            t.owner = src;
        } else {
            t.px = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
            if (adopt) SDL_FreeSurface(src);
            if (!t.px) return false;
        }
        inkOf(t);
        pack(t);
        return true;
    }

    // A raster whose rows are mostly clear keeps only their kept parts, when that saves a
    // quarter of it or more: a strip's figure on its wide clear square.
    static void pack(Tex& t) {
        if (t.flat || !t.px) return;
        paint::PackedRows p = paint::pack_rows(source(t));
        if (p.bytes() * 4 > t.fullBytes() * 3) return;
        SDL_FreeSurface(std::exchange(t.px, nullptr));
        if (t.owner) SDL_FreeSurface(std::exchange(t.owner, nullptr));
        t.packed = std::move(p);
    }

    // A raster of an ARGB bitmap made in `layout`, sharing its pixels.
    static void share(Tex& t, SDL_Surface* argb, Uint32 layout) {
        ++argb->refcount;
        t.px = argb;
        t.w = argb->w;
        t.h = argb->h;
        t.format = layout;
        t.noAlpha = !SDL_ISPIXELFORMAT_ALPHA(layout);
        inkOf(t);
    }

    // Whether a raster is one opaque colour, and otherwise its inked spans.
    static void inkOf(Tex& t) {
        const auto* p = static_cast<const Uint32*>(t.px->pixels);
        const int pitch = t.px->pitch / 4;
        t.flatColor = p[0];
        t.flat = (t.flatColor >> 24) == 255;
        for (int y = 0; y < t.h && t.flat; ++y)
            for (int x = 0; x < t.w; ++x)
                if (p[y * pitch + x] != t.flatColor) {
                    t.flat = false;
                    break;
                }
        if (!t.flat) t.spans = paint::ink_spans(source(t));
    }

    static paint::Source source(const Tex& t) {
        const bool swapped = t.format == SDL_PIXELFORMAT_ABGR8888;
        const std::uint16_t* spans = t.spans.empty() ? nullptr : t.spans.data();
        if (!t.px)
            return {t.packed.pixels.data(), t.w, t.w, t.h, swapped, spans, t.packed.rowAt.data()};
        return {static_cast<const Uint32*>(t.px->pixels), t.px->pitch / 4, t.w, t.h, swapped, spans};
    }

    // The renderer's texture of a raster, made in its own layout (the renderer's arithmetic
    // depends on it).
    SDL_Texture* texture(Tex& t) {
        if (t.tex || !t.hasPixels()) return t.tex;
        SDL_Surface* whole = t.px;
        SDL_Surface* unpacked = nullptr;
        if (!whole) {
            whole = unpacked = SDL_CreateRGBSurfaceWithFormat(0, t.w, t.h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!whole) return nullptr;
            paint::unpack_rows(t.packed, t.w, t.h, static_cast<Uint32*>(whole->pixels));
        }
        SDL_Surface* s = whole;
        SDL_Surface* conv = nullptr;
        if (t.format != SDL_PIXELFORMAT_ARGB8888) s = conv = SDL_ConvertSurfaceFormat(whole, t.format, 0);
        if (s) t.tex = SDL_CreateTextureFromSurface(renderer, s);
        if (conv) SDL_FreeSurface(conv);
        if (unpacked) SDL_FreeSurface(unpacked);
        if (t.tex) {
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            rasters.pin(static_cast<std::ptrdiff_t>(t.fullBytes()));
        }
        return t.tex;
    }

    void blit(Tex& t, const SDL_FRect& dst, Color tint, double alpha, double angleCcw,
              const SDL_FPoint* center, int flip) {
        const Uint8 a = sdlColor(tint, alpha).a;
        // The renderer's rectangle of a copy: every edge truncated.
        const paint::PixelRect r{static_cast<int>(dst.x), static_cast<int>(dst.y),
                                 static_cast<int>(dst.w), static_cast<int>(dst.h)};
        // A picture without alpha, unstretched, untinted and translucent, blends by a formula
        // of the renderer's own.
        const bool own = t.hasPixels() && !(t.noAlpha && a != 255 && (tint.r & tint.g & tint.b) == 255 &&
                                   r.w == t.w && r.h == t.h);
        if (direct() && own && angleCcw == 0 && flip == SDL_FLIP_NONE) {
            if (r.w <= 0 || r.h <= 0) return;
            const paint::PixelRect in = paint::clip(r, target->w, target->h);
            if (t.flat) {
                // One colour: what any stretch of it blends to is a filled rectangle.
                const auto mod = [](Uint32 c, Uint8 m) {
                    return static_cast<Uint8>((c & 255u) * m / 255u);
                };
                fillColor(in, {mod(t.flatColor >> 16, tint.r), mod(t.flatColor >> 8, tint.g),
                               mod(t.flatColor, tint.b), a});
                return;
            }
            if (in.x == r.x && in.y == r.y && in.w == r.w && in.h == r.h) {
                settle();
                paint::blit(pixels(), r, source(t), tint.r, tint.g, tint.b, a);
                return;
            }
            // The renderer clips an unstretched copy by moving its source rectangle, and
            // stretches one that the frame's edges cut into a copy of its layout before blending
            // it: both are a mirrored copy that mirrors nothing. Only a picture without alpha,
            // untinted and translucent, blends that copy by a formula of its own.
            if (in.w <= 0 || in.h <= 0) return;
            if (!(t.noAlpha && a != 255 && (tint.r & tint.g & tint.b) == 255)) {
                settle();
                paint::blit_mirrored(pixels(), r, in, source(t), false, false, tint.r, tint.g,
                                     tint.b, a, true);
                return;
            }
        }
        if (direct() && t.hasPixels() && !t.noAlpha && angleCcw == 0 && flip != SDL_FLIP_NONE) {
            // Mirrored (with alpha): the renderer stretches and turns a copy first, then blends
            // it unstretched, so a mirrored copy clips like a plain one.
            const paint::PixelRect in = paint::clip(r, target->w, target->h);
            if (in.w <= 0 || in.h <= 0) return;
            settle();
            paint::blit_mirrored(pixels(), r, in, source(t), (flip & SDL_FLIP_HORIZONTAL) != 0,
                                 (flip & SDL_FLIP_VERTICAL) != 0, tint.r, tint.g, tint.b, a);
            return;
        }
        SDL_Texture* tex = texture(t);
        if (!tex) return;
        viaRenderer();
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, a);
        if (angleCcw == 0 && flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer, tex, nullptr, &dst);
        } else {
            SDL_RenderCopyExF(renderer, tex, nullptr, &dst, -angleCcw, center,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }

    // --- text
    TTF_Font* font(std::string_view name, double pxScale) {
        const FontDef* def = nullptr;
        for (const FontDef& f : kFonts)
            if (name == f.name) def = &f;
        if (!def) {
            if (!reportedFonts.contains(name)) {
                report("CANVAS >>> UNKNOWN FONT >>> " + std::string(name));
                reportedFonts.emplace(name);
            }
            def = &kFonts[0];
        }
        const int size = std::max(1, static_cast<int>(std::lround(def->size * pxScale)));
        auto key = std::make_pair(std::string(def->name), size);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* f = nullptr;
        if (const std::string* bytes = ttf ? fontFile(def->path) : nullptr)
            if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())))
                f = TTF_OpenFontRW(rw, 1, size);
        if (!f) report("CANVAS >>> NO FONT >>> " + std::string(def->name));
        fonts[key] = f;
        return f;
    }

    // A face file read once into memory, shared by every size and name of it; null when it
    // cannot be read.
    const std::string* fontFile(const char* path) {
        if (auto it = fontFiles.find(path); it != fontFiles.end())
            return it->second.empty() ? nullptr : &it->second;
        std::string& bytes = fontFiles[path];
        if (SDL_RWops* rw = SDL_RWFromFile(path, "rb")) {
            const Sint64 n = SDL_RWsize(rw);
            if (n > 0 && n < (Sint64{1} << 30)) {
                bytes.resize(static_cast<std::size_t>(n));
                if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
            }
            SDL_RWclose(rw);
        }
        if (!bytes.empty()) rasters.pin(static_cast<std::ptrdiff_t>(bytes.size()));
        return bytes.empty() ? nullptr : &bytes;
    }

    static int textWidth(TTF_Font* f, const std::string& s) {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    static std::string layoutKey(std::string_view text, const TextStyle& st, double pxScale) {
        std::string key = st.font;
        key += '\x1f';
        key.append(text);
        key += '\x1f';
        key += std::to_string(st.wrapWidth);
        key += '\x1f';
        key += std::to_string(st.lineSep);
        key += '\x1f';
        key += std::to_string(pxScale);
        return key;
    }

    // Lines, widths and block size in raster pixels; drawing and measuring both use it.
    const Layout* layout(std::string_view text, const TextStyle& st, const std::string& key) {
        if (auto it = layouts.find(key); it != layouts.end()) return &it->second;
        TTF_Font* f = font(st.font, scale);
        if (!f) return nullptr;
        if (layouts.size() >= kLayoutCacheEntries) layouts.clear();
        Layout L;
        L.scale = scale;
        const int wrap = st.wrapWidth < 0 ? -1 : static_cast<int>(std::lround(st.wrapWidth * scale));
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t nl = text.find('\n', start);
            if (nl == std::string_view::npos) nl = text.size();
            std::string_view para = text.substr(start, nl - start);
            if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
            if (wrap < 0) {
                L.lines.emplace_back(para);
            } else {
                std::string cur;
                std::size_t p = 0;
                bool any = false;
                while (p <= para.size()) {
                    std::size_t sp = para.find(' ', p);
                    if (sp == std::string_view::npos) sp = para.size();
                    std::string_view word = para.substr(p, sp - p);
                    std::string candidate = cur.empty() ? std::string(word) : cur + " " + std::string(word);
                    if (cur.empty() || textWidth(f, candidate) <= wrap) {
                        cur = std::move(candidate);
                    } else {
                        L.lines.push_back(std::move(cur));
                        cur = std::string(word);
                    }
                    any = true;
                    p = sp + 1;
                }
                if (any) L.lines.push_back(std::move(cur));
            }
            start = nl + 1;
        }
        for (const auto& l : L.lines) {
            L.widths.push_back(textWidth(f, l));
            L.blockW = std::max(L.blockW, L.widths.back());
        }
        L.step = st.lineSep < 0 ? TTF_FontLineSkip(f)
                                : static_cast<int>(std::lround(st.lineSep * scale));
        const int n = static_cast<int>(L.lines.size());
        L.blockH = n > 0 ? (n - 1) * L.step + TTF_FontHeight(f) : 0;
        return &layouts.emplace(key, std::move(L)).first->second;
    }

    Tex* textTexture(const Layout& L, const TextStyle& st, const std::string& lkey) {
        if (!renderer || L.blockW <= 0 || L.blockH <= 0) return nullptr;
        std::string key = "t" + lkey;
        key += '\x1f';
        key += static_cast<char>(st.color.r);
        key += static_cast<char>(st.color.g);
        key += static_cast<char>(st.color.b);
        key += static_cast<char>('0' + static_cast<int>(st.halign));
        if (Tex* t = rasters.find(key)) return t;
        TTF_Font* f = font(st.font, scale);
        if (!f) return nullptr;
        SDL_Surface* block =
            SDL_CreateRGBSurfaceWithFormat(0, L.blockW, L.blockH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!block) return nullptr;
        SDL_FillRect(block, nullptr, 0);
        const Uint32 rgb = (Uint32{st.color.r} << 16) | (Uint32{st.color.g} << 8) | st.color.b;
        const SDL_Color fg{st.color.r, st.color.g, st.color.b, 255};
        for (std::size_t i = 0; i < L.lines.size(); ++i) {
            if (L.lines[i].empty()) continue;
            countGlyphs(f, L.lines[i]);
            SDL_Surface* raw = TTF_RenderUTF8_Blended(f, L.lines[i].c_str(), fg);
            if (!raw) continue;
            SDL_Surface* ln = raw;
            if (raw->format->format != SDL_PIXELFORMAT_ARGB8888) {
                ln = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(raw);
                if (!ln) continue;
            }
            int x0 = 0;
            if (st.halign == HAlign::Center) x0 = (L.blockW - L.widths[i]) / 2;
            else if (st.halign == HAlign::Right) x0 = L.blockW - L.widths[i];
            const int y0 = static_cast<int>(i) * L.step;
            // One colour throughout: where lines overlap, the stronger coverage wins.
            for (int y = 0; y < ln->h; ++y) {
                const int dy = y0 + y;
                if (dy < 0 || dy >= block->h) continue;
                const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ln->pixels) + y * ln->pitch);
                auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + dy * block->pitch);
                for (int x = 0; x < ln->w; ++x) {
                    const int dx = x0 + x;
                    if (dx < 0 || dx >= block->w) continue;
                    const Uint32 a = std::max(s[x] >> 24, d[dx] >> 24);
                    d[dx] = (a << 24) | rgb;
                }
            }
            SDL_FreeSurface(ln);
        }
        Tex t;
        if (!makeTex(t, block, true)) return nullptr;
        ++textsRendered;
        const std::size_t bytes = t.bytes();
        return &rasters.put(key, std::move(t), bytes);
    }

    // --- shapes
    void fillRectPx(float x, float y, float w, float h) {
        if (w <= 0 || h <= 0) return;
        if (direct()) {
            // The renderer's rectangle of a fill: edges truncated, at least one pixel.
            fillDirect({static_cast<int>(x), static_cast<int>(y), std::max(static_cast<int>(w), 1),
                        std::max(static_cast<int>(h), 1)});
            return;
        }
        // Snapped to whole pixels, at least one: a thin line scaled below a pixel stays drawn.
        const int l = static_cast<int>(std::lround(x)), t = static_cast<int>(std::lround(y));
        const SDL_Rect r{l, t, std::max(1, static_cast<int>(std::lround(x + w)) - l),
                         std::max(1, static_cast<int>(std::lround(y + h)) - t)};
        SDL_RenderFillRect(renderer, &r);
    }

    // A fill in the current draw colour, clipped to the surface.
    void fillDirect(const paint::PixelRect& r) {
        fillColor(paint::clip(r, target->w, target->h), drawColor);
    }

    // Opaque fills wait for the next drawing that is not one, blended ones are painted now.
    void fillColor(const paint::PixelRect& in, SDL_Color c) {
        constexpr std::size_t kMaxHeld = 64;
        if (in.w <= 0 || in.h <= 0 || c.a == 0) return;
        if (c.a == 255) {
            if (held.size() >= kMaxHeld) settle();
            held.add(in, 0xff000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
            return;
        }
        settle();
        paint::fill(pixels(), in, c.r, c.g, c.b, c.a);
    }

    void geometry(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
        viaRenderer();
        SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
    }

    // --- the draw list of the layout check
    DrawList* record = nullptr;
    int offsetsSet = 0;  // the engine's second offset of a frame starts the overlay layer
    int textCalls = 0;

    DrawnItem* recordItem(DrawnItem::Kind kind) {
        if (record->items.size() >= DrawList::kMaxItems) {
            record->truncated = true;
            return nullptr;
        }
        DrawnItem& d = record->items.emplace_back();
        d.kind = kind;
        d.overlay = offsetsSet >= 2;
        return &d;
    }

    void recordShape(DrawnItem::Kind kind, Box b, Color c, double alpha, bool opaque,
                     std::string_view name = {}) {
        if (DrawnItem* d = recordItem(kind)) {
            d->box = {b.x + offX, b.y + offY, b.w, b.h};
            d->color = c;
            d->alpha = alpha;
            d->opaque = opaque;
            d->text = name;
        }
    }

    // The opaque core of a raster, worked out once: the span of its rows and of its columns
    // that are at least nine tenths opaque, when that holds half of it or more.
    static const Tex::Core& coreOf(Tex& t) {
        Tex::Core& c = t.core;
        if (c.known) return c;
        c.known = true;
        if (t.flat || t.noAlpha) {
            c = {true, true, 0, 0, 1, 1};
            return c;
        }
        if (!t.hasPixels() || t.w <= 0 || t.h <= 0) return c;
        const auto solid = [&](int x, int y) { return (t.pixel(x, y) >> 24) == 255; };
        const auto span = [](const std::vector<int>& n, int full, int& lo, int& hi) {
            lo = -1;
            hi = -1;
            for (int i = 0; i < static_cast<int>(n.size()); ++i)
                if (n[static_cast<std::size_t>(i)] * 10 >= full * 9) {
                    if (lo < 0) lo = i;
                    hi = i + 1;
                }
        };
        // The rows first; then, within them, the columns.
        std::vector<int> rows(static_cast<std::size_t>(t.h)), cols(static_cast<std::size_t>(t.w));
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) rows[static_cast<std::size_t>(y)] += solid(x, y);
        int y0, y1, x0, x1;
        span(rows, t.w, y0, y1);
        if (y0 < 0) return c;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < t.w; ++x) cols[static_cast<std::size_t>(x)] += solid(x, y);
        span(cols, y1 - y0, x0, x1);
        if (x0 < 0 || 2.0 * (y1 - y0) * (x1 - x0) < static_cast<double>(t.w) * t.h) return c;
        c = {true, true, static_cast<float>(x0) / t.w, static_cast<float>(y0) / t.h,
             static_cast<float>(x1) / t.w, static_cast<float>(y1) / t.h};
        return c;
    }

    // A picture drawn at `b`: a band where its core is, when drawn plain and at full alpha.
    void recordPicture(Tex& t, Box b, Color tint, double alpha, bool plain, std::string_view name) {
        const Tex::Core& c = plain && alpha >= 1 ? coreOf(t) : Tex::Core{};
        if (c.any) b = {b.x + c.x0 * b.w, b.y + c.y0 * b.h, (c.x1 - c.x0) * b.w, (c.y1 - c.y0) * b.h};
        recordShape(DrawnItem::Kind::Picture, b, tint, alpha, c.any, name);
    }

    static const FontDef& fontDef(std::string_view name) {
        for (const FontDef& f : kFonts)
            if (name == f.name) return f;
        return kFonts[0];
    }

    // The rows a line's glyphs ink, from the font's top of line: false when it inks none.
    static bool inkRows(TTF_Font* f, const std::string& line, int& top, int& bottom) {
        const int ascent = TTF_FontAscent(f);
        bool any = false;
        for (std::size_t i = 0; i < line.size();) {
            const auto c = static_cast<unsigned char>(line[i]);
            const std::size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
            Uint32 cp = n == 1 ? c : c & (0xff >> (n + 1));
            for (std::size_t k = 1; k < n && i + k < line.size(); ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3f);
            i += n;
            int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
            if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) continue;
            if (maxy <= miny || maxx <= minx) continue;  // a blank
            top = any ? std::min(top, ascent - maxy) : ascent - maxy;
            bottom = any ? std::max(bottom, ascent - miny) : ascent - miny;
            any = true;
        }
        return any;
    }

    // The colour most of a box of the frame shows, sampled on a grid of at most about 1024
    // points; false when the box lies off the surface.
    bool groundOf(const Box& b, Color& out) {
        const int x0 = std::max(0, static_cast<int>(std::floor(px(b.x - offX))));
        const int y0 = std::max(0, static_cast<int>(std::floor(py(b.y - offY))));
        const int x1 = std::min(target->w, static_cast<int>(std::ceil(px(b.right() - offX))));
        const int y1 = std::min(target->h, static_cast<int>(std::ceil(py(b.bottom() - offY))));
        if (x1 <= x0 || y1 <= y0) return false;
        const double area = static_cast<double>(x1 - x0) * (y1 - y0);
        const int step = std::max(1, static_cast<int>(std::sqrt(area / 1024)));
        std::vector<Uint32> seen;
        for (int y = y0; y < y1; y += step) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) +
                                                              y * target->pitch);
            for (int x = x0; x < x1; x += step) seen.push_back(row[x] & 0xffffffu);
        }
        std::sort(seen.begin(), seen.end());
        Uint32 best = seen[0];
        std::size_t bestRun = 0;
        for (std::size_t i = 0; i < seen.size();) {
            std::size_t j = i;
            while (j < seen.size() && seen[j] == seen[i]) ++j;
            if (j - i > bestRun) {
                bestRun = j - i;
                best = seen[i];
            }
            i = j;
        }
        out = {static_cast<std::uint8_t>(best >> 16), static_cast<std::uint8_t>(best >> 8),
               static_cast<std::uint8_t>(best)};
        return true;
    }

    // Each line of a text drawn with its block's top left at (left, top), before it is drawn.
    void recordText(const Layout& L, const TextStyle& st, double x, double left, double top) {
        TTF_Font* f = font(st.font, scale);
        if (!f) return;
        const double sx = std::abs(st.xscale), sy = std::abs(st.yscale);
        const double k = 1 / scale;
        const int call = ++textCalls;
        double givenL = 0, givenR = 0;
        if (st.wrapWidth >= 0) {
            const double gw = st.wrapWidth * sx;
            givenL = st.halign == HAlign::Left ? x : st.halign == HAlign::Center ? x - gw / 2 : x - gw;
            givenR = givenL + gw;
        }
        bool settled = false;
        for (std::size_t i = 0; i < L.lines.size(); ++i) {
            int inkTop = 0, inkBottom = 0;
            if (L.lines[i].empty() || !inkRows(f, L.lines[i], inkTop, inkBottom)) continue;
            int x0 = 0;
            if (st.halign == HAlign::Center) x0 = (L.blockW - L.widths[i]) / 2;
            else if (st.halign == HAlign::Right) x0 = L.blockW - L.widths[i];
            double lx = x0 * k * sx, lw = L.widths[i] * k * sx;
            double ly = (static_cast<int>(i) * L.step + inkTop) * k * sy, lh = (inkBottom - inkTop) * k * sy;
            if (st.xscale < 0) lx = L.blockW * k * sx - lx - lw;
            if (st.yscale < 0) ly = L.blockH * k * sy - ly - lh;
            DrawnItem* d = recordItem(DrawnItem::Kind::Text);
            if (!d) return;
            d->box = {left + lx + offX, top + ly + offY, lw, lh};
            d->text = L.lines[i];
            d->call = call;
            d->font = fontDef(st.font).name;
            d->size = fontDef(st.font).size * sy;
            d->color = st.color;
            d->alpha = st.alpha;
            d->wrapped = st.wrapWidth >= 0;
            d->givenLeft = givenL + offX;
            d->givenRight = givenR + offX;
            if (direct()) {
                if (!settled) settle();
                settled = true;
                d->groundKnown = groundOf(d->box, d->ground);
            }
        }
    }
};

SdlCanvas::SdlCanvas(std::filesystem::path assetsDir, LogFn log) : impl_(std::make_unique<Impl>()) {
    impl_->pictures = std::move(assetsDir) / "pictures";
    impl_->log = std::move(log);
    impl_->ttf = TTF_Init() == 0;
    if (!impl_->ttf) impl_->report(std::string("CANVAS >>> NO TTF >>> ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlCanvas::~SdlCanvas() {
    impl_->dropTarget();
    for (auto& [name, p] : impl_->pics)
        for (SDL_Surface* s : p.bitmaps)
            if (s) SDL_FreeSurface(s);
    for (auto& [key, f] : impl_->fonts)
        if (f) TTF_CloseFont(f);
    if (impl_->ttf) TTF_Quit();
}

void SdlCanvas::useRenderer(SDL_Renderer* renderer, double scale, double offsetX, double offsetY) {
    Impl& m = *impl_;
    const bool changed = m.renderer != renderer || m.scale != scale;
    if (changed) {
        m.dropTarget();
        m.layouts.clear();
    }
    m.renderer = renderer;
    m.ownRenderer = false;
    m.scale = scale > 0 ? scale : 1;
    m.pxOffX = offsetX;
    m.pxOffY = offsetY;
}

void SdlCanvas::drawOffscreenAt(double pixelsPerUnit) {
    Impl& m = *impl_;
    if (pixelsPerUnit <= 0 || pixelsPerUnit == m.offscreenScale) return;
    m.offscreenScale = pixelsPerUnit;
    if (m.renderer && !m.ownRenderer) return;
    m.dropTarget();
    m.layouts.clear();
    m.scale = pixelsPerUnit;
}

void SdlCanvas::detachRenderer() {
    Impl& m = *impl_;
    m.dropTarget();
    m.layouts.clear();
    m.scale = m.offscreenScale;
    m.pxOffX = m.pxOffY = 0;
}

double SdlCanvas::renderScale() const { return impl_->scale; }

bool SdlCanvas::savePng(const std::string& path) {
    Impl& m = *impl_;
    if (!m.target || !m.renderer) return false;
    m.settle();
    if (IMG_SavePNG(m.target, path.c_str()) != 0) {
        m.report("CANVAS >>> PNG NOT WRITTEN >>> " + path);
        return false;
    }
    return true;
}

void SdlCanvas::awaitWorker() { impl_->worker.waitIdle(); }

SDL_Surface* SdlCanvas::frameCopy() {
    Impl& m = *impl_;
    if (!m.target || !m.renderer) return nullptr;
    m.settle();
    // In the byte order the PNG is written in, so that writing it converts nothing.
    return SDL_ConvertSurfaceFormat(m.target, SDL_PIXELFORMAT_RGBA32, 0);
}

SDL_Surface* SdlCanvas::surface() const { return impl_->target; }
std::size_t SdlCanvas::renderedTextCount() const { return impl_->textsRendered; }
std::size_t SdlCanvas::rasterisedPictureCount() const { return impl_->picturesRasterised; }
std::size_t SdlCanvas::keptBytes() const { return impl_->rasters.bytes(); }
std::size_t SdlCanvas::budgetBytes() { return kCanvasBudgetBytes; }
std::size_t SdlCanvas::fontFilesRead() const { return impl_->fontFiles.size(); }

void SdlCanvas::dropCaches() {
    impl_->flushCaches();
    impl_->layouts.clear();
}

void SdlCanvas::dropFontsAndPictures() {
    Impl& m = *impl_;
    // Fonts close with their glyph caches and open again from the bytes in memory.
    for (auto& [f, seen] : m.glyphs) {
        const auto h = static_cast<std::size_t>(std::max(1, TTF_FontHeight(f)));
        m.rasters.unpin(seen.size() * h * h / 2);
    }
    m.glyphs.clear();
    for (auto& [key, f] : m.fonts)
        if (f) TTF_CloseFont(f);
    m.fonts.clear();
    // Assets are looked up and read again; loaded files stay, having no other source.
    for (auto it = m.pics.begin(); it != m.pics.end();) {
        if (isFilePicture(it->first)) {
            ++it;
            continue;
        }
        for (SDL_Surface* s : it->second.bitmaps)
            if (s) SDL_FreeSurface(s);
        it = m.pics.erase(it);
    }
}

void SdlCanvas::beginFrame(Color background, double width, double height) {
    Impl& m = *impl_;
    const double k = m.offscreenScale;
    const int w = std::max(1, static_cast<int>(std::lround(width * k)));
    const int h = std::max(1, static_cast<int>(std::lround(height * k)));
    if (!m.ensureOffscreen(w, h)) return;
    m.frameW = width;
    m.frameH = height;
    m.offX = m.offY = 0;
    if (m.record) {
        *m.record = DrawList{};
        m.record->width = width;
        m.record->height = height;
        m.record->background = background;
        m.offsetsSet = 0;
        m.textCalls = 0;
    }
    SDL_RenderSetClipRect(m.renderer, nullptr);
    if (m.ownRenderer) {
        m.settle();
        m.fillColor({0, 0, m.target->w, m.target->h}, {background.r, background.g, background.b, 255});
        return;
    }
    // Window: black letterbox around the canvas, drawing clipped to it.
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderClear(m.renderer);
    const SDL_Rect clip{static_cast<int>(std::lround(m.pxOffX)),
                        static_cast<int>(std::lround(m.pxOffY)),
                        static_cast<int>(std::lround(width * m.scale)),
                        static_cast<int>(std::lround(height * m.scale))};
    SDL_RenderSetClipRect(m.renderer, &clip);
    m.setDraw(background, 1.0);
    SDL_RenderFillRect(m.renderer, &clip);
}

void SdlCanvas::endFrame() {
    Impl& m = *impl_;
    if (!m.renderer) return;
    if (m.ownRenderer) m.settle();
    else SDL_RenderPresent(m.renderer);
}

void SdlCanvas::setOffset(double dx, double dy) {
    impl_->offX = dx;
    impl_->offY = dy;
    if (impl_->record) ++impl_->offsetsSet;
}

void SdlCanvas::recordDraws(DrawList* list) { impl_->record = list; }

bool SdlCanvas::exists(std::string_view name) { return impl_->resolve(name) != nullptr; }

int SdlCanvas::frameCount(std::string_view name) {
    const auto* p = impl_->resolve(name);
    return p ? static_cast<int>(p->bitmaps.size()) : 0;
}

Size SdlCanvas::pictureSize(std::string_view name) {
    const auto* p = impl_->resolve(name);
    return p ? Size{p->w, p->h} : Size{};
}

void SdlCanvas::picture(std::string_view name, int frame, double x, double y,
                        const PictureStyle& style) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    auto* p = m.resolveOrReport(name);
    if (!p) return;
    frame = Impl::wrapFrame(*p, frame);
    const double sx = std::abs(style.xscale), sy = std::abs(style.yscale);
    const double dw = p->w * sx, dh = p->h * sy;
    const int pw = static_cast<int>(std::lround(dw * m.scale));
    const int ph = static_cast<int>(std::lround(dh * m.scale));
    if (pw <= 0 || ph <= 0) return;
    // Mirroring and rotation are about the origin.
    const double left = style.xscale < 0 ? x - (p->w - p->ox) * sx : x - p->ox * sx;
    const double top = style.yscale < 0 ? y - (p->h - p->oy) * sy : y - p->oy * sy;
    const SDL_FRect dst{m.px(left), m.py(top), static_cast<float>(dw * m.scale),
                        static_cast<float>(dh * m.scale)};
    // Off the frame it is not even rasterised (turned, its corners may still reach in).
    if (style.rotation == 0 && m.offFrame(dst)) return;
    Tex* t = m.pictureTexture(name, *p, frame, pw, ph);
    if (!t) return;
    if (m.record)
        m.recordPicture(*t, {left, top, dw, dh}, style.tint, style.alpha,
                        style.rotation == 0 && style.xscale > 0 && style.yscale > 0, name);
    const SDL_FPoint center{static_cast<float>((x - left) * m.scale),
                            static_cast<float>((y - top) * m.scale)};
    int flip = SDL_FLIP_NONE;
    if (style.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (style.yscale < 0) flip |= SDL_FLIP_VERTICAL;
    m.blit(*t, dst, style.tint, style.alpha, style.rotation, &center, flip);
}

void SdlCanvas::preload(std::string_view name, double scale, int frame) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    auto* p = m.resolveOrReport(name);
    if (!p) return;
    const double s = std::abs(scale);
    const int pw = static_cast<int>(std::lround(p->w * s * m.scale));
    const int ph = static_cast<int>(std::lround(p->h * s * m.scale));
    if (pw <= 0 || ph <= 0) return;
    const int n = static_cast<int>(p->frames.empty() ? p->bitmaps.size() : p->frames.size());
    // SVG frames are made by the worker; bitmaps are read now.
    const auto make = [&](int f) {
        if (p->svg) m.rasteriseAhead(name, *p, f, pw, ph);
        else m.pictureTexture(name, *p, f, pw, ph);
    };
    if (frame >= 0) {
        if (frame < n) make(frame);
        return;
    }
    for (int f = 0; f < n; ++f) make(f);
}

void SdlCanvas::pictureStretched(std::string_view name, int frame, double x, double y, double w,
                                 double h, Color tint, double alpha) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    auto* p = m.resolveOrReport(name);
    if (!p) return;
    frame = Impl::wrapFrame(*p, frame);
    const double aw = std::abs(w), ah = std::abs(h);
    const int pw = static_cast<int>(std::lround(aw * m.scale));
    const int ph = static_cast<int>(std::lround(ah * m.scale));
    if (pw <= 0 || ph <= 0) return;
    const SDL_FRect dst{m.px(std::min(x, x + w)), m.py(std::min(y, y + h)),
                        static_cast<float>(aw * m.scale), static_cast<float>(ah * m.scale)};
    if (m.offFrame(dst)) return;
    Tex* t = m.pictureTexture(name, *p, frame, pw, ph);
    if (!t) return;
    if (m.record)
        m.recordPicture(*t, {std::min(x, x + w), std::min(y, y + h), aw, ah}, tint, alpha, w > 0 && h > 0,
                        name);
    int flip = SDL_FLIP_NONE;
    if (w < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (h < 0) flip |= SDL_FLIP_VERTICAL;
    m.blit(*t, dst, tint, alpha, 0, nullptr, flip);
}

std::string SdlCanvas::loadPictureFile(const std::string& path) {
    Uint32 layout = 0;
    SDL_Surface* s = decodePictureFile(path);
    if (impl_->direct()) s = Impl::toArgb(s, layout);
    return impl_->adoptPictureFile(s, layout);
}

std::uint64_t SdlCanvas::startPictureFile(const std::string& path) {
    Impl* m = impl_.get();
    auto ticket = std::make_shared<std::uint64_t>(0);
    // Off-screen, the worker also turns the pixels into ARGB for our own loops.
    const bool ours = m->direct();
    const std::uint64_t n = m->worker.post([m, path, ticket, ours]() -> Worker::Finish {
        Uint32 layout = 0;
        auto s = std::make_shared<OwnedSurface>(decodePictureFile(path));
        if (ours) s->s = Impl::toArgb(s->take(), layout);
        return [m, s, ticket, layout] {
            m->loaded.push_back({*ticket, m->adoptPictureFile(s->take(), layout)});
        };
    });
    *ticket = n;
    return n;
}

void SdlCanvas::takeLoadedPictures(std::vector<LoadedPicture>& out) {
    Impl& m = *impl_;
    const bool window = m.renderer && !m.ownRenderer;
    m.worker.deliver(!window);
    for (auto& l : m.loaded) out.push_back(std::move(l));
    m.loaded.clear();
}

void SdlCanvas::releasePicture(std::string_view name) {
    Impl& m = *impl_;
    auto it = m.pics.find(name);
    if (it == m.pics.end()) return;
    m.rasters.erasePrefix(Impl::pictureKey(name));
    if (!isFilePicture(name)) {
        // An asset stays known; its rasters and bitmaps are made again when drawn.
        for (SDL_Surface*& s : it->second.bitmaps)
            if (s) SDL_FreeSurface(std::exchange(s, nullptr));
        return;
    }
    for (SDL_Surface* s : it->second.bitmaps)
        if (s) {
            m.rasters.unpin(Impl::surfaceBytes(s));
            SDL_FreeSurface(s);
        }
    m.pics.erase(it);
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, Color c, double alpha,
                     bool outline) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    m.setDraw(c, alpha);
    if (m.record && !outline && alpha > 0)
        m.recordShape(DrawnItem::Kind::Rect,
                      {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)}, c,
                      alpha, std::lround(std::clamp(alpha, 0.0, 1.0) * 255) == 255);
    const float l = m.px(std::min(x1, x2)), t = m.py(std::min(y1, y2));
    const float r = m.pxRight(std::max(x1, x2)), b = m.py(std::max(y1, y2));
    if (!outline) {
        m.fillRectPx(l, t, r - l, b - t);
        return;
    }
    const float th = std::max(1.0f, static_cast<float>(std::round(m.scale)));
    m.fillRectPx(l, t, r - l, th);
    m.fillRectPx(l, b - th, r - l, th);
    m.fillRectPx(l, t + th, th, b - t - 2 * th);
    m.fillRectPx(r - th, t + th, th, b - t - 2 * th);
}

void SdlCanvas::circle(double x, double y, double r, Color c, double alpha, bool outline) {
    Impl& m = *impl_;
    if (!m.renderer || r <= 0) return;
    m.setDraw(c, alpha);
    const SDL_Color col = Impl::sdlColor(c, alpha);
    const float cx = m.px(x), cy = m.py(y);
    const double rp = r * m.scale;
    const int segs = std::clamp(static_cast<int>(2 * kPi * rp / 4), 12, 160);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto at = [&](double rad, int i) {
        const double a = 2 * kPi * i / segs;
        return SDL_Vertex{{static_cast<float>(cx + rad * std::cos(a)),
                           static_cast<float>(cy + rad * std::sin(a))},
                          col,
                          {0, 0}};
    };
    if (!outline) {
        // One span per pixel row, clipped to the target: triangle fans of a screen-sized
        // ripple cost tens of milliseconds in the software renderer.
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(m.renderer, &ow, &oh);
        const int y0 = std::max(0, static_cast<int>(std::floor(cy - rp)));
        const int y1 = std::min(oh, static_cast<int>(std::ceil(cy + rp)));
        std::vector<SDL_Rect> rows;
        rows.reserve(static_cast<std::size_t>(std::max(0, y1 - y0)));
        for (int py = y0; py < y1; ++py) {
            const double dy = py + 0.5 - cy;
            const double d2 = rp * rp - dy * dy;
            if (d2 <= 0) continue;
            const double half = std::sqrt(d2);
            const int x0 = std::max(0, static_cast<int>(std::lround(cx - half)));
            const int x1 = std::min(ow, static_cast<int>(std::lround(cx + half)));
            if (x1 > x0) rows.push_back({x0, py, x1 - x0, 1});
        }
        if (m.direct()) {
            for (const SDL_Rect& row : rows) m.fillDirect({row.x, row.y, row.w, row.h});
        } else if (!rows.empty()) {
            SDL_RenderFillRects(m.renderer, rows.data(), static_cast<int>(rows.size()));
        }
        return;
    } else {
        const double th = std::max(1.0, std::round(m.scale));
        for (int i = 0; i < segs; ++i) {
            v.push_back(at(rp, i));
            v.push_back(at(std::max(0.0, rp - th), i));
        }
        for (int i = 0; i < segs; ++i) {
            const int a = 2 * i, b = 2 * ((i + 1) % segs);
            idx.insert(idx.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    }
    m.geometry(v, idx);
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, Color c, double alpha,
                     double width) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    m.setDraw(c, alpha);
    const double wp = std::max(1.0, width * m.scale);
    const float ax = m.px(x1), ay = m.py(y1), bx = m.px(x2), by = m.py(y2);
    const auto half = static_cast<float>(wp / 2);
    if (ay == by) {
        m.fillRectPx(std::min(ax, bx), ay - half, std::abs(bx - ax), static_cast<float>(wp));
        return;
    }
    if (ax == bx) {
        m.fillRectPx(ax - half, std::min(ay, by), static_cast<float>(wp), std::abs(by - ay));
        return;
    }
    const double len = std::hypot(bx - ax, by - ay);
    const auto nx = static_cast<float>(-(by - ay) / len * half);
    const auto ny = static_cast<float>((bx - ax) / len * half);
    const SDL_Color col = Impl::sdlColor(c, alpha);
    const std::vector<SDL_Vertex> v{{{ax + nx, ay + ny}, col, {0, 0}},
                                    {{ax - nx, ay - ny}, col, {0, 0}},
                                    {{bx - nx, by - ny}, col, {0, 0}},
                                    {{bx + nx, by + ny}, col, {0, 0}}};
    m.geometry(v, {0, 1, 2, 0, 2, 3});
}

void SdlCanvas::text(double x, double y, std::string_view text, const TextStyle& style) {
    Impl& m = *impl_;
    if (!m.renderer || text.empty()) return;
    const std::string lkey = Impl::layoutKey(text, style, m.scale);
    const Impl::Layout* L = m.layout(text, style, lkey);
    if (!L) return;
    const double sx = std::abs(style.xscale), sy = std::abs(style.yscale);
    const double w = L->blockW / m.scale * sx, h = L->blockH / m.scale * sy;
    double left = x, top = y;
    if (style.halign == HAlign::Center) left -= w / 2;
    else if (style.halign == HAlign::Right) left -= w;
    if (style.valign == VAlign::Middle) top -= h / 2;
    else if (style.valign == VAlign::Bottom) top -= h;
    const SDL_FRect dst{m.px(left), m.py(top), static_cast<float>(w * m.scale),
                        static_cast<float>(h * m.scale)};
    if (m.record) m.recordText(*L, style, x, left, top);
    if (m.offFrame(dst)) return;
    Tex* t = m.textTexture(*L, style, lkey);
    if (!t) return;
    int flip = SDL_FLIP_NONE;
    if (style.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (style.yscale < 0) flip |= SDL_FLIP_VERTICAL;
    m.blit(*t, dst, kWhite, style.alpha, 0, nullptr, flip);
}

Size SdlCanvas::measureText(std::string_view text, const TextStyle& style) {
    Impl& m = *impl_;
    if (text.empty()) return {};
    const Impl::Layout* L = m.layout(text, style, Impl::layoutKey(text, style, m.scale));
    if (!L) return {};
    return {L->blockW / m.scale * std::abs(style.xscale),
            L->blockH / m.scale * std::abs(style.yscale)};
}

void SdlCanvas::prepareText(std::string_view text, const TextStyle& style) {
    Impl& m = *impl_;
    if (!m.renderer || text.empty()) return;
    const std::string lkey = Impl::layoutKey(text, style, m.scale);
    if (const Impl::Layout* L = m.layout(text, style, lkey)) m.textTexture(*L, style, lkey);
}

double SdlCanvas::fontSize(std::string_view font) const {
    for (const FontDef& f : kFonts)
        if (font == f.name) return f.size;
    return kFonts[0].size;  // what an unknown font is drawn in
}

void SdlCanvas::setDiagnostics(bool shown) { impl_->diag = shown; }
bool SdlCanvas::diagnostics() const { return impl_->diag; }

void SdlCanvas::drawDiagnostics(const std::vector<std::string>& lines) {
    Impl& m = *impl_;
    if (!m.diag || !m.renderer || lines.empty()) return;
    const double ox = m.offX, oy = m.offY;
    m.offX = m.offY = 0;
    // The canvas's own overlay is no part of a screen's layout.
    DrawList* const record = std::exchange(m.record, nullptr);
    const TextStyle st{.font = kDiagnosticsFont, .color = kWhite};
    constexpr double kPad = 4, kAt = 4;
    double w = 0, h = 0;
    std::vector<Size> sizes;
    for (const auto& l : lines) {
        sizes.push_back(measureText(l.empty() ? " " : l, st));
        w = std::max(w, sizes.back().w);
        h += sizes.back().h;
    }
    rect(kAt, kAt, kAt + w + 2 * kPad, kAt + h + 2 * kPad, kBlack, 0.6);
    double y = kAt + kPad;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text(kAt + kPad, y, lines[i], st);
        y += sizes[i].h;
    }
    m.offX = ox;
    m.offY = oy;
    m.record = record;
}

}  // namespace fortivo
