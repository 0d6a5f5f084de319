#pragma once
#include <string>

#include "platform/http.hpp"
#include "platform/object.hpp"

namespace fortivo {

// Reads a Graph path until the reply holds "data": the reply is looked at 15 frames after the
// read and, while "data" is missing, read again 2 frames later, with no count. Leaving the
// screen ends it with the object.
class LetturaGraph : public Object {
public:
    static constexpr int kGuarda = 15, kRileggi = 2;
    // Alarms from this one on are free for a subclass, whose alarm() passes the others here.
    static constexpr int kAllarmiLiberi = 2;

    void alarm(int i) override;
    void async(const AsyncReply& r) override;
    int reads() const { return letture_; }

protected:
    void startReading(const std::string& path, FormFields params = {});
    // Once, with the whole reply text.
    virtual void arrived(const std::string& body) = 0;
    // Asked at every look before the reply: false stops the reading for good.
    virtual bool reading() { return true; }

    enum { Guarda, Rileggi };  // the look 15 frames after a read, the read again

private:
    void read();

    std::string path_;
    FormFields params_;
    std::string reply_;
    bool conDati_ = false;  // the reply holds "data"
    RequestId richiesta_ = 0;
    int letture_ = 0;
    bool finito_ = false;
};

// A user's public profile picture, placeholder art until it loads; friendID is watched every
// frame, and 10 frames after it is first set the load starts.
class FOTO_PROFILO : public Object {
public:
    static constexpr const char* kSegnaposto = "FOTO_PROFILO_VUOTA";
    static constexpr int kAttesa = 10;
    static constexpr double kLato = 60;  // drawn this size, whatever the picture's own
    std::string friendID = "0000";

    void step() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;
    void draw(Canvas& c) override;
    // The loaded picture's name, "" while the placeholder shows.
    const std::string& picture() const { return foto_; }

private:
    bool visto_ = false;
    RequestId caricamento_ = 0;
    std::string foto_;
};

}  // namespace fortivo
