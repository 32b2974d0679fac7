#include "app/file_data_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "help/help_contexts.h"
#include "help/widgets/help_window.h"
#include "model/qvmem.h"

namespace {
constexpr int kBytesPerRow = 16;
constexpr int kByteColumnWidth = 28;
constexpr int kRowHeight = 20;
constexpr int kHeight = 480;
constexpr int kGridLine = 1;  // the table's closing line
}

TFileDataModel::TFileDataModel(const TMap& image, QObject* parent) : QAbstractTableModel(parent), image_(image) {}

int TFileDataModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (kImageSize + kBytesPerRow - 1) / kBytesPerRow;
}

int TFileDataModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kBytesPerRow; }

QVariant TFileDataModel::data(const QModelIndex& index, int role) const {
    const int offset = index.row() * kBytesPerRow + index.column();
    if (offset >= kImageSize) return {};
    if (role == Qt::DisplayRole) return QStringLiteral("%1").arg(image_.Data()[offset], 2, 16, QLatin1Char('0'));
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

QVariant TFileDataModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return QStringLiteral("%1").arg(section, 2, 16, QLatin1Char('0'));
    return QStringLiteral("%1h").arg(section * kBytesPerRow, 5, 16, QLatin1Char('0'));
}

TfrmFData::TfrmFData(const TQVmem& doc, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("File Data"));
    // Encode a copy into a fresh image: the view never touches the document or its image.
    TMap72 image;
    image.Encode(doc);

    grdData_ = new QTableView;
    grdData_->setObjectName(QStringLiteral("grdData"));
    grdData_->setModel(new TFileDataModel(image, grdData_));
    grdData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdData_->horizontalHeader()->setDefaultSectionSize(kByteColumnWidth);
    grdData_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Selected cells keep the window colour and the text colour (black on a light
    // desktop, light on a dark one).
    QPalette palette = grdData_->palette();
    palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    grdData_->setPalette(palette);

    for (const char* keys : {"Ctrl+T", "Alt+T"}) {
        auto* focusGrid = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        connect(focusGrid, &QShortcut::activated, grdData_, [this] { grdData_->setFocus(); });
    }
    AddHelpKey(this, help::kFileData);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdData_);
    layout->addWidget(buttons);
    // Wide enough for a row's sixteen bytes beside its address, without scrolling
    // sideways, in the fonts the desktop's style gives.
    ensurePolished();
    // (A large font makes the columns wider than they were set: the header gives what they take.)
    const int rowWidth = grdData_->verticalHeader()->sizeHint().width() + grdData_->horizontalHeader()->length() +
                         grdData_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdData_->verticalScrollBar()) +
                         2 * grdData_->frameWidth() + kGridLine;
    const QMargins margins = layout->contentsMargins();
    resize(rowWidth + margins.left() + margins.right(), kHeight);
}
