/*
 * Runs the app's start-up, mostly offline on a temporary data folder, and checks what it leaves in
 * the globals, the files, the log and the sequence of screens. A test that needs earlier data
 * writes and closes its files before it makes the TestApp, because start-up reads them during the
 * first frames. It then steps far enough for the stage it is after and reads the files again
 * through new objects, so that the result comes from what was saved. Some tests start a second app
 * on the same folder, which shows what survives from one start to the next.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <thread>

#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct RoomStart {
    std::uint64_t frame;
    std::string name;
};

// Steps frame by frame and notes each screen start with its frame.
std::vector<RoomStart> run_road(TestApp& app, int frames) {
    // The first entry is the screen already running at the call, so the differences between
    // entries are the lengths of the stays.
    std::vector<RoomStart> road{{app.engine().frameCount(), app.screenName()}};
    std::uint64_t run = app.engine().screenRun();
    for (int i = 0; i < frames; ++i) {
        app.step();
        // The run number is compared instead of the name, so a screen that restarts itself is
        // noted as well. At most one start is noted for a step.
        if (app.engine().screenRun() != run) {
            run = app.engine().screenRun();
            road.push_back({app.engine().frameCount(), app.screenName()});
        }
    }
    return road;
}

TestOptions offline() {
    TestOptions o;
    // Without a connection the road ends at NESSUNA_CONNESSIONE, a fixed place where a test can
    // stop and look.
    o.online = false;
    return o;
}

std::map<std::string, std::string> info_base(const std::filesystem::path& ini) {
    std::map<std::string, std::string> out;
    std::istringstream in(file_read_all(ini));
    std::string line, section;
    while (std::getline(in, line)) {
        // The header is kept with its brackets and compared whole below. Keys are cut at the first
        // '=' and lose one blank before it: "UUID =x" and "UUID=x" both give "UUID". The value
        // stored is the whole line.
        if (!line.empty() && line[0] == '[') section = line;
        else if (section == "[InfoBase]" && line.find('=') != std::string::npos)
            out[line.substr(0, line.find('=') - (line[line.find('=') - 1] == ' '))] = line;
    }
    return out;
}

TEST(StartupRoad, FirstStartOfflineReachesTheNoConnectionScreenWithItsFiles) {
    TestApp app(offline());
    auto road = run_road(app, 60);
    std::vector<std::string> logged;
    // "ROOM >>> " is nine characters long, so the rest of the line is the screen's name.
    for (const auto& l : app.log().lines())
        if (l.rfind("ROOM >>> ", 0) == 0) logged.push_back(l.substr(9));
    EXPECT_EQ(logged, (std::vector<std::string>{"FB_ROOM_SIZE", "INI",
                                                "GDPR_CORREGGI_UUID_PASSWORD_VALUTA", "MAGICA",
                                                "NESSUNA_CONNESSIONE"}));
    // The first two stays last 3 and 13 frames, which is why other tests here step 20 frames to
    // get past them.
    EXPECT_EQ(road[2].frame - road[1].frame, 13u);
    EXPECT_EQ(road[1].frame - road[0].frame, 3u);

    const auto ini = app.dataDir() / "Data_1.ini";
    auto keys = info_base(ini);
    // Just two keys reach the file on a first start: the other settings take their defaults in
    // memory without being written.
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_TRUE(keys.count("GlobalInfoTra"));
    EXPECT_TRUE(keys.count("UUID"));
    for (const char* f : {"IfModCrashTraCalo_01.dat", "IfModCrashTraPesoInKg_01.dat",
                          "IfModCrashTraPesoInLb_01.dat", "IfModCrashMeta_01.dat", kCredentialFile})
        EXPECT_TRUE(app.fileExists(f)) << f;
    const std::string password = credential_read(app.engine(), "PASSWORD");
    // A UUID in text form has 36 characters, so the password must be more than a plain UUID.
    EXPECT_GT(password.size(), 36u);
    // The password is looked for by its value, not by a key name, so a copy under any key, or in a
    // log line, would be found.
    EXPECT_EQ(file_read_all(ini).find(password), std::string::npos);
    for (const auto& line : app.log().lines()) EXPECT_EQ(line.find(password), std::string::npos);

    // A second start on the same files changes none of them.
    std::map<std::string, std::string> before;
    for (const auto& f : std::filesystem::directory_iterator(app.dataDir()))
        before[f.path().filename()] = file_read_all(f.path());
    TestOptions again = offline();
    // Sharing the folder is what makes this a second start: it must find the identity and the
    // histories and leave their bytes as they are.
    again.dataDir = app.dataDir();
    TestApp second(again);
    run_road(second, 60);
    EXPECT_EQ(second.screenName(), "NESSUNA_CONNESSIONE");
    for (const auto& [name, bytes] : before) EXPECT_EQ(second.readFile(name), bytes) << name;
}

TEST(StartupRoad, AndroidSendsEnterOnceBeforeTheIdentityCheckAndNoScreenView) {
    TestOptions o = offline();
    o.system = SystemProfile::Android;
    TestApp app(o);
    std::string atCheck;
    for (int i = 0; i < 60; ++i) {
        app.step();
        // Keeps the log as it was when the check screen first showed it with content. Comparing
        // that copy with the file after all 60 frames shows that nothing was added later.
        if (app.screenName() == "GDPR_CORREGGI_UUID_PASSWORD_VALUTA" && atCheck.empty())
            atCheck = app.readFile("analytics.log");
    }
    const std::string tag = global(app.engine()).GlobalInfoTra;
    EXPECT_EQ(atCheck, "EVENT STRATEGICI >>> ENTER >>> " + tag + " >>> 1\n");
    EXPECT_EQ(app.readFile("analytics.log"), atCheck);
    EXPECT_EQ(global(app.engine()).BarraSottoH, 0);
    EXPECT_EQ(global(app.engine()).GlobalDebug, 0);
}

TEST(StartupState, InfoBaseDefaultsAndTheDeviceLanguage) {
    struct Case {
        const char* device;
        const char* lingua;
    };
    // Italian and Spanish are taken from the device; German and French, which have no case of
    // their own, end up as English.
    for (const Case& c : {Case{"de", "en"}, Case{"it", "it"}, Case{"es", "es"}, Case{"fr", "en"}}) {
        TestOptions o = offline();
        o.language = c.device;
        TestApp app(o);
        app.step(20);
        const ShellGlobals& g = global(app.engine());
        EXPECT_EQ(g.GlobalLingua, c.lingua) << c.device;
        // The language taken from the device lives in memory only. A stored one would win at later
        // starts, as the next test shows.
        EXPECT_EQ(app.readFile("Data_1.ini").find("GlobalLingua"), std::string::npos);
        EXPECT_EQ(g.StatoMusica, 1);
        EXPECT_EQ(g.StatoRespiro, 1);
        EXPECT_EQ(g.StatoVoce, 1);
        EXPECT_EQ(g.GlobalStatoNotifiche, 2);
        EXPECT_EQ(g.Benvenuto, 3);
        EXPECT_EQ(g.PrimaRaccoltaPunti, 1);
        EXPECT_EQ(g.PrimoVemba, 1);
        for (int v : {g.NumeroAllenamenti, g.DatiUserLocal, g.RaccoltaPunti, g.PuntiUP,
                      g.ChiediVoto, g.ChiediCondividi, g.PrimaApertura})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(g.MinutiAllenamento, 0);
        EXPECT_EQ(g.QualeUnita, "none");
        EXPECT_EQ(g.GlobalProgrammaCorrente, "P5");
        EXPECT_EQ(g.StanzaPrecedente, 85);
        EXPECT_EQ(g.CodiceAppID, "A001");
        EXPECT_EQ(g.BarraSottoH, 90);
        EXPECT_EQ(g.GlobalDebug, 1);
    }
}

TEST(StartupState, AStoredLanguageWinsAndTheOlderFileSetIsKept) {
    test::TempDir dir;
    {
        // The presence of this one file makes the app use the older names for its list files too,
        // so the coach list below is written under its older name.
        IniFile ini(dir.path() / "Datafortivo_2.ini");
        ini.writeString("InfoBase", "GlobalLingua", "it");
        ini.writeString("InfoBase", "PASSWORD", "OLD-PASSWORD-VALUE");
        ini.writeReal("InfoBase", "NumeroAllenamenti", 12);
        ini.close();
        IniFile coach(dir.path() / "ListaCoachfortivo_2.ini");
        coach.writeString("Lists", "0", list_write({"11", "22"}));
        coach.close();
    }
    TestOptions o = offline();
    o.dataDir = dir.path();
    // The device language differs from the stored "it", so the result shows which of the two won.
    o.language = "es";
    TestApp app(o);
    app.step(20);
    const ShellGlobals& g = global(app.engine());
    EXPECT_EQ(g.IniPrincipale, "Datafortivo_2.ini");
    EXPECT_EQ(g.File_Ini_Lista_Obiettivi, "ListaObiettivi_2.ini");
    EXPECT_EQ(g.File_Ini_Lista_Amici_Selezionati, "ListaAmiciSelezionatifortivo_2.ini");
    EXPECT_EQ(g.GlobalLingua, "it");
    EXPECT_EQ(g.NumeroAllenamenti, 12);
    EXPECT_EQ(g.ListaCoach, (TextList{"11", "22"}));
    // The newer settings file must not appear beside the older one.
    EXPECT_FALSE(app.fileExists("Data_1.ini"));
    // The credential moved out of the INI file into the protected one.
    EXPECT_EQ(app.readFile("Datafortivo_2.ini").find("PASSWORD"), std::string::npos);
    EXPECT_EQ(credential_read(app.engine(), "PASSWORD"), "OLD-PASSWORD-VALUE");
}

TEST(StartupState, MigrationOfTheOlderCountersRunsOnce) {
    struct Case {
        int p5, p7, minutes;
    };
    // With both counters at zero the migration still marks itself as done, but writes no minutes
    // key.
    for (const Case c : {Case{3, 2, 51}, Case{0, 0, 0}}) {
        test::TestApp app(offline());
        app.step(20);
        {
            IniFile ini(app.dataDir() / "Data_1.ini");
            ini.writeReal("InfoBase", "ContatoreTotP5", c.p5);
            ini.writeReal("InfoBase", "ContatoreTotP7", c.p7);
            ini.close();
        }
        // Called by hand, because the counters were put into the file after start-up had already
        // read it.
        MIGRA_DA_PRCEDENTE(app.engine());
        IniFile ini(app.dataDir() / "Data_1.ini");
        EXPECT_EQ(ini.readReal("InfoBase", "PrimaApertura", 0), 1);
        EXPECT_EQ(ini.keyExists("InfoBase", "MinutiAllenamento"), c.minutes != 0);
        EXPECT_EQ(global(app.engine()).MinutiAllenamento, c.minutes);
        EXPECT_EQ(global(app.engine()).PrimaApertura, 0);  // the global keeps its value
    }
}

TEST(StartupState, BodyRecordRepairTable) {
    struct Case {
        double cm, kg;
        double ft, in, lb;
    };
    // The feet are rounded to two decimals before they are split. 169 cm is 5.5446 ft, written
    // 5.54, and 0.54 * 12 = 6.48 gives 6 inches; the unrounded value would give 6.53 and so 7.
    // Inches are not carried over: 152 cm is 4.99 ft, and 0.99 * 12 = 11.88 gives 4 and 12.
    const Case cases[] = {
        {175, 70, 5, 9, 154}, {169, 0, 5, 6, 0}, {152, 0, 4, 12, 0}, {0, 0, 0, 0, 0},
        {152.4, 0, 5, 0, 0},  // 4.99994 ft, written 5.00
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        // The record is saved with metric values alone, so the feet, inches and pounds read back
        // below were added by the start.
        ProtectedStore(dir.path()).save("IfModCrashMeta_01.dat",
                                        {{"PesoInKg", c.kg}, {"AltezzaInCm", c.cm}});
        TestOptions o = offline();
        o.dataDir = dir.path();
        TestApp app(o);
        app.step(5);
        auto rec = ProtectedStore(dir.path()).load("IfModCrashMeta_01.dat").map;
        // std::get throws when the value is held as another type, so these lines also require
        // plain numbers.
        EXPECT_EQ(std::get<double>(rec["AltezzaFT"]), c.ft) << c.cm;
        EXPECT_EQ(std::get<double>(rec["AltezzaIN"]), c.in) << c.cm;
        EXPECT_EQ(std::get<double>(rec["PesoInLb"]), c.lb) << c.kg;
    }
}

TEST(StartupState, HistoriesStartWithTodayAtZeroAndAnUnreadableRecordIsReplaced) {
    test::TempDir dir;
    {
        // With number 1 already taken, the new copy has to go to number 2 and leave this one
        // untouched.
        std::ofstream older(dir.path() / "IfModCrashMeta_01.dat.unreadable-1");
        older << "an earlier unreadable copy";
        std::ofstream bad(dir.path() / "IfModCrashMeta_01.dat");
        bad << "not a protected file";
    }
    TestOptions o = offline();
    o.dataDir = dir.path();
    o.date = DateTime{2019, 7, 4, 9, 41, 7, 4};
    TestApp app(o);
    app.step(5);
    ProtectedStore store(dir.path());
    auto cal = store.load("IfModCrashTraCalo_01.dat");
    ASSERT_EQ(cal.map.size(), 1u);
    // The key is day, month and year without leading zeros, which the single-digit day and month
    // bring out.
    EXPECT_EQ(std::get<double>(cal.map["4-7-2019"]), 0);
    auto rec = store.load("IfModCrashMeta_01.dat");
    EXPECT_EQ(rec.status, ProtectedStore::LoadStatus::Ok);
    EXPECT_EQ(std::get<std::string>(rec.map["Genere"]), "");
    EXPECT_EQ(file_read_all(dir.path() / "IfModCrashMeta_01.dat.unreadable-1"), "an earlier unreadable copy");
    EXPECT_EQ(file_read_all(dir.path() / "IfModCrashMeta_01.dat.unreadable-2"), "not a protected file");
    EXPECT_TRUE(app.log().contains("SPOSTATI IN IfModCrashMeta_01.dat.unreadable-2"));
}

TEST(StartupState, EveryUnreadableBodyRecordIsKeptAsideWithItsKey) {
    test::TempDir dir;
    ProtectedStore(dir.path()).save("IfModCrashMeta_01.dat", {{"PesoInKg", 70.0}, {"AltezzaInCm", 175.0}});
    // Saves are written in the background; the record and its key have to be on disk before the
    // loop reads one and removes the other.
    save_wait_all();
    TestOptions o = offline();
    o.dataDir = dir.path();
    // The key is lost twice; each start finds a record it cannot open.
    std::vector<std::string> keys;
    for (int start = 1; start <= 2; ++start) {
        // The key is read before it is removed. On the first pass it is the one that sealed the 70
        // kg record, on the second the one that the first start made for its replacement.
        keys.push_back(file_read_all(dir.path() / ".fortivo.key"));
        std::filesystem::remove(dir.path() / ".fortivo.key");
        TestApp app(o);
        app.step(5);
        EXPECT_TRUE(app.log().contains("SPOSTATI IN IfModCrashMeta_01.dat.unreadable-" + std::to_string(start)));
    }
    auto open_with = [&](const std::string& key, const std::string& copy) {
        test::TempDir other;
        // A store takes its key from its own folder, so each copy is opened in an empty folder
        // next to the key that belonged to it. The temporary stream closes at the end of the
        // statement, before the store reads the file.
        std::ofstream(other.path() / ".fortivo.key", std::ios::binary) << key;
        std::filesystem::permissions(other.path() / ".fortivo.key", std::filesystem::perms::owner_read);
        std::filesystem::copy_file(dir.path() / copy, other.path() / "copy.dat");
        return ProtectedStore(other.path()).load("copy.dat");
    };
    const auto first = open_with(keys[0], "IfModCrashMeta_01.dat.unreadable-1");
    ASSERT_EQ(first.status, ProtectedStore::LoadStatus::Ok);
    EXPECT_EQ(std::get<double>(first.map.at("PesoInKg")), 70);
    const auto second = open_with(keys[1], "IfModCrashMeta_01.dat.unreadable-2");
    ASSERT_EQ(second.status, ProtectedStore::LoadStatus::Ok);
    // The second copy is the empty record that the first start wrote after moving the real one
    // away, hence 0 and not 70.
    EXPECT_EQ(std::get<double>(second.map.at("PesoInKg")), 0);
}

// A settings or list file that exists but cannot be read is moved aside, never written
// over, and the start goes on as for a missing one.
TEST(StartupState, UnreadableSettingsAndListFilesGoAsideAndTheStartGoesOn) {
    // Three ways in which a file exists but cannot be read as one: its mode forbids it, opening a
    // pipe to read waits for a writer, and /dev/zero never comes to an end. A start that simply
    // opened and read the last two would hang.
    enum Kind { NoAccess, Fifo, LinkToZero };
    struct Case {
        const char* file;
        Kind kind;
    };
    const Case cases[] = {
        {"Data_1.ini", NoAccess},         {"Data_1.ini", Fifo},
        {"Data_1.ini", LinkToZero},       {"Datafortivo_2.ini", NoAccess},
        {"ListaCoach_1.ini", Fifo},       {"ListaAmiciSelezionati_1.ini", LinkToZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.kind));
        test::TempDir dir;
        // Mode bits do not hold back root, so the first kind depends on plain user access.
        // Declared after the folder, this object is destroyed before it.
        test::PlainUserAccess user(dir.path());
        const auto path = dir.path() / c.file;
        const std::string settings = "[InfoBase]\nUUID=the-first-uuid\nStatoMusica=0\n";
        if (c.kind == NoAccess) {
            // The temporary stream is closed, and its text written, before the next line takes the
            // permissions away.
            std::ofstream(path) << settings;
            std::filesystem::permissions(path, std::filesystem::perms::none);
        } else if (c.kind == Fifo) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink("/dev/zero", path);
        }
        TestOptions o = offline();
        o.dataDir = dir.path();
        TestApp app(o);
        app.step(30);
        EXPECT_EQ(app.screenName(), "NESSUNA_CONNESSIONE");
        const std::string aside = std::string(c.file) + ".unreadable-1";
        EXPECT_TRUE(app.log().contains("SPOSTATO IN " + aside));
        if (c.kind == NoAccess) {
            // The moved file keeps its closed mode, so reading is allowed again before its bytes
            // are compared.
            std::filesystem::permissions(dir.path() / aside, std::filesystem::perms::owner_read);
            EXPECT_EQ(file_read_all(dir.path() / aside), settings);
            // A new UUID under the old name shows that the start made a new file instead of
            // reaching the old contents.
            EXPECT_NE(IniFile(path).readString("InfoBase", "UUID", ""), "the-first-uuid");
        } else {
            // The check follows links, so a link to /dev/zero counts as a device. The log line
            // above is what proves that the move happened.
            EXPECT_FALSE(std::filesystem::is_regular_file(dir.path() / aside));
        }
        // Only the two settings files begin with "Data". They must be made anew, with music at its
        // default 1 instead of the 0 in the file moved away.
        if (std::string(c.file).rfind("Data", 0) == 0) {
            EXPECT_TRUE(std::filesystem::is_regular_file(path));
            EXPECT_EQ(global(app.engine()).StatoMusica, 1);
        }
    }
}

// Saves and downloads alike (the picture caches are folders of their own) leave one pattern.
TEST(StartupState, AStartRemovesTheTemporaryFilesOfSavesAndDownloadsThatWereCutShort) {
    test::TempDir dir;
    // Carries the number of this running process, so it stands for a save still in progress and
    // has to stay.
    const std::string live = "Data_1.ini.tmp-" + std::to_string(getpid()) + "-00ff00ff";
    // The number in the middle is the writer's process. This one is far above what Linux gives
    // out, so no such process can be running. One name carries the ending twice and must go as
    // well.
    const char* dead[] = {"Data_1.ini.tmp-2147483646-0a1b2c3d", ".fortivo.key.tmp-2147483646-123456",
                          "IfModCrashMeta_01.dat.tmp-2147483646-deadbeef",
                          "IMMAGINI_SHIRT/B0X.jpg.tmp-2147483646-0a1b2c3d",
                          "IMMAGINI_SHIRT/B0X.jpg.tmp-2147483646-0a1b2c3d.tmp-2147483646-1234abcd",
                          "FOTO_ARTICOLI_TEMP/12.tmp-2147483646-00c0ffee",
                          "FotoProfilo_10002.img.tmp-2147483646-5eed5eed"};
    // Deeper than the data folder's own folders, or through a link, nothing is ours.
    test::TempDir outside;
    // The sweep covers the data folder and the folders directly in it. This one is two levels
    // down, and the other is reached only through a link, so matching names in both must survive.
    const std::filesystem::path other = outside.path(), deep = dir.path() / "servers" / "deep";
    std::ofstream(other / "x.tmp-2147483646-0a1b2c3d") << "not ours";
    std::filesystem::create_directory_symlink(other, dir.path() / "linked");
    std::filesystem::create_directories(deep);
    std::ofstream(deep / "y.tmp-2147483646-0a1b2c3d") << "not ours";
    std::filesystem::create_directories(dir.path() / "IMMAGINI_SHIRT");
    std::filesystem::create_directories(dir.path() / "FOTO_ARTICOLI_TEMP");
    for (const char* f : dead) std::ofstream(dir.path() / f) << "half a save";
    // The second name has ".tmp-" but no process number after it, so it does not fit the pattern.
    for (const std::string& f : {live, std::string("notes.tmp-kept")})
        std::ofstream(dir.path() / f) << "not ours to remove";
    TestOptions o = offline();
    o.dataDir = dir.path();
    TestApp app(o);
    app.step(5);
    for (const char* f : dead) EXPECT_FALSE(std::filesystem::exists(dir.path() / f)) << f;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / live));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "notes.tmp-kept"));
    EXPECT_TRUE(std::filesystem::exists(other / "x.tmp-2147483646-0a1b2c3d"));
    EXPECT_TRUE(std::filesystem::exists(deep / "y.tmp-2147483646-0a1b2c3d"));
}

TEST(StartupState, InstallTagShape) {
    TestOptions o = offline();
    // The single-digit month, day, hour and second show that the tag does not pad its parts with
    // zeros.
    o.date = DateTime{2026, 7, 4, 9, 41, 7, 6};
    TestApp app(o);
    app.step(5);
    const std::string tag = global(app.engine()).GlobalInfoTra;
    // month, digit, day, digit, hour, digit, minute, digit, second
    std::vector<std::string> parts;
    std::stringstream ss(tag);
    for (std::string p; std::getline(ss, p, '-');) parts.push_back(p);
    ASSERT_EQ(parts.size(), 9u) << tag;
    EXPECT_EQ(parts[0], "7");
    EXPECT_EQ(parts[2], "4");
    EXPECT_EQ(parts[4], "9");
    EXPECT_EQ(parts[6], "41");
    EXPECT_EQ(parts[8], "7");
    for (int i : {1, 3, 5, 7}) EXPECT_EQ(parts[static_cast<std::size_t>(i)].size(), 1u);
}

// The first start's end relies on the identity it made: the start-up is over only once the
// identity is on disk, even with the writer held up meanwhile.
TEST(StartupState, TheStartUpEndsOnceTheIdentityItMadeIsOnDisk) {
    TestOptions o = offline();
    o.startApp = false;
    TestApp app(o);
    std::promise<void> go;
    // Holds the background writer until `go` is set, so nothing posted after this reaches the disk
    // before then. The future is shared because the posted job may have to be copied, which a
    // plain future does not allow.
    save_writer_post([f = go.get_future().share()] { f.wait(); });
    // The writer is let go from another thread, since this one is busy in startAt. If the start-up
    // did not wait for its files, it would end well within the 300 ms and the checks below would
    // find nothing.
    auto release = std::async(std::launch::async, [&go] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        go.set_value();
    });
    app.startAt(Screen::INI);
    // Read with a plain stream straight after the return, so that only bytes already on disk
    // count.
    std::ifstream in(app.dataDir() / "Data_1.ini");
    const std::string onDisk{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(onDisk.find("UUID="), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(app.dataDir() / kCredentialFile));
    release.get();
}

TEST(StartupState, AppResetKeepsDataFilesAndMakesANewIdentity) {
    TestApp app(offline());
    app.step(30);
    Engine& e = app.engine();
    {
        IniFile list(app.dataDir() / "ListaCoach_1.ini");
        list.writeString("Lists", "0", list_write({"7"}));
        list.close();
    }
    const std::string tag = global(e).GlobalInfoTra;
    const std::string uuid = IniFile(app.dataDir() / "Data_1.ini").readString("InfoBase", "UUID", "");
    const std::string password = credential_read(e, "PASSWORD");
    // The raw bytes are kept, so even a rewrite of the same history would show if it changed the
    // file.
    const std::string calories = app.readFile("IfModCrashTraCalo_01.dat");
    app.clock().advanceFrame();
    DISTRUGGI_INI_PRINCIPALE(e);
    app.step();
    EXPECT_EQ(e.currentScreen(), 0);
    // After the return to screen 0 the whole road runs again, and on its way makes the new tag,
    // UUID and password.
    app.step(60);
    EXPECT_NE(global(e).GlobalInfoTra, tag);
    EXPECT_NE(IniFile(app.dataDir() / "Data_1.ini").readString("InfoBase", "UUID", ""), uuid);
    EXPECT_NE(credential_read(e, "PASSWORD"), password);
    EXPECT_EQ(app.readFile("IfModCrashTraCalo_01.dat"), calories);
    // The list was put on disk after the first start had read its lists, so finding it in the
    // globals shows that the file survived the reset and was read again.
    EXPECT_EQ(global(e).ListaCoach, (TextList{"7"}));
}

TEST(StartupState, AValueWithALineBreakReadsBackAndInjectsNoKey) {
    TestApp app(offline());
    app.step(20);
    {
        IniFile ini(app.dataDir() / "Data_1.ini");
        // Written as it stands, this value would open a second InfoBase section with a UUID of its
        // own. The two checks below require that it comes back whole and that the real UUID is
        // still the one found.
        ini.writeString("InfoBase", "first_name", "Ann\n[InfoBase]\nUUID=forged");
        ini.close();
    }
    IniFile ini(app.dataDir() / "Data_1.ini");
    EXPECT_EQ(ini.readString("InfoBase", "first_name", ""), "Ann\n[InfoBase]\nUUID=forged");
    EXPECT_NE(ini.readString("InfoBase", "UUID", ""), "forged");
}

TEST(StartupGeometry, CanvasAndColumnByDisplay) {
    struct Case {
        SystemProfile system;
        Size display;
        double width, column;
    };
    // On phones the height is taken as 1024 and the width follows the display: 1080 / 1920 * 1024
    // = 576, and 1536 / 2048 * 1024 = 768. The desktop keeps 576 whatever its display. The column
    // is 430 for the two widths up to 530 and 450 for those from 576.
    const Case cases[] = {
        {SystemProfile::Android, {1080, 1920}, 576, 450},
        {SystemProfile::Ios, {530, 1024}, 530, 430},
        {SystemProfile::Android, {1080, 2340}, 1024.0 * 1080 / 2340, 430},
        {SystemProfile::Ios, {1536, 2048}, 768, 450},
        {SystemProfile::Desktop, {1080, 2340}, 576, 450},
    };
    for (const Case& c : cases) {
        TestOptions o = offline();
        o.system = c.system;
        o.display = c.display;
        TestApp app(o);
        app.step(5);
        const ShellGlobals& g = global(app.engine());
        EXPECT_DOUBLE_EQ(g.Larghezza, c.width);
        EXPECT_DOUBLE_EQ(g.AreaSinistra, c.column);
        EXPECT_DOUBLE_EQ(g.GlobalOverlayW, c.width - 100);
        if (c.system == SystemProfile::Desktop) {
            EXPECT_EQ(app.engine().screenSize(7).h, 650);
        }
    }
}

}  // namespace
}  // namespace fortivo
