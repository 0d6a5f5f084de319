#include "files.hpp"

#include "platform/protected_store.hpp"

namespace fortivo {

std::string credential_read(Engine& e, const std::string& key) {
    ProtectedStore store(e.services().paths.data);
    auto r = store.load(kCredentialFile);
    auto it = r.map.find(key);
    if (it == r.map.end()) return "none";
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return "none";
}

bool credential_write(Engine& e, const std::string& key, const std::string& value) {
    ProtectedStore store(e.services().paths.data);
    auto r = store.load(kCredentialFile);
    r.map[key] = value;
    return store.save(kCredentialFile, r.map);
}

}  // namespace fortivo
