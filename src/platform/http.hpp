#pragma once
#include <string>
#include <utility>
#include <vector>

#include "types.hpp"

namespace fortivo {

struct HttpRequest {
    enum class Method { Get, GetToFile, Post, Delete };
    RequestId id = 0;
    Method method = Method::Get;
    std::string url;
    std::string body;    // form-encoded, for Post
    std::string toFile;  // target path, for GetToFile
    int timeoutMs = 20000;
    std::vector<std::string> headers;  // extra "Name: value" lines
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded, the one encoder of the app.
std::string form_encode(const FormFields& fields);
std::string form_encode_value(const std::string& value);
// The reverse, for the local servers and tests: '+' is a blank, %XX a byte, empty pairs skipped.
FormFields form_decode(const std::string& body);

// Requests run asynchronously; replies are collected by poll() once a frame.
class Http {
public:
    virtual ~Http() = default;
    virtual void start(const HttpRequest& request) = 0;
    virtual void poll(std::vector<AsyncReply>& out) = 0;
    virtual void cancelAll() = 0;
};

// True for the loopback hosts plain http may reach.
bool is_loopback_url(const std::string& url);

}  // namespace fortivo
