/*
 * Builds the Dealer dialogs from their editor tables. TfrmComp makes one tab per page caption of
 * the definition. It gathers each compensation table's controls into a grid inside a group box,
 * one row per table, under a heading row of temperature points. The standard CTCSS tones are laid
 * out in blocks, each tone with its row fields. Each control is looked up by name from the base
 * dialog, which has already made and wired it; the layouts here only place it and size it.
 */
#include "editors/widgets/dealer_dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <map>

#include "editors/dealer_fields.h"
#include "editors/editor_registry.h"
#include "model/code_tables.h"

namespace {

constexpr int kToneBlocks = 5;  // the 47 tones stand in five blocks side by side, so the page fits a small screen
// Each narrow field is as wide as five '0' digits plus 8 pixels of margin.
constexpr int kTypedWidthChars = 5;

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TfrmComp::TfrmComp(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::CompEditor(), document, mode, parent) {
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgcPages"));
    std::map<std::string, QVBoxLayout*> pageLayouts;
    for (const std::string& caption : Session().Def().pages) {
        auto* page = new QWidget(pages);
        pageLayouts[caption] = new QVBoxLayout(page);
        pages->addTab(page, QString::fromStdString(caption));
    }
    const int fieldWidth = fontMetrics().horizontalAdvance(QLatin1Char('0')) * kTypedWidthChars + 8;
    // Looks up a field's control by name, fixes its width and hides its label.
    auto narrow = [&](const std::string& control) {
        QWidget* c = Control(control);
        c->setFixedWidth(fieldWidth);
        Label(control)->hide();  // the headings name the points; the labels stay for the command line
        return c;
    };

    // A group box per table group, one grid row per table under the temperatures.
    std::map<std::string, std::pair<QGridLayout*, int>> groups;
    for (const editors::CompRow& row : editors::CompRows()) {
        // The first row of a group makes its box and heading row. Later rows of that group reuse
        // the grid and the next free line, which starts at 1 below the headings.
        auto [at, fresh] = groups.try_emplace(row.group);
        if (fresh) {
            auto* box = new QGroupBox(QString::fromLatin1(row.group), this);
            auto* grid = new QGridLayout(box);
            for (int point = 1; point <= editors::kCompPoints; ++point)
                grid->addWidget(Heading(QString::fromStdString(editors::CompPointText(point)), box), 0, point);
            // The box goes on the page named by the first row of its group.
            pageLayouts[row.page]->addWidget(box);
            at->second = {grid, 1};
        }
        auto& [grid, line] = at->second;
        grid->addWidget(new QLabel(QString::fromLatin1(row.row), grid->parentWidget()), line, 0);
        for (int point = 1; point <= editors::kCompPoints; ++point)
            grid->addWidget(narrow(row.prefix + std::to_string(point)), line, point);
        ++line;
    }

    // The per-tone page: tone, wide and narrow value, in blocks.
    auto* box = new QGroupBox(QString::fromLatin1(editors::kToneGroup), this);
    auto* grid = new QGridLayout(box);
    const auto tones = codes::StandardCtcss();
    // Rows per block, rounded up: 47 tones in 5 blocks give (47 + 4) / 5 = 10 rows.
    const int perBlock = static_cast<int>((tones.size() + kToneBlocks - 1) / kToneBlocks);
    const auto rows = editors::ToneRows();
    for (int block = 0; block < kToneBlocks; ++block)
        for (std::size_t r = 0; r < rows.size(); ++r)
            grid->addWidget(Heading(QString::fromLatin1(rows[r].row), box), 0, block * 4 + 1 + static_cast<int>(r));
    for (std::size_t n = 0; n < tones.size(); ++n) {
        const int line = 1 + static_cast<int>(n) % perBlock;
        const int column = static_cast<int>(n) / perBlock * 4;
        grid->addWidget(new QLabel(QString::fromLatin1(tones[n]), box), line, column, Qt::AlignRight);
        for (std::size_t r = 0; r < rows.size(); ++r)
            grid->addWidget(narrow(rows[r].prefix + std::to_string(n + 1)), line, column + 1 + static_cast<int>(r));
    }
    // A minimum width on the column just before each later block's tone labels keeps the blocks
    // apart.
    for (int block = 1; block < kToneBlocks; ++block) grid->setColumnMinimumWidth(block * 4 - 1, fieldWidth / 2);
    pageLayouts[editors::kTonePage]->addWidget(box);
    // The stretch keeps the boxes at the top of every page instead of spread over its height.
    for (auto& [caption, layout] : pageLayouts) layout->addStretch(1);
    Body()->addWidget(pages);
    // The focus starts on this control when the dialog opens.
    Control("edtRs1")->setFocus();
}

TfrmFreqOffset::TfrmFreqOffset(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::FreqOffsetEditor(), document, mode, parent) {
    UseFormLayout();
}
