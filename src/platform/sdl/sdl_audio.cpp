/*
 * Joins two halves that must stay in step: state_, which hands out ids and channels and knows what
 * plays, and SDL2_mixer, which makes the sound. Requests go to state_ first, and the channels it
 * returns are then started or halted on the device. play() finds the clip's file, opens the device
 * on first use, loads or streams the clip, then starts it. update() must be called regularly,
 * since it carries ended clips back from the mixer into state_ and refreshes volumes. Once opened_
 * is false after open(), calls stop at state_.
 */
#include "sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>
#include <system_error>

#include "platform/shared_library.hpp"

namespace fortivo {

namespace {

// SDL2_mixer's functions the audio calls, by member name and the library's own.
#define FORTIVO_MIXER_FUNCTIONS(X)                                                           \
    X(init, Mix_Init) X(quit, Mix_Quit) X(openAudio, Mix_OpenAudio) X(closeAudio, Mix_CloseAudio) \
    X(allocateChannels, Mix_AllocateChannels) X(loadWav, Mix_LoadWAV) X(freeChunk, Mix_FreeChunk) \
    X(playChannel, Mix_PlayChannel) X(haltChannel, Mix_HaltChannel) X(playing, Mix_Playing)     \
    X(volume, Mix_Volume) X(pause, Mix_Pause) X(resume, Mix_Resume)                            \
    X(loadMusic, Mix_LoadMUS) X(freeMusic, Mix_FreeMusic) X(playMusic, Mix_PlayMusic)           \
    X(haltMusic, Mix_HaltMusic) X(volumeMusic, Mix_VolumeMusic) X(playingMusic, Mix_PlayingMusic) \
    X(pauseMusic, Mix_PauseMusic) X(resumeMusic, Mix_ResumeMusic)

// SDL2_mixer, loaded when the first clip plays: a run that plays none (most screens, most
// tests) never loads it, nor its decoders' libraries and what those bring.
struct Mixer {
// decltype takes each signature from the SDL_mixer header without calling the function, so the
// program needs no link to the library for it.
#define FORTIVO_MIXER_POINTER(member, function) decltype(&::function) member = nullptr;
    FORTIVO_MIXER_FUNCTIONS(FORTIVO_MIXER_POINTER)
#undef FORTIVO_MIXER_POINTER
    std::string error;  // empty once loaded
};

// A function-local static is initialised once even with several threads: a caller arriving while
// prepare()'s thread is still loading waits for it to finish.
const Mixer& mixer() {
    static const Mixer loaded = [] {
        // Static so that it outlives the lambda: the pointers bound below are used for as long as
        // the process plays sound.
        static SharedLibrary library("libSDL2_mixer-2.0.so.0");
        Mixer m;
#define FORTIVO_MIXER_BIND(member, function) library.bind(m.member, #function);
        FORTIVO_MIXER_FUNCTIONS(FORTIVO_MIXER_BIND)
#undef FORTIVO_MIXER_BIND
        if (!library.ok()) m.error = library.error();
        return m;
    }();
    return loaded;
}

// The clips are made mono at 22050 Hz: the mixer plays them in that form, so a loaded clip
// keeps its own size instead of four times it.
constexpr int kRate = 22050;
constexpr int kOutputChannels = 1;
// At 22050 Hz, 512 samples are about 23 ms of sound per buffer.
constexpr int kBufferSamples = 512;
// Loaded clips beyond this are freed (those not playing), to be read again when played.
constexpr std::size_t kClipBudgetBytes = 3u << 20;

// MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64.
int mixer_volume(double gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio(std::filesystem::path soundsDir, LogFn log, int channels)
    : dir_(std::move(soundsDir)), log_(std::move(log)), state_(channels) {}

void SdlAudio::prepare() {
    // Assigning over a std::thread that is still joinable would end the process, hence the second
    // test.
    if (tried_ || preparing_.joinable()) return;
    try {
        preparing_ = std::thread([] { mixer(); });
    } catch (const std::system_error&) {
        // No thread to spare: the first clip played loads it.
    }
}

// The device opens with the first clip played; until then, and without a device or the
// mixer, the state runs alone.
void SdlAudio::open() {
    if (tried_) return;
    // Set before the attempt, so a failure is logged once and not tried again with every clip.
    tried_ = true;
    if (preparing_.joinable()) preparing_.join();
    const Mixer& mix = mixer();
    if (!mix.error.empty()) {
        if (log_) log_("AUDIO >>> NO MIXER >>> " + mix.error);
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (log_) log_(std::string("AUDIO >>> NO DEVICE >>> ") + SDL_GetError());
        return;
    }
    // Kept apart from opened_: if openAudio fails below, the destructor still has the subsystem to
    // shut down.
    subsystem_ = true;
    mix.init(MIX_INIT_OGG);
    if (mix.openAudio(kRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
        if (log_) log_(std::string("AUDIO >>> NO DEVICE >>> ") + Mix_GetError());
        return;
    }
    opened_ = true;
    mix.allocateChannels(state_.channels());
}

SdlAudio::~SdlAudio() {
    // Destroying a joinable thread would end the process, even if no clip was ever played.
    if (preparing_.joinable()) preparing_.join();
    if (opened_) {
        mixer().haltChannel(-1);
        mixer().haltMusic();
    }
    // Music and chunks go before closeAudio(), and the subsystem last. With nothing loaded,
    // mixer() is not called, so destruction alone never loads the library.
    if (music_) mixer().freeMusic(music_);
    for (auto& [name, c] : clips_)
        if (c.chunk) mixer().freeChunk(c.chunk);
    if (opened_) mixer().closeAudio();
    if (subsystem_) {
        mixer().quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// The answer is kept even when no file is found, so a file added later under that name is not
// noticed. Where both exist, .wav wins over .ogg. References stay valid as the map grows.
SdlAudio::Clip& SdlAudio::lookup(std::string_view name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    Clip c;
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path p = dir_ / (std::string(name) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) {
            c.path = p;
            break;
        }
    }
    return clips_.emplace(std::string(name), std::move(c)).first->second;
}

bool SdlAudio::load(Clip& c, std::string_view name) {
    // With a device, a loaded clip without a chunk is one that could not be read: it fails again
    // without another read or log line.
    if (c.loaded) return c.chunk || !opened_;
    c.loaded = true;
    if (!opened_) {
        // Silent: only the length matters, known for WAV files.
        SDL_AudioSpec spec;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        if (SDL_LoadWAV(c.path.string().c_str(), &spec, &buf, &len)) {
            const int bytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
            // Bytes over bytes per sample frame over rate: 44100 bytes of 16-bit mono at 22050 Hz
            // give 1000 * 44100 / 2 / 22050 = 1000 ms.
            if (bytes > 0 && spec.freq > 0) c.lengthMs = 1000.0 * len / bytes / spec.freq;
            SDL_FreeWAV(buf);
        }
        return true;
    }
    c.chunk = mixer().loadWav(c.path.string().c_str());
    if (!c.chunk && log_) log_("AUDIO >>> UNREADABLE >>> " + std::string(name));
    if (!c.chunk) return false;
    c.bytes = c.chunk->alen;
    loadedBytes_ += c.bytes;
    // state_ does not count this clip as playing yet, so it is passed as the one to keep.
    trim(c);
    return true;
}

void SdlAudio::trim(const Clip& keep) {
    while (loadedBytes_ > kClipBudgetBytes) {
        Clip* oldest = nullptr;
        for (auto& [name, c] : clips_)
            if (c.chunk && &c != &keep && !state_.isPlaying(name) && (!oldest || c.used < oldest->used))
                oldest = &c;
        // Everything left is playing or just loaded, so the total may stay above the budget for
        // now.
        if (!oldest) return;
        mixer().freeChunk(oldest->chunk);
        oldest->chunk = nullptr;
        // Lets the next play() read the file again.
        oldest->loaded = false;
        loadedBytes_ -= oldest->bytes;
        oldest->bytes = 0;
    }
}

bool SdlAudio::exists(std::string_view clip) { return !lookup(clip).path.empty(); }

SoundId SdlAudio::play(std::string_view clip, int priority, bool loop) {
    Clip& c = lookup(clip);
    if (c.path.empty()) {
        if (!c.reported && log_) log_("AUDIO >>> MISSING >>> " + std::string(clip));
        c.reported = true;
        return 0;
    }
    c.used = ++plays_;
    open();
    // A loop (the music) plays from its file as it goes, when the one stream is
    // free, rather than wholly in memory.
    const bool stream = loop && opened_ && streamChannel_ < 0;
    if (!stream && !load(c, clip)) return 0;
    // With a device the mixer says when a clip ends; silent, the known length does.
    const auto started = state_.start(clip, priority, loop, opened_ ? 0 : c.lengthMs);
    if (started.id == 0 || !opened_) return started.id;
    // If the stolen channel was the stream's, halt() also clears streamChannel_, so the volume
    // below goes to the channel and not to the music.
    if (started.stolen) halt({started.channel});
    if (stream && !startStream(clip, c)) {
        // state_ already counts the clip as playing; without this it would hold a channel that
        // makes no sound.
        state_.stop(started.id);
        return 0;
    }
    if (stream) {
        streamChannel_ = started.channel;
        mixer().volumeMusic(mixer_volume(state_.gain(clip)));
        return started.id;
    }
    if (mixer().playChannel(started.channel, c.chunk, loop ? -1 : 0) < 0) {
        state_.stop(started.id);
        return 0;
    }
    mixer().volume(started.channel, mixer_volume(state_.gain(clip)));
    return started.id;
}

// The opened music is kept after a stop, so starting the same clip again reuses it; another clip's
// is freed first.
bool SdlAudio::startStream(std::string_view name, const Clip& c) {
    if (music_ && streamClip_ != name) {
        mixer().freeMusic(music_);
        music_ = nullptr;
    }
    if (!music_) {
        music_ = mixer().loadMusic(c.path.string().c_str());
        streamClip_ = name;
        if (!music_) {
            if (log_) log_("AUDIO >>> UNREADABLE >>> " + std::string(name));
            return false;
        }
    }
    return mixer().playMusic(music_, -1) == 0;
}

// The stream holds a channel number in state_ but sounds through the mixer's music, so it needs
// its own call.
void SdlAudio::halt(const std::vector<int>& channels) {
    if (!opened_) return;
    for (int ch : channels) {
        if (ch == streamChannel_) {
            mixer().haltMusic();
            streamChannel_ = -1;
        } else {
            mixer().haltChannel(ch);
        }
    }
}

void SdlAudio::stop(SoundId id) { halt(state_.stop(id)); }
void SdlAudio::stopClip(std::string_view clip) { halt(state_.stopClip(clip)); }
void SdlAudio::stopAll() { halt(state_.stopAll()); }

void SdlAudio::pauseAll() {
    state_.pauseAll();
    if (!opened_) return;
    // -1 means every channel; the music stream is not among them and is paused separately.
    mixer().pause(-1);
    mixer().pauseMusic();
}

void SdlAudio::resumeAll() {
    state_.resumeAll();
    if (!opened_) return;
    mixer().resume(-1);
    mixer().resumeMusic();
}

bool SdlAudio::isPlaying(std::string_view clip) { return state_.isPlaying(clip); }
bool SdlAudio::isPlaying(SoundId id) { return state_.isPlaying(id); }

void SdlAudio::setGain(std::string_view clip, double gain, int fadeMs) {
    state_.setGain(clip, gain, fadeMs);
    applyVolumes();
}

void SdlAudio::applyVolumes() {
    if (!opened_) return;
    for (const auto& i : state_.instances()) {
        const int v = mixer_volume(state_.gain(i.clip));
        if (i.channel == streamChannel_) mixer().volumeMusic(v);
        else mixer().volume(i.channel, v);
    }
}

void SdlAudio::update(double elapsedMs) {
    halt(state_.update(elapsedMs));
    if (!opened_) return;
    // Collected first, so that state_ is not told of an ending while its instances are being
    // walked.
    std::vector<int> done;
    for (const auto& i : state_.instances()) {
        const bool playing = i.channel == streamChannel_ ? mixer().playingMusic() != 0 : mixer().playing(i.channel) != 0;
        if (!playing) done.push_back(i.channel);
    }
    for (int ch : done) {
        // Frees the stream for the next looped clip.
        if (ch == streamChannel_) streamChannel_ = -1;
        state_.finished(ch);
    }
    applyVolumes();
}

}  // namespace fortivo
