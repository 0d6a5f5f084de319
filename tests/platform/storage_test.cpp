/*
 * Checks ini files, the protected store, the plain file helpers, the list and map text forms and
 * the content list. The storage tests write through a class or plant raw bytes in a temporary
 * folder, then open the same path again and compare what is read. A save can still be pending when
 * close() or save() returns, so tests call save_wait_all() before they rename, damage or copy a
 * saved file. The failure queue and the fault set by atomic_save_fail_next() are shared by the
 * whole process, so tests drain the one and use up or reset the other.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "platform/folders.hpp"
#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"
#include "platform/textdata.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "fortivo-storage-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so it needs a writable buffer, and
        // dir can be set from tmpl only afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // A save still pending could write into the folder while it is being removed, so the wait
        // comes first.
        save_wait_all();
        fs::remove_all(dir);
    }

    // Writes the bytes directly, going around the atomic save. The stream is a temporary, so the
    // file is flushed and closed when the statement ends and can be read at once.
    void put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Sorted, because a directory iterator promises no order and the tests compare against fixed
    // lists.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
};

using IniFileTest = StorageTest;

TEST_F(IniFileTest, InterruptedSaveLeavesTheOldFileAndReportsTheFileAndStep) {
    // Empties the queue of what earlier tests left, so that the count of one failure below belongs
    // to this test.
    save_failures_take();
    // Indexed by the step number itself, with index 0 as filler: step 2 gives "fsync: " and so the
    // expected reason "fsync: Input/output error".
    const char* const kStep[] = {"", "write: ", "fsync: ", "rename: "};
    for (int step : {1, 2, 3}) {
        SCOPED_TRACE(step);
        const fs::path path = dir / "settings.ini";
        {
            IniFile ini(path);
            ini.writeString("s", "k", "old");
            ASSERT_TRUE(ini.close());
        }
        // The old file is on disk before the next save (else that one takes its place).
        save_wait_all();
        // What a crash during an earlier save would have left behind.
        const fs::path stray = dir / "settings.ini.tmp-1-0000abcd";
        put(stray, "[s]\nk=from-temp\n");
        {
            IniFile ini(path);
            ini.writeString("s", "k", "new");
            // Set after the first file has reached the disk and just before close() hands over the
            // new one, so the fault meets this save and not the earlier one.
            atomic_save_fail_next(step);
            // The writer finds the failure; the frame thread hears of it through the queue.
            EXPECT_TRUE(ini.close());
        }
        // The failure is queued while the save is carried out, so taking the queue before this
        // wait could find it empty.
        save_wait_all();
        const std::vector<SaveFailure> failed = save_failures_take();
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].file, path);
        EXPECT_EQ(failed[0].reason, std::string(kStep[step]) + "Input/output error");
        // "old" rules out two wrong outcomes at once: "new" would mean that the failed save got
        // through, "from-temp" that a reader picked up the stray temporary file.
        EXPECT_EQ(IniFile(path).readString("s", "k", "?"), "old");
        // The planted stray is still there and nothing else is, so the failed save has cleared
        // away its own temporary file and left one it did not make.
        EXPECT_EQ(names(), (std::vector<std::string>{"settings.ini", stray.filename().string()}));

        // The fault counts for one save: the same change, made again, goes through.
        IniFile again(path);
        again.writeString("s", "k", "new");
        EXPECT_TRUE(again.close());
        // Read before the wait, so a newly opened IniFile must give the closed text whether or not
        // it has reached the disk yet.
        EXPECT_EQ(IniFile(path).readString("s", "k", "?"), "new");
        save_wait_all();
        EXPECT_TRUE(save_failures_take().empty());
        fs::remove(stray);
    }
}

TEST_F(IniFileTest, AnyTextRoundTrips) {
    struct Case {
        std::string value;
        bool plain;  // written as it is
    };
    // Values marked false would be lost or misread if written raw: line breaks, edge spaces,
    // quotes, a whole [section], backslashes. The NUL case passes its length of 8, since a plain
    // literal would end at "nul".
    const Case kCases[] = {
        {"", true},
        {"simple words", true},
        {"a=b=c", true},
        {";not a comment", true},
        {"#not a comment", true},
        {"in[side]", true},
        {"<<<END", true},
        {"àèìòù ñ € 日本", true},
        {"two\nlines", false},
        {"carriage\r\nreturn", false},
        {"\r", false},
        {"[section]", false},
        {"say \"hi\"", false},
        {"\"quoted\"", false},
        {"  leading", false},
        {"trailing  ", false},
        {"\ttabs\t", false},
        {" ", false},
        {"back\\slash", false},
        {"ends with \\", false},
        {"\\~looks escaped", false},
        {"\\~", false},
        {"\\x41\\n", false},
        {std::string("nul\0byte", 8), false},
        {"\x01\x7f control", true},
        {"mixed [=;#] \"\n\\ àé ", false},
    };
    const fs::path path = dir / "values.ini";
    {
        IniFile ini(path);
        for (size_t i = 0; i < std::size(kCases); ++i)
            ini.writeString("sec", "k" + std::to_string(i), kCases[i].value);
        // Comes after the awkward values, so a line break or bracket that leaked out of one of
        // them would spoil this key too.
        ini.writeString("sec", "after", "last");
        ASSERT_TRUE(ini.close());
    }
    const std::string text = file_read_all(path);
    IniFile ini(path);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const std::string key = "k" + std::to_string(i);
        SCOPED_TRACE(key);
        EXPECT_EQ(ini.readString("sec", key, "?"), kCases[i].value);
        // Looks for the whole raw line. The leading newline ties the match to a line start, and
        // the section header above k0 supplies it for the first key. The equality demands both
        // directions: plain values appear unchanged, the others do not.
        EXPECT_EQ(text.find("\n" + key + "=" + kCases[i].value + "\n") != std::string::npos,
                  kCases[i].plain);
    }
    EXPECT_EQ(ini.readString("sec", "after", "?"), "last");
}

TEST_F(IniFileTest, LegacyQuotedValuesReadUnquoted) {
    const fs::path path = dir / "old.ini";
    // Planted raw, since writeString would escape the quotes. It also covers CRLF line ends and
    // spaces around the equals sign. A surrounding pair of quotes is dropped, so num reads as 12,
    // but the single quote in "one" has no partner and stays.
    put(path, "[s]\r\nname=\"abc\"\r\nnum = \"12\"\r\nempty=\"\"\r\none=\"\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readString("s", "name", "?"), "abc");
    EXPECT_EQ(ini.readReal("s", "num", 0), 12);
    EXPECT_EQ(ini.readString("s", "empty", "?"), "");
    EXPECT_EQ(ini.readString("s", "one", "?"), "\"");
}

TEST_F(IniFileTest, ReadRealTakesNumbersOnly) {
    struct Case {
        const char* stored;
        double expected;
    };
    // The whole text must be one finite decimal number, apart from spaces around it. "12abc"
    // therefore gives the default -1 and not 12, and "nan", "inf" and hexadecimal are turned down
    // as well.
    const Case kCases[] = {
        {"12", 12},    {" 12.5 ", 12.5}, {"-3", -3},  {"+4", 4},     {"1e3", 1000},
        {"abc", -1},   {"", -1},         {"12abc", -1}, {"1 2", -1}, {"nan", -1},
        {"inf", -1},   {"0x10", -1},     {"-", -1},
    };
    const fs::path path = dir / "n.ini";
    put(path, "");
    {
        IniFile ini(path);
        for (size_t i = 0; i < std::size(kCases); ++i)
            ini.writeString("n", "k" + std::to_string(i), kCases[i].stored);
    }
    IniFile ini(path);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].stored);
        EXPECT_EQ(ini.readReal("n", "k" + std::to_string(i), -1), kCases[i].expected);
    }
    // A missing key and a missing section fall back alike; the different defaults 7 and 8 show
    // that the caller's own value comes back.
    EXPECT_EQ(ini.readReal("n", "missing", 7), 7);
    EXPECT_EQ(ini.readReal("nosection", "x", 8), 8);
}

TEST_F(IniFileTest, WriteRealIsShortestAndRoundTrips) {
    struct Case {
        double value;
        const char* stored;
    };
    // Each expected text also serves as the key. Negative zero loses its sign, which still
    // compares equal to -0.0 when read back; 1e20 is written out in digits, and one third gets as
    // many digits as it takes to return the same double.
    const Case kCases[] = {
        {3, "3"},          {-42, "-42"},           {-0.0, "0"},
        {2.5, "2.5"},      {0.1, "0.1"},           {1.0 / 3, "0.3333333333333333"},
        {1e20, "100000000000000000000"},           {1e-9, "1e-09"},
    };
    const fs::path path = dir / "r.ini";
    {
        IniFile ini(path);
        for (const auto& c : kCases) ini.writeReal("r", c.stored, c.value);
    }
    IniFile ini(path);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ini.readString("r", c.stored, "?"), c.stored);
        EXPECT_EQ(ini.readReal("r", c.stored, -1), c.value);
    }
}

TEST_F(IniFileTest, ReadingAMissingFileCreatesNothing) {
    const fs::path path = dir / "missing.ini";
    {
        IniFile ini(path);
        EXPECT_EQ(ini.readString("s", "k", "def"), "def");
        EXPECT_FALSE(ini.sectionExists("s"));
        EXPECT_FALSE(ini.keyExists("s", "k"));
        // Deleting a key that is not there counts as no change, so the close() after it has
        // nothing to save and creates no file.
        ini.deleteKey("s", "k");
        EXPECT_TRUE(ini.close());
    }
    { IniFile unclosed(path); }
    // Covers both ways an IniFile can end, by close() and by its destructor: without a change
    // neither may leave a file behind.
    EXPECT_TRUE(names().empty());
}

TEST_F(IniFileTest, WritesDeletesAndUnchangedFilesStayUntouched) {
    const fs::path path = dir / "w.ini";
    {
        IniFile ini(path);
        ini.writeString("a", "x", "1");
        ini.writeString("a", "y", "2");
        ini.writeString("b", "z", "3");
    }  // saved without an explicit close
    {
        IniFile ini(path);
        ini.deleteKey("a", "x");
        ini.deleteSection("b");
        ASSERT_TRUE(ini.close());
    }
    IniFile ini(path);
    // Deleting one key leaves its neighbour in the section, while deleting a section takes its
    // keys along.
    EXPECT_FALSE(ini.keyExists("a", "x"));
    EXPECT_TRUE(ini.keyExists("a", "y"));
    EXPECT_FALSE(ini.sectionExists("b"));

    // Re-writing the same values is no change, so no save (and no failure) happens.
    ini.writeString("a", "y", "2");
    atomic_save_fail_next(1);
    EXPECT_TRUE(ini.close());
    // Clears the fault, so that it cannot hit the first save of a later test in this process.
    atomic_save_fail_next(0);
}

TEST_F(IniFileTest, FileHelpers) {
    // A missing file is no error for these helpers: reading gives an empty string, and deleting
    // gives false because nothing was removed.
    EXPECT_EQ(file_first_line(dir / "none"), "");
    EXPECT_EQ(file_read_all(dir / "none"), "");
    EXPECT_FALSE(file_exists(dir / "none"));
    EXPECT_FALSE(file_delete(dir / "none"));
    put(dir / "f", "first\r\nsecond\n");
    EXPECT_TRUE(file_exists(dir / "f"));
    // The first line comes without its CR as well as its LF, while file_read_all keeps both byte
    // for byte.
    EXPECT_EQ(file_first_line(dir / "f"), "first");
    EXPECT_EQ(file_read_all(dir / "f"), "first\r\nsecond\n");
    EXPECT_TRUE(atomic_save(dir / "f", "replaced"));
    EXPECT_EQ(file_read_all(dir / "f"), "replaced");
    EXPECT_TRUE(file_delete(dir / "f"));
    EXPECT_FALSE(file_exists(dir / "f"));
}

// Anything but a readable regular file within the size limit: read at once as empty, and
// never replaced by a save.
TEST_F(IniFileTest, FilesThatCannotBeReadReadEmptyAndAreNeverSavedOver) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    // The last two cases hold valid ini text, so a read that went ahead, even in part, would
    // return "kept" and not the default. The long file is one byte over the limit. A fifo with no
    // writer would block a plain open, and /dev/zero has no end.
    const Case kCases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"link to zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"no access",
         [this](const fs::path& p) {
             put(p, "[A]\nk=kept\n");
             fs::permissions(p, fs::perms::none);
         }},
        {"too long",
         [this](const fs::path& p) {
             put(p, "[A]\nk=kept\n");
             fs::resize_file(p, kIniFileLimit + 1);
         }},
    };
    // Root can read a file whose permission bits are all clear, so the "no access" case means
    // something only without such rights.
    test::PlainUserAccess user(dir);
    save_failures_take();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const fs::path p = dir / c.what;
        c.make(p);
        // symlink_status does not follow links, so "link to zero" is judged as a link, before and
        // after, and not as the device it points to.
        const auto before = fs::symlink_status(p);
        IniFile ini(p);
        EXPECT_EQ(ini.status(), FileStatus::Unreadable);
        EXPECT_EQ(ini.readString("A", "k", "default"), "default");
        ini.writeString("A", "k", "new");
        // The refusal comes from close() itself, unlike a fault met while writing, where close()
        // still returns true. That is why the failure can be taken here without a wait.
        EXPECT_FALSE(ini.close());
        // The change is lost, so it counts as a failed save.
        const std::vector<SaveFailure> failed = save_failures_take();
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].file, p);
        EXPECT_EQ(fs::symlink_status(p).type(), before.type());
        EXPECT_EQ(fs::symlink_status(p).permissions(), before.permissions());
    }
    // The limit is inclusive: ten bytes pass a limit of 10. With a limit of 9 the file is
    // unreadable as a whole and is not cut to nine bytes.
    EXPECT_EQ(file_read_limited(dir / "none", 10).status, FileStatus::Missing);
    put(dir / "ten", "0123456789");
    EXPECT_EQ(file_read_limited(dir / "ten", 10).bytes, "0123456789");
    EXPECT_EQ(file_read_limited(dir / "ten", 9).status, FileStatus::Unreadable);
}

using ProtectedStoreTest = StorageTest;

TEST_F(ProtectedStoreTest, AKeyOrRecordThatIsNoRegularFileNeverStallsAndGoesAside) {
    ProtectedStore store(dir);
    ASSERT_TRUE(store.save("p.dat", {{"a", 1.0}}));
    save_wait_all();
    // The real key goes out of the way and a fifo takes its name. Opening a fifo for reading
    // normally blocks until a writer comes, so a careless read of the key would hang the test
    // here.
    fs::rename(dir / ".fortivo.key", dir / "key.saved");
    ASSERT_EQ(mkfifo((dir / ".fortivo.key").c_str(), 0600), 0);
    EXPECT_EQ(store.load("p.dat").status, ProtectedStore::LoadStatus::Unreadable);
    ASSERT_TRUE(store.save("p.dat", {{"b", 2.0}}));
    // Still a fifo under the new name, so the odd key was renamed and neither read nor copied. The
    // save has then made a new key, with which the next load succeeds.
    EXPECT_EQ(fs::symlink_status(dir / ".fortivo.key.unreadable-1").type(), fs::file_type::fifo);
    EXPECT_EQ(store.load("p.dat").map, (StoreMap{{"b", 2.0}}));

    save_wait_all();
    fs::remove(dir / "p.dat");
    fs::create_symlink("/dev/zero", dir / "p.dat");
    // The link counts as an existing record although no regular file is behind it, so load()
    // reports Unreadable and not Missing.
    EXPECT_TRUE(store.exists("p.dat"));
    const auto loaded = store.load("p.dat");
    EXPECT_EQ(loaded.status, ProtectedStore::LoadStatus::Unreadable);
    EXPECT_EQ(loaded.asideName, "p.dat.unreadable-2");  // -1 is the record the lost key sealed
    EXPECT_TRUE(fs::is_symlink(dir / "p.dat.unreadable-2"));
}

TEST_F(ProtectedStoreTest, ValuesKeepTheirTypes) {
    ProtectedStore store(dir);
    EXPECT_EQ(store.load("p.dat").status, ProtectedStore::LoadStatus::Missing);
    // 12.0 and "12" would be the same if types were dropped. The token's length of 18 is in bytes:
    // 12 for "secret-token", one newline, one NUL, and two for each accented letter in UTF-8.
    const StoreMap map = {
        {"number", 12.0},
        {"numericText", std::string("12")},
        {"empty", std::string()},
        {"fraction", 0.1},
        {"token", std::string("secret-token\n\0àé", 18)},
    };
    ASSERT_TRUE(store.save("p.dat", map));
    EXPECT_TRUE(store.exists("p.dat"));
    // The record must not show its text in the clear.
    EXPECT_EQ(file_read_all(dir / "p.dat").find("secret-token"), std::string::npos);

    const auto loaded = store.load("p.dat");
    EXPECT_EQ(loaded.status, ProtectedStore::LoadStatus::Ok);
    EXPECT_EQ(loaded.map, map);
    EXPECT_TRUE(std::holds_alternative<std::string>(loaded.map.at("numericText")));

    // stat looks at the disk itself, so the key has to be written first.
    save_wait_all();
    struct stat st {};
    ASSERT_EQ(stat((dir / ".fortivo.key").c_str(), &st), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner and
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ProtectedStoreTest, DamagedFileIsUnreadableAndMovedAside) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    // Damage at the start, near the start, at the end, by shortening and by emptying. One flipped
    // bit is enough to make the whole record unreadable.
    const Case kCases[] = {
        {"magic", [](std::string& b) { b[0] ^= 1; }},
        {"nonce", [](std::string& b) { b[10] ^= 0x80; }},
        {"last byte", [](std::string& b) { b.back() ^= 1; }},
        {"truncated", [](std::string& b) { b.resize(b.size() / 2); }},
        {"empty", [](std::string& b) { b.clear(); }},
    };
    ProtectedStore store(dir);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(store.save("p.dat", {{"a", 1.0}, {"b", std::string("x")}}));
        // Without this wait the pending save could land after the damaged bytes are put in place
        // and repair them.
        save_wait_all();
        std::string bytes = file_read_all(dir / "p.dat");
        c.damage(bytes);
        put(dir / "p.dat", bytes);

        const auto loaded = store.load("p.dat");
        EXPECT_EQ(loaded.status, ProtectedStore::LoadStatus::Unreadable);
        EXPECT_TRUE(loaded.map.empty());
        // The failed load has freed the name, so the next save starts a new record and cannot
        // overwrite the damaged one, which is kept byte for byte.
        EXPECT_FALSE(store.exists("p.dat"));
        EXPECT_TRUE(file_exists(dir / "p.dat.unreadable-1"));
        EXPECT_EQ(file_read_all(dir / "p.dat.unreadable-1"), bytes);

        ASSERT_TRUE(store.save("p.dat", {{"fresh", 2.0}}));
        EXPECT_EQ(store.load("p.dat").map, (StoreMap{{"fresh", 2.0}}));
        EXPECT_EQ(file_read_all(dir / "p.dat.unreadable-1"), bytes);
        save_wait_all();
        // Frees the number again. Otherwise the next case would find its damaged file under -2.
        fs::remove(dir / "p.dat.unreadable-1");
    }
}

TEST_F(ProtectedStoreTest, FileFromAnotherFolderIsUnreadable) {
    const fs::path other = dir / "other";
    fs::create_directory(other);
    ASSERT_TRUE(ProtectedStore(other).save("p.dat", {{"a", 1.0}}));
    save_wait_all();
    // Takes the record without the key it was sealed with.
    fs::copy_file(other / "p.dat", dir / "p.dat");
    ProtectedStore store(dir);
    // With a key present, the load below fails because the key is the wrong one, not because there
    // is none.
    ASSERT_TRUE(store.save("q.dat", {{"b", 2.0}}));  // makes this folder's own key
    EXPECT_EQ(store.load("p.dat").status, ProtectedStore::LoadStatus::Unreadable);
    EXPECT_TRUE(file_exists(dir / "p.dat.unreadable-1"));
}

TEST_F(ProtectedStoreTest, BadKeyFileIsKeptAsideAndReplaced) {
    ProtectedStore store(dir);
    ASSERT_TRUE(store.save("p.dat", {{"a", 1.0}}));
    save_wait_all();
    const std::string key = file_read_all(dir / ".fortivo.key");
    // One added newline makes the key file bad: it is not trimmed, although the key's own bytes
    // are still there.
    put(dir / ".fortivo.key", key + "\n");

    EXPECT_EQ(store.load("p.dat").status, ProtectedStore::LoadStatus::Unreadable);
    EXPECT_EQ(file_read_all(dir / ".fortivo.key"), key + "\n");  // a load never replaces it
    ASSERT_TRUE(store.save("p.dat", {{"b", 2.0}}));
    // The save moves the bad key aside unchanged and makes another, which the load that follows
    // uses.
    EXPECT_EQ(file_read_all(dir / ".fortivo.key.unreadable-1"), key + "\n");
    EXPECT_EQ(store.load("p.dat").map, (StoreMap{{"b", 2.0}}));
}

TEST_F(ProtectedStoreTest, NamesOutsideTheFolderAreRefused) {
    ProtectedStore store(dir / "data");
    fs::create_directory(dir / "data");
    // An empty name, the parent folder, names with a path in them, and the name of the store's own
    // key file, which a record would overwrite.
    for (const char* name : {"", "..", "../escape", "a/b", ".fortivo.key"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store.save(name, {{"a", 1.0}}));
        // Missing and not Unreadable: a refused name is treated as if there were nothing to load.
        EXPECT_EQ(store.load(name).status, ProtectedStore::LoadStatus::Missing);
    }
    // "../escape" seen from the data folder would have landed here.
    EXPECT_FALSE(file_exists(dir / "escape"));
}

TEST(TextDataTest, ListsAndMapsRoundTrip) {
    const TextList list = {"", "plain", "quote \" and \\", "line\nbreak", "àé 日本", "[1,2]",
                           std::string("nul\0", 4)};
    EXPECT_EQ(list_read(list_write(list)), list);
    EXPECT_EQ(list_read(list_write({})), TextList{});

    TextMap map;
    // Pairs each text with the one at the opposite end, so the awkward texts serve as keys too: of
    // the seven, "" maps to the text with the NUL, that one maps back to "", and the middle one
    // maps to itself.
    for (size_t i = 0; i < list.size(); ++i) map[list[i]] = list[list.size() - 1 - i];
    EXPECT_EQ(map_read(map_write(map)), map);
}

TEST(TextDataTest, UnreadableTextGivesEmpty) {
    // Broken text and sound text of another kind give the same empty list. "[1," shows that
    // elements read before the break are not kept.
    for (const char* text : {"", "not json", "[1,", "{}", "\"text\"", "42", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(list_read(text).empty());
    }
    for (const char* text : {"", "{\"a\":", "[]", "[\"a\"]", "\"text\""}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(map_read(text).empty());
    }
}

TEST(TextDataTest, OtherElementsAreTextOrSkipped) {
    // Numbers and booleans turn into their text, while null and nested lists or objects are
    // dropped without failing the rest.
    EXPECT_EQ(list_read(R"(["a", 1, 2.5, true, null, [3], {"x": 1}])"),
              (TextList{"a", "1", "2.5", "true"}));
    EXPECT_EQ(map_read(R"({"a": "x", "n": 7, "z": null, "o": {}})"),
              (TextMap{{"a", "x"}, {"n", "7"}}));
}

}  // namespace
}  // namespace fortivo

namespace fortivo {
namespace {

// The shipped content passes the start's check, and its list names every file it holds, so a
// file added to the content is not left off the list.
TEST(ContentFolder, TheShippedListNamesEveryShippedFile) {
    const fs::path content = FORTIVO_CONTENT_DIR;
    EXPECT_EQ(content_folder_check(content), "");
    std::istringstream list(file_read_all(content / kContentListFile));
    std::set<std::string> listed;
    // Takes a line as it stands, while content_folder_check also accepts edge spaces and a comment
    // after the name. A shipped line with either would pass the check but match no file here.
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') listed.insert(line);
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        const std::string name = fs::relative(entry.path(), content).string();
        // The list does not name itself, and .gitkeep is exempt. Folders are passed over, but the
        // files in them are visited with their relative path, as in "A/b.txt".
        if (entry.is_regular_file() && name != kContentListFile && name != ".gitkeep") {
            EXPECT_TRUE(listed.contains(name)) << name << " is not in " << kContentListFile;
        }
    }
}

TEST(ContentFolder, AListThatNamesNothingOrLeavesTheFolderIsRefused) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("fortivo-content-" + std::to_string(::getpid()));
    fs::create_directories(dir / "A");
    std::ofstream(dir / "A" / "b.txt") << "x";
    struct Case {
        const char* list;
        const char* says;  // "" when the folder is taken
    };
    // One bad line refuses the whole list, even beside a good one. "A" exists but is a folder, so
    // it counts as lacking. The last case shows what is stripped from a line: edge spaces, a
    // trailing comment and the CR.
    const Case kCases[] = {
        {"# only a comment\n", "lists no file"},
        {"A/b.txt\n../outside.txt\n", "outside it"},
        {"/etc/passwd\n", "outside it"},
        {"A/b.txt\nA/c.txt\n", "it lacks A/c.txt"},
        {"A\n", "it lacks A"},
        {"  A/b.txt  # the one file\r\n", ""},
    };
    for (const Case& c : kCases) {
        // Opening for output empties the file, so each case replaces the list before it, and the
        // temporary stream is closed before the check reads it.
        std::ofstream(dir / kContentListFile) << c.list;
        const std::string why = content_folder_check(dir);
        if (*c.says == 0) {
            EXPECT_EQ(why, "") << c.list;
        } else {
            EXPECT_NE(why.find(c.says), std::string::npos) << c.list << ": " << why;
        }
    }
    // No list at all is refused with a message of its own, apart from a list that names nothing.
    fs::remove(dir / kContentListFile);
    EXPECT_NE(content_folder_check(dir).find("no list"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace fortivo
