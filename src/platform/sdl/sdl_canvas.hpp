#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace fortivo {

struct DrawList;

// The app's named fonts: face file and size in canvas units (TTF point size at one pixel per
// unit). The recording canvas measures with the same sizes.
struct FontDef {
    const char* name;
    const char* path;
    int size;
};
std::span<const FontDef> fontTable();

// The SDL canvas: pictures from the asset folder (SVG rasterised at the size drawn, PNG),
// text in the app's named fonts, shapes. Either draws through a window's renderer scaled
// by the window's factor, or, headless, 1:1 into an off-screen surface that can be saved
// as PNG. No display is needed off-screen.
class SdlCanvas : public Canvas {
public:
    using LogFn = std::function<void(const std::string&)>;

    // Off-screen until useRenderer(): the surface takes the size given to beginFrame.
    SdlCanvas(std::filesystem::path assetsDir, LogFn log);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Window mode: canvas point (x, y) lands on pixel (x * scale + offsetX, y * scale + offsetY).
    // The canvas holds textures of that renderer: detach (or destroy the canvas) before the
    // renderer goes. Detached, the canvas draws off-screen again.
    void useRenderer(SDL_Renderer* renderer, double scale, double offsetX, double offsetY);
    void detachRenderer();
    // Off-screen, draws at this many pixels per canvas unit instead of 1: a phone's frame at
    // its display's full pixel count, to measure what drawing it costs there.
    void drawOffscreenAt(double pixelsPerUnit);
    double renderScale() const;
    // The last frame drawn off-screen, as PNG; false in window mode or before any frame.
    bool savePng(const std::string& path);
    // Waits until the worker has made what was asked of it, handing nothing over: off-screen,
    // the next frame's hand-over then waits for nothing.
    void awaitWorker();
    // A copy of the last frame drawn off-screen, the caller's to free; null as for savePng.
    SDL_Surface* frameCopy();
    SDL_Surface* surface() const;

    // While a list is given, each frame begun clears it and every text line and filled shape
    // drawn is added to it, with the real fonts' ink boxes and, off-screen, the colour under each
    // line: what the layout check reads. Null stops it; drawing is the same either way.
    void recordDraws(DrawList* list);

    // Test aids: how many texts were rendered and how many pictures rasterised so far.
    std::size_t renderedTextCount() const;
    std::size_t rasterisedPictureCount() const;
    // What the canvas keeps to draw, in bytes, and the budget that bounds it (the newest
    // raster stays even when it alone passes the budget).
    std::size_t keptBytes() const;
    // Face files read so far: each once, whatever sizes and names share it.
    std::size_t fontFilesRead() const;
    static std::size_t budgetBytes();
    // Bench aids: forgets every raster and text layout, as before a screen's first frame;
    // closes the fonts (their glyphs go) and forgets the asset pictures, as before the app's
    // first frame (the face files stay read, the loaded pictures kept).
    void dropCaches();
    void dropFontsAndPictures();

    void beginFrame(Color background, double width, double height) override;
    void endFrame() override;
    void setOffset(double dx, double dy) override;

    bool exists(std::string_view name) override;
    int frameCount(std::string_view name) override;
    Size pictureSize(std::string_view name) override;
    void picture(std::string_view name, int frame, double x, double y,
                 const PictureStyle& style = {}) override;
    void pictureStretched(std::string_view name, int frame, double x, double y, double w,
                          double h, Color tint = kWhite, double alpha = 1.0) override;
    std::string loadPictureFile(const std::string& path) override;
    // Off-screen, every load started before is waited for, so that a headless run's frames
    // do not depend on the machine's load; in a window they are handed over when ready.
    std::uint64_t startPictureFile(const std::string& path) override;
    void takeLoadedPictures(std::vector<LoadedPicture>& out) override;
    void releasePicture(std::string_view name) override;
    void preload(std::string_view name, double scale, int frame = -1) override;

    void rect(double x1, double y1, double x2, double y2, Color c, double alpha = 1.0,
              bool outline = false) override;
    void circle(double x, double y, double r, Color c, double alpha = 1.0,
                bool outline = false) override;
    void line(double x1, double y1, double x2, double y2, Color c, double alpha = 1.0,
              double width = 1.0) override;

    void text(double x, double y, std::string_view text, const TextStyle& style) override;
    Size measureText(std::string_view text, const TextStyle& style) override;
    void prepareText(std::string_view text, const TextStyle& style) override;
    double fontSize(std::string_view font) const override;

    void setDiagnostics(bool shown) override;
    bool diagnostics() const override;
    void drawDiagnostics(const std::vector<std::string>& lines) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fortivo
