#include "platform/textdata.hpp"

namespace fortivo {

namespace {

using nlohmann::json;

// Texts that are not valid UTF-8 cannot go into JSON as they are; their bad bytes are
// replaced rather than failing the whole write.
std::string dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Numbers and truth values read as their text; null, arrays and objects are skipped.
bool asText(const json& j, std::string& out) {
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    if (j.is_number() || j.is_boolean()) {
        out = j.dump();
        return true;
    }
    return false;
}

}  // namespace

std::string list_write(const TextList& list) { return dump(json(list)); }

TextList list_read(const std::string& text) {
    TextList out;
    const json j = json_decode(text);
    if (!j.is_array()) return out;
    for (const auto& item : j) {
        std::string s;
        if (asText(item, s)) out.push_back(std::move(s));
    }
    return out;
}

std::string map_write(const TextMap& map) { return dump(json(map)); }

TextMap map_read(const std::string& text) {
    TextMap out;
    const json j = json_decode(text);
    if (!j.is_object()) return out;
    for (const auto& [k, v] : j.items()) {
        std::string s;
        if (asText(v, s)) out.emplace(k, std::move(s));
    }
    return out;
}

}  // namespace fortivo
