#pragma once
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace report {

using Arg = std::variant<int, double, std::string>;
using Args = std::vector<Arg>;

// Writes format with one argument per conversion (%d, %f, %s with their flags,
// width and precision). A value handed over as text keeps the conversion's width
// and alignment, so a cell text can stand where the layout prints a number.
std::string FormatLine(const char* format, std::span<const Arg> args);

}  // namespace report
