#pragma once
#include <string>
#include <string_view>

namespace cli {

// A text from a data file as a terminal may show it: every control character
// (C0, DEL and, as UTF-8, C1) and every byte that is not UTF-8 becomes visible
// characters ("\n", "\f", "\x1B", "\u009B", "\xFF"), so a value can neither
// steer the terminal nor break its line into lines, pages or KEY=value pairs.
// Any other text is left as it is.
std::string VisibleText(std::string_view text);

}  // namespace cli
