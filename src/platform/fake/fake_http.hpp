#pragma once
#include <string>
#include <vector>

#include "platform/http.hpp"

namespace fortivo {

// Records every request and answers only when the test says so; answers arrive
// with the next poll(), as the real client's would.
class FakeHttp : public Http {
public:
    static constexpr int kWriteFailed = 23;  // status of a download whose file could not be written

    void start(const HttpRequest& request) override;
    void poll(std::vector<AsyncReply>& out) override;
    void cancelAll() override;

    const std::vector<HttpRequest>& requests() const { return requests_; }  // every one started
    const std::vector<HttpRequest>& pending() const { return pending_; }    // not yet answered

    // A download's body goes to its file (atomically) and the reply carries the path.
    bool answer(RequestId id, int httpCode, std::string body);
    bool fail(RequestId id, int status = 7);
    // Answers the oldest pending request whose URL holds urlPart.
    bool answerMatching(const std::string& urlPart, int httpCode, std::string body);

    static FormFields decodeForm(const std::string& body) { return form_decode(body); }

private:
    bool reply(RequestId id, int status, int httpCode, std::string body);

    std::vector<HttpRequest> requests_;
    std::vector<HttpRequest> pending_;
    std::vector<AsyncReply> queued_;
};

}  // namespace fortivo
