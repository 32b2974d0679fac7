/*
 * Checks the key/value text store and the settings record built on it. TIniData loads text or a
 * file, reads keys case-blind with a default per call, rewrites pairs in place, appends new ones
 * and saves only when the text changed and still fits within kMaxFileBytes. Loading already
 * normalises every pair line, so Text() and Save reflect that even before any write.
 * ReadAppSettings and WriteAppSettings map a TAppSettings onto fixed keys, so most tests write,
 * reload and read again to prove values survive whole.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "session/app_settings.h"
#include "files/ini_data.h"
#include "scratch_folder.h"

namespace {

// Every line holding "=" is a pair: the key is trimmed and upper-cased, the value runs to the
// first ";" and is trimmed, and each loaded pair is rebuilt as KEY=value;comment even when it is
// not written. Other lines pass through, CRLF becomes LF, and a key not yet present is appended
// without ";".
TEST(IniData, RewritesPairsInPlaceAndKeepsOtherLines) {
    TIniData ini;
    ini.LoadText("; settings\r\n"
                 "\r\n"
                 "  com_port  =   3   ; the cable\r\n"
                 "no pair here\r\n"
                 "Curfold=/home/a/;\r\n"
                 "Page=2\r\n"
                 "=orphan ; empty key\r\n"
                 "FILE2=/home/op/site=north.Q72 ; a path with \"=\"\r\n");
    EXPECT_EQ(ini.ReadInteger("COM_PORT", 1), 3);
    EXPECT_EQ(ini.ReadString("curfold", "x"), "/home/a/");
    EXPECT_EQ(ini.ReadString("file2", ""), "/home/op/site=north.Q72");  // only the first "=" splits
    ini.WriteInteger("Page", 0);
    ini.WriteString("file1", "/tmp/b.Q72");
    EXPECT_EQ(ini.Text(),
              "; settings\n"
              "\n"
              "COM_PORT=3;the cable\n"
              "no pair here\n"
              "CURFOLD=/home/a/;\n"
              "PAGE=0;\n"
              "=orphan;empty key\n"
              "FILE2=/home/op/site=north.Q72;a path with \"=\"\n"
              "FILE1=/tmp/b.Q72\n");
}

// A missing file loads as empty text and Load still succeeds; "B" finds the earlier "b"
// case-blind, so pairs keep the order of first creation, not of the last write.
TEST(IniData, NewFileListsPairsInCreationOrder) {
    const ScratchFolder scratch("settings");
    TIniData ini;
    ASSERT_TRUE(ini.Load((scratch / "QV72_Win.ini").string()));
    ini.WriteInteger("b", 2);
    ini.WriteString("A", "x");
    ini.WriteInteger("B", 3);
    EXPECT_EQ(ini.Text(), "B=3\nA=x\n");
}

struct IntCase { const char* value; int expected; };
// A value past int range, such as 99999999999, takes the default rather than wrapping, while
// 2147483647 is still read; one leading sign is allowed, but hex, decimals, trailing text and a
// bare sign are not.
const IntCase kIntegers[] = {
    {"12", 12}, {"-5", -5}, {"+7", 7}, {"", 42}, {"3x", 42}, {"0x10", 42},
    {"1.5", 42}, {"-", 42}, {"+-5", 42}, {"99999999999", 42}, {"2147483647", 2147483647},
};

TEST(IniData, UnreadableIntegersAndEmptyTextsTakeTheirDefaults) {
    for (const auto& c : kIntegers) {
        TIniData ini;
        ini.LoadText(std::string("K=") + c.value + "\n");
        EXPECT_EQ(ini.ReadInteger("k", 42), c.expected) << c.value;
    }
    TIniData ini;
    // An empty value counts as absent, so "T=" gives the default just as a missing key does.
    ini.LoadText("T=\n");
    EXPECT_EQ(ini.ReadString("T", "def"), "def");
    EXPECT_EQ(ini.ReadString("missing", "def"), "def");
}

// The spaced pair and its comment come back as FRMX=20;left, while the comment line stays byte for
// byte.
TEST(IniData, SavesAtomicallyAndReadsBack) {
    const ScratchFolder scratch("settings");
    const auto path = scratch / "QV72_Win.ini";
    {
        std::ofstream out(path);
        out << "; kept\nFRMX = 10 ; left\n";
    }
    TIniData ini;
    ASSERT_TRUE(ini.Load(path.string()));
    ini.WriteInteger("frmx", 20);
    ASSERT_TRUE(ini.Save(path.string()));
    TIniData again;
    ASSERT_TRUE(again.Load(path.string()));
    EXPECT_EQ(again.ReadInteger("FRMX", -1), 20);
    EXPECT_EQ(again.Text(), "; kept\nFRMX=20;left\n");
}

TEST(IniData, RewritesTheFileOnlyWhenItsContentChanges) {
    const ScratchFolder scratch("settings");
    const auto path = scratch / "QV72_Win.ini";
    // Every save writes a new file and renames it over the old one: a new inode.
    const auto inode = [&path] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    struct Case { const char* before; int frmx; bool rewritten; };
    // Only the first case leaves the text exactly as it was, so only it keeps its inode; CRLF ends
    // and a missing last newline count as changes because Text() always ends each line with LF.
    const Case kCases[] = {
        {"FRMX=10;\nFRMY=5;\n", 10, false},
        {"FRMX=10;\nFRMY=5;\n", 11, true},
        {"FRMX=10;\r\nFRMY=5;\r\n", 10, true},  // line ends become LF
        {"FRMX=10;\nFRMY=5;", 10, true},           // the last line gets its end
    };
    for (const Case& c : kCases) {
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << c.before;
        const ino_t before = inode();
        TIniData ini;
        ASSERT_TRUE(ini.Load(path.string()));
        ini.WriteInteger("FRMX", c.frmx);
        ASSERT_TRUE(ini.Save(path.string()));
        EXPECT_EQ(inode() != before, c.rewritten) << c.before << " / " << c.frmx;
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "FRMX=" + std::to_string(c.frmx) + ";\nFRMY=5;\n");
    }
}

TEST(IniData, RefusesAPipeOrAnOversizedFileAndLeavesIt) {
    const ScratchFolder scratch("settings");
    const auto pipe = scratch / "pipe.ini";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto big = scratch / "big.ini";
    // "FRMX=1\n" adds 7 bytes, so the file is just past the limit.
    const std::string bigText = "FRMX=1\n" + std::string(TIniData::kMaxFileBytes, ';');
    std::ofstream(big, std::ios::binary) << bigText;

    struct RefusedCase { std::filesystem::path path; const char* problem; };
    for (const auto& c : {RefusedCase{pipe, "is not a regular file"}, RefusedCase{big, "is larger than 1024 KB"}}) {
        TIniData ini;
        // A refused Load leaves the store empty, so the read takes its default, and Save to the
        // refused path fails, leaving the pipe and the big file untouched, as checked after the
        // loop.
        EXPECT_FALSE(ini.Load(c.path.string()));  // a pipe would block here if it were opened for reading
        EXPECT_EQ(ini.Problem(), c.problem);
        EXPECT_EQ(ini.ReadInteger("FRMX", -1), -1);
        ini.WriteInteger("FRMX", 5);
        EXPECT_FALSE(ini.Save(c.path.string()));
        // A later good file is read and saved as any other.
        EXPECT_TRUE(ini.Load((scratch / "good.ini").string()));
        EXPECT_EQ(ini.Problem(), "");
        EXPECT_TRUE(ini.Save((scratch / "good.ini").string()));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    std::ifstream in(big, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bigText);
}

// A file the next start would refuse is never written: the one on disk stays.
TEST(IniData, NeverWritesAFileTheNextStartWouldRefuse) {
    const ScratchFolder scratch("settings");
    const std::string path = (scratch / "QV72_Win.ini").string();
    const std::string line = "A=1;\n";
    std::string text;
    while (text.size() + line.size() + 4 <= TIniData::kMaxFileBytes) text += line;
    // The padding line is "#", kMaxFileBytes - 4 - size - 2 dashes and "\n", so the whole text is
    // kMaxFileBytes - 4 bytes: room for exactly one 4-byte appended pair. The loaded pairs already
    // end in ";", so loading does not grow them.
    text += "#" + std::string(TIniData::kMaxFileBytes - 4 - text.size() - 2, '-') + "\n";
    std::ofstream(path, std::ios::binary) << text;
    const auto onDisk = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    TIniData ini;
    ASSERT_TRUE(ini.Load(path));
    ini.WriteInteger("B", 2);  // "B=2\n": exactly at the limit
    std::string problem;
    ASSERT_TRUE(ini.Save(path, &problem)) << problem;
    EXPECT_EQ(onDisk().size(), TIniData::kMaxFileBytes);
    ASSERT_TRUE(ini.Load(path));
    ini.WriteInteger("C", 3);
    // One more 4-byte pair would pass the limit, so Save refuses, reports why through problem and
    // leaves the file on disk as it was.
    EXPECT_FALSE(ini.Save(path, &problem));
    EXPECT_EQ(problem, "would be larger than 1024 KB, so it is left as it is");
    EXPECT_EQ(onDisk(), text + "B=2\n");

    // Rewriting a full file's pairs with their ";" grows it past the limit too.
    std::string pairs;
    while (pairs.size() + 4 <= TIniData::kMaxFileBytes) pairs += "A=1\n";
    // The plain pairs fit, but loading rebuilds each one as "A=1;", one byte longer, so even a
    // save with no writes would pass the limit.
    std::ofstream(path, std::ios::binary) << pairs;
    ASSERT_TRUE(ini.Load(path));
    EXPECT_FALSE(ini.Save(path, &problem));
    EXPECT_EQ(onDisk(), pairs);
}

// A value keeps its text and its line whatever it holds: a path with line breaks
// adds no key of its own, and ";" does not cut it short.
TEST(AppSettings, ValuesStayWholeOnTheirLine) {
    TAppSettings s;
    // Written raw, the folder's line breaks would add pairs of their own; the recent files add
    // ";", tabs, CR, other control bytes, backslashes and a byte above 0x7F.
    s.currentFolder = "/home/op/new\nH67WAIT=99\n";
    s.recentFiles = {"/home/op/site\nFACTPASS=s:00\n.Q72", "/home/op/a;b.Q72", " /tab\there\r\x1b]0;title\a.Q72 ",
                     "/home/op/C:\\data\\x41\\\xff.Q72"};
    // An empty store exercises appending, the loaded one replacing in place.
    for (const char* before : {"", "FILE1=/old.Q72 ; kept\nCURFOLD=/old/\n"}) {
        TIniData ini;
        ini.LoadText(before);
        WriteAppSettings(ini, s, true);
        const std::string text = ini.Text();
        // No control byte but "\n" may reach the text, so every such byte in a value is escaped on
        // write and must be restored exactly on read.
        for (char c : text) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= ' ') << int(c);
        TIniData again;
        again.LoadText(text);
        EXPECT_EQ(again.ReadString(kPasswordHashKey, "none"), "none") << text;
        const TAppSettings read = ReadAppSettings(again, "/opt/");
        EXPECT_EQ(read.currentFolder, s.currentFolder);
        EXPECT_EQ(read.recentFiles, s.recentFiles);
        // The embedded "H67WAIT=99" did not become a pair, so the wait keeps its default of 10.
        EXPECT_EQ(read.radioWait, 10);
    }
    // A backslash of a file written by hand that starts no escape reads as itself.
    TIniData hand;
    hand.LoadText("CURFOLD=C:\\QV72\\x4\\\n");
    EXPECT_EQ(hand.ReadString("CURFOLD", ""), "C:\\QV72\\x4\\");
}

TEST(AppSettings, MissingKeysTakeTheirDefaults) {
    // Placement fields of -1 mark values that were never stored; the port is COM1 but
    // unconfigured, and the folder falls back to the folder passed in.
    const TAppSettings s = ReadAppSettings(TIniData(), "/opt/qv72/");
    EXPECT_EQ(s.placement.x, -1);
    EXPECT_EQ(s.placement.maximised, -1);
    EXPECT_EQ(s.comPort, "COM1");
    EXPECT_FALSE(s.comPortConfigured);
    EXPECT_EQ(s.radioWait, 10);
    EXPECT_EQ(s.currentFolder, "/opt/qv72/");
    EXPECT_EQ(s.previewPage, 0);
    EXPECT_TRUE(s.recentFiles.empty());
    for (int v : s.items) EXPECT_EQ(v, 1);
    EXPECT_EQ(s.passwordHash, kDefaultPasswordHash);
}

TEST(AppSettings, ReadsEveryKey) {
    TIniData ini;
    // FILE2 is empty, so the recent list skips it and FILE3 becomes the second entry.
    ini.LoadText("FRMX=5\nFRMY=6\nFRMW=900\nFRMH=600\nFRMMAX=1\nCOM_PORT=ttyUSB0\nH67WAIT=25\n"
                 "CURFOLD=/data/\nPAGE=1\nFILE1=/a.Q72\nFILE2=\nFILE3=/c.Q72\nITEM1=0\nITEM2=0\nITEM28=0\n");
    const TAppSettings s = ReadAppSettings(ini, "/opt/");
    EXPECT_EQ(s.placement.x, 5);
    EXPECT_EQ(s.placement.y, 6);
    EXPECT_EQ(s.placement.width, 900);
    EXPECT_EQ(s.placement.height, 600);
    EXPECT_EQ(s.placement.maximised, 1);
    EXPECT_EQ(s.comPort, "ttyUSB0");
    EXPECT_TRUE(s.comPortConfigured);
    EXPECT_EQ(s.radioWait, 25);
    EXPECT_EQ(s.currentFolder, "/data/");
    EXPECT_EQ(s.previewPage, 1);
    EXPECT_EQ(s.recentFiles, (std::vector<std::string>{"/a.Q72", "/c.Q72"}));
    EXPECT_EQ(s.items[0], 1);  // the channel-number item is never read
    // items is 0-based: ITEM2 lands in items[1] and ITEM28 in items[27].
    EXPECT_EQ(s.items[1], 0);
    EXPECT_EQ(s.items[2], 1);
    EXPECT_EQ(s.items[27], 0);
}

TEST(AppSettings, WritesInOrderAndOnlyWhatIsStored) {
    TAppSettings s;
    s.comPort = "COM3";
    s.comPortConfigured = true;
    s.currentFolder = "/data/";
    s.placement = {10, 20, 900, 600, 1};
    s.radioWait = 99;
    s.items[5] = 0;
    s.recentFiles = {"/a.Q72", "/b.Q72"};
    TIniData normal;
    WriteAppSettings(normal, s, true);
    // "COM3" is stored as its number alone. The order is port, folder, page, the four placement
    // values, 28 items and then four FILE slots, unused ones empty; neither FRMMAX nor H67WAIT is
    // written although both fields are set.
    std::string expected = "COM_PORT=3\nCURFOLD=/data/\nPAGE=0\nFRMX=10\nFRMY=20\nFRMW=900\nFRMH=600\n";
    for (int n = 1; n <= 28; ++n) expected += "ITEM" + std::to_string(n) + (n == 6 ? "=0\n" : "=1\n");
    expected += "FILE1=/a.Q72\nFILE2=/b.Q72\nFILE3=\nFILE4=\n";
    EXPECT_EQ(normal.Text(), expected);

    // A maximised window leaves the stored placement as it was.
    TIniData maximised;
    maximised.LoadText("FRMX=1;old\nFRMMAX=1\n");
    // With false as the third argument no placement key is written, so the loaded FRMX=1 survives.
    WriteAppSettings(maximised, s, false);
    EXPECT_EQ(maximised.ReadInteger("FRMX", -1), 1);
    EXPECT_EQ(maximised.Text().find("FRMY"), std::string::npos);
    EXPECT_EQ(maximised.Text().find("H67WAIT"), std::string::npos);
    EXPECT_EQ(maximised.Text().find(kPasswordHashKey), std::string::npos);
}

// Until a port is configured COM_PORT stays out of the file, so File > Configure
// keeps offering the programming cable.
TEST(AppSettings, WritesThePortOnlyOnceConfigured) {
    // An absent, empty or blank port reads as unconfigured, and writing those settings back stores
    // no port value, so a read still gets the caller's default.
    for (const char* text : {"", "COM_PORT=\n", "COM_PORT=  ;none yet\n"}) {
        TIniData ini;
        ini.LoadText(text);
        WriteAppSettings(ini, ReadAppSettings(ini, "/opt/"), true);
        EXPECT_EQ(ReadAppSettings(ini, "/opt/").comPortConfigured, false) << text;
        EXPECT_EQ(ini.ReadString("COM_PORT", "unset"), "unset") << text;
    }
    TIniData ini;
    // A stored "2" counts as configured and is written back unchanged.
    ini.LoadText("COM_PORT=2\n");
    TAppSettings s = ReadAppSettings(ini, "/opt/");
    WriteAppSettings(ini, s, true);
    EXPECT_EQ(ini.ReadString("COM_PORT", ""), "2");
}

}  // namespace
