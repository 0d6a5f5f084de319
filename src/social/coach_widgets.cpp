/*
 * Supplies two objects that load from the social network through alarms and replies. LetturaGraph
 * alternates a request and a timed look until the reply has "data", then hands it to arrived().
 * FOTO_PROFILO waits for an id, asks for the picture and draws it once it has come. In both,
 * async() only stores the result, and alarm() or draw() acts on it later.
 */
#include "social/coach_widgets.hpp"

#include <nlohmann/json.hpp>

#include "platform/canvas.hpp"
#include "platform/engine.hpp"
#include "platform/services.hpp"
#include "shell/files.hpp"

namespace fortivo {

void LetturaGraph::startReading(const std::string& path, FormFields params) {
    path_ = path;
    params_ = std::move(params);
    read();
}

// Clears what the last read left, so the next look judges only the reply to this request.
void LetturaGraph::read() {
    ++letture_;
    reply_.clear();
    conDati_ = false;
    richiesta_ = engine().socialRequest(*this, path_, "GET", params_);
    setAlarm(Guarda, kGuarda);
}

void LetturaGraph::alarm(int i) {
    if (finito_) return;
    if (i == Rileggi) {
        read();
        return;
    }
    if (!reading()) {
        finito_ = true;
        return;
    }
    if (conDati_) {
        finito_ = true;
        arrived(reply_);
    } else {
        setAlarm(Rileggi, kRileggi);
    }
}

// A reply is parsed once, when it arrives: every look after it reads the flag.
void LetturaGraph::async(const AsyncReply& r) {
    // richiesta_ names the latest read, so a reply to an earlier one is ignored, as is one whose
    // status is not 0.
    if (r.kind != AsyncReply::Kind::Social || r.id != richiesta_ || r.status != 0) return;
    reply_ = r.body;
    const auto j = nlohmann::json::parse(reply_, nullptr, false);
    conDati_ = j.is_object() && j.contains("data");
}

void FOTO_PROFILO::step() {
    // visto_ lets the wait start only once; a friendID changed after the load starts no second
    // one.
    if (visto_ || friendID == "0000") return;
    visto_ = true;
    setAlarm(0, kAttesa);
}

void FOTO_PROFILO::alarm(int) {
    Engine& e = engine();
    if (!social_user_id(friendID) || !e.services().social) return;
    const std::string url = e.services().social->profilePictureUrl(friendID);
    if (url.empty()) return;
    caricamento_ = e.requestPicture(*this, url, data_file(e, "FotoProfilo_" + friendID + ".img").string());
}

void FOTO_PROFILO::async(const AsyncReply& r) {
    if (r.kind == AsyncReply::Kind::Picture && caricamento_ != 0 && r.id == caricamento_ &&
        r.status == 0 && !r.body.empty())
        foto_ = r.body;
}

void FOTO_PROFILO::draw(Canvas& c) {
    c.pictureStretched(foto_.empty() ? kSegnaposto : foto_, 0, x, y, kLato, kLato);
}

}  // namespace fortivo
