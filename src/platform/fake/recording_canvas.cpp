/*
 * Turns each drawing call into a Call record instead of pixels, for the tests to search. Pictures
 * come from addPicture(), from files loaded by path, or from the assets folder, which lookup()
 * scans the first time a name is needed. Positions are stored with the current offset already
 * added, and the offset is stored beside them. beginFrame() drops the previous frame's records, so
 * searches see just the frame in progress, while lists such as missing_ and released_ carry on
 * across frames.
 */
#include "recording_canvas.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/ini_file.hpp"
#include "platform/picture_check.hpp"
#include "platform/sdl/sdl_canvas.hpp"

namespace fortivo {

namespace {

constexpr double kCharWidth = 0.5;   // of the font size, per code point
constexpr double kLineHeight = 1.4;  // of the font size

double fontSize(std::string_view font) {
    for (const FontDef& f : fontTable())
        if (font == f.name) return f.size;
    // An unknown font name falls back to the first entry of the table.
    return fontTable().front().size;
}

std::size_t codePoints(std::string_view s) {
    // Counts every byte that isn't a UTF-8 continuation byte (10xxxxxx), so a two-byte letter such
    // as é counts once.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string readHead(const std::filesystem::path& p, std::size_t n) {
    std::ifstream in(p, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    // Cut to what was really read: a short file gives a shorter string, and one that can't be
    // opened gives an empty one.
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
}

// width="N" / height="N" of an SVG's root element, in canvas units.
double svgAttribute(const std::string& head, const std::string& attr) {
    const auto svg = head.find("<svg");
    if (svg == std::string::npos) return 0;
    // The leading space keeps "width" from matching inside "stroke-width".
    const auto at = head.find(" " + attr + "=\"", svg);
    if (at == std::string::npos) return 0;
    // The 3 covers the space, the equals sign and the opening quote, so parsing starts at the
    // first digit. atof stops at the first character that isn't part of a number, which makes
    // 120px read as 120.
    return std::atof(head.c_str() + at + attr.size() + 3);
}

bool readPictureSize(const std::filesystem::path& p, double& w, double& h) {
    const std::string head = readHead(p, 4096);
    // A PNG has an 8-byte signature, then 8 bytes of chunk length and type, then width at byte 16
    // and height at byte 20, both big-endian. Hence at least 24 bytes; 00 00 01 00 reads as 256.
    if (head.starts_with("\x89PNG") && head.size() >= 24) {
        auto be32 = [&](std::size_t o) {
            return (static_cast<unsigned char>(head[o]) << 24) |
                   (static_cast<unsigned char>(head[o + 1]) << 16) |
                   (static_cast<unsigned char>(head[o + 2]) << 8) |
                   static_cast<unsigned char>(head[o + 3]);
        };
        w = be32(16);
        h = be32(20);
        return true;
    }
    if (head.find("<svg") != std::string::npos) {
        w = svgAttribute(head, "width");
        h = svgAttribute(head, "height");
        return true;
    }
    // For a JPEG w and h keep whatever the caller had in them.
    return head.starts_with("\xFF\xD8");  // JPEG, size unknown
}

std::filesystem::path findFile(const std::filesystem::path& stem) {
    std::error_code ec;
    // The order decides when a picture exists in several formats: SVG wins over PNG, and PNG over
    // JPG.
    for (const char* ext : {".svg", ".png", ".jpg"}) {
        auto p = stem;
        // Appends to the name instead of replacing an extension, so a stem with a dot in it stays
        // whole: a.b becomes a.b.png.
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

}  // namespace

RecordingCanvas::RecordingCanvas(std::filesystem::path assetsDir)
    : pictures_(std::move(assetsDir) / "pictures") {}

void RecordingCanvas::addPicture(std::string_view name, int frames, double w, double h) {
    // At least one frame, even when 0 or a negative count is passed.
    pics_[std::string(name)] = Pic{std::max(1, frames), w, h};
}

const RecordingCanvas::Pic* RecordingCanvas::lookup(std::string_view name) {
    // Known pictures come first, so one added by hand is found even after an earlier scan for its
    // name came up empty.
    if (auto it = pics_.find(name); it != pics_.end()) return &it->second;
    if (pictures_.empty() || name.empty() || name.find("..") != std::string_view::npos ||
        scanned_.contains(name))
        return nullptr;
    // Marked before the search, so a name without art costs one scan only. A file that appears on
    // disk later isn't noticed.
    scanned_[std::string(name)] = true;
    std::vector<std::filesystem::path> frames;
    const IniFile catalogue(pictures_ / "pictures.ini");
    // A catalogue name may draw another name's art ("file" key).
    std::string stem = catalogue.readString(std::string(name), "file", "");
    // A "file" value that is empty, climbs out with ".." or starts with a slash is ignored, and
    // the picture's own name is used.
    if (stem.empty() || stem.find("..") != std::string::npos || stem.front() == '/')
        stem = std::string(name);
    if (auto f = findFile(pictures_ / stem); !f.empty()) {
        frames.push_back(f);
    } else {
        // With no single file, the stem is taken as a folder of frames numbered from 0. The first
        // gap ends the list: 0, 1 and 3 give two frames.
        for (int i = 0;; ++i) {
            auto fi = findFile(pictures_ / stem / std::to_string(i));
            if (fi.empty()) break;
            frames.push_back(fi);
        }
    }
    if (frames.empty()) return nullptr;
    Pic p;
    p.frames = static_cast<int>(frames.size());
    readPictureSize(frames[0], p.w, p.h);
    const std::string size = catalogue.readString(std::string(name), "size", "");
    // The catalogue's size overrides the one read from the first frame. "120,80" gives w 120, as
    // atof stops at the comma, and h 80. Without a comma the value is ignored.
    if (const auto comma = size.find(','); comma != std::string::npos) {
        p.w = std::atof(size.c_str());
        p.h = std::atof(size.c_str() + comma + 1);
    }
    return &(pics_[std::string(name)] = p);
}

bool RecordingCanvas::drawable(std::string_view name) {
    if (everything_ || lookup(name)) return true;
    // Each undrawable name is listed once, however often it is drawn. exists() asks the same
    // question without adding to the list.
    if (std::find(missing_.begin(), missing_.end(), name) == missing_.end())
        missing_.emplace_back(name);
    return false;
}

bool RecordingCanvas::drewText(std::string_view text) const {
    return std::any_of(calls_.begin(), calls_.end(), [text](const Call& c) {
        // Matches any part of the text, whereas find() wants the whole name.
        return c.kind == "text" && c.name.find(text) != std::string::npos;
    });
}

std::vector<RecordingCanvas::Call> RecordingCanvas::find(std::string_view kind,
                                                         std::string_view name) const {
    std::vector<Call> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [&](const Call& c) {
        return c.kind == kind && (name.empty() || c.name == name);
    });
    return out;
}

void RecordingCanvas::beginFrame(Color background, double, double) {
    calls_.clear();
    diagLines_.clear();
    // An offset left over from the last frame must not shift this one.
    offX_ = offY_ = 0;
    background_ = background;
    ++frames_;
}

void RecordingCanvas::setOffset(double dx, double dy) {
    offX_ = dx;
    offY_ = dy;
}

bool RecordingCanvas::exists(std::string_view name) { return everything_ || lookup(name); }

int RecordingCanvas::frameCount(std::string_view name) {
    const Pic* p = lookup(name);
    // When every name counts as existing, one without known art reports a single frame.
    return p ? p->frames : (everything_ ? 1 : 0);
}

Size RecordingCanvas::pictureSize(std::string_view name) {
    const Pic* p = lookup(name);
    return p ? Size{p->w, p->h} : Size{};
}

void RecordingCanvas::picture(std::string_view name, int frame, double x, double y,
                              const PictureStyle& style) {
    if (!drawable(name)) return;
    const Size s = pictureSize(name);
    Call c;
    c.kind = "picture";
    c.name = name;
    c.frame = frame;
    c.x = x + offX_;
    c.y = y + offY_;
    // A negative scale mirrors the picture, so its absolute value keeps the recorded size
    // positive. x and y remain the point asked for plus the offset.
    c.w = s.w * std::abs(style.xscale);
    c.h = s.h * std::abs(style.yscale);
    c.color = style.tint;
    c.alpha = style.alpha;
    c.picture = style;
    c.offsetX = offX_;
    c.offsetY = offY_;
    calls_.push_back(std::move(c));
}

void RecordingCanvas::pictureStretched(std::string_view name, int frame, double x, double y,
                                       double w, double h, Color tint, double alpha) {
    if (!drawable(name)) return;
    Call c;
    c.kind = "stretched";
    c.name = name;
    c.frame = frame;
    c.x = x + offX_;
    c.y = y + offY_;
    c.x2 = c.x + w;
    c.y2 = c.y + h;
    c.w = w;
    c.h = h;
    c.color = tint;
    c.alpha = alpha;
    c.offsetX = offX_;
    c.offsetY = offY_;
    calls_.push_back(std::move(c));
}

// As the SDL canvas reads a picture file from outside: safely, within the picture budget.
std::string RecordingCanvas::loadPictureFile(const std::string& path) {
    const FileBytes file = file_read_limited(path, kPictureMaxBytes, false);
    const auto head = file.status == FileStatus::Ok ? picture_header(file.bytes) : std::nullopt;
    // The empty name signals failure and uses up no number.
    if (!head) return "";
    std::string name = "@file:" + std::to_string(nextFile_++);
    addPicture(name, 1, head->w, head->h);
    return name;
}

// Loaded at once, handed over at the next take, as the SDL canvas does at the earliest.
std::uint64_t RecordingCanvas::startPictureFile(const std::string& path) {
    loadsStarted_.push_back(path);
    // A failed load still gets a ticket and an entry, with an empty name, so whoever waits on the
    // ticket hears back.
    loaded_.push_back({++ticket_, loadPictureFile(path)});
    return ticket_;
}

void RecordingCanvas::takeLoadedPictures(std::vector<LoadedPicture>& out) {
    for (auto& l : loaded_) out.push_back(std::move(l));
    loaded_.clear();
}

void RecordingCanvas::releasePicture(std::string_view name) {
    released_.emplace_back(name);
    // An asset stays known, as on the real canvas; a loaded file's picture is gone.
    if (!name.starts_with("@file:")) return;
    if (auto it = pics_.find(name); it != pics_.end()) pics_.erase(it);
}

void RecordingCanvas::preload(std::string_view name, double scale, int frame) {
    preloads_.push_back({std::string(name), scale, frame});
}

void RecordingCanvas::rect(double x1, double y1, double x2, double y2, Color col, double alpha,
                           bool outline) {
    Call c;
    c.kind = "rect";
    // Corners may come in any order. From (50, 20) to (10, 60) with offset (5, 0) is stored as x
    // 15 to 55 and y 20 to 60, with w and h 40.
    c.x = std::min(x1, x2) + offX_;
    c.y = std::min(y1, y2) + offY_;
    c.x2 = std::max(x1, x2) + offX_;
    c.y2 = std::max(y1, y2) + offY_;
    c.w = c.x2 - c.x;
    c.h = c.y2 - c.y;
    c.color = col;
    c.alpha = alpha;
    c.outline = outline;
    c.offsetX = offX_;
    c.offsetY = offY_;
    calls_.push_back(std::move(c));
}

void RecordingCanvas::circle(double x, double y, double r, Color col, double alpha,
                             bool outline) {
    Call c;
    c.kind = "circle";
    c.x = x + offX_;
    c.y = y + offY_;
    // Both hold the radius, not the diameter.
    c.w = c.h = r;
    c.color = col;
    c.alpha = alpha;
    c.outline = outline;
    c.offsetX = offX_;
    c.offsetY = offY_;
    calls_.push_back(std::move(c));
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, Color col, double alpha,
                           double width) {
    Call c;
    c.kind = "line";
    c.x = x1 + offX_;
    c.y = y1 + offY_;
    c.x2 = x2 + offX_;
    c.y2 = y2 + offY_;
    c.color = col;
    c.alpha = alpha;
    c.lineWidth = width;
    c.offsetX = offX_;
    c.offsetY = offY_;
    calls_.push_back(std::move(c));
}

void RecordingCanvas::text(double x, double y, std::string_view text, const TextStyle& style) {
    const Size s = measureText(text, style);
    Call c;
    c.kind = "text";
    c.name = text;
    c.x = x + offX_;
    c.y = y + offY_;
    c.w = s.w;
    c.h = s.h;
    c.color = style.color;
    c.alpha = style.alpha;
    c.text = style;
    c.offsetX = offX_;
    c.offsetY = offY_;
    calls_.push_back(std::move(c));
}

double RecordingCanvas::fontSize(std::string_view font) const { return fortivo::fontSize(font); }

Size RecordingCanvas::measureText(std::string_view text, const TextStyle& style) {
    // Empty text has no height, while a lone newline measures as two lines.
    if (text.empty()) return {};
    const double size = fontSize(style.font);
    const double charW = kCharWidth * size;
    // The same greedy word wrap as the SDL canvas, on the approximate widths.
    std::size_t lines = 0;
    double widest = 0;
    std::size_t start = 0;
    // The <= lets a trailing newline add one last empty line: "a\n" has size 2, and the pass
    // starting at 2 counts it.
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) nl = text.size();
        const std::string_view para = text.substr(start, nl - start);
        double cur = -1;  // width of the line being filled, -1 none yet
        std::size_t p = 0;
        while (p <= para.size()) {
            std::size_t sp = para.find(' ', p);
            if (sp == std::string_view::npos) sp = para.size();
            const double word = static_cast<double>(codePoints(para.substr(p, sp - p))) * charW;
            const double joined = cur < 0 ? word : cur + charW + word;
            // The first word of a line is taken whatever its width, since words are never split. A
            // negative wrapWidth turns wrapping off.
            if (cur < 0 || style.wrapWidth < 0 || joined <= style.wrapWidth) {
                cur = joined;
            } else {
                widest = std::max(widest, cur);
                ++lines;
                // At size 20 a character is 10 wide, so "aa bb" joined is 20 + 10 + 20 = 50. With
                // wrapWidth 40 the first line closes at 20 and "bb" starts the second.
                cur = word;
            }
            p = sp + 1;
        }
        widest = std::max(widest, std::max(cur, 0.0));
        ++lines;
        start = nl + 1;
    }
    const double lineH = kLineHeight * size;
    const double step = style.lineSep < 0 ? lineH : style.lineSep;
    // The separation applies between lines and the last one adds its full height. Two lines at
    // size 20 give 28 + 28 = 56, or 20 + 28 = 48 with lineSep 20. At least one line has been
    // counted here, so the unsigned subtraction can't wrap.
    const double h = static_cast<double>(lines - 1) * step + lineH;
    return {widest * std::abs(style.xscale), h * std::abs(style.yscale)};
}

}  // namespace fortivo
