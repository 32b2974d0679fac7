/*
 * Builds the dialog that lists a comparison's differences, and the wording sets for its three
 * uses: comparing with a file, confirming a write and comparing with the radio. The constructor
 * lays out an intro label, a table that FillTable fills from the Difference list, a Copy as Text
 * button, and either Close or Write plus Cancel. It then sizes itself with SizeToScreen. When the
 * list is empty, the table and the copy button are hidden and the intro shows the "same" text
 * instead. The differences are kept in the dialog so that copying renders the same list as text.
 */
#include "compare/widgets/compare_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Column order of the table; kColumns is the count and sizes each row's text array.
enum Col { kWhere, kWhat, kBefore, kAfter, kColumns };

// The role the table sorts by: the image order for "where", the text elsewhere.
constexpr int kSortRole = Qt::UserRole + 1;

// Gives "1 difference" for one and "%1 differences" otherwise. The constructor uses it only for a
// non-empty list.
QString Count(std::size_t n) { return n == 1 ? QStringLiteral("1 difference") : QStringLiteral("%1 differences").arg(n); }

}  // namespace

CompareDialogText FileComparisonText(const QString& fileName) {
    return {QStringLiteral("Compare with File"),
            QStringLiteral("From this document to %1:").arg(fileName),
            QStringLiteral("This document and %1 hold the same data.").arg(fileName),
            QStringLiteral("This document"), QStringLiteral("That file")};
}

// The sixth value sets asksToWrite, so only this wording offers Write; the other two leave it at
// its false default.
CompareDialogText ChangesToWriteText() {
    return {QString::fromLatin1(compare::kChangesToWriteCaption),
            QStringLiteral("Writing changes the repeater as listed:"),
            QString::fromLatin1(compare::kAlreadyHoldsText),
            QStringLiteral("The repeater now"), QStringLiteral("After the write"), true};
}

CompareDialogText RadioComparisonText() {
    return {QStringLiteral("Compare with Radio"),
            QStringLiteral("The repeater differs from what a write of this document leaves in it:"),
            QString::fromLatin1(compare::kHoldsDocumentText),
            QStringLiteral("The repeater"), QStringLiteral("This document")};
}

TfrmCompare::TfrmCompare(std::vector<compare::Difference> differences, CompareDialogText text, QWidget* parent)
    : QDialog(parent), differences_(std::move(differences)), text_(std::move(text)) {
    setWindowTitle(text_.caption);
    const bool same = differences_.empty();

    // With differences, the intro begins with the count, e.g. "3 differences. Writing changes the
    // repeater as listed:".
    intro_ = new QLabel(same ? text_.same : Count(differences_.size()) + QStringLiteral(". ") + text_.intro, this);
    intro_->setObjectName(QStringLiteral("lblIntro"));
    intro_->setWordWrap(true);
    intro_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("grdDiff"));
    table_->setAccessibleName(QStringLiteral("Differences"));
    FillTable();
    // The table is filled even when nothing differs, and then only hidden, so the layout always
    // holds a valid table_.
    table_->setVisible(!same);

    copy_ = new QPushButton(QStringLiteral("&Copy as Text"), this);
    copy_->setObjectName(QStringLiteral("btnCopy"));
    copy_->setVisible(!same);
    // The clipboard text is built from differences_ in the order it was given, not in the table's
    // current sort.
    connect(copy_, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(compare::DifferenceText(differences_)));
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addStretch();
    if (text_.asksToWrite) {
        // When nothing differs, the write button still appears as "Write anyway" and accepts the
        // dialog just as Write does.
        write_ = new QPushButton(same ? QStringLiteral("Write &anyway") : QStringLiteral("&Write"), this);
        write_->setObjectName(QStringLiteral("btnWrite"));
        connect(write_, &QPushButton::clicked, this, &QDialog::accept);
        buttons->addWidget(write_);
    }
    close_ = new QPushButton(text_.asksToWrite ? QStringLiteral("Cancel") : QStringLiteral("Close"), this);
    close_->setObjectName(text_.asksToWrite ? QStringLiteral("btnCancel") : QStringLiteral("btnClose"));
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close_);
    // Enter never writes by habit: the safe answer is the default, and with no
    // list to look at it has the focus too (a focused button takes Enter).
    close_->setDefault(true);
    if (same) close_->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro_);
    // Stretch factor 1 gives the table all spare height.
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    SizeToScreen();
}

void TfrmCompare::FillTable() {
    // The model and the proxy are children of the dialog, so Qt deletes them with it.
    auto* model = new QStandardItemModel(static_cast<int>(differences_.size()), kColumns, this);
    model->setHorizontalHeaderLabels({QStringLiteral("Where"), QStringLiteral("What"), text_.before, text_.after});
    for (int row = 0; row < static_cast<int>(differences_.size()); ++row) {
        const compare::Difference& d = differences_[static_cast<std::size_t>(row)];
        const QString texts[kColumns] = {QString::fromStdString(d.key), QString::fromStdString(d.label),
                                         QString::fromStdString(d.before), QString::fromStdString(d.after)};
        for (int col = 0; col < kColumns; ++col) {
            auto* item = new QStandardItem(texts[col]);
            item->setEditable(false);
            item->setToolTip(texts[col]);
            // Where sorts by the row index, i.e. the order of differences_ as received. The other
            // columns sort by their own text, case-insensitively as set below.
            item->setData(col == kWhere ? QVariant(row) : QVariant(texts[col]), kSortRole);
            model->setItem(row, col, item);
        }
    }
    auto* sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(model);
    sorted->setSortRole(kSortRole);
    sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    table_->setModel(sorted);
    table_->setSortingEnabled(true);
    // Sorting ascending on Where first shows the rows in the order received, until a heading is
    // clicked.
    table_->sortByColumn(kWhere, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideMiddle);
    table_->verticalHeader()->hide();
    // Rows are one text line high plus 6 pixels, since word wrap is off.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    QHeaderView* header = table_->horizontalHeader();
    header->setStretchLastSection(true);
    // Columns fit their texts, within reason: long texts elide and show whole as tips.
    const int widest = table_->fontMetrics().averageCharWidth() * 32;
    table_->resizeColumnsToContents();
    // Only the first three columns are capped; the last one stretches to fill. With an average
    // character width of 7 pixels the cap is 224, so a key column that needs 300 pixels is cut to
    // 224 and its text elides in the middle.
    for (int col = 0; col < kAfter; ++col) header->resizeSection(col, std::min(header->sectionSize(col) + 12, widest));
}

void TfrmCompare::SizeToScreen() {
    const QFontMetrics fm(font());
    // An empty list needs only the label and the buttons: 60 average characters wide at the
    // layout's own height. Otherwise the dialog asks for 120 characters by 26 lines.
    QSize wanted = differences_.empty() ? QSize(fm.averageCharWidth() * 60, sizeHint().height())
                                        : QSize(fm.averageCharWidth() * 120, fm.height() * 26);
    // The parent's screen is preferred, so the dialog fits the monitor its window is on. Without a
    // parent the primary screen is used, and if there is none the wanted size stays unbounded.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        // An available area of 1920x1040 allows at most 1728x936.
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        wanted = wanted.boundedTo(room);
    }
    // Growing to the minimum size hint last keeps the label and buttons usable even when the
    // screen cap is smaller.
    resize(wanted.expandedTo(minimumSizeHint()));
}
