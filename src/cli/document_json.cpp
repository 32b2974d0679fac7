/*
 * Converts a TQVmem document to and from an ordered JSON object: the loose text values first, then
 * the loose integers, then the document's layout rows, then each list as an array of records. Both
 * directions walk the same layout row tables, so each key's name and place come from those tables.
 * Each row's shape is chosen by whether it has a decimal, text or integer accessor and by its
 * count. Reading goes through one Reader that keeps the first failure, names it by key path, and
 * makes every later step a no-op. ParseDocumentText screens nesting depth before nlohmann's parser
 * runs.
 */
#include "cli/document_json.h"

#include <utility>

#include "image/layout.h"

namespace {

// Reading a value: every failure names the key by its path ("Channels[3].RxFrequency").
struct Reader {
    // Holds only the first failure: Key returns early and Fail keeps an existing message, so a
    // later check cannot replace the one that stopped the read.
    std::string error;

    // Once an error is set this returns null without a new message, so callers can chain lookups
    // and simply stop. The path passed in is a prefix, so "Channels[3]." and "RxFrequency" give
    // "Channels[3].RxFrequency".
    const Json* Key(const Json& object, const std::string& name, const std::string& path) {
        if (!error.empty()) return nullptr;
        if (!object.is_object() || !object.contains(name)) {
            error = "missing key \"" + path + name + "\"";
            return nullptr;
        }
        return &object.at(name);
    }
    void Fail(const std::string& path, const std::string& expected) {
        if (error.empty()) error = "key \"" + path + "\" must be " + expected;
    }
    // The default range, -2147483648 to 4294967295, lets a 32-bit field arrive as either a signed
    // or an unsigned number.
    bool Int(const Json& v, const std::string& path, int& out, long long low = INT32_MIN, long long high = UINT32_MAX) {
        // Positive numbers arrive unsigned and may lie beyond the signed 64-bit range:
        // they are compared as what they are, never wrapped.
        const bool inRange = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(high)
                             : v.is_number_integer() && v.get<long long>() >= low && v.get<long long>() <= high;
        if (!inRange) {
            Fail(path, "an integer from " + std::to_string(low) + " to " + std::to_string(high));
            return false;
        }
        // Passing through uint32_t keeps the 32 bits: 4294967295 is stored in out as -1, and -1
        // also stays -1.
        out = static_cast<int>(static_cast<uint32_t>(v.get<long long>()));
        return true;
    }
    bool Text(const Json& v, const std::string& path, std::string& out) {
        if (!v.is_string()) {
            Fail(path, "a string");
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
    bool ArrayOf(const Json& v, const std::string& path, int count) {
        if (!v.is_array() || static_cast<int>(v.size()) != count) {
            Fail(path, "an array of " + std::to_string(count) + " values");
            return false;
        }
        return true;
    }
};

// The integers a row's bits hold: any other value would come back changed from the image.
// Values of 32-bit fields appear in the form as signed or unsigned numbers alike.
template <typename Record>
std::pair<long long, long long> RowLimits(const FieldRow<Record>& row) {
    // For example, a 4-bit field of another codec takes 0 to 15, and a 4-bit SignedArray field
    // takes -8 to 7.
    const int bits = row.range.BitLength();
    switch (row.codec) {
        case Codec::Bits: return {0, 1};
        case Codec::ToneKind: return {0, 2};
        case Codec::SignedArray: return {-(1LL << (bits - 1)), (1LL << (bits - 1)) - 1};
        default:
            if (bits >= 32) return {INT32_MIN, UINT32_MAX};
            return {0, (1LL << bits) - 1};
    }
}

// A frequency the image's 32-bit hertz hold exactly.
bool FitsHertz(const TDecimal& d) {
    // below is 10 to the power (FracDigits - 3). With four fraction digits it is 10, so ".1230"
    // passes and ".1235", half a hertz, fails. The sign must also be positive, and the value in
    // hertz must fit in 32 bits.
    long long below = 1;  // the fraction digits below one hertz must be zero
    for (int i = 3; i < d.FracDigits; ++i) below *= 10;
    return d.Sign > 0 && d.FracPart % below == 0 && d.ToHertz() <= UINT32_MAX;
}

template <typename Record>
void RowsToJson(const Record& source, std::span<const FieldRow<Record>> rows, Json& out) {
    Record& record = const_cast<Record&>(source);  // the row accessors only read here
    for (const auto& row : rows) {
        // A decimal row becomes its ToText string. Text and integer rows become a single value
        // when count is 1, and otherwise an array of count values.
        if (row.decimal) {
            out[row.name] = row.decimal(record)->ToText();
        } else if (row.text) {
            if (row.count == 1) {
                out[row.name] = *row.text(record, 0);
            } else {
                Json list = Json::array();
                for (int i = 0; i < row.count; ++i) list.push_back(*row.text(record, i));
                out[row.name] = list;
            }
        } else if (row.count == 1) {
            out[row.name] = *row.ints(record, 0);
        } else {
            Json list = Json::array();
            for (int i = 0; i < row.count; ++i) list.push_back(*row.ints(record, i));
            out[row.name] = list;
        }
    }
}

template <typename Record>
void RowsFromJson(const Json& in, std::span<const FieldRow<Record>> rows, Record& record, Reader& reader,
                  const std::string& prefix) {
    for (const auto& row : rows) {
        // Every row's key is required; a missing one ends the whole record.
        const Json* v = reader.Key(in, row.name, prefix);
        if (!v) return;
        const std::string path = prefix + row.name;
        const auto [low, high] = RowLimits(row);
        if (row.decimal) {
            std::string text;
            // The text is parsed straight into the record's field. A parse failure and an
            // out-of-range frequency give the same message. Writing into the field is harmless
            // because the record belongs to DocumentFromJson's working copy.
            if (reader.Text(*v, path, text) &&
                (!TDecimal::FromText(text, *row.decimal(record)) || !FitsHertz(*row.decimal(record))))
                reader.Fail(path, "a decimal number of kilohertz in whole hertz, from 0 to 4294967.295");
        } else if (row.count == 1) {
            if (row.text) reader.Text(*v, path, *row.text(record, 0));
            else reader.Int(*v, path, *row.ints(record, 0), low, high);
        } else if (reader.ArrayOf(*v, path, row.count)) {
            for (int i = 0; i < row.count; ++i) {
                const std::string item = path + "[" + std::to_string(i) + "]";
                if (row.text) reader.Text((*v)[i], item, *row.text(record, i));
                else reader.Int((*v)[i], item, *row.ints(record, i), low, high);
            }
        }
        // Stops at the failing row, so no later row adds work or reports anything.
        if (!reader.error.empty()) return;
    }
}

template <typename List, typename Record>
Json ListToJson(const List& list, std::span<const FieldRow<Record>> rows) {
    Json out = Json::array();
    for (const auto& record : list) {
        Json item = Json::object();
        RowsToJson(record, rows, item);
        out.push_back(item);
    }
    return out;
}

template <typename List, typename Record>
void ListFromJson(const Json& doc, const char* name, List& list, std::span<const FieldRow<Record>> rows,
                  Reader& reader) {
    const Json* v = reader.Key(doc, name, "");
    // Each list has a fixed Count, and its JSON array must match it exactly; for example, channel
    // rows cannot be added or dropped this way.
    if (!v || !reader.ArrayOf(*v, name, list.Count())) return;
    // The prefix makes messages such as "key \"Channels[3].RxFrequency\" must be ...".
    for (int i = 0; i < list.Count() && reader.error.empty(); ++i)
        RowsFromJson((*v)[i], rows, list.Items(i), reader, std::string(name) + "[" + std::to_string(i) + "].");
}

// Document values that the image does not place but the form carries.
struct ExtraInt { const char* name; int TQVmem::*field; };
// Reached through pointers to members, so a new entry needs only a line here. In the output, these
// keys come after kExtraTexts.
constexpr ExtraInt kExtraInts[] = {
    {"FirmwareVersionNumber", &TQVmem::FirmwareVersionNumber},
    {"MaintenanceYear", &TQVmem::MaintenanceYear},
    {"MaintenanceMonth", &TQVmem::MaintenanceMonth},
    {"MaintenanceDay", &TQVmem::MaintenanceDay},
    {"BandSelectCopy", &TQVmem::BandSelectCopy},
};
struct ExtraText { const char* name; std::string TQVmem::*field; };
constexpr ExtraText kExtraTexts[] = {{"ModelName", &TQVmem::ModelName}, {"FileName", &TQVmem::FileName}};

}  // namespace

Json DocumentToJson(const TQVmem& doc) {
    Json out = Json::object();
    for (const auto& e : kExtraTexts) out[e.name] = doc.*e.field;
    for (const auto& e : kExtraInts) out[e.name] = doc.*e.field;
    RowsToJson(doc, layout::DocumentRows(), out);
    out[layout::kMessageBank.name] = ListToJson(doc.MessageBank, layout::MessageBankRows());
    out[layout::kTwoTones.name] = ListToJson(doc.TwoTones, layout::TwoToneRows());
    out[layout::kNsCtcss.name] = ListToJson(doc.NsCtcss, layout::NsCtcssRows());
    out[layout::kNsDcs.name] = ListToJson(doc.NsDcs, layout::NsDcsRows());
    out[layout::kChannels.name] = ListToJson(doc.Channels, layout::ChannelRows());
    return out;
}

// Brackets are counted only outside strings, and an escaped quote does not end a string, so "[[["
// inside a value never counts. Nine nested opening brackets are refused before parsing. Text the
// count lets through can still be rejected by the parser.
bool ParseDocumentText(const std::string& text, Json& json, std::string& error) {
    // The parser recurses once per level: deeper nesting than the form's is refused
    // before it gets the text, so no input can exhaust the stack.
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDocumentDepth) {
                error = "the JSON nests deeper than the document form allows (" + std::to_string(kMaxDocumentDepth) +
                        " levels)";
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    // With exceptions off, malformed text yields a discarded value instead of throwing.
    json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    return true;
}

bool DocumentFromJson(const Json& json, TQVmem& doc, std::string& error) {
    Reader reader;
    // Fields are read into a copy that starts from doc's values; doc is assigned only when no
    // error occurred.
    TQVmem result = doc;
    // With this error set, every Key call returns null, so the loops and list reads below do
    // nothing.
    if (!json.is_object()) reader.error = "the document must be a JSON object";
    for (const auto& e : kExtraTexts)
        if (const Json* v = reader.Key(json, e.name, "")) reader.Text(*v, e.name, result.*e.field);
    for (const auto& e : kExtraInts)
        if (const Json* v = reader.Key(json, e.name, "")) reader.Int(*v, e.name, result.*e.field);
    // The list reads below carry no guard of their own; they rely on Key returning null once an
    // error is set.
    if (reader.error.empty()) RowsFromJson(json, layout::DocumentRows(), result, reader, "");
    ListFromJson(json, layout::kMessageBank.name, result.MessageBank, layout::MessageBankRows(), reader);
    ListFromJson(json, layout::kTwoTones.name, result.TwoTones, layout::TwoToneRows(), reader);
    ListFromJson(json, layout::kNsCtcss.name, result.NsCtcss, layout::NsCtcssRows(), reader);
    ListFromJson(json, layout::kNsDcs.name, result.NsDcs, layout::NsDcsRows(), reader);
    ListFromJson(json, layout::kChannels.name, result.Channels, layout::ChannelRows(), reader);
    if (!reader.error.empty()) {
        error = reader.error;
        return false;
    }
    doc = result;
    return true;
}
