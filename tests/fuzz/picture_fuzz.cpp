// A picture from outside as the app takes it: the header check, then the canvas's load of the
// file (PNG, JPEG, SVG decoders) when the check lets it through.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <sanitizer/lsan_interface.h>

#include "fuzz_support.hpp"
#include "platform/picture_check.hpp"
#include "platform/sdl/sdl_canvas.hpp"

using namespace fortivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SdlCanvas* canvas = [] {
        auto* c = new SdlCanvas(fuzz::scratch(), nullptr);
        c->beginFrame(kWhite, 16, 16);
        return c;
    }();
    const std::string_view bytes = fuzz::as_text(data, size);
    const auto head = picture_header(bytes);
    if (head && (head->w > kPictureMaxSide || head->h > kPictureMaxSide ||
                 static_cast<long long>(head->w) * head->h > kPictureMaxPixels))
        std::abort();
    const auto file = fuzz::scratch() / "picture";
    fuzz::put(file, bytes);
    // The SVG loader keeps a few bytes of some malformed documents; that is the library's, and
    // would hide every other finding, so the load runs with leak reports off.
    __lsan_disable();
    const std::string name = canvas->loadPictureFile(file.string());
    __lsan_enable();
    if (!name.empty()) {
        if (!head) std::abort();  // nothing decodes that the check refused
        const Size s = canvas->pictureSize(name);
        if (s.w != head->w || s.h != head->h) std::abort();
        canvas->picture(name, 0, 0, 0, PictureStyle{.xscale = 0.01, .yscale = 0.01});
        canvas->releasePicture(name);
    }
    return 0;
}
