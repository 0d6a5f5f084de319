#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.hpp"

namespace fortivo {

// A canvas for tests: keeps every draw call of the current frame, positions after the offset.
// Pictures exist when added, or when found in an asset folder given at construction.
class RecordingCanvas : public Canvas {
public:
    struct Call {
        std::string kind;  // picture, stretched, rect, circle, line, text
        std::string name;  // picture name or the text
        int frame = 0;
        double x = 0, y = 0;    // position drawn at, offset applied
        double x2 = 0, y2 = 0;  // rect's other corner, line's end, offset applied
        double w = 0, h = 0;    // drawn size (circle: w = h = radius; text: its measure)
        Color color = kWhite;   // shape colour, picture tint, text colour
        double alpha = 1.0;
        bool outline = false;
        double lineWidth = 0;
        PictureStyle picture;
        TextStyle text;
        double offsetX = 0, offsetY = 0;  // the layer offset at the time
    };

    RecordingCanvas() = default;
    explicit RecordingCanvas(std::filesystem::path assetsDir);

    void addPicture(std::string_view name, int frames = 1, double w = 64, double h = 64);
    void setEverythingExists(bool on) { everything_ = on; }

    const std::vector<Call>& calls() const { return calls_; }
    // True when some text drawn this frame contains the given text.
    bool drewText(std::string_view text) const;
    // Calls of a kind, with that exact name when one is given.
    std::vector<Call> find(std::string_view kind, std::string_view name = {}) const;
    int framesBegun() const { return frames_; }
    // Pictures known now: those added, found and loaded, less those released.
    std::size_t pictureCount() const { return pics_.size(); }
    Color background() const { return background_; }
    const std::vector<std::string>& diagnosticLines() const { return diagLines_; }
    const std::vector<std::string>& missing() const { return missing_; }

    void beginFrame(Color background, double width, double height) override;
    void endFrame() override {}
    void setOffset(double dx, double dy) override;

    bool exists(std::string_view name) override;
    int frameCount(std::string_view name) override;
    Size pictureSize(std::string_view name) override;
    void picture(std::string_view name, int frame, double x, double y,
                 const PictureStyle& style = {}) override;
    void pictureStretched(std::string_view name, int frame, double x, double y, double w,
                          double h, Color tint = kWhite, double alpha = 1.0) override;
    std::string loadPictureFile(const std::string& path) override;
    std::uint64_t startPictureFile(const std::string& path) override;
    void takeLoadedPictures(std::vector<LoadedPicture>& out) override;
    // The files given to startPictureFile, in order.
    const std::vector<std::string>& picturesStarted() const { return loadsStarted_; }
    void releasePicture(std::string_view name) override;
    // Every name given to releasePicture, in order.
    const std::vector<std::string>& released() const { return released_; }
    // Kept across frames, in order: the name, the scale and the frame of every preload asked.
    void preload(std::string_view name, double scale, int frame = -1) override;
    struct Preload {
        std::string name;
        double scale;
        int frame;  // below 0: every frame
    };
    const std::vector<Preload>& preloads() const { return preloads_; }

    void rect(double x1, double y1, double x2, double y2, Color c, double alpha = 1.0,
              bool outline = false) override;
    void circle(double x, double y, double r, Color c, double alpha = 1.0,
                bool outline = false) override;
    void line(double x1, double y1, double x2, double y2, Color c, double alpha = 1.0,
              double width = 1.0) override;

    // Each UTF-8 code point is half the font size wide; a line is 1.4 font sizes high.
    void text(double x, double y, std::string_view text, const TextStyle& style) override;
    Size measureText(std::string_view text, const TextStyle& style) override;
    double fontSize(std::string_view font) const override;

    void setDiagnostics(bool shown) override { diag_ = shown; }
    bool diagnostics() const override { return diag_; }
    void drawDiagnostics(const std::vector<std::string>& lines) override { diagLines_ = lines; }

private:
    std::vector<Preload> preloads_;
    std::vector<std::string> released_;
    struct Pic {
        int frames = 1;
        double w = 0, h = 0;
    };
    const Pic* lookup(std::string_view name);
    bool drawable(std::string_view name);

    std::filesystem::path pictures_;
    std::map<std::string, Pic, std::less<>> pics_;
    std::map<std::string, bool, std::less<>> scanned_;  // asset folder look-ups done
    bool everything_ = false;
    int nextFile_ = 1;
    std::uint64_t ticket_ = 0;
    std::vector<LoadedPicture> loaded_;
    std::vector<std::string> loadsStarted_;
    std::vector<Call> calls_;
    std::vector<std::string> missing_;
    std::vector<std::string> diagLines_;
    double offX_ = 0, offY_ = 0;
    int frames_ = 0;
    Color background_ = kWhite;
    bool diag_ = false;
};

}  // namespace fortivo
