#pragma once
#include <optional>
#include <string>

// The report's paper and the page geometry that follows from it.
namespace report {

enum class Paper { A4 = 0, Letter = 1 };

// Device paper codes of the printer settings.
inline constexpr int kLetterCode = 1;
inline constexpr int kA4Code = 9;

// The paper of a printer whose current paper has this code: A4 or Letter as
// stated, A4 for any other paper (or no printer).
Paper PaperFromCode(std::optional<int> printerPaperCode);
int PaperCode(Paper paper);

// "a4" or "letter", as the command line takes them.
std::optional<Paper> ParsePaper(const std::string& name);

inline constexpr int kFontPoints = 9;
inline constexpr int kPreviewDpi = 100;

struct PixelSize {
    int width;
    int height;
};
// A page image of the preview: 100 pixels per inch.
PixelSize PreviewPageSize(Paper paper);
// The height of a report line in device pixels: the font's 9 points at the device's resolution.
int LineHeight(int dotsPerInch);

}  // namespace report
