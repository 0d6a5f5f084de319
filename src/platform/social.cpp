/*
 * Checks ids and Graph paths by their form, and flattens a JSON reply into text fields.
 */
#include <nlohmann/json.hpp>

#include "services.hpp"

namespace fortivo {

namespace {
// Takes 1 to 64 characters. An underscore, where allowed, may stand only inside: "12_34" passes,
// "_12" and "12_" do not.
bool digits(const std::string& s, bool underscore) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!(c >= '0' && c <= '9') && !(underscore && c == '_')) return false;
    return s.front() != '_' && s.back() != '_';
}
}  // namespace

bool social_user_id(const std::string& id) { return digits(id, false); }
bool social_request_id(const std::string& id) { return digits(id, true); }

bool social_path_allowed(const std::string& path) {
    if (path == "me" || path == "me/friends" || path == "me/apprequests" || path == "me/scores")
        return true;
    const auto slash = path.find('/');
    // A lone id may have the request form, which covers user ids too; before a slash only a user
    // id will do, so "12_3/scores" is refused.
    if (slash == std::string::npos) return social_request_id(path);
    return social_user_id(path.substr(0, slash)) && path.substr(slash) == "/scores";
}

std::map<std::string, std::string> social_reply_fields(const std::string& json) {
    std::map<std::string, std::string> out;
    // With exceptions off, text that does not parse gives a discarded value, which is no object,
    // so the result is empty.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return out;
    for (const auto& [k, v] : j.items()) {
        if (v.is_string()) out[k] = v.get<std::string>();
        else if (v.is_number() || v.is_boolean()) out[k] = v.dump();
        else if (v.is_object() && v.contains("name") && v["name"].is_string())
            out[k] = v["name"].get<std::string>();
    }
    return out;
}

}  // namespace fortivo
