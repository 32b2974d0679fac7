/*
 * Declares the four document verbs that main's verb table dispatches by name.
 */
#pragma once
#include "cli/cli_support.h"

namespace cli {
extern const Verb kDecodeVerb;
extern const Verb kEncodeVerb;
extern const Verb kInfoVerb;
extern const Verb kHexVerb;
}  // namespace cli
