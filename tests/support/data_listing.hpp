#pragma once
#include <filesystem>
#include <string>

namespace fortivo::test {

// Every file under `dir`, in path order: a "== path" line, then its contents. Text files as
// they stand, protected maps read back through the store (key = value, texts quoted), the
// store's key by its size only, anything else by its size. The installation identity's random
// parts are masked.
std::string data_listing(const std::filesystem::path& dir);

// Compares `listing` with the checked-in file tests/<relative>; with FORTIVO_UPDATE_GOLDEN=1
// in the environment it rewrites that file instead.
void expect_golden(const std::string& listing, const std::string& relative);

}  // namespace fortivo::test
