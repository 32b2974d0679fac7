#pragma once
// The Dealer menu's editors: temperature compensation (TfrmComp) and the
// standby TX frequency offset (TfrmFreqOffset).
#include <array>
#include <span>
#include <string>

#include "editors/editor_field.h"
#include "model/code_tables.h"

namespace editors {

inline constexpr int kCompPoints = 14;      // -30 .. +100 in steps of 10
inline constexpr int kFixedCompPoint = 6;   // +20: the reference point, shown but never edited
inline constexpr int kCompMin = -128;
inline constexpr int kCompMax = 127;

// One row of compensation points: its page and group, the row's caption inside a
// group of two ("W"/"N", else ""), the controls' prefix, the document table and
// the stem of its hints.
struct CompRow {
    const char* page;
    const char* group;
    const char* row;
    const char* prefix;
    std::array<int, kCompPoints> TQVmem::*table;
    const char* hintStem;
};
std::span<const CompRow> CompRows();

// The per-tone CTCSS deviation rows of the last page ("W" and "N").
struct ToneRow {
    const char* row;
    const char* prefix;
    std::array<int, codes::kStandardCtcssCount> TQVmem::*table;
    const char* hint;
};
std::span<const ToneRow> ToneRows();
inline constexpr const char* kTonePage = "4";
inline constexpr const char* kToneGroup = "Maximum Deviation(CTCSS)";

// "-30", "-20", "-10", "+0", "+10" .. "+100" for points 1 .. 14.
std::string CompPointText(int point);

}  // namespace editors
