#pragma once
#include "cli/cli_support.h"

namespace cli {
extern const Verb kAlignVerb;
}  // namespace cli
