// The content readers on any file; the first byte picks the file: a programme's
// information file, a day, an exercise or the catalogue.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.hpp"
#include "programmes/programmes.hpp"

using namespace fortivo;

namespace {

// Built on the first call and kept for the whole process. Later inputs overwrite the files in it,
// so the folders need creating just once.
const std::filesystem::path& content_dir() {
    static const std::filesystem::path dir = [] {
        const auto d = fuzz::scratch() / "content";
        for (const char* sub : {"PROGRAMMI", "ESERCIZI", "EXTRA"}) std::filesystem::create_directories(d / sub);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, and size - 1 below would wrap round to a huge length.
    if (size == 0) return 0;
    const std::string_view bytes = fuzz::as_text(data + 1, size - 1);
    const Content content(content_dir());
    // A first byte of 6 gives 6 % 4 = 2, the exercise reader; the remaining bytes become the file.
    switch (data[0] % 4) {
        case 0: {
            fuzz::put(content_dir() / programme_info_file("P1"), bytes);
            const ProgrammeInfo p = content.programme("P1", "it");
            // The declared count must match the elements actually read. A negative count becomes a
            // huge size_t in the cast, so it aborts here too.
            if (p.elementi.size() != static_cast<std::size_t>(p.NumeroElementi)) std::abort();
            // The result is dropped: the single-element path only has to survive the same file.
            content.programmeElement("P1", 1, "en");
            break;
        }
        case 1: {
            fuzz::put(content_dir() / programme_day_file("P1", 1), bytes);
            const DayInfo d = content.day("P1", 1);
            if (d.entries.size() != static_cast<std::size_t>(d.NumeroEsercizi)) std::abort();
            content.dayEntry("P1", 1, 1);
            break;
        }
        case 2:
            fuzz::put(content_dir() / exercise_file(1), bytes);
            content.exercise(1, "es", kCardTexts);
            break;
        default: {
            fuzz::put(content_dir() / kCatalogueFile, bytes);
            const Catalogue c = content.catalogue("en");
            if (c.elementi.size() != static_cast<std::size_t>(c.NumeroElementi)) std::abort();
        }
    }
    return 0;
}
