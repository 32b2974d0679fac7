/*
 * Declares the serial-link verbs: ports, read, write and verify.
 */
#pragma once
#include "cli/cli_support.h"

namespace cli {
extern const Verb kPortsVerb;
extern const Verb kReadVerb;
extern const Verb kWriteVerb;
extern const Verb kVerifyVerb;
}  // namespace cli
