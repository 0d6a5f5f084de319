/*
 * Encodes and decodes form bodies and tells whether a URL points at this machine. The functions
 * share no state and work on their arguments alone. Decoding splits on '&' and '=' before it
 * resolves escapes, so separators inside a name or value survive the round trip. The URL test cuts
 * the text down step by step, from scheme to authority to host and port, and answers false at the
 * first part it cannot accept.
 */
#include "http.hpp"

#include <cctype>
#include <string_view>

namespace fortivo {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Takes an unsigned char because isalnum is undefined for negative values.
bool unreserved(unsigned char c) {
    return std::isalnum(c) != 0 || c == '*' || c == '-' || c == '.' || c == '_';
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string form_decode_part(std::string_view part) {
    std::string out;
    out.reserve(part.size());
    for (std::size_t i = 0; i < part.size(); ++i) {
        char c = part[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < part.size() && hex_value(part[i + 1]) >= 0 &&
                   hex_value(part[i + 2]) >= 0) {
            // %2F gives 2 * 16 + 15 = 47, a slash.
            out += static_cast<char>(hex_value(part[i + 1]) * 16 + hex_value(part[i + 2]));
            i += 2;
        } else {
            // A '%' without two hex digits after it is kept, as in "100%".
            out += c;
        }
    }
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Plain decimal octets only: forms a resolver might read differently (octal, hex,
// fewer parts) are not taken for loopback.
bool is_loopback_ipv4(std::string_view host) {
    int parts = 0;
    std::size_t i = 0;
    // With <= a host that ends in a dot yields one more, empty octet and is refused. Without that
    // dot, i ends at size + 1 and the loop stops.
    while (i <= host.size()) {
        std::size_t end = host.find('.', i);
        if (end == std::string_view::npos) end = host.size();
        std::string_view octet = host.substr(i, end - i);
        if (octet.empty() || octet.size() > 3) return false;
        if (octet.size() > 1 && octet[0] == '0') return false;
        int value = 0;
        for (char c : octet) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255) return false;
        // The first octet must be 127; the other three may be anything from 0 to 255.
        if (parts == 0 && value != 127) return false;
        ++parts;
        i = end + 1;
    }
    // A host with fewer or more parts can pass each octet test and is refused here.
    return parts == 4;
}

}  // namespace

std::string form_encode_value(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // Unsigned, so the shift below stays in 0 to 15: byte 0xC3 becomes %C3.
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string form_encode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Once a field is written, the output holds at least its '=', so this is true from the
        // second field on, even with empty names.
        if (!out.empty()) out += '&';
        out += form_encode_value(name);
        out += '=';
        out += form_encode_value(value);
    }
    return out;
}

FormFields form_decode(const std::string& body) {
    FormFields fields;
    std::string_view rest(body);
    while (!rest.empty()) {
        std::size_t amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (pair.empty()) continue;
        // The first '=' splits: "a=b=c" is name a with value b=c.
        std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) {
            fields.emplace_back(form_decode_part(pair), "");
        } else {
            fields.emplace_back(form_decode_part(pair.substr(0, eq)),
                                form_decode_part(pair.substr(eq + 1)));
        }
    }
    return fields;
}

bool is_loopback_url(const std::string& url) {
    std::string_view u(url);
    std::size_t sep = u.find("://");
    if (sep == std::string_view::npos) return false;
    std::string scheme = lower(u.substr(0, sep));
    if (scheme != "http" && scheme != "https") return false;

    std::string_view authority = u.substr(sep + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Any character outside the plain host:port alphabet (user info, backslashes,
    // percent escapes, blanks) means the host is not what it looks like here.
    for (char c : authority) {
        auto uc = static_cast<unsigned char>(c);
        if (std::isalnum(uc) == 0 && c != '.' && c != '-' && c != ':' && c != '[' && c != ']')
            return false;
    }

    std::string_view host = authority;
    std::string_view port;
    if (!host.empty() && host.front() == '[') {
        std::size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        // "[::1]:8080" leaves ":8080" here and "[::1]", brackets included, as the host.
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!port.empty() && port.front() != ':') return false;
    } else {
        std::size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon);
            host = host.substr(0, colon);
        }
    }
    if (!port.empty()) {
        // Digits alone may follow the colon, so "localhost:80:1" is refused; an empty port passes.
        port.remove_prefix(1);
        if (port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
    }

    std::string h = lower(host);
    // The whole name must match: one that merely begins with localhost is refused.
    return h == "localhost" || h == "[::1]" || is_loopback_ipv4(h);
}

}  // namespace fortivo
