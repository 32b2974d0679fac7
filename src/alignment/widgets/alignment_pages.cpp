// The alignment dialog's pages, laid out from the field table.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "alignment/align_session.h"
#include "alignment/widgets/alignment_dialog.h"
#include "editors/widgets/value_edit.h"
#include "files/text_rules.h"
#include "model/decimal.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Byte fields accept digits only. Parsing goes through EnteredByte with the same limit, and a
// value shows as a plain integer.
editors::ValueRule ByteRule(int max) {
    editors::ValueRule rule;
    rule.max = max;
    rule.filter = keys::DigitKey;
    rule.parse = [max](const std::string& text, const TQVmem&) { return static_cast<double>(EnteredByte(text, max)); };
    rule.display = [](double v) { return std::to_string(static_cast<int>(v)); };
    rule.bare = rule.display;
    return rule;
}

// The edit's value is in megahertz while parsing works in hertz. The display rounds to the nearest
// hertz first, so 145.4999999 shows as 145500000 Hz rather than being truncated.
editors::ValueRule MegahertzRule() {
    editors::ValueRule rule;
    rule.filter = keys::DecimalKey;
    rule.parse = [](const std::string& text, const TQVmem& doc) { return EnteredHertz(doc, text) / 1e6; };
    rule.display = [](double mhz) { return MegahertzText(static_cast<uint32_t>(std::llround(mhz * 1e6))); };
    rule.bare = rule.display;
    return rule;
}

// The same sunken frame as the dialog's footer panels.
QLabel* Sunken(QWidget* parent, const QString& text = {}) {
    auto* panel = new QLabel(text, parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMargin(2);
    return panel;
}

constexpr int kHeadingRow = 0;
constexpr int kByteWidth = 72;
constexpr int kFrequencyWidth = 100;
constexpr int kCaptionWidth = 180;
constexpr int kRowSpacing = 3;  // rows of values close together: the longest page fits a small screen at a large font

}  // namespace

// Records the control's hint and its mode for Entered. It also installs the dialog's event filter,
// which is what gives the control the dialog's keys.
void TfrmAlignment::Hint(QWidget* w, const std::string& text, bool select) {
    hints_[w] = text;
    selects_[w] = select;
    w->installEventFilter(this);
}

TValueEdit* TfrmAlignment::MakeValueEdit(const AlignField& field, QWidget* parent) {
    // Byte fields are capped at kByteMax, and frequency fields take megahertz.
    auto* edit = new TValueEdit(field.row->kind == FieldKind::Byte ? ByteRule(kByteMax) : MegahertzRule(),
                                session_->Document(), parent);
    edit->setObjectName(Q(field.name));
    edit->setFixedWidth(field.row->kind == FieldKind::Byte ? kByteWidth : kFrequencyWidth);
    Hint(edit, field.hint, false);
    // Entered, eventFilter and LoadControls find the field and its edit through these two maps.
    fieldOf_[edit] = &field;
    edits_[&field] = edit;
    // field is captured by reference, not copied.
    connect(edit, &TValueEdit::Committed, this, [this, &field, edit] { FieldCommitted(field, edit); });
    return edit;
}

QComboBox* TfrmAlignment::MakeList(const AlignChoice& choice, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(choice.name);
    // The table's items fill the list here. LoadControls later replaces them with the session's
    // items, which for channel and tone lists come from the document.
    for (const char* item : choice.items) combo->addItem(item);
    Hint(combo, choice.hint, true);
    // lists_ keeps creation order, which LoadControls and ShowState walk.
    lists_.push_back({&choice, combo});
    return combo;
}

QComboBox* TfrmAlignment::List(ChoiceKind kind) const {
    // Returns the first list of that kind, or null if none was made.
    for (auto [choice, list] : lists_)
        if (choice->kind == kind) return list;
    return nullptr;
}

QPushButton* TfrmAlignment::MakeKeyButton(AlignPage page, QWidget* parent) {
    // The repeat page gets the one repeat button. Every other keying page gets its own PTT button
    // and panel, appended so BuildFieldPage can take pttPanels_.back().
    const bool repeat = page == AlignPage::Repeat;
    auto* button = new QPushButton(repeat ? "Repeat Sens. Enb" : "PTT On", parent);
    button->setObjectName(repeat ? "btnRepeat" : "btnPTT");
    button->setCheckable(true);
    button->setAutoDefault(false);
    Hint(button, "", true);
    if (repeat) {
        btnRepeat_ = button;
        // clicked passes the button's new checked state.
        connect(button, &QPushButton::clicked, this, [this](bool on) {
            session_->SetRepeat(on);
            ShowKeying();
        });
    } else {
        keyButtons_.push_back(button);
        pttPanels_.push_back(Sunken(parent, "PTT Off"));
        connect(button, &QPushButton::clicked, this, [this](bool on) {
            session_->KeyTransmitter(on);
            ShowKeying();
        });
    }
    return button;
}

QGroupBox* TfrmAlignment::MakeReading(const char* caption, const char* button, QWidget* parent, QLabel*& value,
                                      std::function<std::optional<int>()> read) {
    auto* box = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(box);
    auto* btn = new QPushButton("READ", box);
    btn->setObjectName(button);
    btn->setAutoDefault(false);
    value = Sunken(box);
    value->setMinimumWidth(48);
    row->addWidget(btn);
    row->addWidget(value);
    row->addStretch();
    // value is a reference parameter, so the lambda captures a copy of the panel pointer instead.
    QLabel* shown = value;
    connect(btn, &QPushButton::clicked, this, [shown, read] {
        const std::optional<int> v = read();
        // An empty reading blanks the panel.
        shown->setText(v ? QString::number(*v) : QString());
    });
    return box;
}

void TfrmAlignment::BuildPages() {
    pages_ = new QTabWidget(this);
    // The channel page comes first and the rest follow in page order. The tab index therefore
    // equals the page value, and firstOfPage_ is filled in the same order.
    pages_->addTab(BuildChannelPage(), PageCaption(AlignPage::ChData));
    for (int p = 1; p < kAlignPageCount; ++p)
        pages_->addTab(BuildFieldPage(static_cast<AlignPage>(p)), PageCaption(static_cast<AlignPage>(p)));
    // The dialog's own colour, not the style's lighter page: the sunken panels'
    // light lower edges show against it.
    for (int p = 0; p < pages_->count(); ++p) {
        pages_->widget(p)->setAutoFillBackground(true);
        pages_->widget(p)->setBackgroundRole(QPalette::Window);
    }
}

QWidget* TfrmAlignment::BuildChannelPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const auto label = [&](const char* caption, QWidget* buddy, int row, int col) {
        auto* l = new QLabel(caption, page);
        l->setBuddy(buddy);
        grid->addWidget(l, row, col);
        grid->addWidget(buddy, row, col + 1);
    };
    // The channel page's lists must exist before List can place them.
    for (const AlignChoice& c : AlignChoices())
        if (c.page == AlignPage::ChData) MakeList(c, page);
    const auto list = [this](ChoiceKind kind) { return List(kind); };
    // Layout: row 0 is the channel, rows 1 and 2 the frequencies, rows 3 and 4 the encode and
    // decode types, rows 5 to 7 power, bandwidth and PTT, row 8 RSSI and row 9 RAM.
    label(ChoiceOf(ChoiceKind::Channel).caption, list(ChoiceKind::Channel), 0, 0);
    edtTxFreq_ = new TValueEdit(MegahertzRule(), session_->Document(), page);
    edtTxFreq_->setObjectName("edtTxFreq");
    Hint(edtTxFreq_, "Edit Tx Frequency", false);
    edtRxFreq_ = new TValueEdit(MegahertzRule(), session_->Document(), page);
    edtRxFreq_->setObjectName("edtRxFreq");
    Hint(edtRxFreq_, "Edit Rx Frequency", false);
    label("&Tx Freq.", edtTxFreq_, 1, 0);
    label("&Rx Freq.", edtRxFreq_, 2, 0);

    // Each type list with its tone list and code list beside it.
    const ChoiceKind rows[][3] = {{ChoiceKind::EncodeType, ChoiceKind::EncodeCtcss, ChoiceKind::EncodeDcs},
                                  {ChoiceKind::DecodeType, ChoiceKind::DecodeCtcss, ChoiceKind::DecodeDcs}};
    int row = 3;
    for (const auto& kinds : rows) {
        label(ChoiceOf(kinds[0]).caption, list(kinds[0]), row, 0);
        grid->addWidget(list(kinds[1]), row, 2);
        grid->addWidget(list(kinds[2]), row, 3);
        ++row;
    }
    for (ChoiceKind kind : {ChoiceKind::TxPower, ChoiceKind::Bandwidth, ChoiceKind::Ptt})
        label(ChoiceOf(kind).caption, list(kind), row++, 0);

    grid->addWidget(MakeReading("Read R&SSI", "btnRssi", page, lblRssi_, [this] { return session_->ReadRssi(); }),
                    8, 0, 1, 2);

    auto* ram = new QGroupBox("Read/Write RAM", page);
    auto* ramGrid = new QGridLayout(ram);
    // As the value fields: the first hex digit typed replaces the address, however the field was entered.
    edtRamAdd_ = new TValueEdit(keys::HexKey, align_protocol::AddressText, ram);
    edtRamAdd_->setObjectName("edtRamAdd");
    edtRamAdd_->SetTypedLength(align_protocol::kAddressDigits);
    edtRamAdd_->SetFieldValue({0, align_protocol::AddressText("")});
    Hint(edtRamAdd_, "Edit EEPROM Address", false);
    edtRamLen_ = new TValueEdit(ByteRule(align_protocol::kMaxReadBytes), session_->Document(), ram);
    edtRamLen_->setObjectName("edtRamLen");
    edtRamLen_->SetValue(1);
    Hint(edtRamLen_, "Edit Data Length", false);
    edtRamData_ = new QLineEdit(ram);
    edtRamData_->setObjectName("edtRamData");
    // The data field takes only hex digits, two for each byte.
    edtRamData_->setMaxLength(2 * 113);
    edtRamData_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]*"), edtRamData_));
    Hint(edtRamData_, "Edit Write Data (or show read data)", false);
    auto* btnRead = new QPushButton("READ", ram);
    btnRead->setObjectName("btnRamRead");
    auto* btnWrite = new QPushButton("WRITE", ram);
    btnWrite->setObjectName("btnRamWrite");
    for (QPushButton* b : {btnRead, btnWrite}) b->setAutoDefault(false);
    ramGrid->addWidget(new QLabel("(address)", ram), 0, 0);
    ramGrid->addWidget(edtRamAdd_, 0, 1);
    ramGrid->addWidget(new QLabel("(len)", ram), 0, 2);
    ramGrid->addWidget(edtRamLen_, 0, 3);
    ramGrid->addWidget(btnRead, 0, 4);
    ramGrid->addWidget(btnWrite, 0, 5);
    ramGrid->addWidget(new QLabel("(data)", ram), 1, 0);
    ramGrid->addWidget(edtRamData_, 1, 1, 1, 5);
    grid->addWidget(ram, 9, 0, 1, 4);
    connect(btnRead, &QPushButton::clicked, this, &TfrmAlignment::ReadRam);
    connect(btnWrite, &QPushButton::clicked, this, &TfrmAlignment::WriteRam);

    auto* defaults = new QGroupBox("Default Value", page);
    auto* defaultsRow = new QVBoxLayout(defaults);
    lblDefault_ = new QLabel(defaults);
    defaultsRow->addWidget(lblDefault_);
    // The default panel spans rows 0 to 2 in columns 2 and 3, beside the channel and frequencies.
    grid->addWidget(defaults, 0, 2, 3, 2);
    // The stretch row and column keep the controls at the top left.
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(4, 1);
    for (TValueEdit* edit : {edtTxFreq_, edtRxFreq_}) edit->setFixedWidth(kFrequencyWidth);
    // The channel list gets the focus when this page is entered.
    firstOfPage_.push_back(list(ChoiceKind::Channel));
    return page;
}

QWidget* TfrmAlignment::BuildFieldPage(AlignPage which) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    QWidget* first = nullptr;
    QGroupBox* box = nullptr;
    QGridLayout* grid = nullptr;
    std::string group = "\x01";
    int row = 0;
    // Rows are taken in table order, and only those of this page.
    for (const AlignRow& r : AlignRows()) {
        if (r.page != which) continue;
        // A row whose group differs from the previous row's opens a new box. Rows of one group
        // must therefore be adjacent in the table to share a box.
        if (r.group != group) {
            group = r.group;
            box = new QGroupBox(r.group, page);
            grid = new QGridLayout(box);
            grid->setColumnMinimumWidth(0, kCaptionWidth);
            grid->setColumnStretch(6, 1);
            grid->setVerticalSpacing(kRowSpacing);
            column->addWidget(box);
            // Rows start below the heading row, whether or not headings are drawn.
            row = kHeadingRow + 1;
            // Headings appear only when a group's first row has five points. Byte-field headings
            // go into headings_ so ShowFrequencies can replace their numbers with frequency text.
            for (int p = 0; p < 5 && r.points == 5; ++p) {
                // Five-point groups are headed by the adjustment frequencies, the points themselves by number.
                auto* heading = new QLabel(p == 4 ? "5 (Highest freq)" : QString::number(p + 1), box);
                heading->setAlignment(Qt::AlignCenter);
                if (r.kind == FieldKind::Byte) headings_.push_back({heading, p});
                grid->addWidget(heading, kHeadingRow, p + 1);
            }
        }
        auto* caption = new QLabel(r.caption, box);
        grid->addWidget(caption, row, 0);
        for (const AlignField& f : AlignFields()) {
            if (f.row != &r) continue;
            TValueEdit* edit = MakeValueEdit(f, box);
            // Each value goes in column point + 1. A point of 0 or below goes in column 1 and
            // becomes the caption's buddy.
            grid->addWidget(edit, row, std::max(f.point, 0) + 1);
            if (f.point <= 0) caption->setBuddy(edit);
            // The page's first field is the one focused when the page is entered.
            if (!first) first = edit;
        }
        ++row;
    }
    // The test tones, beside the keying button below.
    std::vector<QLabel*> besideKeying;
    if (which == AlignPage::Deviation)
        besideKeying = {new QLabel("Tone Frequency : 151.4 (Hz)", page), new QLabel("DCS Code : 023", page)};
    if (which == AlignPage::TxPd) {
        column->addWidget(
            MakeReading("Read &TX PD Det", "btnTxPd", page, lblTxPd_, [this] { return session_->ReadTxPd(); }));
    }
    if (which == AlignPage::Repeat) {
        lblRepeatTx_ = new QLabel(page);
        lblRepeatRx_ = new QLabel(page);
        column->addWidget(lblRepeatTx_);
        column->addWidget(lblRepeatRx_);
    }
    // Only these four pages get a keying row.
    if (which == AlignPage::Deviation || which == AlignPage::TxPower || which == AlignPage::TxPd ||
        which == AlignPage::Repeat) {
        auto* keying = new QHBoxLayout;
        keying->addWidget(MakeKeyButton(which, page));
        if (which == AlignPage::Repeat) {
            pnlRepeat_ = Sunken(page, "Repeat TX Off");
            keying->addWidget(pnlRepeat_);
        } else {
            // The PTT panel MakeKeyButton has just added for this page.
            keying->addWidget(pttPanels_.back());
        }
        for (QLabel* label : besideKeying) {
            keying->addSpacing(kCaptionWidth / 6);
            keying->addWidget(label);
        }
        keying->addStretch();
        column->addLayout(keying);
    }
    // BuildAdjustPage takes the column's last item, which at this point is the last group box, so
    // it must run before the stretch is added.
    if (which == AlignPage::AdjFreq) BuildAdjustPage(page);
    column->addStretch();
    firstOfPage_.push_back(first);
    return page;
}

QWidget* TfrmAlignment::BuildAdjustPage(QWidget* page) {
    auto* box = new QGroupBox(page);
    auto* grid = new QGridLayout(box);
    grid->setColumnMinimumWidth(0, kCaptionWidth);
    grid->setColumnStretch(2, 1);
    int row = 0;
    for (const AlignChoice& c : AlignChoices()) {
        if (c.page != AlignPage::AdjFreq) continue;
        QComboBox* combo = MakeList(c, box);
        auto* l = new QLabel(c.caption, box);
        l->setBuddy(combo);
        grid->addWidget(l, row, 0);
        grid->addWidget(combo, row++, 1);
    }
    // Beside the boundary and thresholds above it, so the page is no taller than the
    // others (the dialog fits a small screen at a large font).
    auto* column = static_cast<QVBoxLayout*>(page->layout());
    // The last group box is moved out so it can sit beside the lists.
    QLayoutItem* above = column->takeAt(column->count() - 1);
    auto* side = new QHBoxLayout;
    side->addWidget(above->widget(), 0, Qt::AlignTop);
    side->addWidget(box, 0, Qt::AlignTop);
    // Only the layout item is deleted; its widget now belongs to the side row.
    delete above;
    column->addLayout(side);
    return box;
}
