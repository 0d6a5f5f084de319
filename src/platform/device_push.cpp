#include "device_push.hpp"

#include "platform/ini_file.hpp"

namespace fortivo {

namespace {
constexpr int kIdDigits = 64;

bool plain_id(const std::string& id) {
    if (id.size() != kIdDigits) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

DevicePush::DevicePush(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

// The id is read, or made and saved, when it is first reported: the data folder may not
// exist yet when the service is built.
void DevicePush::queueRegistration() {
    const auto file = folder_ / kIdFile;
    if (id_.empty()) id_ = file_first_line(file);
    if (!plain_id(id_)) {
        static constexpr char kHex[] = "0123456789abcdef";
        id_.clear();
        for (int i = 0; i < kIdDigits; ++i) id_ += kHex[Random::secureRange(0, 15)];
        atomic_save(file, id_ + "\n");
    }
    AsyncReply r;
    r.kind = AsyncReply::Kind::Push;
    r.data["type"] = "register";
    r.data["reg_id"] = id_;
    queue_.push_back(std::move(r));
}

void DevicePush::registerDevice() { queueRegistration(); }

void DevicePush::receive(const std::string& data) {
    AsyncReply r;
    r.kind = AsyncReply::Kind::Push;
    r.data["type"] = "remote";
    r.data["data"] = data;
    queue_.push_back(std::move(r));
}

void DevicePush::poll(std::vector<AsyncReply>& out) {
    if (countdown_ > 0 && --countdown_ == 0) {
        countdown_ = -1;
        queueRegistration();
    }
    while (!queue_.empty()) {
        out.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
}

}  // namespace fortivo
