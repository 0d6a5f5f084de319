/*
 * Puts a canvas's finished frame on the desktop and turns mouse, touch and key events into engine
 * input. The constructor settles how frames are shown for the window's whole life: copied into the
 * window's own surface, or drawn through a renderer. It also works out one mapping, which places
 * the scaled picture and is handed to the engine, so that a click lands on what is drawn under it.
 * Event handling and direct drawing share a flag: a window change seen while pumping events makes
 * the next frame go out whole. The canvas is borrowed, so it has to outlive the last present().
 */
#include "sdl_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "sdl_canvas.hpp"

namespace fortivo {

namespace {
// Changed rows at most this far apart are shown as one band, and more bands than this as one.
constexpr int kBandGap = 8;
constexpr std::size_t kMaxBands = 32;

// A usable size of zero or less means unknown and sets no limit. A 1280 by 1024 canvas on 1920 by
// 768 usable points gives min(1, 768/1024, 1920/1280) = 0.75, a window of 960 by 768. The floor of
// 0.1 keeps the window from vanishing on absurd sizes.
double fitFactor(double canvasW, double canvasH, double usableW, double usableH) {
    double f = 1.0;
    if (usableH > 0) f = std::min(f, usableH / canvasH);
    if (usableW > 0) f = std::min(f, usableW / canvasW);
    return std::max(0.1, f);
}
}  // namespace

// Pitches are in bytes and may differ, and the two buffers must not overlap. The gap is counted
// from the row after the last band: with rows 2 and 10 changed, 10 - 3 = 7 is under 8, so they
// share a band 9 rows high, while row 11 instead of 10 would start its own.
void copy_changed_rows(const void* from, int fromPitch, void* to, int toPitch, int w, int h, bool whole,
                       std::vector<SDL_Rect>& bands) {
    bands.clear();
    const auto rowBytes = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        auto* dst = static_cast<Uint8*>(to) + static_cast<std::ptrdiff_t>(y) * toPitch;
        const auto* src = static_cast<const Uint8*>(from) + static_cast<std::ptrdiff_t>(y) * fromPitch;
        // Equal rows need no copy, but that says nothing of what the screen shows, so whole passes
        // them on as well.
        if (!whole && std::memcmp(dst, src, rowBytes) == 0) continue;
        std::memcpy(dst, src, rowBytes);
        // Each band is a request to the display.
        if (!bands.empty() && y - (bands.back().y + bands.back().h) < kBandGap)
            bands.back().h = y + 1 - bands.back().y;
        else
            bands.push_back({0, y, w, 1});
    }
    // Bands are built from the top down, so the first and last give the full extent. The rows
    // between them already match the source and need no further copy.
    if (bands.size() > kMaxBands)
        bands = {{0, bands.front().y, w, bands.back().y + bands.back().h - bands.front().y}};
}

// SDL counts starts and stops of a subsystem, so this probe leaves video running if it was already
// in use.
bool sdl_display_reachable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* chosen = SDL_GetCurrentVideoDriver();
    const std::string driver = chosen ? chosen : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool nowhere = driver.empty() || driver == "offscreen" || driver == "dummy";
    // With SDL_VIDEODRIVER=dummy the dummy driver counts as reachable; if SDL ends up on it with
    // the variable unset, it does not.
    const bool reachable = !nowhere || (asked && driver == asked);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return reachable;
}

// Each early return leaves ok() false, and the destructor then frees just what was made. The
// window stays hidden until a way of drawing is settled.
SdlWindow::SdlWindow(const std::string& title, double canvasW, double canvasH, LogFn log)
    : log_(std::move(log)), canvasW_(canvasW), canvasH_(canvasH) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (log_) log_(std::string("WINDOW >>> NO VIDEO >>> ") + SDL_GetError());
        return;
    }
    // Set only after a successful start, so that the destructor's quit balances it.
    videoInit_ = true;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    double f = fitFactor(canvasW, canvasH, usable.w, usable.h);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(std::lround(canvasW * f)),
                               static_cast<int>(std::lround(canvasH * f)),
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        if (log_) log_(std::string("WINDOW >>> NOT CREATED >>> ") + SDL_GetError());
        return;
    }
    // The title bar takes part of the usable height too, where the desktop reports it.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
        // With 768 usable rows and a 28 row title bar, a 1024 high canvas now gets 740/1024, about
        // 0.72, instead of 0.75. If the usable bounds are unknown, the differences are zero or
        // below and still set no limit.
        f = fitFactor(canvasW, canvasH, usable.w - left - right, usable.h - top - bottom);
        SDL_SetWindowSize(window_, static_cast<int>(std::lround(canvasW * f)),
                          static_cast<int>(std::lround(canvasH * f)));
    }
    // Shown at its own pixels, the frame goes straight into the window's surface (shared
    // memory where the display allows); scaled, or with a renderer asked for by name, it goes
    // through a renderer, which filters it.
    int pw = 0, ph = 0;
    // Compared in pixels, not points: on a display with 2 pixels per point, a 1280 point window is
    // 2560 pixels wide and so needs scaling for a 1280 wide canvas.
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    const bool unscaled = pw == static_cast<int>(std::lround(canvasW)) &&
                          ph == static_cast<int>(std::lround(canvasH));
    // The surface in the display's own memory, not SDL's texture in its place (unless asked).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // SDL does not allow a window's surface and a renderer on the same window, so the surface is
    // asked for last, once the other conditions hold.
    if (unscaled && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && SDL_GetWindowSurface(window_)) {
        direct_ = true;
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            if (log_) log_(std::string("WINDOW >>> NO RENDERER >>> ") + SDL_GetError());
            return;
        }
    }
    SDL_ShowWindow(window_);
    layout();
}

// Freed in reverse order of creation, since the texture belongs to the renderer and the renderer
// to the window.
SdlWindow::~SdlWindow() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The mapping is in window points, as mouse events are; pixelRatio_ turns it into pixels for
// drawing. A 1280 by 1024 canvas in a 960 by 700 window has scale 700/1024, is 875 points wide and
// gets an offsetX of (960 - 875) / 2 = 42.5.
void SdlWindow::layout() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    else SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // A window without size keeps the former mapping and avoids dividing by zero below.
    if (ww <= 0 || wh <= 0) return;
    pixelRatio_ = pw > 0 ? static_cast<double>(pw) / ww : 1.0;
    const double s = std::min(ww / canvasW_, wh / canvasH_);
    mapping_.scale = s;
    mapping_.offsetX = (ww - canvasW_ * s) / 2;
    mapping_.offsetY = (wh - canvasH_ * s) / 2;
}

// The canvas draws off-screen with its own loops, as headless; the window only shows the result.
void SdlWindow::attach(SdlCanvas& canvas) { canvas_ = &canvas; }

void SdlWindow::present() {
    SDL_Surface* s = canvas_ ? canvas_->surface() : nullptr;
    if (!s) return;
    if (direct_) {
        presentDirect(s);
        return;
    }
    if (!renderer_) return;
    // The texture is kept between frames and made again only when the frame's size changes. After
    // a failure frame_ is null, so the next call tries again.
    if (!frame_ || frameW_ != s->w || frameH_ != s->h) {
        if (frame_) SDL_DestroyTexture(frame_);
        // Scaled down to fit a small display, the frame is filtered rather than sampled.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   s->w, s->h);
        frameW_ = s->w;
        frameH_ = s->h;
        if (!frame_) {
            if (log_) log_(std::string("WINDOW >>> NO FRAME TEXTURE >>> ") + SDL_GetError());
            return;
        }
    }
    // The pixels are uploaded unconverted, so the canvas's surface has to use the texture's 32-bit
    // ARGB layout.
    SDL_UpdateTexture(frame_, nullptr, s->pixels, s->pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // What the back buffer holds after a present is undefined, so the letterbox bars are cleared
    // for each frame.
    SDL_RenderClear(renderer_);
    // Canvas units to pixels: scale 0.75 at 2 pixels per point makes k 1.5, and a 1280 wide frame
    // covers 1920 pixels.
    const double k = mapping_.scale * pixelRatio_;
    const SDL_Rect dst{static_cast<int>(std::lround(mapping_.offsetX * pixelRatio_)),
                       static_cast<int>(std::lround(mapping_.offsetY * pixelRatio_)),
                       static_cast<int>(std::lround(s->w * k)), static_cast<int>(std::lround(s->h * k))};
    SDL_RenderCopy(renderer_, frame_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::presentDirect(SDL_Surface* s) {
    // Asked for on each frame, because SDL replaces the surface when the window changes size and
    // the old pointer is then invalid.
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (!out) {
        if (log_ && !reported_) log_(std::string("WINDOW >>> NO SURFACE >>> ") + SDL_GetError());
        reported_ = true;
        return;
    }
    const Uint32 f = out->format->format;
    // Rows can be copied as raw bytes only if size and colour order agree and the pixels are
    // reachable without a lock. RGB888 passes too, since it merely ignores the byte that holds
    // alpha.
    const bool same = out->w == s->w && out->h == s->h && !SDL_MUSTLOCK(out) &&
                      (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888);
    // A surface made anew, or a window shown again, holds nothing of the last frame.
    const bool whole = wholeNext_ || out->pixels != shownPixels_;
    wholeNext_ = false;
    shownPixels_ = out->pixels;
    if (!same) {
        // Another layout, or a frame of another size: converted, centred on black.
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
        SDL_Rect at{(out->w - s->w) / 2, (out->h - s->h) / 2, s->w, s->h};
        SDL_BlendMode was = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(s, &was);
        // Blending is switched off so that the pixels replace the black instead of mixing with it.
        // The surface is the canvas's, so its mode is put back afterwards.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, nullptr, out, &at);
        SDL_SetSurfaceBlendMode(s, was);
        SDL_UpdateWindowSurface(window_);
        return;
    }
    // The window's surface holds the frame shown last: only the rows that differ go to it.
    copy_changed_rows(s->pixels, s->pitch, out->pixels, out->pitch, s->w, s->h, whole, bands_);
    // An unchanged frame sends nothing to the display.
    if (bands_.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, bands_.data(), static_cast<int>(bands_.size()));
}

// The canvas size is passed on only here; pumpEvents() renews just the mapping.
void SdlWindow::bind(Engine& engine) const {
    engine.setCanvasSize(canvasW_, canvasH_);
    engine.setDisplayMapping(mapping_);
}

// The mapping is set before the first event is read, so the whole batch is translated with it.
// Positions go out in window points: mouse events carry them already, while finger positions run
// from 0 to 1 and are multiplied by the window's size, 0.5 of 960 giving 480.
void SdlWindow::pumpEvents(Engine& engine) {
    engine.setDisplayMapping(mapping_);
    int ww = 1, wh = 1;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT:
            engine.end();
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) engine.end();
            // Shown, exposed or sized again: the next frame is shown whole.
            else if (ev.window.event != SDL_WINDOWEVENT_MOVED && ev.window.event != SDL_WINDOWEVENT_ENTER &&
                     ev.window.event != SDL_WINDOWEVENT_LEAVE)
                wholeNext_ = true;
            break;
        case SDL_KEYDOWN:
            // Key repeats are dropped, so holding the key goes back one step only.
            if (!ev.key.repeat && (ev.key.keysym.sym == SDLK_ESCAPE ||
                                   ev.key.keysym.sym == SDLK_BACKSPACE ||
                                   ev.key.keysym.sym == SDLK_AC_BACK))
                engine.inputBack();
            break;
        // Touch arrives as finger events; the mouse events SDL makes from it are skipped.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            if (ev.button.button != SDL_BUTTON_LEFT && ev.button.button != SDL_BUTTON_RIGHT) break;
            if (ev.type == SDL_MOUSEBUTTONDOWN)
                engine.inputPress(ev.button.x, ev.button.y, ev.button.button == SDL_BUTTON_RIGHT);
            else
                engine.inputRelease(ev.button.x, ev.button.y, ev.button.button == SDL_BUTTON_RIGHT);
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            // Motion counts only as a drag; with neither button held the engine hears nothing.
            if (ev.motion.state & (SDL_BUTTON_LMASK | SDL_BUTTON_RMASK))
                engine.inputMove(ev.motion.x, ev.motion.y);
            break;
        case SDL_FINGERDOWN:
            // While one finger is followed, others are ignored until it lifts, so the engine sees
            // a single press, its moves and its release.
            if (finger_ >= 0) break;
            finger_ = static_cast<long long>(ev.tfinger.fingerId);
            engine.inputPress(ev.tfinger.x * ww, ev.tfinger.y * wh);
            break;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(ev.tfinger.fingerId) == finger_)
                engine.inputMove(ev.tfinger.x * ww, ev.tfinger.y * wh);
            break;
        case SDL_FINGERUP:
            if (static_cast<long long>(ev.tfinger.fingerId) != finger_) break;
            finger_ = -1;
            engine.inputRelease(ev.tfinger.x * ww, ev.tfinger.y * wh);
            break;
        default:
            break;
        }
    }
}

void SdlWindow::waitNextFrame() { cadence_.waitNext(); }

}  // namespace fortivo
