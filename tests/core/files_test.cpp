/*
 * Tests data-file handling and the text rules for typed input. OpenDataFile and SaveDataFile move
 * a document between disk and a TMap72 image, and report failures in a FileResult whose message
 * carries the system's reason. The fixture sets a serial number, so each failed open can be seen
 * to leave the document untouched. ReadRegularFile is checked for exact bytes and its "longer"
 * flag. Pipes and folders must be refused without blocking or being opened. Saves must go through
 * links, leave no temporary file and keep the old file when the write fails. Short file names, key
 * filters and normalisers close the file.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <thread>

#include "files/data_file.h"
#include "files/safe_files.h"
#include "files/text_rules.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own scratch folder and a defaulted document marked with serial "KEEPME".
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        current.SetDefaults();
        current.SerialNumber = "KEEPME";
    }

    // Writes size copies of fill and returns the path as a string.
    std::string WriteBytes(const std::string& name, std::size_t size, uint8_t fill = 0) {
        const fs::path p = folder / name;
        std::ofstream(p, std::ios::binary) << std::string(size, static_cast<char>(fill));
        return p.string();
    }
    // Reads the whole file as bytes. A missing file gives an empty string.
    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    ScratchFolder scratch{"files"};
    // folder refers into scratch, so scratch must stay declared above it, since members are
    // initialised in declaration order.
    const fs::path& folder = scratch.Path();
    TQVmem current;
    TMap72 image;
};

TEST_F(DataFileTest, AcceptsFilesOfAtLeastTheImageSize) {
    struct SizeCase { std::size_t size; bool ok; };
    // 4104 bytes is the image size. That size or more opens, while one byte short or an empty file
    // is refused.
    for (const SizeCase c : {SizeCase{4104, true}, {5000, true}, {4103, false}, {0, false}}) {
        const std::string path = WriteBytes("size.Q72", c.size, 0x00);
        // Reset on each pass, because a successful open replaced the serial number.
        current.SerialNumber = "KEEPME";
        const FileResult r = OpenDataFile(path, current, image);
        EXPECT_EQ(r.ok, c.ok) << c.size;
        if (c.ok) {
            // An all-zero image decodes to an empty serial, which proves the document was
            // replaced.
            EXPECT_EQ(current.SerialNumber, "") << c.size;  // the document of an all-zero image
        } else {
            EXPECT_EQ(r.message, "The file cannot be opened.\r\nThe file format is not correct.");
            EXPECT_EQ(current.SerialNumber, "KEEPME");  // unchanged
        }
    }
}

// The reader sizes its buffer from the file and grows it: every byte up to the
// limit arrives, and "longer" tells exactly whether more followed.
TEST_F(DataFileTest, ReadsEveryByteUpToTheLimitWhateverTheSize) {
    struct ReadCase { std::size_t size, limit; };
    // The cases straddle 4096 and the limit. With {5, 0}, bytes must come back empty and longer
    // true, since 5 > 0.
    for (const ReadCase c : {ReadCase{0, 10}, {4095, 1 << 20}, {4096, 1 << 20}, {4097, 1 << 20}, {10000, 1 << 20},
                             {10000, 10000}, {10000, 9999}, {10000, 4096}, {5, 0}}) {
        std::string content(c.size, '\0');
        // i * 7 + i / 256 makes the bytes differ from one 256-byte block to the next, so a dropped
        // or repeated chunk shows.
        for (std::size_t i = 0; i < c.size; ++i) content[i] = static_cast<char>(i * 7 + i / 256);
        const fs::path p = folder / "read.bin";
        std::ofstream(p, std::ios::binary) << content;
        // Both outputs start out wrong ("old", true), so the call must overwrite them rather than
        // append or leave them.
        std::string bytes = "old";
        bool longer = true;
        ASSERT_EQ(ReadRegularFile(p.string(), c.limit, bytes, longer), ReadOutcome::Ok) << c.size << "/" << c.limit;
        EXPECT_EQ(bytes, content.substr(0, c.limit)) << c.size << "/" << c.limit;
        EXPECT_EQ(longer, c.size > c.limit) << c.size << "/" << c.limit;
    }
    // A file whose size is not known beforehand (the system's own files say 0) is read whole.
    std::string bytes;
    bool longer = true;
    // This file reports size 0 yet holds more than three 4096-byte pages, so the reader must keep
    // growing its buffer until end of file.
    ASSERT_EQ(ReadRegularFile("/proc/self/smaps", 1 << 24, bytes, longer), ReadOutcome::Ok);
    EXPECT_GT(bytes.size(), 3 * 4096u);
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_FALSE(longer);
}

TEST_F(DataFileTest, FileErrorsNameTheSystemsReason) {
    struct Case { std::string path; bool save; std::string message; };
    const std::string missing = (folder / "none.Q72").string();
    const std::string nowhere = (folder / "no-folder" / "x.Q72").string();
    // Each message has the same layout: the error kind, two spaces, "File Name = " and the path,
    // then CR LF and the system's reason text.
    const Case kCases[] = {
        {missing, false, "File read error  File Name = " + missing + "\r\nNo such file or directory"},
        {folder.string(), false, "File read error  File Name = " + folder.string() + "\r\nIs a directory"},
        {nowhere, true, "File write error  File Name = " + nowhere + "\r\nNo such file or directory"},
    };
    for (const Case& c : kCases) {
        // Saving into a missing folder is a write error. In every case the document's serial must
        // stay "KEEPME".
        const FileResult r = c.save ? SaveDataFile(c.path, current, image) : OpenDataFile(c.path, current, image);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(current.SerialNumber, "KEEPME");
    }
}

TEST_F(DataFileTest, SaveAndReopenKeepsEveryByte) {
    // A seeded generator gives reproducible random bytes. Decoding them and encoding again gives
    // before, the image exactly as the document rewrites it.
    std::mt19937 random(3);
    for (auto& b : image.Data()) b = static_cast<uint8_t>(random());
    TQVmem doc;
    image.Decode(doc);
    const TMap72 before = [&] { TMap72 m = image; m.Encode(doc); return m; }();

    const std::string path = (folder / "RoundTrip.Q72").string();
    ASSERT_TRUE(SaveDataFile(path, doc, image).ok);
    // FileName takes the short name: "RoundTrip" is cut to its first 8 characters.
    EXPECT_EQ(doc.FileName, "RoundTri.Q72");
    // Saving encodes the document into image, so image must equal before.
    EXPECT_EQ(image, before);

    TMap72 reopened;
    TQVmem reopenedDoc;
    ASSERT_TRUE(OpenDataFile(path, reopenedDoc, reopened).ok);
    EXPECT_EQ(reopened, image);
    EXPECT_EQ(fs::file_size(path), 4104u);
    // Only the target remains: no temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

TEST_F(DataFileTest, FailedWriteKeepsThePreviousFile) {
    const std::string path = WriteBytes("old.Q72", 4104, 0x5A);
    const std::string before = ReadAll(path);

    // A file-size limit below the image size makes the write itself fail, as a full
    // disk would; the limit's signal must not end the program.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 1000 bytes is below the 4104-byte image, so the write cannot complete.
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TQVmem doc;
        doc.SetDefaults();
        TMap72 img;
        const FileResult r = SaveDataFile(path, doc, img);
        const bool rightMessage = r.message == "File write error  File Name = " + path + "\r\nFile too large";
        ::_exit(!r.ok && rightMessage ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should fail with the write message";
    // The old bytes are intact and the folder still holds one file, so no temporary file is left
    // behind.
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

TEST_F(DataFileTest, APipeOrFolderIsAReadErrorAndDoesNotBlock) {
    const fs::path pipe = folder / "pipe.Q72";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& path : {pipe, folder}) {
        // Opening a FIFO with no writer would block. After 5 seconds a non-blocking writer is
        // opened to release it, then the test fails.
        auto opened = std::async(std::launch::async, [&] { return OpenDataFile(path.string(), current, image); });
        if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);  // lets a blocked open go on
            opened.wait();
            ::close(writer);
            FAIL() << path << " blocked the open";
        }
        const FileResult r = opened.get();
        EXPECT_FALSE(r.ok);
        // rfind(prefix, 0) == 0 tests only that the message starts with the prefix. The reason
        // text after it is left open.
        EXPECT_EQ(r.message.rfind("File read error  File Name = " + path.string() + "\r\n", 0), 0u) << r.message;
        EXPECT_EQ(current.SerialNumber, "KEEPME");
    }
}

TEST_F(DataFileTest, APipeIsRefusedWithoutBeingOpened) {
    // Opening alone has effects: a serial port's modem lines change, a pipe's writer
    // goes on. A writer waiting for a reader shows whether the read opened the pipe.
    const fs::path pipe = folder / "waiting.Q72";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // This thread blocks in open until some reader opens the FIFO. If OpenDataFile opened the
    // pipe, the thread would finish within the 200 ms wait.
    auto writer = std::async(std::launch::async, [&] { return ::open(pipe.c_str(), O_WRONLY); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the writer is waiting by now
    EXPECT_FALSE(OpenDataFile(pipe.string(), current, image).ok);
    const bool opened = writer.wait_for(std::chrono::milliseconds(200)) == std::future_status::ready;
    // A non-blocking reader releases the writer either way, so get() returns and the thread ends
    // before the check.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);  // lets the writer go
    ::close(writer.get());
    ::close(reader);
    EXPECT_FALSE(opened);
}

TEST_F(DataFileTest, SavesThroughLinksAndRefusesReadOnlyTargets) {
    const std::string real = WriteBytes("real.Q72", 4104, 0x5A);
    const fs::path link = folder / "link.Q72";
    // The relative target resolves against the link's folder. After the save, the link must still
    // be a link and the real file must hold the image.
    fs::create_symlink("real.Q72", link);
    ASSERT_TRUE(SaveDataFile(link.string(), current, image));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(real), std::string(image.Data().begin(), image.Data().end()));

    const std::string locked = WriteBytes("locked.Q72", 4104, 0x5A);
    // Owner read only: the save is refused with the read-only message and the file keeps its
    // bytes.
    fs::permissions(locked, fs::perms::owner_read);
    const FileResult r = SaveDataFile(locked, current, image);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "The File's attribute is Read_Only\r\nFile Name = " + locked);
    EXPECT_EQ(ReadAll(locked), std::string(4104, 0x5A));
}

TEST(DataFileNames, ShortNameAndRadioDataExtension) {
    // The directory is dropped and the stem cut to 8 bytes, and the extension is kept.
    EXPECT_EQ(ShortFileName("/a/b/TwelveLetter.Q72"), "TwelveLe.Q72");
    EXPECT_EQ(ShortFileName("/a/b/short.Q72"), "short.Q72");
    // A multi-byte character is never split, whichever of its bytes the 8th is.
    EXPECT_EQ(ShortFileName("abcdefg\xE3\x81\x82.Q72"), "abcdefg.Q72");
    EXPECT_EQ(ShortFileName("abcdef\xE3\x81\x82.Q72"), "abcdef.Q72");
    EXPECT_EQ(ShortFileName("abcde\xF0\x9F\x98\x80xyz.Q72"), "abcde.Q72");
    // Here the two-byte character ends exactly at byte 8, so it is kept whole.
    EXPECT_EQ(ShortFileName("abcdef\xC3\xA9xyz.Q72"), "abcdef\xC3\xA9.Q72");
    // Only "RPT" in all upper or all lower case counts. Mixed case and .Q72 do not.
    EXPECT_TRUE(IsRadioDataExtension("x/y.RPT"));
    EXPECT_TRUE(IsRadioDataExtension("y.rpt"));
    EXPECT_FALSE(IsRadioDataExtension("y.Rpt"));
    EXPECT_FALSE(IsRadioDataExtension("y.Q72"));
}

TEST(KeyFilters, AcceptRejectAndChange) {
    // Each filter returns the key, possibly upper-cased, or 0 to reject it. Key 8 passes where
    // tested.
    struct KeyCase { char (*filter)(char); char in; char out; };
    const KeyCase cases[] = {
        {keys::DigitKey, '5', '5'},  {keys::DigitKey, 'a', 0},     {keys::DigitKey, 8, 8},
        {keys::SignedDigitKey, '-', '-'}, {keys::SignedDigitKey, '.', 0},
        {keys::DecimalKey, ',', ','}, {keys::DecimalKey, '-', 0},
        {keys::AlnumKey, 'b', 'B'},  {keys::AlnumKey, '-', 0},
        {keys::HexKey, 'f', 'F'},    {keys::HexKey, 'G', 0},       {keys::HexKey, 'g', 0},
        {keys::TimeKey, ':', ':'},   {keys::TimeKey, '.', 0},
        {keys::ListKey, ' ', ' '},   {keys::ListKey, ';', 0},
        {keys::CwKey, '#', '#'},     {keys::CwKey, '?', '?'},      {keys::CwKey, '!', 0}, {keys::CwKey, 8, 8},
    };
    for (const auto& c : cases) EXPECT_EQ(c.filter(c.in), c.out) << "key " << int(c.in);
    EXPECT_EQ(CwCharacterSet().size(), 77u);
}

TEST(TextRules, Normalisers) {
    EXPECT_EQ(DigitsOnly(" 1a2 3 "), "123");
    EXPECT_EQ(UpperCase("com_Port1 \xE9z"), "COM_PORT1 \xE9Z");

    std::string out;
    // Surrounding spaces are trimmed and the comma becomes a point. Empty text, letters and a
    // second point are refused.
    EXPECT_TRUE(DecimalText(" 146,0125 ", out));
    EXPECT_EQ(out, "146.0125");
    EXPECT_FALSE(DecimalText("146.0x", out));
    EXPECT_FALSE(DecimalText("", out));
    EXPECT_FALSE(DecimalText("1.2.3", out));

    // The last two digits count seconds and carry into minutes: "95" is 95 s, giving 1:35, and
    // "2:75" gives 3:15. Unreadable or empty text gives 0:00.
    const std::pair<const char*, const char*> times[] = {
        {"130", "1:30"}, {"95", "1:35"}, {"2:75", "3:15"}, {"5", "0:05"},
        {"1:2:3", "1:23"}, {"", "0:00"}, {"1x0", "0:00"}, {"1230", "12:30"},
    };
    for (const auto& [in, expected] : times) EXPECT_EQ(TimeText(in), expected) << in;

    // Runs of '#' shrink to one, characters outside the CW set are dropped, and 40 K's are cut to
    // 32.
    const std::pair<std::string, std::string> cw[] = {
        {"A##B#", "A#B"},
        {std::string(40, 'K'), std::string(32, 'K')},
        {"#A#A#A#A#A#A#A#A#A#A", "#A#A#A#A#A#A#A#A"},
        {"AB!C\x7F", "ABC"},
        {"##", ""},
    };
    for (const auto& [in, expected] : cw) EXPECT_EQ(CwText(in), expected) << in;
}

}  // namespace
