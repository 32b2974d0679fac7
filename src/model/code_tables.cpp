/*
 * Looks up the shared text tables in both directions: index to text, giving "" outside a table,
 * and text to index, with a fallback for unknown text. Tone indexes run on past the standard CTCSS
 * and DCS tables into the document's non-standard entries. The display helpers build the prefixed
 * tone texts from these lookups.
 */
#include "model/code_tables.h"

#include <cstdio>

#include "model/qvmem.h"

namespace codes {

std::string TextAt(std::span<const char* const> table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return "";
    return table[index];
}

int IndexOf(std::span<const char* const> table, const std::string& text, int fallback) {
    // Matching is exact and case-sensitive, and the first equal entry wins.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (text == table[i]) return static_cast<int>(i);
    return fallback;
}

namespace {

std::string NonStandardCtcssText(const TNSTCtcss& record) {
    char buf[32];
    // Tone is in tenths: 885 gives "88.5".
    std::snprintf(buf, sizeof buf, "%d.%d", record.Tone / 10, record.Tone % 10);  // "%3.1f" of Tone / 10
    return buf;
}

}  // namespace

std::string CtcssText(const TQVmem& doc, int index) {
    if (index >= 0 && index < kStandardCtcssCount) return StandardCtcss()[index];
    // Index 48, for example, gives n = 1, the second non-standard tone.
    const int n = index - kStandardCtcssCount;
    if (n >= 0 && n < kNonStandardCount) return NonStandardCtcssText(doc.NsCtcss.Items(n));
    return "";
}

std::string DcsText(const TQVmem& doc, int index) {
    if (index >= 0 && index < kStandardDcsCount) return StandardDcs()[index];
    const int n = index - kStandardDcsCount;
    if (n >= 0 && n < kNonStandardCount) return doc.NsDcs.Items(n).Code;
    return "";
}

int CtcssIndex(const TQVmem& doc, const std::string& text) {
    // Standard texts are tried first, so a non-standard tone spelled like a standard one maps to
    // the standard index.
    const int standard = IndexOf(StandardCtcss(), text, -1);
    if (standard >= 0) return standard;
    for (int n = 0; n < kNonStandardCount; ++n)
        if (NonStandardCtcssText(doc.NsCtcss.Items(n)) == text) return kStandardCtcssCount + n;
    // Unknown text gives 0, the first standard tone, not -1.
    return 0;
}

int DcsIndex(const TQVmem& doc, const std::string& text) {
    const int standard = IndexOf(StandardDcs(), text, -1);
    if (standard >= 0) return standard;
    for (int n = 0; n < kNonStandardCount; ++n)
        if (doc.NsDcs.Items(n).Code == text) return kStandardDcsCount + n;
    return 0;
}

std::string ToneDisplay(const TQVmem& doc, int kind, int code) {
    switch (kind) {
        case 1: return "C-" + CtcssText(doc, code);
        case 2: return "D-" + DcsText(doc, code);
        default: return "-------";
    }
}

std::string MultiToneDisplay(const TQVmem& doc, bool present, int code) {
    if (!present) return "-------";
    // Code 130, for example, is DCS index 2 and shows "D-025".
    return code < 128 ? ToneDisplay(doc, 1, code) : ToneDisplay(doc, 2, code - 128);
}

std::string BandText(int index) { return TextAt(Bands(), index); }
int BandIndex(const std::string& text) { return IndexOf(Bands(), text, 0); }

std::vector<int> BandsForDestination(int destination) {
    // The numbers are indexes into Bands(): destination 2 gives VHF-A, VHF-C, UHF-A and UHF-CS.
    switch (destination) {
        case 2: return {0, 1, 2, 5};  // CE
        case 4: return {1, 5, 6};     // CHN
        default: return {0, 1, 2, 3, 4};
    }
}

}  // namespace codes
