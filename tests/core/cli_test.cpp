/*
 * Drives the built command-line tool end to end through the CliTest fixture. Each test writes
 * inputs into the scratch folder, runs one verb through the shell, then checks the exit code, the
 * standard output and err.txt, which holds standard error. The tests cover decode and encode round
 * trips of the JSON form and the refusal of bad JSON with no output written. They also cover
 * outputs that are read-only files, links, pipes or folders, exit codes and usage messages, the
 * info, hex, report, get and diff views, the escaping of control characters taken from a file, and
 * PDF reports. Input images are written either from TMap72 data with WriteFileAtomically or from a
 * document with SaveDataFile.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "files/data_file.h"
#include "cli_fixture.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

TEST_F(CliTest, DecodeThenEncodeOnTheSameBaseGivesTheSameFile) {
    // Any image, a fresh memory's 0xFF bytes included, comes back byte for byte.
    TMap72 busy, fresh;
    // A fixed seed gives the same random image on every run, so a failure can be repeated.
    std::mt19937 random(11);
    for (auto& b : busy.Data()) b = static_cast<uint8_t>(random());
    fresh.Data().fill(0xFF);
    for (const TMap72* image : {&busy, &fresh}) {
        ASSERT_TRUE(WriteFileAtomically(Path("base.Q72"), image->Data()));
        const CliRun decoded = Cli("decode " + Path("base.Q72"));
        ASSERT_EQ(decoded.exitCode, 0) << Err();
        Spit(Path("doc.json"), decoded.out);
        // Passing the decoded image as --base lets bytes that no field covers come back unchanged,
        // which is why whole files are compared below.
        ASSERT_EQ(Cli("encode " + Path("doc.json") + " -o " + Path("out.Q72") + " --base " + Path("base.Q72")).exitCode, 0)
            << Err();
        EXPECT_TRUE(Slurp(Path("out.Q72")) == Slurp(Path("base.Q72")));
    }

    // Without a base the image starts from zero, and the fields still come back.
    const CliRun decoded = Cli("decode " + std::string(QV72_BIN_DIR) + "/NewFile/QV72uhfa.Q72");
    // Without a base only the decoded JSON is compared, because bytes outside the fields need not
    // match the sample file.
    Spit(Path("doc.json"), decoded.out);
    ASSERT_EQ(Cli("encode " + Path("doc.json") + " -o " + Path("zero.Q72")).exitCode, 0) << Err();
    EXPECT_EQ(Cli("decode " + Path("zero.Q72")).out, decoded.out);
}

TEST_F(CliTest, TheJsonFormNamesFieldsAsTheDocumentDoes) {
    const CliRun decoded = Cli("decode " + std::string(QV72_BIN_DIR) + "/NewFile/QV72vhfa.Q72");
    ASSERT_EQ(decoded.exitCode, 0);
    const auto json = nlohmann::json::parse(decoded.out);
    EXPECT_EQ(json.at("PfKeyShort"), nlohmann::json({2, 24, 1, 32, 20, 23}));
    // Arrays keep their element counts in the JSON form, so each size below is the count the
    // document holds.
    EXPECT_EQ(json.at("CwMessage").size(), 8u);
    EXPECT_EQ(json.at("FactoryBytes").size(), 26u);
    EXPECT_EQ(json.at("CtcssDeviation2").size(), 47u);
    EXPECT_EQ(json.at("AdjustFreqs7").size(), 5u);
    EXPECT_EQ(json.at("MtDecode2On").size(), 15u);
    EXPECT_EQ(json.at("TwoTones")[9].at("ToneB"), 49152);
    EXPECT_EQ(json.at("NsDcs")[0].at("Code"), "999");
    EXPECT_EQ(json.at("Channels").size(), 32u);
    // Frequencies are JSON text in kilohertz, so "147000" is 147.000 MHz, while plain values such
    // as InUse are JSON integers.
    EXPECT_EQ(json.at("Channels")[0].at("RxFrequency"), "147000");
    EXPECT_EQ(json.at("Channels")[0].at("TxFrequency"), "147600");
    EXPECT_EQ(json.at("Channels")[0].at("InUse"), 1);
    EXPECT_EQ(json.at("ModelName"), "HLM-7200");
    EXPECT_EQ(json.at("FirmwareVersionNumber"), 141);
}

TEST_F(CliTest, BadInputIsNamedAndNothingIsWritten) {
    // Each case spoils one key of this decoded sample document, and ordered_json keeps the keys in
    // their decoded order when the document is dumped again.
    const std::string valid = Cli("decode " + std::string(QV72_BIN_DIR) + "/default.Q72").out;
    auto json = nlohmann::ordered_json::parse(valid);

    // In each case, what labels a failure, spoil changes the copy, and named is a part of the
    // message that must appear in err.txt.
    struct BadCase { const char* what; std::function<void(nlohmann::ordered_json&)> spoil; const char* named; };
    const BadCase cases[] = {
        {"missing", [](auto& j) { j.erase("BaseTot"); }, "missing key \"BaseTot\""},
        {"mistyped", [](auto& j) { j["BaseTot"] = "180"; }, "key \"BaseTot\" must be an integer"},
        {"short array", [](auto& j) { j["PfKeyLong"].erase(0); }, "key \"PfKeyLong\" must be an array of 6 values"},
        {"channel key", [](auto& j) { j["Channels"][3].erase("CwId"); }, "missing key \"Channels[3].CwId\""},
        {"frequency", [](auto& j) { j["Channels"][0]["RxFrequency"] = "146,5"; },
         "key \"Channels[0].RxFrequency\" must be a decimal number of kilohertz"},
        // Values the image cannot hold would come back changed: they are refused, not cut.
        {"byte too big", [](auto& j) { j["PfKeyShort"][0] = 256; }, "key \"PfKeyShort[0]\" must be an integer from 0 to 255"},
        {"7-bit code", [](auto& j) { j["Channels"][1]["DecodeToneCode"] = 128; }, "Channels[1].DecodeToneCode\" must be"},
        {"tone kind", [](auto& j) { j["Channels"][1]["EncodeToneKind"] = 3; }, "Channels[1].EncodeToneKind\" must be"},
        {"signed byte", [](auto& j) { j["CompTable1"][0] = 128; }, "key \"CompTable1[0]\" must be an integer from -128 to 127"},
        {"negative", [](auto& j) { j["BaseTot"] = -1; }, "key \"BaseTot\" must be an integer from 0 to 65535"},
        {"below a hertz", [](auto& j) { j["Channels"][0]["TxFrequency"] = "146012.5001"; }, "Channels[0].TxFrequency\" must be"},
        {"negative frequency", [](auto& j) { j["Channels"][0]["TxFrequency"] = "-0.5"; }, "Channels[0].TxFrequency\" must be"},
        {"above 32 bits", [](auto& j) { j["Channels"][0]["RxFrequency"] = "4294967.296"; }, "Channels[0].RxFrequency\" must be"},
        // Texts the field cannot keep as given.
        {"long CW text", [](auto& j) { j["CwMessage"][1] = std::string(33, 'A'); }, "key \"CwMessage[1]\" must be a text"},
        {"non-ASCII", [](auto& j) { j["MessageBank"][0]["Comment2"] = "caf\u00e9"; }, "key \"MessageBank[0].Comment2\""},
        {"long comment", [](auto& j) { j["MessageBank"][0]["Comment1"] = std::string(17, 'c'); }, "MessageBank[0].Comment1"},
        {"DCS digits", [](auto& j) { j["NsDcs"][1]["Code"] = "28"; }, "key \"NsDcs[1].Code\" must be three digits"},
        {"beyond 64 bits", [](auto& j) { j["RxReferenceFrequency"] = UINT64_MAX; }, "key \"RxReferenceFrequency\" must be"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so only one fault is present at a time and the
        // message checked belongs to that fault.
        auto spoiled = json;
        c.spoil(spoiled);
        Spit(Path("bad.json"), spoiled.dump());
        EXPECT_EQ(Cli("encode " + Path("bad.json") + " -o " + Path("out.Q72")).exitCode, 1) << c.what;
        EXPECT_NE(Err().find(c.named), std::string::npos) << c.what << ": " << Err();
        // out.Q72 is not created anywhere in this test, so its absence shows that a refused encode
        // leaves no partial file behind.
        EXPECT_FALSE(fs::exists(Path("out.Q72"))) << c.what;
    }
    // Text that is not the form: refused with a message, however deep it nests.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"b\":0}";
    const std::pair<std::string, const char*> texts[] = {
        {"{ not json", "not valid JSON"},
        {deep, "nests deeper than the document form allows"},
        {"{\"a\":\"[[[[[[[[[[[[\"}", "missing key"},  // brackets inside a string do not nest
    };
    for (const auto& [text, message] : texts) {
        Spit(Path("bad.json"), text);
        EXPECT_EQ(Cli("encode " + Path("bad.json") + " -o " + Path("out.Q72")).exitCode, 1) << message;
        EXPECT_NE(Err().find(message), std::string::npos) << Err();
        EXPECT_FALSE(fs::exists(Path("out.Q72")));
    }
}

TEST_F(CliTest, EncodeSavesByTheWindowsRule) {
    Spit(Path("doc.json"), Cli("decode " + std::string(QV72_BIN_DIR) + "/default.Q72").out);
    // The old content is 4104 bytes, one more than the 4103 that counts as short further down, so
    // only its bytes show whether the file was rewritten.
    const std::string old(4104, 'x');
    Spit(Path("locked.Q72"), old);
    fs::permissions(Path("locked.Q72"), fs::perms::owner_read);
    EXPECT_EQ(Cli("encode " + Path("doc.json") + " -o " + Path("locked.Q72")).exitCode, 1);
    EXPECT_NE(Err().find("qv72-cli: The File's attribute is Read_Only\nFile Name = " + Path("locked.Q72")),
              std::string::npos) << Err();
    // The read-only file must still hold exactly its old bytes after the refused encode.
    EXPECT_EQ(Slurp(Path("locked.Q72")), old);

    Spit(Path("real.Q72"), old);
    // The link's target is relative, so it resolves inside the scratch folder next to the link.
    fs::create_symlink("real.Q72", Path("link.Q72"));
    ASSERT_EQ(Cli("encode " + Path("doc.json") + " -o " + Path("link.Q72")).exitCode, 0) << Err();
    EXPECT_TRUE(fs::is_symlink(Path("link.Q72")));
    ASSERT_EQ(Cli("encode " + Path("doc.json") + " -o " + Path("plain.Q72")).exitCode, 0) << Err();
    // Equal bytes in real.Q72 and in a plainly written file show that the encode went through the
    // link to its target.
    EXPECT_EQ(Slurp(Path("real.Q72")), Slurp(Path("plain.Q72")));
}

// An output that is a pipe, a folder or a loop of links is never replaced by a file.
TEST_F(CliTest, AnOutputThatIsNoFileIsRefused) {
    const std::string data = std::string(QV72_BIN_DIR) + "/default.Q72";
    Spit(Path("doc.json"), Cli("decode " + data).out);
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    fs::create_symlink("loop-b", Path("loop-a"));
    fs::create_symlink("loop-a", Path("loop-b"));
    // Each target is paired with the type it must still have afterwards and with the system's
    // reason, which is expected after its name in err.txt.
    const struct { const char* name; fs::file_type kind; const char* reason; } kTargets[] = {
        {"pipe", fs::file_type::fifo, "Not a regular file"},
        {"folder", fs::file_type::directory, "Is a directory"},
        {"loop-a", fs::file_type::symlink, "Too many levels of symbolic links"},
    };
    // set, encode and report --pdf each write an output file, so each of them is tried against
    // every target.
    const std::string kCommands[] = {"set " + data + " -o ", "encode " + Path("doc.json") + " -o ",
                                     "report " + data + " --pdf "};
    for (const std::string& command : kCommands) {
        for (const auto& t : kTargets) {
            EXPECT_EQ(Cli(command + Path(t.name)).exitCode, 1) << command << t.name;
            EXPECT_NE(Err().find("File Name = " + Path(t.name) + "\n" + t.reason), std::string::npos) << Err();
            // symlink_status does not follow links, so the loop is checked as a link itself, and a
            // link that had been replaced would show as a regular file.
            EXPECT_EQ(fs::symlink_status(Path(t.name)).type(), t.kind) << command << t.name;
        }
    }
}

TEST_F(CliTest, ExitCodesAndMessages) {
    // 4103 bytes is one short of the 4104 that the hex view below spans, so decode must reject the
    // file by its size.
    Spit(Path("short.Q72"), std::string(4103, '\0'));
    struct ExitCase { std::string args; int code; const char* message; };
    // Exit 1 is for a file that cannot be read or is malformed, and exit 2 is for a command line
    // that is wrong.
    const ExitCase cases[] = {
        {"decode " + Path("short.Q72"), 1, "qv72-cli: The file cannot be opened.\nThe file format is not correct.\n"},
        {"info " + Path("missing.Q72"), 1, "File read error  File Name = "},
        {"hex", 2, "Usage: qv72-cli hex"},
        {"encode x.json", 2, "Usage: qv72-cli encode"},
        {"frobnicate", 2, "unknown verb"},
        {"", 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cli(c.args).exitCode, c.code) << c.args;
        // The last case's empty message is found at position 0 of any text, so that case checks
        // only its exit code.
        EXPECT_NE(Err().find(c.message), std::string::npos) << c.args << ": " << Err();
    }
    EXPECT_EQ(Cli("--help").exitCode, 0);
    // The version goes to standard output, which is why out is searched here and not err.txt.
    EXPECT_NE(Cli("--version").out.find("qv72-cli 1.02"), std::string::npos);
}

TEST_F(CliTest, InfoAndHexViews) {
    const CliRun info = Cli("info " + std::string(QV72_BIN_DIR) + "/NewFile/QV72uhfi.Q72");
    EXPECT_NE(info.out.find("Band:          UHF-I"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Destination:   CHN"), std::string::npos);
    EXPECT_NE(info.out.find(" 1  RX 370.00000 MHz  TX 375.00000 MHz"), std::string::npos);

    TMap72 image;
    // Two marked bytes: 0x0011 falls on the row starting at 0x0010 in column 01, and 0x1007 is the
    // image's last byte.
    image.Data()[0x1007] = 0xAB;
    image.Data()[0x0011] = 0x5C;
    ASSERT_TRUE(WriteFileAtomically(Path("hex.Q72"), image.Data()));
    const CliRun hex = Cli("hex " + Path("hex.Q72"));
    std::vector<std::string> lines;
    // Splits the output on newlines; any text after the last newline is dropped, so every row must
    // end with one to be counted.
    for (std::size_t start = 0, end; (end = hex.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(hex.out.substr(start, end - start));
    // One header row plus 257 data rows: 256 full rows of 16 bytes cover 0x0000 to 0x0FFF, and the
    // last row holds the 8 bytes from 0x1000 to 0x1007.
    ASSERT_EQ(lines.size(), 1u + 257u);
    EXPECT_EQ(lines[0], "       00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f");
    // lines[1] is the row for 0x00000, so the row for 0x0010 is lines[2], and 0x5c sits in its
    // second column.
    EXPECT_EQ(lines[2], "00010h 00 5c 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(lines.back(), "01000h 00 00 00 00 00 00 00 ab");
}

TEST_F(CliTest, ReportPrintsFivePagesOfText) {
    const CliRun run = Cli("report " + std::string(QV72_BIN_DIR) + "/NewFile/QV72vhfa.Q72 --paper letter");
    ASSERT_EQ(run.exitCode, 0) << Err();
    EXPECT_EQ(Err(), "");
    // pages starts with one empty page and each line holding only a form feed opens the next one,
    // so four such lines give five pages.
    std::vector<std::string> pages{""};
    for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = run.out.substr(start, end - start);
        if (line == "\f")
            pages.emplace_back();
        else
            pages.back() += line + '\n';
    }
    ASSERT_EQ(pages.size(), 5u);
    // 15 spaces, the 49-character title and its newline make up the 65 characters compared.
    EXPECT_EQ(pages[0].substr(0, 65), std::string(15, ' ') + "********** Haldencom HLM-7200 Repeater **********\n");
    EXPECT_NE(pages[0].find("\n\n" + std::string(50, ' ') + "File Name:  QV72vhfa.Q72\n"), std::string::npos);
    EXPECT_NE(pages[3].find("\n      1 v W 147.00000 147.60000 "), std::string::npos) << pages[3];
    EXPECT_EQ(pages[4].substr(pages[4].size() - 2), "-\n");  // the CW table's last line ends the output

    Spit(Path("short.Q72"), "too short");
    EXPECT_EQ(Cli("report " + Path("short.Q72")).exitCode, 1);
    EXPECT_NE(Err().find("The file format is not correct."), std::string::npos) << Err();
    // An unknown paper is a usage error with exit 2, even though the file given is also malformed.
    EXPECT_EQ(Cli("report " + Path("short.Q72") + " --paper a5").exitCode, 2);
    EXPECT_EQ(Cli("report").exitCode, 2);
}


// Texts from a data file cannot steer the terminal or fake lines, pages or
// KEY=value pairs: their control characters are shown, each value stays on its line.
TEST_F(CliTest, TextOutputShowsControlCharactersOfTheFile) {
    TQVmem doc;
    doc.SetDefaults();
    // CwMessage[0] carries ESC and BEL bytes, and CwMessage[1] carries a newline followed by text
    // shaped like a KEY=value pair, then a form feed and DEL.
    doc.CwMessage[0] = "A\x1B]0;owned\aB";
    doc.CwMessage[1] = "X\ncommon.edtVol=14\f\x7F";
    doc.Channels.Items(0).CwId = "\x1B[2J";
    TMap72 image;
    ASSERT_TRUE(SaveDataFile(Path("hostile.Q72"), doc, image).ok);
    // Fails on any byte below 0x20, and on 0x7F, other than a newline, or a form feed where pages
    // are allowed, as they are in the report.
    const auto onlyTheirOwnBreaks = [](const std::string& out, bool pages) {
        for (char c : out)
            if ((static_cast<unsigned char>(c) < 0x20 || c == 0x7F) && c != '\n' && !(pages && c == '\f')) return false;
        return true;
    };

    const CliRun report = Cli("report " + Path("hostile.Q72"));
    ASSERT_EQ(report.exitCode, 0) << Err();
    EXPECT_TRUE(onlyTheirOwnBreaks(report.out, true));
    // The control bytes appear as backslash escapes, so the message stays readable and on one
    // line.
    EXPECT_NE(report.out.find("A\\x1B]0;owned\\aB"), std::string::npos);
    EXPECT_NE(report.out.find("X\\ncommon.edtVol=14\\f\\x7F"), std::string::npos);
    // Four form feeds separate the five pages, so the form feed inside CwMessage[1] must not add a
    // page.
    EXPECT_EQ(std::count(report.out.begin(), report.out.end(), '\f'), 4) << "the five pages stay five";

    // The file's name in the header: UTF-8 letters stay, a C1 control and a byte that is no UTF-8 are shown.
    const std::string named = Path("caf\xC3\xA9\xC2\x9B\xFF.Q72");
    std::filesystem::copy_file(Path("hostile.Q72"), named);
    // The name is put in single quotes because Cli runs the command through the shell.
    const CliRun header = Cli("report '" + named + "'");
    EXPECT_NE(header.out.find("File Name:  caf\xC3\xA9\\u009B\\xFF.Q72\n"), std::string::npos) << header.out.substr(0, 300);

    const CliRun got = Cli("get " + Path("hostile.Q72") + " cwmes.edtMes1 cwmes.edtMes2");
    ASSERT_EQ(got.exitCode, 0) << Err();
    // Each requested key prints as one KEY=value line, with its value escaped as in the report.
    EXPECT_EQ(got.out, "cwmes.edtMes1=A\\x1B]0;owned\\aB\ncwmes.edtMes2=X\\ncommon.edtVol=14\\f\\x7F\n");
    const CliRun all = Cli("get " + Path("hostile.Q72"));
    EXPECT_TRUE(onlyTheirOwnBreaks(all.out, false));
    const CliRun info = Cli("info " + Path("hostile.Q72"));
    EXPECT_TRUE(onlyTheirOwnBreaks(info.out, false));

    TQVmem plain;
    plain.SetDefaults();
    ASSERT_TRUE(SaveDataFile(Path("plain.Q72"), plain, image).ok);
    // diff exits 1 because the documents differ, and the escaped new value follows the arrow on
    // the same line.
    const CliRun diff = Cli("diff " + Path("plain.Q72") + " " + Path("hostile.Q72"));
    ASSERT_EQ(diff.exitCode, 1) << Err();
    EXPECT_TRUE(onlyTheirOwnBreaks(diff.out, false));
    EXPECT_NE(diff.out.find(" -> X\\ncommon.edtVol=14\\f\\x7F\n"), std::string::npos) << diff.out;
}

TEST_F(CliTest, ReportPdfHasOnePageEachOnTheChosenPaper) {
    const std::string file = std::string(QV72_BIN_DIR) + "/default.Q72";
    // Counts overlapping matches by restarting the search one byte after each match.
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    const struct { const char* paper; const char* mediaBox; } kPapers[] = {
        {"", "/MediaBox [0 0 595"}, {" --paper letter", "/MediaBox [0 0 612.000000 792.000000]"}};
    for (const auto& c : kPapers) {
        const CliRun run = Cli("report " + file + c.paper + " --pdf " + Path("report.pdf"));
        ASSERT_EQ(run.exitCode, 0) << Err();
        // With --pdf the report goes to the file, so standard output stays empty.
        EXPECT_EQ(run.out, "");
        const std::string pdf = Slurp(Path("report.pdf"));
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        // "/Type /Page" also matches inside "/Type /Pages", so the page tree's entries are
        // subtracted to count the pages alone.
        EXPECT_EQ(count(pdf, "/Type /Page") - count(pdf, "/Type /Pages"), 5u) << c.paper;
        EXPECT_EQ(count(pdf, c.mediaBox), 5u) << c.paper;
    }
    // A path through a missing folder cannot be written, and the message must carry the system's
    // reason as well as the tool's own text.
    EXPECT_EQ(Cli("report " + file + " --pdf " + Path("no/such/folder/report.pdf")).exitCode, 1);
    EXPECT_NE(Err().find("File write error"), std::string::npos) << Err();
    EXPECT_NE(Err().find("No such file or directory"), std::string::npos) << "the system's reason: " << Err();
}

}  // namespace
