#pragma once
#include <ostream>
#include <vector>

#include "cli/cli_support.h"
#include "compare/document_compare.h"

namespace cli {

extern const Verb kDiffVerb;

// The differences one a line, or with json a JSON array of {key, label, old, new}.
void PrintDifferences(std::ostream& out, const std::vector<compare::Difference>& differences, bool json);

}  // namespace cli
