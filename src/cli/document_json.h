#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "model/qvmem.h"

// The document's JSON form: every named field under its own name, in layout order.
using Json = nlohmann::ordered_json;

Json DocumentToJson(const TQVmem& doc);

// Reads the whole form into doc; every key is required. On failure returns false
// with a message naming the key, and leaves doc unchanged.
bool DocumentFromJson(const Json& json, TQVmem& doc, std::string& error);
