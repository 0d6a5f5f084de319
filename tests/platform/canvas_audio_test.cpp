#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/fake/recording_audio.hpp"
#include "platform/fake/recording_canvas.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/shot_writer.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

namespace fs = std::filesystem;

using test::TempDir;

void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A silent 16-bit mono WAV of the given length.
void writeWav(const fs::path& p, int ms) {
    const int rate = 22050;
    const std::uint32_t data = static_cast<std::uint32_t>(rate * ms / 1000 * 2);
    std::string b;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i)); };
    auto u16 = [&](std::uint16_t v) { b += static_cast<char>(v); b += static_cast<char>(v >> 8); };
    b += "RIFF"; u32(36 + data); b += "WAVEfmt "; u32(16); u16(1); u16(1); u32(rate);
    u32(rate * 2); u16(2); u16(16); b += "data"; u32(data);
    b.append(data, '\0');
    writeFile(p, b);
}

// --- audio: the channel rules hold in both backends

struct AudioBackend {
    const char* name;
    std::function<std::unique_ptr<Audio>(const fs::path& sounds)> make;
};

const AudioBackend kAudioBackends[] = {
    {"recording", [](const fs::path&) { return std::make_unique<RecordingAudio>(2); }},
    {"sdl", [](const fs::path& sounds) {
         ::setenv("SDL_AUDIODRIVER", "dummy", 1);
         return std::make_unique<SdlAudio>(sounds, nullptr, 2);
     }},
};

TEST(Audio, PriorityDecidesWhoKeepsABusyChannel) {
    struct Case {
        std::vector<int> playing;  // priorities already on the two channels, oldest first
        int incoming;
        bool plays;
        int evicted;  // index into playing of the instance that lost its channel, -1 none
    };
    const Case kCases[] = {
        {{1, 2}, 3, true, 0},   // the lowest goes
        {{2, 1}, 3, true, 1},
        {{2, 2}, 3, true, 0},   // the oldest among equals goes
        {{1, 2}, 1, false, -1}, // equal does not take a channel
        {{1, 2}, 0, false, -1},
        {{5}, 0, true, -1},     // a free channel is always taken
    };
    TempDir dir;
    writeWav(dir.path() / "clip.wav", 3000);
    for (const auto& backend : kAudioBackends) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(backend.name) + " incoming " + std::to_string(c.incoming));
            auto audio = backend.make(dir.path());
            std::vector<SoundId> ids;
            for (int p : c.playing) ids.push_back(audio->play("clip", p, false));
            const SoundId id = audio->play("clip", c.incoming, false);
            EXPECT_EQ(id != 0, c.plays);
            for (std::size_t i = 0; i < ids.size(); ++i)
                EXPECT_EQ(audio->isPlaying(ids[i]), static_cast<int>(i) != c.evicted);
        }
    }
}

TEST(Audio, InstancesStopAloneOrAllByClip) {
    TempDir dir;
    writeWav(dir.path() / "beep.wav", 3000);
    writeWav(dir.path() / "music.wav", 3000);
    for (const auto& backend : kAudioBackends) {
        SCOPED_TRACE(backend.name);
        auto audio = backend.make(dir.path());
        const SoundId a = audio->play("beep", 1, false);
        const SoundId b = audio->play("beep", 1, false);
        ASSERT_NE(a, 0u);
        ASSERT_NE(b, a);
        audio->stop(a);
        EXPECT_FALSE(audio->isPlaying(a));
        EXPECT_TRUE(audio->isPlaying(b));
        EXPECT_TRUE(audio->isPlaying("beep"));
        audio->stopClip("beep");
        EXPECT_FALSE(audio->isPlaying("beep"));
        // The freed channels play again.
        EXPECT_NE(audio->play("music", 0, true), 0u);
        EXPECT_NE(audio->play("music", 0, true), 0u);
    }
}

TEST(Audio, PauseKeepsThePlacePlayed) {
    RecordingAudio audio;
    audio.addClip("cue", 1000);
    const SoundId id = audio.play("cue", 1, false);
    audio.update(400);
    audio.pauseAll();
    audio.update(5000);
    EXPECT_TRUE(audio.isPlaying(id));
    audio.resumeAll();
    audio.update(599);
    EXPECT_TRUE(audio.isPlaying(id));
    audio.update(1);
    EXPECT_FALSE(audio.isPlaying(id));
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].clip, "cue");
}

TEST(Audio, GainFadeReachesTargetAtFadeTime) {
    RecordingAudio audio;
    audio.play("music", 0, true);
    audio.setGain("music", 0.0, 1000);
    for (int i = 0; i < 29; ++i) audio.update(1000.0 / 30);
    EXPECT_GT(audio.gain("music"), 0.0);
    EXPECT_NEAR(audio.gain("music"), 1.0 / 30, 1e-6);
    audio.update(1000.0 / 30);
    EXPECT_EQ(audio.gain("music"), 0.0);
    audio.update(1000);
    EXPECT_EQ(audio.gain("music"), 0.0);
    audio.setGain("music", 0.5, 0);
    EXPECT_EQ(audio.gain("music"), 0.5);
    // Asked again every frame, a fade keeps the pace it started with.
    for (int i = 0; i < 5; ++i) {
        audio.setGain("music", 1.0, 300);
        audio.update(1000.0 / 30);
    }
    EXPECT_NEAR(audio.gain("music"), 0.5 + 0.5 * (5 * 1000.0 / 30) / 300, 1e-9);
}

TEST(SdlAudio, ALoopPlaysFromItsFileAndASecondOneFromMemory) {
    TempDir dir;
    writeWav(dir.path() / "music.wav", 3000);
    writeWav(dir.path() / "beep.wav", 500);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(dir.path(), nullptr, 3);
    const SoundId music = audio.play("music", 0, true);
    ASSERT_NE(music, 0u);
    ASSERT_FALSE(audio.silent());
    EXPECT_EQ(audio.loadedBytes(), 0u);
    audio.pauseAll();
    audio.update(100);
    audio.resumeAll();
    audio.update(100);
    EXPECT_TRUE(audio.isPlaying(music));
    // The stream is taken: the same loop again is held in memory, beside it.
    const SoundId again = audio.play("music", 0, true);
    ASSERT_NE(again, 0u);
    EXPECT_EQ(audio.loadedBytes(), std::size_t{22050 * 3 * 2});
    audio.stop(music);
    audio.update(100);
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_TRUE(audio.isPlaying(again));
    // Freed, the stream plays the next loop, from its start.
    const SoundId third = audio.play("music", 0, true);
    ASSERT_NE(third, 0u);
    audio.update(100);
    EXPECT_TRUE(audio.isPlaying(third));
    EXPECT_EQ(audio.loadedBytes(), std::size_t{22050 * 3 * 2});
    audio.stopClip("music");
    audio.update(100);
    EXPECT_FALSE(audio.isPlaying("music"));
    EXPECT_NE(audio.play("beep", 0, false), 0u);
}

// Readied ahead, the mixer loads beside the caller and the device still opens with the first
// clip; an audio readied and never played ends as one that was not.
TEST(SdlAudio, ReadiedAheadTheFirstClipStillOpensTheDevice) {
    TempDir dir;
    writeWav(dir.path() / "beep.wav", 500);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    { SdlAudio unused(dir.path(), nullptr, 3); unused.prepare(); }
    SdlAudio audio(dir.path(), nullptr, 3);
    audio.prepare();
    audio.prepare();
    EXPECT_TRUE(audio.silent());
    const SoundId beep = audio.play("beep", 0, false);
    ASSERT_NE(beep, 0u);
    EXPECT_FALSE(audio.silent());
    EXPECT_TRUE(audio.isPlaying(beep));
    audio.prepare();  // once open, nothing more to ready
}

// --- the SDL canvas off-screen

struct Pixel {
    int r, g, b;
};

Pixel pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    SDL_LockSurface(s);
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

// Every pixel of a 32-bit surface, row by row.
std::vector<Uint32> surfacePixels(SDL_Surface* s) {
    std::vector<Uint32> px;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) px.push_back(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
    return px;
}

// The box holding every pixel not of the background.
SDL_Rect inkBox(SDL_Surface* s, const SDL_Rect& within, Pixel bg) {
    int x0 = within.x + within.w, y0 = within.y + within.h, x1 = -1, y1 = -1;
    for (int y = within.y; y < within.y + within.h; ++y)
        for (int x = within.x; x < within.x + within.w; ++x) {
            const Pixel p = pixelAt(s, x, y);
            if (p.r == bg.r && p.g == bg.g && p.b == bg.b) continue;
            x0 = std::min(x0, x); y0 = std::min(y0, y);
            x1 = std::max(x1, x); y1 = std::max(y1, y);
        }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

class SdlCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(assets.path() / "pictures" / "disc.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                  R"(<rect x="0" y="0" width="40" height="20" fill="#ff0000"/></svg>)");
        for (int i = 0; i < 3; ++i)
            writeFile(assets.path() / "pictures" / "spin" / (std::to_string(i) + ".svg"),
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        writeFile(assets.path() / "pictures" / "pictures.ini",
                  "[disc]\norigin = center\nsize = 80,40\n");
        canvas = std::make_unique<SdlCanvas>(assets.path(), [this](const std::string& l) {
            logLines.push_back(l);
        });
    }
    TempDir assets;
    std::vector<std::string> logLines;
    std::unique_ptr<SdlCanvas> canvas;
    // What the worker made is handed over, as at the start of a frame.
    void delivered() {
        std::vector<Canvas::LoadedPicture> none;
        canvas->takeLoadedPictures(none);
    }
};

TEST_F(SdlCanvasTest, DrawsShapesPicturesAndAccentedTextIntoAPng) {
    canvas->beginFrame(kWhite, 576, 1024);
    canvas->setOffset(0, -100);
    canvas->rect(10, 110, 60, 160, Color{0, 0, 255});  // (10,10)-(60,60) on screen
    canvas->setOffset(0, 0);
    canvas->picture("disc", 0, 300, 300);                 // 80x40 centred: (260,280)-(340,320)
    canvas->picture("missing_one", 0, 0, 0);
    canvas->picture("missing_one", 0, 0, 0);
    TextStyle st;
    st.font = "OpenSans18";
    canvas->text(20, 500, "Perché è già così", st);
    canvas->endFrame();

    const fs::path png = assets.path() / "shot.png";
    ASSERT_TRUE(canvas->savePng(png.string()));
    SDL_Surface* img = IMG_Load(png.string().c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 576);
    EXPECT_EQ(img->h, 1024);
    const Pixel blue = pixelAt(img, 30, 30), red = pixelAt(img, 262, 282);
    EXPECT_EQ(blue.b, 255); EXPECT_EQ(blue.r, 0);
    EXPECT_EQ(red.r, 255); EXPECT_EQ(red.g, 0);
    EXPECT_EQ(pixelAt(img, 258, 300).g, 255);  // left of the picture: background
    const SDL_Rect pic = inkBox(img, {200, 250, 200, 100}, {255, 255, 255});
    EXPECT_NEAR(pic.w, 80, 1); EXPECT_NEAR(pic.h, 40, 1);
    // The text's ink lies inside its measure and fills most of it.
    const Size m = canvas->measureText("Perché è già così", st);
    const SDL_Rect ink = inkBox(img, {0, 480, 576, 80}, {255, 255, 255});
    EXPECT_GE(ink.x, 20); EXPECT_GE(ink.y, 500);
    EXPECT_LE(ink.x + ink.w, 20 + m.w + 1); EXPECT_LE(ink.y + ink.h, 500 + m.h + 1);
    EXPECT_GT(ink.w, m.w * 0.9);
    SDL_FreeSurface(img);
    EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                            [](const std::string& l) { return l.find("missing_one") != std::string::npos; }),
              1);
}

// Copies the renderer makes (rotated) and those drawn straight into the surface keep their
// order; a one-colour picture stretched translucent blends like a rectangle of its colour.
// Shots written beside the frames: the same bytes as a PNG written at once, the last of two
// writes of one path kept, and a write that fails named at the end.
TEST_F(SdlCanvasTest, ShotsWrittenBesideTheFramesAreThePngsOfTheirFrames) {
    const auto frame = [&](Color c) {
        canvas->beginFrame(kWhite, 300, 200);
        canvas->rect(10, 10, 120, 90, c);
        TextStyle st;
        st.font = "OpenSans18";
        canvas->text(20, 120, "Già così", st);
        canvas->endFrame();
    };
    const auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const Color colours[] = {{0, 0, 255}, {255, 0, 0}, {0, 160, 0}, {200, 200, 0}, {90, 0, 90}};
    fs::create_directories(assets.path() / "now");
    ShotWriter writer;
    for (int i = 0; i < 5; ++i) {
        frame(colours[i]);
        const std::string name = "shot" + std::to_string(i);
        ASSERT_TRUE(canvas->savePng((assets.path() / "now" / (name + ".png")).string()));
        writer.write(canvas->frameCopy(), (assets.path() / (name + ".png")).string(), name);
        writer.write(canvas->frameCopy(), (assets.path() / "again.png").string(), name);
    }
    writer.write(canvas->frameCopy(), (assets.path() / "no-folder" / "x.png").string(), "lost");
    const auto failed = writer.finish();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].first, "lost");
    for (int i = 0; i < 5; ++i) {
        const std::string name = "shot" + std::to_string(i) + ".png";
        const std::string now = bytes(assets.path() / "now" / name);
        ASSERT_FALSE(now.empty());
        EXPECT_EQ(bytes(assets.path() / name), now) << name;
    }
    EXPECT_EQ(bytes(assets.path() / "again.png"), bytes(assets.path() / "now" / "shot4.png"));
}

TEST_F(SdlCanvasTest, DrawingOrderAndOneColourPicturesHoldOffScreen) {
    canvas->beginFrame(kWhite, 576, 1024);
    canvas->rect(0, 0, 100, 100, Color{0, 0, 255});
    PictureStyle turned;
    turned.rotation = 180;
    canvas->picture("disc", 0, 50, 50, turned);  // (10,30)-(90,70)
    canvas->rect(40, 40, 60, 60, Color{0, 255, 0});
    canvas->pictureStretched("disc", 0, 200, 200, 50, 50, kWhite, 0.5);
    canvas->rect(300, 200, 350, 250, Color{255, 0, 0}, 0.5);
    canvas->endFrame();
    SDL_Surface* s = canvas->surface();
    EXPECT_EQ(pixelAt(s, 50, 50).g, 255);
    EXPECT_EQ(pixelAt(s, 20, 50).r, 255);
    EXPECT_EQ(pixelAt(s, 5, 5).b, 255);
    const Pixel pic = pixelAt(s, 225, 225), box = pixelAt(s, 325, 225);
    EXPECT_EQ(pic.r, box.r); EXPECT_EQ(pic.g, box.g); EXPECT_EQ(pic.b, box.b);
    EXPECT_EQ(pic.g, 127);
    EXPECT_EQ(pixelAt(s, 199, 225).g, 255);  // left of it: background
}

TEST_F(SdlCanvasTest, BandsToTheRightEdgeCoverTheLastPixelOfAFractionalCanvas) {
    // 1024 x 1080 / 2340 units wide: a 473-pixel image.
    const double w = 1024.0 * 1080 / 2340;
    canvas->beginFrame(kWhite, w, 40);
    canvas->rect(0, 0, w, 10, Color{0, 0, 255});
    canvas->setOffset(0, -100);  // a content band, moved by the view
    canvas->rect(200, 110, w, 120, Color{0, 0, 255});
    canvas->setOffset(0, 0);
    canvas->rect(0, 20, 400.4, 30, Color{0, 0, 255});  // short of the edge: as it was
    canvas->endFrame();
    const fs::path png = assets.path() / "narrow.png";
    ASSERT_TRUE(canvas->savePng(png.string()));
    SDL_Surface* img = IMG_Load(png.string().c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 473);
    EXPECT_EQ(pixelAt(img, 472, 5).b, 255);
    EXPECT_EQ(pixelAt(img, 472, 5).r, 0);
    EXPECT_EQ(pixelAt(img, 472, 15).r, 0);
    EXPECT_EQ(pixelAt(img, 401, 25).r, 255);
    EXPECT_EQ(pixelAt(img, 472, 35).r, 255);
    SDL_FreeSurface(img);
}

TEST_F(SdlCanvasTest, CatalogueAnswersWithoutDrawing) {
    EXPECT_TRUE(canvas->exists("disc"));
    EXPECT_EQ(canvas->pictureSize("disc").w, 80);
    EXPECT_EQ(canvas->frameCount("spin"), 3);
    EXPECT_EQ(canvas->pictureSize("spin").w, 8);
    EXPECT_FALSE(canvas->exists("nope"));
    EXPECT_EQ(canvas->loadPictureFile((assets.path() / "pictures" / "pictures.ini").string()), "");
    const std::string loaded = canvas->loadPictureFile((assets.path() / "pictures" / "disc.svg").string());
    EXPECT_TRUE(loaded.starts_with("@file:"));
    EXPECT_TRUE(canvas->exists(loaded));
    canvas->releasePicture(loaded);
    EXPECT_FALSE(canvas->exists(loaded));
}

// Sizes read from the root element match the loader's own; what the root does not give
// plainly (units, a view box alone, a comment first) is still the loader's to measure.
TEST_F(SdlCanvasTest, AnSvgKnowsTheLoadersSizeBeforeItIsDrawn) {
    const std::string ns = R"(xmlns="http://www.w3.org/2000/svg")";
    const std::string body = R"(<rect x="3" width="50" height="20"/></svg>)";
    const std::vector<std::pair<std::string, std::string>> files = {
        {"plain", "<svg " + ns + R"( width="130" height="130" viewBox="0 0 100 100">)" + body},
        {"fraction", "<svg " + ns + R"( width="130.4" height="20.6">)" + body},
        {"pixels", "<svg " + ns + R"( height='20px' width='40px'>)" + body},
        {"declared", R"(<?xml version="1.0"?>)" "\n<svg " + ns + R"( width="50" height="30">)" + body},
        {"units", "<svg " + ns + R"( width="10mm" height="1in">)" + body},
        {"viewbox", "<svg " + ns + R"( viewBox="0 0 64 32">)" + body},
        {"bounds", "<svg " + ns + ">" + body},
        {"percent", "<svg " + ns + R"( width="100%" height="50%" viewBox="0 0 64 32">)" + body},
        {"comment", R"(<!-- <svg width="1" height="1"> -->)" "<svg " + ns + R"( height="30" width="50">)" + body},
    };
    for (const auto& [name, text] : files) {
        const fs::path file = assets.path() / "pictures" / (name + ".svg");
        writeFile(file, text);
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << name;
        const Size size = canvas->pictureSize(name);
        EXPECT_EQ(size.w, loaded->w) << name;
        EXPECT_EQ(size.h, loaded->h) << name;
        SDL_FreeSurface(loaded);
    }
    EXPECT_EQ(canvas->rasterisedPictureCount(), 0u);
    writeFile(assets.path() / "pictures" / "garbage.svg", "not a picture");
    writeFile(assets.path() / "pictures" / "empty.svg", "<svg " + ns + R"( width="0" height="0"/>)");
    EXPECT_FALSE(canvas->exists("garbage"));
    EXPECT_FALSE(canvas->exists("empty"));
}

// Pictures and texts wholly off the frame are neither rasterised nor rendered; one that
// reaches in by a few pixels is drawn as before.
TEST_F(SdlCanvasTest, WhatLiesWhollyOffTheFrameIsNotMade) {
    TextStyle st;
    canvas->beginFrame(kWhite, 576, 1024);
    canvas->picture("disc", 0, 300, -30);                  // (260,-50)-(340,-10)
    canvas->pictureStretched("disc", 0, 580, 100, 50, 50);
    canvas->text(20, 1030, "Sotto", st);
    st.valign = VAlign::Bottom;
    canvas->text(20, -2, "Sopra", st);
    canvas->setOffset(0, -2000);
    canvas->text(20, 1990, "Scorso via", st);
    EXPECT_EQ(canvas->rasterisedPictureCount(), 0u);
    EXPECT_EQ(canvas->renderedTextCount(), 0u);

    canvas->picture("disc", 0, 300, 2015);                 // (260,-5)-(340,35) on screen
    canvas->setOffset(0, 0);
    st.valign = VAlign::Top;
    canvas->text(20, 1020, "Sotto", st);
    canvas->endFrame();
    EXPECT_EQ(canvas->rasterisedPictureCount(), 1u);
    EXPECT_EQ(canvas->renderedTextCount(), 1u);
    EXPECT_EQ(pixelAt(canvas->surface(), 300, 2).r, 255);
    EXPECT_EQ(pixelAt(canvas->surface(), 300, 2).g, 0);
}

TEST_F(SdlCanvasTest, SameTextsEveryFrameAreRenderedOnce) {
    TextStyle st;
    for (int frame = 0; frame < 5; ++frame) {
        canvas->beginFrame(kWhite, 576, 1024);
        for (const char* t : {"Uno", "Due", "Tre"}) canvas->text(10, 10, t, st);
        canvas->endFrame();
    }
    EXPECT_EQ(canvas->renderedTextCount(), 3u);
    st.color = Color{200, 0, 0};
    canvas->text(10, 10, "Uno", st);
    EXPECT_EQ(canvas->renderedTextCount(), 4u);
}

// A prepared text draws nothing; drawn later, in a later frame, it is not rendered again and
// shows the pixels of a text drawn unprepared.
TEST_F(SdlCanvasTest, APreparedTextDrawsNothingAndItsDrawingRendersNoMore) {
    TextStyle st;
    st.wrapWidth = 150;
    const char* text = "Allenamento di oggi completato";
    auto drawn = [&](bool prepared) {
        canvas = std::make_unique<SdlCanvas>(assets.path(), [](const std::string&) {});
        if (prepared) {
            canvas->beginFrame(kWhite, 576, 1024);
            canvas->prepareText(text, st);
            canvas->endFrame();
            EXPECT_EQ(canvas->renderedTextCount(), 1u);
            EXPECT_EQ(inkBox(canvas->surface(), {0, 0, 576, 1024}, {255, 255, 255}).w, 0);
        }
        canvas->beginFrame(kWhite, 576, 1024);
        canvas->text(100, 100, text, st);
        canvas->endFrame();
        EXPECT_EQ(canvas->renderedTextCount(), 1u);
        return surfacePixels(canvas->surface());
    };
    const auto plain = drawn(false);
    EXPECT_EQ(drawn(true), plain);
}

// --- measuring, the same rules in both canvases

TEST_F(SdlCanvasTest, MeasureGrowsWithTextAndWrapping) {
    RecordingCanvas recording;
    for (Canvas* c : std::initializer_list<Canvas*>{canvas.get(), &recording}) {
        TextStyle st;
        const Size shortText = c->measureText("Allenamento", st);
        const Size longText = c->measureText("Allenamento di oggi completato", st);
        EXPECT_GT(longText.w, shortText.w);
        EXPECT_EQ(longText.h, shortText.h);
        st.wrapWidth = shortText.w * 1.2;
        const Size wrapped = c->measureText("Allenamento di oggi completato", st);
        EXPECT_LE(wrapped.w, st.wrapWidth);
        EXPECT_GT(wrapped.h, 1.5 * shortText.h);
        st.wrapWidth = -1;
        const Size broken = c->measureText("Allenamento\ndi oggi", st);
        EXPECT_GT(broken.h, 1.5 * shortText.h);
        EXPECT_EQ(broken.w, shortText.w);
        st.lineSep = 100;
        EXPECT_GT(c->measureText("Allenamento\ndi oggi", st).h, 100);
        st.xscale = 2;
        EXPECT_NEAR(c->measureText("Allenamento", st).w, 2 * shortText.w, 1e-9);
    }
}

// A preload has the worker make every frame of a strip (or the one asked) at the scale asked,
// draws nothing, and the strip's drawing at that scale then makes no picture of its own.
TEST_F(SdlCanvasTest, PreloadMakesEveryFrameReadyAndDrawsNothing) {
    canvas->beginFrame(kWhite, 576, 1024);
    const std::size_t before = canvas->rasterisedPictureCount();
    canvas->preload("spin", 2);
    delivered();
    EXPECT_EQ(canvas->rasterisedPictureCount(), before + 3);
    canvas->endFrame();
    EXPECT_EQ(inkBox(canvas->surface(), {0, 0, 576, 1024}, {255, 255, 255}).w, 0);

    canvas->beginFrame(kWhite, 576, 1024);
    PictureStyle big;
    big.xscale = big.yscale = 2;
    for (int f = 0; f < 3; ++f) canvas->picture("spin", f, 100, 100, big);
    canvas->endFrame();
    EXPECT_EQ(canvas->rasterisedPictureCount(), before + 3);
    canvas->preload("spin", 3, 1);
    canvas->preload("spin", 3, 1);
    canvas->preload("spin", 3, 7);  // past the last frame: nothing
    delivered();
    EXPECT_EQ(canvas->rasterisedPictureCount(), before + 4);
    canvas->beginFrame(kWhite, 576, 1024);
    PictureStyle bigger;
    bigger.xscale = bigger.yscale = 3;
    canvas->picture("spin", 1, 100, 100, bigger);
    canvas->endFrame();
    EXPECT_EQ(canvas->rasterisedPictureCount(), before + 4);
    canvas->preload("no_such_strip", 1);  // reported once, like a drawing of it
}

// Rasters of every kind share one budget, the least recently drawn going first; a released
// asset stays drawable and is made again, a released loaded file is gone with its bytes.
TEST_F(SdlCanvasTest, OneBudgetBoundsWhatIsKeptLeastRecentlyDrawnOut) {
    const std::size_t budget = SdlCanvas::budgetBytes();
    canvas->beginFrame(kWhite, 576, 1024);
    canvas->picture("disc", 0, 100, 100);
    const std::size_t made = canvas->rasterisedPictureCount();
    // Sizes on the raster steps, each a raster of its own: 24 of them, far past the budget.
    std::vector<double> scales;
    for (int top = 256; top < 2048; top *= 2)
        for (int i = 0; i < 8; ++i) scales.push_back((top + top / 8 * i) / 80.0);
    std::size_t peak = 0;
    for (std::size_t i = 0; i < scales.size(); ++i) {
        canvas->preload("disc", scales[i], 0);
        delivered();
        canvas->text(10, 10 + static_cast<double>(i), "Allenamento " + std::to_string(i), TextStyle{});
        peak = std::max(peak, canvas->keptBytes());
        canvas->picture("disc", 0, 100, 100);  // drawn every time: never the oldest
    }
    canvas->endFrame();
    EXPECT_LE(peak, budget);
    EXPECT_GT(peak, budget / 2);
    EXPECT_EQ(canvas->rasterisedPictureCount(), made + scales.size());  // the natural size stayed

    // The first sizes went: asked again, they are made again.
    canvas->preload("disc", scales[0], 0);
    delivered();
    EXPECT_EQ(canvas->rasterisedPictureCount(), made + scales.size() + 1);

    canvas->releasePicture("disc");
    EXPECT_TRUE(canvas->exists("disc"));
    canvas->beginFrame(kWhite, 576, 1024);
    canvas->picture("disc", 0, 100, 100);
    canvas->endFrame();
    EXPECT_EQ(canvas->rasterisedPictureCount(), made + scales.size() + 2);
    EXPECT_EQ(pixelAt(canvas->surface(), 100, 100).r, 255);

    const std::size_t before = canvas->keptBytes();
    writeFile(assets.path() / "photo.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"/>)");
    const std::string loaded = canvas->loadPictureFile((assets.path() / "photo.svg").string());
    ASSERT_FALSE(loaded.empty());
    EXPECT_GE(canvas->keptBytes(), std::min(budget, before + 200 * 100 * 4));
    canvas->releasePicture(loaded);
    EXPECT_FALSE(canvas->exists(loaded));
    EXPECT_LE(canvas->keptBytes(), before);
}

// No face is read before a text needs it; then each face file once, shared by every size and
// name of it.
TEST_F(SdlCanvasTest, FontsAreReadOnFirstUseOnceAFile) {
    EXPECT_EQ(canvas->fontFilesRead(), 0u);
    std::set<std::string> files;
    canvas->beginFrame(kWhite, 576, 1024);
    double y = 10;
    for (const FontDef& f : fontTable()) {
        files.insert(f.path);
        for (double scale : {1.0, 2.0}) {
            TextStyle st{.font = f.name, .xscale = scale, .yscale = scale};
            canvas->text(10, y, "Àgùa 71", st);
            y += 40;
        }
    }
    canvas->endFrame();
    EXPECT_EQ(canvas->fontFilesRead(), files.size());
    EXPECT_LT(files.size(), fontTable().size());
    EXPECT_GT(inkBox(canvas->surface(), {0, 0, 576, 1024}, {255, 255, 255}).h, 300);
}

// A picture mostly clear keeps only the inked part of each row, and every way of drawing it
// (plain, tinted, translucent, mirrored, turned, cut by the frame's edges) gives the renderer's
// pixels for the whole picture.
TEST_F(SdlCanvasTest, AMostlyClearPictureKeepsItsInkAndDrawsTheWholePicturesPixels) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">)"
        R"(<line x1="6" y1="110" x2="114" y2="110" stroke="#d5dbe5" stroke-width="2"/>)"
        R"(<line x1="30" y1="100" x2="70" y2="30" stroke="#24324d" stroke-width="7" stroke-linecap="round"/>)"
        R"(<circle cx="74" cy="24" r="9" fill="#8797b5" fill-opacity="0.7"/></svg>)";
    writeFile(assets.path() / "pictures" / "figure.svg", svg);
    constexpr int N = 120, F = 200;

    struct Draw {
        double x, y, xscale, yscale, rotation, alpha;
        Color tint;
    };
    const Draw draws[] = {
        {10, 10, 1, 1, 0, 1, kWhite},
        {60, 40, 1, 1, 0, 1, Color{200, 100, 50}},
        {-50, 100, 1, 1, 0, 0.6, kWhite},        // across the left edge
        {150, 120, -1, 1, 0, 1, kWhite},         // mirrored, across the bottom edge
        {140, -30, 1, -1, 0, 0.8, Color{90, 180, 255}},  // upside down, across two edges
        {100, 60, 1, 1, 30, 1, kWhite},          // turned: the renderer draws it
    };

    SDL_Surface* ref = SDL_CreateRGBSurfaceWithFormat(0, F, F, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(ref);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* whole = IMG_LoadSizedSVG_RW(rw, N, N);
    SDL_RWclose(rw);
    ASSERT_NE(whole, nullptr);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, whole);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);

    canvas->beginFrame(kWhite, F, F);
    bool measured = false;
    for (const Draw& d : draws) {
        if (d.rotation != 0 && !measured) {
            // Before a texture of it is made: the raster alone.
            EXPECT_LT(canvas->keptBytes(), static_cast<std::size_t>(N * N * 4) / 2);
            measured = true;
        }
        PictureStyle st;
        st.xscale = d.xscale;
        st.yscale = d.yscale;
        st.rotation = d.rotation;
        st.alpha = d.alpha;
        st.tint = d.tint;
        canvas->picture("figure", 0, d.x, d.y, st);

        const SDL_FRect dst{static_cast<float>(d.xscale < 0 ? d.x - N : d.x),
                            static_cast<float>(d.yscale < 0 ? d.y - N : d.y), N, N};
        const SDL_FPoint centre{static_cast<float>(d.x - dst.x), static_cast<float>(d.y - dst.y)};
        int flip = SDL_FLIP_NONE;
        if (d.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (d.yscale < 0) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(tex, d.tint.r, d.tint.g, d.tint.b);
        SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(d.alpha * 255)));
        SDL_RenderCopyExF(r, tex, nullptr, &dst, -d.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
    }
    canvas->endFrame();
    SDL_RenderFlush(r);

    SDL_Surface* s = canvas->surface();
    long differing = 0;
    for (int y = 0; y < F; ++y)
        for (int x = 0; x < F; ++x)
            differing += static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] !=
                         static_cast<const Uint32*>(ref->pixels)[y * ref->pitch / 4 + x];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(canvas->rasterisedPictureCount(), 1u);
    SDL_DestroyTexture(tex);
    SDL_FreeSurface(whole);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(ref);
}

// A preloaded frame is made beside the frame thread and handed over; a drawing that needs it
// before then waits for it and draws the same pixels as one made on the spot.
TEST_F(SdlCanvasTest, APreloadedFrameIsWaitedForByTheDrawingThatNeedsIt) {
    auto drawn = [&](bool ahead) {
        canvas = std::make_unique<SdlCanvas>(assets.path(), [](const std::string&) {});
        canvas->beginFrame(kWhite, 576, 1024);
        if (ahead) {
            for (int i = 0; i < 4; ++i) canvas->preload("disc", 1 + i);
            EXPECT_EQ(canvas->rasterisedPictureCount(), 0u);  // none made on this thread yet
        }
        PictureStyle st;
        st.xscale = st.yscale = 4;
        canvas->picture("disc", 0, 288, 512, st);
        EXPECT_EQ(canvas->rasterisedPictureCount(), ahead ? 4u : 1u);
        canvas->endFrame();
        return surfacePixels(canvas->surface());
    };
    const auto now = drawn(false);
    EXPECT_EQ(drawn(true), now);
    EXPECT_EQ(pixelAt(canvas->surface(), 288, 512).r, 255);
}

TEST(RecordingCanvas, RecordsCallsOfTheFrameWithOffset) {
    RecordingCanvas c;
    c.addPicture("icon", 2, 32, 16);
    c.beginFrame(kWhite, 576, 1024);
    c.rect(0, 0, 10, 10, kBlack);
    c.beginFrame(kWhite, 576, 1024);
    c.setOffset(0, -200);
    c.picture("icon", 1, 50, 250);
    c.picture("ghost", 0, 0, 0);
    c.setOffset(0, 0);
    c.text(5, 6, "Ciao mondo", TextStyle{});
    ASSERT_EQ(c.calls().size(), 2u);
    const auto icons = c.find("picture", "icon");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].y, 50);
    EXPECT_EQ(icons[0].offsetY, -200);
    EXPECT_EQ(icons[0].w, 32);
    EXPECT_TRUE(c.drewText("mondo"));
    EXPECT_FALSE(c.drewText("addio"));
    EXPECT_EQ(c.missing(), std::vector<std::string>{"ghost"});
}

}  // namespace
}  // namespace fortivo

