/*
 * Moves unreadable data files out of the way with a log line, and reads or writes single
 * credentials by loading the protected store anew on each call.
 */
#include "files.hpp"

#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"

namespace fortivo {

void data_file_set_aside(Engine& e, const std::string& name) {
    const std::string aside = file_move_aside(data_file(e, name));
    e.log().write({"FILE ILLEGGIBILE", name, aside.empty() ? "NON SPOSTATO" : "SPOSTATO IN " + aside});
}

std::string credential_read(Engine& e, const std::string& key) {
    ProtectedStore store(e.services().paths.data);
    auto r = store.load(kCredentialFile);
    auto it = r.map.find(key);
    if (it == r.map.end()) return "none";
    // An entry that holds something other than a string also reads as "none".
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return "none";
}

bool credential_write(Engine& e, const std::string& key, const std::string& value) {
    ProtectedStore store(e.services().paths.data);
    auto r = store.load(kCredentialFile);
    // Changes one key in the loaded map, because save takes the whole map: the other loaded
    // credentials go back with it.
    r.map[key] = value;
    return store.save(kCredentialFile, r.map);
}

}  // namespace fortivo
