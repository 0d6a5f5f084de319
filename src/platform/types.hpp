#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace fortivo {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

struct Size {
    double w = 0, h = 0;
};

using Handle = std::uint64_t;  // 0 names no object
using RequestId = std::uint64_t;

// What arrives between frames for the object that asked (or, with id 0, for every object).
struct AsyncReply {
    enum class Kind { Http, Social, Push, Picture, Dialog };
    Kind kind = Kind::Http;
    RequestId id = 0;
    int status = 0;    // 0: the request completed; non-zero: it could not
    int httpCode = 0;  // HTTP status, not judged by the runtime
    std::string body;  // reply body, or the file written for a download
    std::map<std::string, std::string> data;  // extra fields of social, push and dialog replies
};

}  // namespace fortivo
