#pragma once
#include <functional>
#include <string>

#include "platform/services.hpp"

struct SDL_Window;

namespace fortivo {

// SDL's own message boxes. Without video the text goes to the log and ask() answers no.
class SdlMessageBox : public MessageBox {
public:
    using LogFn = std::function<void(const std::string&)>;

    explicit SdlMessageBox(LogFn log, SDL_Window* parent = nullptr, std::string title = "Fortivo",
                           std::string yes = "OK", std::string no = "Cancel");
    void setParent(SDL_Window* parent) { parent_ = parent; }
    // Where show() puts its text so that the app goes on (the engine's notice).
    void setNotice(std::function<void(const std::string&)> notice) { notice_ = std::move(notice); }

    void show(const std::string& text) override;
    bool ask(const std::string& text) override;

private:
    bool video() const;

    LogFn log_;
    std::function<void(const std::string&)> notice_;
    SDL_Window* parent_;
    std::string title_, yes_, no_;
};

}  // namespace fortivo
