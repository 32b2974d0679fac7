#pragma once
#include "cli/cli_support.h"

namespace cli {
extern const Verb kChannelsVerb;
}  // namespace cli
