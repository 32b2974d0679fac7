/*
 * Maps the paper to printer codes and command-line names, and derives its preview size and line
 * height.
 */
#include "print/paper.h"

#include "model/decimal.h"

namespace report {

Paper PaperFromCode(std::optional<int> printerPaperCode) {
    if (printerPaperCode == kLetterCode) return Paper::Letter;
    return Paper::A4;
}

int PaperCode(Paper paper) { return paper == Paper::Letter ? kLetterCode : kA4Code; }

std::optional<Paper> ParsePaper(const std::string& name) {
    if (name == "a4") return Paper::A4;
    if (name == "letter") return Paper::Letter;
    return std::nullopt;
}

PixelSize PreviewPageSize(Paper paper) {
    // These are 8.5 × 11 and 8.27 × 11.69 inches at 100 pixels per inch.
    return paper == Paper::Letter ? PixelSize{850, 1100} : PixelSize{827, 1169};
}

// At 600 dpi this is 9 × 600 / 72 = 75 pixels.
int LineHeight(int dotsPerInch) { return RoundHalfAway(kFontPoints * dotsPerInch / 72.0); }

}  // namespace report
