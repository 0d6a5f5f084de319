#pragma once
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "consent/consent.hpp"
#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "support/test_app.hpp"

namespace fortivo::test {

// The app on fakes, started on an empty test screen so no start-up chain runs beside the test.
inline std::unique_ptr<TestApp> consent_app(bool online = true) {
    TestOptions o;
    o.startApp = false;
    o.online = online;
    auto app = std::make_unique<TestApp>(o);
    app->addTestScreen("CONSENT_TEST", [](Engine&) {});
    app->addTestScreen("CONSENT_TEST_ALTRA", [](Engine&) {});
    app->engine().start(app->engine().screenNumber("CONSENT_TEST"));
    return app;
}

inline std::string autorizzazioni(TestApp& app, const std::string& key,
                                  const std::string& def = "<absent>") {
    return IniFile(app.dataDir() / "Data_1.ini").readString(kSezioneAutorizzazioni, key, def);
}

inline std::string read_key(TestApp& app, const std::string& section, const std::string& key,
                            const std::string& def = "<absent>") {
    return IniFile(app.dataDir() / "Data_1.ini").readString(section, key, def);
}

using Keys = std::vector<std::pair<std::string, std::string>>;
inline void write_keys(TestApp& app, const std::string& section, const Keys& keys) {
    IniFile ini(app.dataDir() / "Data_1.ini");
    for (const auto& [k, v] : keys) ini.writeString(section, k, v);
    ini.close();
}

// The installation identity the senders need: UUID in InfoBase, PASSWORD with the credentials.
inline void give_identity(TestApp& app, const std::string& uuid, const std::string& password) {
    write_keys(app, kSezioneInfoBase, {{"UUID", uuid}});
    credential_write(app.engine(), "PASSWORD", password);
}

// An object that sends one account request and keeps the answer it takes.
class AccountProbe : public Object {
public:
    void async(const AsyncReply& r) override {
        if (richiesta.takes(r)) risposta = r;
    }
    AwaitedRequest richiesta;
    std::optional<AsyncReply> risposta;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        ::setenv(name_.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace fortivo::test
