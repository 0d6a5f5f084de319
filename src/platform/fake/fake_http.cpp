/*
 * Holds each started request until a test answers it, then queues the reply for the next poll. A
 * request sits in pending_ until reply() moves it out, so it can be answered once; requests_ keeps
 * its copy even after cancelAll().
 */
#include "fake_http.hpp"

#include <algorithm>

#include "platform/ini_file.hpp"

namespace fortivo {

void FakeHttp::start(const HttpRequest& request) {
    requests_.push_back(request);
    pending_.push_back(request);
}

void FakeHttp::poll(std::vector<AsyncReply>& out) {
    for (auto& r : queued_) out.push_back(std::move(r));
    queued_.clear();
}

void FakeHttp::cancelAll() {
    pending_.clear();
    queued_.clear();
}

bool FakeHttp::reply(RequestId id, int status, int httpCode, std::string body) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [id](const HttpRequest& r) { return r.id == id; });
    if (it == pending_.end()) return false;
    // Moved out before the erase, which destroys the element, because the method and target file
    // are still needed below.
    HttpRequest request = std::move(*it);
    pending_.erase(it);

    AsyncReply r;
    r.kind = AsyncReply::Kind::Http;
    r.id = id;
    r.status = status;
    // A transport failure carries no HTTP code: status 7 with code 200 gives 7 and 0.
    r.httpCode = status == 0 ? httpCode : 0;
    if (request.method == HttpRequest::Method::GetToFile) {
        // Written on the save writer and in place before the reply, as a real download is.
        bool written = false;
        if (status == 0) save_writer_run([&] { written = atomic_save(request.toFile, body); });
        if (status == 0 && !written) r.status = kWriteFailed;
        r.body = request.toFile;
    } else if (status == 0) {
        r.body = std::move(body);
    }
    queued_.push_back(std::move(r));
    return true;
}

bool FakeHttp::answer(RequestId id, int httpCode, std::string body) {
    return reply(id, 0, httpCode, std::move(body));
}

bool FakeHttp::fail(RequestId id, int status) { return reply(id, status, 0, {}); }

bool FakeHttp::answerMatching(const std::string& urlPart, int httpCode, std::string body) {
    // Must return on the first match, since answer() erases from the vector being walked. An empty
    // urlPart matches the oldest request.
    for (const auto& r : pending_)
        if (r.url.find(urlPart) != std::string::npos) return answer(r.id, httpCode, std::move(body));
    return false;
}

}  // namespace fortivo
