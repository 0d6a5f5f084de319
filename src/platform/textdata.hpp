#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fortivo {

// Lists and maps of texts with a text serialisation; an empty or unreadable text gives
// an empty list or map.
using TextList = std::vector<std::string>;
using TextMap = std::map<std::string, std::string>;

std::string list_write(const TextList& list);
TextList list_read(const std::string& text);
std::string map_write(const TextMap& map);
TextMap map_read(const std::string& text);

// JSON decoding; a text that is not JSON gives a discarded value (is_discarded()).
inline nlohmann::json json_decode(const std::string& text) {
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace fortivo
