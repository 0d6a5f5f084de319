#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "types.hpp"

namespace fortivo {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font = "OpenSans18";
    Color color = kBlack;
    double alpha = 1.0;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    double wrapWidth = -1;  // < 0: no wrapping
    double lineSep = -1;    // < 0: the font's own line height
    double xscale = 1.0, yscale = 1.0;
};

struct PictureStyle {
    double xscale = 1.0, yscale = 1.0;  // negative mirrors
    double rotation = 0;                // degrees, counter-clockwise
    Color tint = kWhite;
    double alpha = 1.0;
};

// Drawing surface in canvas units. The engine sets the offset: the view for the
// content layer, none for the overlay layer.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void beginFrame(Color background, double width, double height) = 0;
    virtual void endFrame() = 0;
    virtual void setOffset(double dx, double dy) = 0;

    // Pictures and strips by name; a picture loaded at run time from a file
    // is addressed by the name returned by loadPictureFile.
    virtual bool exists(std::string_view name) = 0;
    virtual int frameCount(std::string_view name) = 0;
    virtual Size pictureSize(std::string_view name) = 0;
    virtual void picture(std::string_view name, int frame, double x, double y,
                         const PictureStyle& style = {}) = 0;
    virtual void pictureStretched(std::string_view name, int frame, double x, double y,
                                  double w, double h, Color tint = kWhite, double alpha = 1.0) = 0;
    // A picture file from outside (a download, a picture cache): opened without blocking,
    // regular files only, its header checked against the picture budget before decoding.
    // Returns the picture name to draw it by, or "" when the file is not a readable picture.
    virtual std::string loadPictureFile(const std::string& path) = 0;
    // The same off the frame thread: returns a ticket, and a later takeLoadedPictures hands
    // over the ticket with the name (or ""). A load started in one frame is handed over in
    // the next one at the earliest.
    struct LoadedPicture {
        std::uint64_t ticket = 0;
        std::string name;
    };
    virtual std::uint64_t startPictureFile(const std::string& path) = 0;
    virtual void takeLoadedPictures(std::vector<LoadedPicture>& out) = 0;
    // A loaded file's picture is forgotten; an asset's rasters are freed, made again when drawn.
    virtual void releasePicture(std::string_view name) = 0;
    // Makes a picture or strip ready to draw at that scale, drawing nothing, so that its
    // first drawing does not stall: every frame, or only `frame` when it is 0 or more.
    virtual void preload(std::string_view name, double scale, int frame = -1) = 0;

    virtual void rect(double x1, double y1, double x2, double y2, Color c, double alpha = 1.0,
                      bool outline = false) = 0;
    virtual void circle(double x, double y, double r, Color c, double alpha = 1.0,
                        bool outline = false) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Color c, double alpha = 1.0,
                      double width = 1.0) = 0;

    virtual void text(double x, double y, std::string_view text, const TextStyle& style) = 0;
    virtual Size measureText(std::string_view text, const TextStyle& style) = 0;
    // Makes that text ready to draw in that style, drawing nothing, so that its first drawing
    // does not stall (a screen's texts that wait for a reply).
    virtual void prepareText(std::string_view /*text*/, const TextStyle& /*style*/) {}
    // A named font's size in canvas units at scale 1: how high its texts are.
    virtual double fontSize(std::string_view font) const = 0;

    // The on-screen diagnostic overlay, drawn last when shown.
    virtual void setDiagnostics(bool shown) = 0;
    virtual bool diagnostics() const = 0;
    virtual void drawDiagnostics(const std::vector<std::string>& lines) = 0;
};

}  // namespace fortivo
