#pragma once
#include <filesystem>
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// A file of the user's data folder.
inline std::filesystem::path data_file(Engine& e, const std::string& name) {
    return e.services().paths.data / name;
}
// A read-only content data file.
inline std::filesystem::path content_file(Engine& e, const std::string& name) {
    return e.services().paths.content / name;
}

// A data file that exists but cannot be read (not a regular file, too large, no access, not
// what it should hold) goes aside under a name of its own, with its log line, so that it is
// made anew and never written over; a link is moved, not followed. `name` is relative to the
// data folder.
void data_file_set_aside(Engine& e, const std::string& name);

// PASSWORD and PASSWORD_VECCHIA live in a protected file of their own, never in an INI file.
inline constexpr const char* kCredentialFile = "Credenziali_1.dat";
// The value, or "none" when it was never written.
std::string credential_read(Engine& e, const std::string& key);
bool credential_write(Engine& e, const std::string& key, const std::string& value);

}  // namespace fortivo
