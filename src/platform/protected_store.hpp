#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace fortivo {

using StoreValue = std::variant<double, std::string>;  // each value keeps its type
using StoreMap = std::map<std::string, StoreValue>;

// Whole maps saved and loaded with authenticated encryption under a random key made
// once per data folder (kept in a file only the user can read).
class ProtectedStore {
public:
    explicit ProtectedStore(std::filesystem::path dataDir);

    enum class LoadStatus { Ok, Missing, Unreadable };
    struct LoadResult {
        LoadStatus status = LoadStatus::Missing;
        StoreMap map;
        std::string asideName;  // where an unreadable file went ("" when it stayed)
    };
    // An unreadable file (bad key, flipped byte, wrong format, not a regular file) is moved
    // aside under a name of its own, never overwritten.
    LoadResult load(const std::string& fileName) const;
    // Seals the map and hands it to the save writer; false when refused at once.
    bool save(const std::string& fileName, const StoreMap& map) const;
    // Anything by that name, readable or not.
    bool exists(const std::string& fileName) const;

private:
    std::filesystem::path dir_;
};

}  // namespace fortivo
