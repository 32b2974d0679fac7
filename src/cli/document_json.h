#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "model/qvmem.h"

// The document's JSON form: every named field under its own name, in layout order.
using Json = nlohmann::ordered_json;

Json DocumentToJson(const TQVmem& doc);

// Levels of nesting the form needs (document, list, record) with room to spare.
inline constexpr int kMaxDocumentDepth = 8;

// Parses JSON text, refusing nesting deeper than kMaxDocumentDepth before the
// parser sees it. On failure returns false with a message.
bool ParseDocumentText(const std::string& text, Json& json, std::string& error);

// Reads the whole form into doc; every key is required. On failure returns false
// with a message naming the key, and leaves doc unchanged.
bool DocumentFromJson(const Json& json, TQVmem& doc, std::string& error);
