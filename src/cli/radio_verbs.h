#pragma once
#include "cli/cli_support.h"

namespace cli {
extern const Verb kPortsVerb;
extern const Verb kReadVerb;
extern const Verb kWriteVerb;
}  // namespace cli
