#pragma once
#include "cli/cli_support.h"

namespace cli {
// The settings editors' fields from the command line: list, read and change them.
extern const Verb kFieldsVerb;
extern const Verb kGetVerb;
extern const Verb kSetVerb;
}  // namespace cli
