#pragma once
#include <functional>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "platform/engine.hpp"
#include "platform/frame_cadence.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace fortivo {

class SdlCanvas;

// False when SDL starts no video, or when the driver it fell back to draws nowhere (offscreen,
// dummy) and SDL_VIDEODRIVER did not ask for it: a window would open on no display.
bool sdl_display_reachable();

// Copies into `to` the rows of `from` (w by h 32-bit pixels) that differ from it, every row when
// whole, and gives them as bands of full rows: changed rows fewer than 8 apart share a band,
// and more than 32 bands become one from the first changed row to the last.
void copy_changed_rows(const void* from, int fromPitch, void* to, int toPitch, int w, int h, bool whole,
                       std::vector<SDL_Rect>& bands);

// The desktop window: fixed, not resizable, the canvas scaled by the largest factor up to 1
// that fits the display's usable height, letterboxed. Turns SDL events into engine input.
class SdlWindow {
public:
    using LogFn = std::function<void(const std::string&)>;

    SdlWindow(const std::string& title, double canvasW, double canvasH, LogFn log);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr || direct_; }
    SDL_Window* window() const { return window_; }
    // Null when the frame goes straight into the window's surface.
    SDL_Renderer* renderer() const { return renderer_; }
    // Window points per canvas unit.
    double scale() const { return mapping_.scale; }
    const DisplayMapping& mapping() const { return mapping_; }

    // Gives the canvas the renderer, its pixel scale and the letterbox offset.
    void attach(SdlCanvas& canvas);
    // Shows the canvas's frame: copied into the window's surface when the window shows it at its
    // own pixels, else uploaded into one streaming texture and scaled into the window.
    void present();
    // Tells the engine the canvas size and how window points map to canvas units.
    void bind(Engine& engine) const;
    // Mouse (right button: secondary) and first finger to press/move/release, Escape or
    // Backspace to back, closing the window to end.
    void pumpEvents(Engine& engine);
    // Sleeps to the next tick of a 30 frames per second cadence.
    void waitNextFrame();

private:
    void layout();
    void presentDirect(SDL_Surface* frame);

    LogFn log_;
    double canvasW_, canvasH_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlCanvas* canvas_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // the canvas's pixels, streamed each frame
    int frameW_ = 0, frameH_ = 0;
    bool videoInit_ = false;
    bool direct_ = false;    // the frame is copied into the window's surface
    bool reported_ = false;  // a missing surface is logged once
    bool wholeNext_ = true;  // the next frame is shown whole, not only its changed rows
    void* shownPixels_ = nullptr;  // the window surface's pixels the last frame went into
    std::vector<SDL_Rect> bands_;  // the rows shown this frame
    DisplayMapping mapping_;
    double pixelRatio_ = 1;  // renderer pixels per window point
    long long finger_ = -1;  // the finger being followed, -1 none
    FrameCadence cadence_;
};

}  // namespace fortivo
