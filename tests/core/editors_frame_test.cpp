// Value fields and the editor session: parsing, clamping, rounding, the snapshot rule.
#include <gtest/gtest.h>

#include "editor_session_support.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "editors/mbank_rules.h"
#include "editors/value_rules.h"
#include "files/text_rules.h"

using namespace editors;

namespace {

// A whole-number field that takes a sign, as the compensation tables' fields.
ValueRule SignedWhole(int min, int max) {
    // WholeValue keeps non-digits here and turns invalid text into 0; the filter is then replaced
    // so a typed sign passes the key filter as well.
    ValueRule rule = WholeValue(min, max, "", {.dropNonDigits = false, .invalid = WholeInvalid::Zero});
    rule.filter = keys::SignedDigitKey;
    return rule;
}

struct ParseCase {
    const char* name;
    ValueRule rule;
    const char* typed;
    const char* shown;
};

TEST(ValueField, ParsesClampsRoundsAndFormats) {
    const TQVmem doc;
    // 400 nines lie above the largest double, and a 1 in the 401st decimal place lies below the
    // smallest positive double; both must still clamp to the range.
    const std::string pastDouble(400, '9'), belowDouble = "0." + std::string(400, '0') + "1";
    // Minutes fields take mmss digits and round seconds to the step: "0545" gives 5:50; "0590" is
    // 5 min 90 s, which carries to 6:30; "5975" carries past the hour and is capped at 60:00.
    const ParseCase cases[] = {
        {"comma mark", DecimalValue(10, 14, 1, "V"), "12,5", "12.5 V"},
        {"dot mark", DecimalValue(10, 14, 1, "V"), "12.5", "12.5 V"},
        {"unit dropped", DecimalValue(10, 14, 1, "V"), "12.5 V", "12.5 V"},
        {"above max", DecimalValue(10, 14, 1, "V"), "99", "14.0 V"},
        {"not a number", DecimalValue(10, 14, 1, "V"), "1.2.3", "10.0 V"},
        {"empty decimal is zero", DecimalValue(10, 14, 1, "V"), "", "0.0 V"},
        {"rounds half away", DecimalValue(0, 15, 1, "sec"), "1.25", "1.3 sec"},
        {"minimum not zero", DecimalValue(0.5, 60, 1, "sec"), "0", "0.5 sec"},
        {"whole step down", WholeValue(300, 3000, "Hz", {.step = 10}), "1234", "1230 Hz"},
        {"whole step half up", WholeValue(300, 3000, "Hz", {.step = 10}), "1235", "1240 Hz"},
        {"whole non-digits dropped", WholeValue(0, 255, ""), "1x2", "12"},
        {"whole invalid is minimum", WholeValue(100, 240, "msec"), "", "100 msec"},
        {"whole invalid is zero", WholeValue(0, 9, "CH", {.dropNonDigits = false, .invalid = WholeInvalid::Zero}),
         "a", "0 CH"},
        {"tot minutes", MinutesValue(6000, 10), "0545", "05:50"},
        {"tot seconds alone", MinutesValue(6000, 10), "45", "00:50"},
        {"tot carry", MinutesValue(6000, 10), "0590", "06:30"},
        {"tot clamp", MinutesValue(6000, 10), "99999", "60:00"},
        {"tot carry past the hour capped", MinutesValue(6000, 10), "5975", "60:00"},
        {"tot last seconds capped", MinutesValue(6000, 10), "5999", "60:00"},
        // A number above the maximum shows as the maximum however many digits it has.
        {"whole past int", WholeValue(0, 255, ""), "2147483648", "255"},
        {"whole far past int", WholeValue(300, 3000, "Hz", {.step = 10}), "4000000000", "3000 Hz"},
        {"whole signed past int", SignedWhole(-128, 127), "-99999999999", "-128"},
        {"tot past int", MinutesValue(6000, 10), "99999999999", "60:00"},
        {"decimal past int", DecimalValue(10, 14, 1, "V"), "99999999999999999999", "14.0 V"},
        {"decimal past double", DecimalValue(10, 14, 1, "V"), pastDouble.c_str(), "14.0 V"},
        {"decimal below double", DecimalValue(0, 14, 1, "V"), belowDouble.c_str(), "0.0 V"},
    };
    for (const ParseCase& c : cases) {
        // The key filter runs first, as it would while typing, so a dropped character never
        // reaches parse.
        const double v = c.rule.parse(Filtered(c.typed, c.rule.filter), doc);
        EXPECT_EQ(c.rule.display(v), c.shown) << c.name;
        // What is shown parses back to the same value (OK reads the shown text);
        // the empty field's 0 lies outside the range and is the exception.
        if (v >= c.rule.min) {
            EXPECT_EQ(c.rule.parse(c.rule.display(v), doc), v) << c.name;
        }
    }
}

TEST(ValueField, EditTextIsTheBareNumber) {
    // The edit text is the number without its unit. For minutes it is the mmss digits: 350 s is 5
    // min 50 s, which gives "550".
    EXPECT_EQ(DecimalValue(10, 14, 1, "V").bare(12.5), "12.5");
    EXPECT_EQ(WholeValue(0, 1000, "msec").bare(250), "250");
    EXPECT_EQ(MinutesValue(6000, 10).bare(350), "550");
}

TEST(ValueField, FrequencySnapsToTheChannelRaster) {
    struct Case { int step; const char* typed; const char* shown; };
    const Case cases[] = {
        {0, "12.5", "12.500 kHz"},    // on the 6.25 kHz raster: stays with a 5 kHz step
        {0, "12.4", "10.000 kHz"},    // nearest 5 kHz
        {0, "7.5", "10.000 kHz"},     // half way: away from zero
        {1, "13.7", "12.500 kHz"},    // nearest 2.5 kHz
        {0, "2000", "1000.000 kHz"},  // clamped first
    };
    // A fresh document per case, so only its ChannelStep chooses the raster; the value is clamped
    // to 0..1000 before snapping.
    for (const Case& c : cases) {
        TQVmem doc;
        doc.ChannelStep = c.step;
        const ValueRule rule = FrequencyValue(0, 1000, 3);
        EXPECT_EQ(rule.display(rule.parse(c.typed, doc)), c.shown) << c.typed;
    }
}

// A two-field editor over the document's squelch hysteresis and voltage level.
EditorDef SmallEditor() {
    // VoltageAlertLevel is scaled by 12.8, so a stored 160 shows as 12.5 V and 12.5 V is stored as
    // 160.
    EditorDef d;
    d.key = "small";
    d.fields = {
        Value("edtSQ", "&SQ", "", WholeValue(0, 255, ""), Member(&TQVmem::SquelchHysteresis)),
        Value("edtVol", "&Vol", "", DecimalValue(10, 14, 1, "V"), Scaled(&TQVmem::VoltageAlertLevel, 12.8, 1)),
        Combo("cmbSql", "S&ql", "", {"Noise", "Noise + RSSI"}, Member(&TQVmem::SquelchDetect)),
    };
    // Picking another combo item first asks the question this returns.
    d.fields[2].confirm = [](const EditorSession&, const FieldValue&) { return std::string("Sure?"); };
    // Ok refuses any edit that leaves edtSQ at 13, which lets the tests trigger a failing check.
    d.check = [](const EditorSession& s) -> std::optional<CheckFailure> {
        if (s.Number("edtSQ") == 13) return CheckFailure{"Unlucky"};
        return std::nullopt;
    };
    return d;
}

// Ok with nothing entered returns no failure, leaves modified false, and writes nothing back.
TEST(EditorSession, OkWithoutChangeKeepsTheModifiedFlag) {
    const EditorDef def = SmallEditor();
    TQVmem doc;
    doc.VoltageAlertLevel = 160;
    EditorSession s(def, doc);
    EXPECT_EQ(s.DisplayText(1), "12.5 V");
    bool modified = false;
    EXPECT_FALSE(s.Ok(modified));
    EXPECT_FALSE(modified);
    EXPECT_EQ(doc.VoltageAlertLevel, 160);
}

TEST(EditorSession, OkWritesChangesAndRaisesModified) {
    const EditorDef def = SmallEditor();
    TQVmem doc;
    EditorSession s(def, doc);
    EXPECT_EQ(s.Enter(1, "12,5"), EntryResult::Taken);
    EXPECT_EQ(doc.VoltageAlertLevel, 0) << "nothing is written before OK";
    bool modified = false;
    EXPECT_FALSE(s.Ok(modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(doc.VoltageAlertLevel, 160);
}

// When the check fails, Ok reports its message and writes no field, not even the voltage entered
// before it; the document still equals a default one.
TEST(EditorSession, FailedCheckWritesNothing) {
    const EditorDef def = SmallEditor();
    TQVmem doc;
    EditorSession s(def, doc);
    s.Enter(1, "12");
    s.Enter(0, "13");
    bool modified = false;
    const auto failure = s.Ok(modified);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "Unlucky");
    EXPECT_FALSE(modified);
    EXPECT_EQ(doc, TQVmem());
}

// A combo takes only an exact item text. A confirm that answers no gives Declined and leaves index
// 0; a yes takes the item and has seen the editor's question.
TEST(EditorSession, ListsTakeItemTextsAndAskBeforeAChange) {
    const EditorDef def = SmallEditor();
    TQVmem doc;
    EditorSession s(def, doc);
    EXPECT_EQ(s.Enter(2, "Noise+RSSI"), EntryResult::UnknownItem);
    EXPECT_EQ(s.Enter(2, "Noise + RSSI", [](const std::string&) { return false; }), EntryResult::Declined);
    EXPECT_EQ(s.Index("cmbSql"), 0);
    std::string asked;
    EXPECT_EQ(s.Enter(2, "Noise + RSSI", [&](const std::string& q) { asked = q; return true; }), EntryResult::Taken);
    EXPECT_EQ(asked, "Sure?");
    EXPECT_EQ(s.DisplayText(2), "Noise + RSSI");
}

TEST(EditorSession, TypedLettersChangeNothing) {
    const EditorDef def = SmallEditor();
    TQVmem doc;
    doc.SquelchHysteresis = 7;
    EditorSession s(def, doc);
    // With letters dropped, "4a2" becomes 42.
    s.Enter(0, "abc");  // every key is dropped: an empty whole-number text gives the minimum
    EXPECT_EQ(s.DisplayText(0), "0");
    s.Enter(0, "4a2");
    EXPECT_EQ(s.DisplayText(0), "42");
}

// Typing stops at a field's length, in the dialog and from the command line alike.
TEST(EditorSession, CharactersPastTheFieldsLengthAreDropped) {
    const struct {
        const EditorDef& def;
        const char* control;
        std::string typed;
        std::string shown;
    } cases[] = {
        {ManageEditor(), "edtSNumber", "2b1200345", "2B120034"},
        {CompEditor(), "edtRs1", "-1234", "-123"},
        {CwMesEditor(), "edtCWSpd", "123", "12 WPM"},
        {MBankEditor(), "edtCmn11", std::string(mbank::kComment1Length + 4, 'B'), std::string(mbank::kComment1Length, 'B')},
    };
    // Each case starts from the document defaults in factory mode, so the manage field takes
    // input; longer input is cut to the field's length, e.g. the serial to eight upper-case
    // characters.
    for (const auto& c : cases) {
        TQVmem doc;
        doc.SetDefaults();
        EditorSession s(c.def, doc, TAccessMode::Factory);
        EXPECT_EQ(Type(s, c.control, c.typed), c.shown) << c.control;
    }
}

TEST(EditorSession, DatesMustBeRealDays) {
    // Only a four-digit year, a month of 1..12 and a day that exists in that month are read; 29
    // February passes only in a leap year.
    int y, m, d;
    EXPECT_TRUE(ReadDate("2024-02-29", y, m, d));
    EXPECT_FALSE(ReadDate("2023-02-29", y, m, d));
    EXPECT_FALSE(ReadDate("2024-13-01", y, m, d));
    EXPECT_FALSE(ReadDate("24-1-1", y, m, d));
    EXPECT_EQ(DateText(2005, 3, 9), "2005-03-09");
}

}  // namespace
