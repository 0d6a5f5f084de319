// The INI reader on any bytes: every section and key reads back, values round-trip.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.hpp"
#include "platform/ini_file.hpp"

using namespace fortivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::as_text(data, size);
    const auto path = fuzz::scratch() / "f.ini";
    fuzz::put(path, bytes);
    IniFile ini(path);
    for (const std::string& section : ini.sections()) {
        if (!ini.sectionExists(section)) std::abort();
        // These keys may well be absent or hold text that is no number; the reads only have to
        // cope, so their results are dropped.
        ini.readString(section, "0", "");
        ini.readReal(section, "NumeroEsercizi", 0);
        ini.keyExists(section, "UUID");
    }
    const std::string value(bytes);
    if (IniFile::unescapeValue(IniFile::escapeValue(value)) != value) std::abort();
    // Raw input, unlike the escaped text above, can hold malformed escapes; no particular result
    // is expected.
    IniFile::unescapeValue(value);
    ini.close();
    return 0;
}
