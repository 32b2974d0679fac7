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

editors::ValueRule ByteRule(int max) {
    editors::ValueRule rule;
    rule.max = max;
    rule.filter = keys::DigitKey;
    rule.parse = [max](const std::string& text, const TQVmem&) { return static_cast<double>(EnteredByte(text, max)); };
    rule.display = [](double v) { return std::to_string(static_cast<int>(v)); };
    rule.bare = rule.display;
    return rule;
}

editors::ValueRule MegahertzRule() {
    editors::ValueRule rule;
    rule.filter = keys::DecimalKey;
    rule.parse = [](const std::string& text, const TQVmem& doc) { return EnteredHertz(doc, text) / 1e6; };
    rule.display = [](double mhz) { return MegahertzText(static_cast<uint32_t>(std::llround(mhz * 1e6))); };
    rule.bare = rule.display;
    return rule;
}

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

}  // namespace

void TfrmAlignment::Hint(QWidget* w, const std::string& text, bool select) {
    hints_[w] = text;
    selects_[w] = select;
    w->installEventFilter(this);
}

TValueEdit* TfrmAlignment::MakeValueEdit(const AlignField& field, QWidget* parent) {
    auto* edit = new TValueEdit(field.row->kind == FieldKind::Byte ? ByteRule(kByteMax) : MegahertzRule(),
                                session_->Document(), parent);
    edit->setObjectName(Q(field.name));
    edit->setFixedWidth(field.row->kind == FieldKind::Byte ? kByteWidth : kFrequencyWidth);
    Hint(edit, field.hint, false);
    fieldOf_[edit] = &field;
    edits_[&field] = edit;
    connect(edit, &TValueEdit::Committed, this, [this, &field, edit] { FieldCommitted(field, edit); });
    return edit;
}

QComboBox* TfrmAlignment::MakeCombo(const char* name, const char* hint, std::initializer_list<const char*> items,
                                    QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const char* item : items) combo->addItem(item);
    Hint(combo, hint, true);
    return combo;
}

QPushButton* TfrmAlignment::MakeKeyButton(AlignPage page, QWidget* parent) {
    const bool repeat = page == AlignPage::Repeat;
    auto* button = new QPushButton(repeat ? "Repeat Sens. Enb" : "PTT On", parent);
    button->setCheckable(true);
    button->setAutoDefault(false);
    Hint(button, "", true);
    if (repeat) {
        btnRepeat_ = button;
        connect(button, &QPushButton::clicked, this, [this](bool on) { SetRepeat(on); });
    } else {
        keyButtons_.push_back(button);
        pttPanels_.push_back(Sunken(parent, "PTT Off"));
        connect(button, &QPushButton::clicked, this, [this](bool on) {
            // The value of the field being worked on goes first.
            if (on && current_) session_->SendFieldValue(*current_);
            SetPtt(on);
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
    QLabel* shown = value;
    connect(btn, &QPushButton::clicked, this, [shown, read] {
        const std::optional<int> v = read();
        shown->setText(v ? QString::number(*v) : QString());
    });
    return box;
}

void TfrmAlignment::BuildPages() {
    pages_ = new QTabWidget(this);
    pages_->addTab(BuildChannelPage(), PageCaption(AlignPage::ChData));
    for (int p = 1; p < kAlignPageCount; ++p)
        pages_->addTab(BuildFieldPage(static_cast<AlignPage>(p)), PageCaption(static_cast<AlignPage>(p)));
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
    cmbChanNo_ = new QComboBox(page);
    cmbChanNo_->setObjectName("cmbChanNo");
    Hint(cmbChanNo_, "Select Channel Number", true);
    label("&Channel No", cmbChanNo_, 0, 0);
    edtTxFreq_ = new TValueEdit(MegahertzRule(), session_->Document(), page);
    edtTxFreq_->setObjectName("edtTxFreq");
    Hint(edtTxFreq_, "Edit Tx Frequency", false);
    edtRxFreq_ = new TValueEdit(MegahertzRule(), session_->Document(), page);
    edtRxFreq_->setObjectName("edtRxFreq");
    Hint(edtRxFreq_, "Edit Rx Frequency", false);
    label("&Tx Freq.", edtTxFreq_, 1, 0);
    label("&Rx Freq.", edtRxFreq_, 2, 0);

    cmbSAEnc_ = MakeCombo("cmbSAEnc", "Select Encode Type", {"NONE", "CTCSS", "DCS"}, page);
    cmbEncCtcss_ = MakeCombo("cmbEncCtcss", "Select Encode CTCSS", {}, page);
    cmbEncDcs_ = MakeCombo("cmbEncDcs", "Select Encode DCS", {}, page);
    cmbSADec_ = MakeCombo("cmbSADec", "Select Decode Type", {"NONE", "CTCSS", "DCS"}, page);
    cmbDecCtcss_ = MakeCombo("cmbDecCtcss", "Select Decode CTCSS", {}, page);
    cmbDecDcs_ = MakeCombo("cmbDecDcs", "Select Decode DCS", {}, page);
    label("Sub Audio &Enc.", cmbSAEnc_, 3, 0);
    grid->addWidget(cmbEncCtcss_, 3, 2);
    grid->addWidget(cmbEncDcs_, 3, 3);
    label("Sub Audio &Dec.", cmbSADec_, 4, 0);
    grid->addWidget(cmbDecCtcss_, 4, 2);
    grid->addWidget(cmbDecDcs_, 4, 3);
    cmbTxPow_ = MakeCombo("cmbTxPow", "Select TX Power (LOW/MID/HIGH)", {"LOW", "MID", "HIGH"}, page);
    cmbBWide_ = MakeCombo("cmbBWide", "Select Band Width (NARROW/WIDE)", {"NARROW", "WIDE"}, page);
    cmbPTT_ = MakeCombo("cmbPTT", "Select PTT On/Off", {"OFF", "ON"}, page);
    label("TxPower", cmbTxPow_, 5, 0);
    label("BandWidth", cmbBWide_, 6, 0);
    label("&PTT", cmbPTT_, 7, 0);

    grid->addWidget(MakeReading("Read R&SSI", "btnRssi", page, lblRssi_, [this] { return session_->ReadRssi(); }),
                    8, 0, 1, 2);

    auto* ram = new QGroupBox("Read/Write RAM", page);
    auto* ramGrid = new QGridLayout(ram);
    edtRamAdd_ = new QLineEdit("0000", ram);
    edtRamAdd_->setObjectName("edtRamAdd");
    edtRamAdd_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]{0,4}"), edtRamAdd_));
    Hint(edtRamAdd_, "Edit EEPROM Address", false);
    edtRamLen_ = new TValueEdit(ByteRule(align_protocol::kMaxReadBytes), session_->Document(), ram);
    edtRamLen_->setObjectName("edtRamLen");
    edtRamLen_->SetValue(1);
    Hint(edtRamLen_, "Edit Data Length", false);
    edtRamData_ = new QLineEdit(ram);
    edtRamData_->setObjectName("edtRamData");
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
    connect(edtRamAdd_, &QLineEdit::editingFinished, this,
            [this] { edtRamAdd_->setText(("0000" + edtRamAdd_->text()).right(4).toUpper()); });
    connect(btnRead, &QPushButton::clicked, this, &TfrmAlignment::ReadRam);
    connect(btnWrite, &QPushButton::clicked, this, &TfrmAlignment::WriteRam);

    auto* defaults = new QGroupBox("Default Value", page);
    auto* defaultsRow = new QVBoxLayout(defaults);
    lblDefault_ = new QLabel(defaults);
    defaultsRow->addWidget(lblDefault_);
    grid->addWidget(defaults, 0, 2, 3, 2);
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(4, 1);
    for (TValueEdit* edit : {edtTxFreq_, edtRxFreq_}) edit->setFixedWidth(kFrequencyWidth);
    firstOfPage_.push_back(cmbChanNo_);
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
    for (const AlignRow& r : AlignRows()) {
        if (r.page != which) continue;
        if (r.group != group) {
            group = r.group;
            box = new QGroupBox(r.group, page);
            grid = new QGridLayout(box);
            grid->setColumnMinimumWidth(0, kCaptionWidth);
            grid->setColumnStretch(6, 1);
            column->addWidget(box);
            row = kHeadingRow + 1;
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
            grid->addWidget(edit, row, std::max(f.point, 0) + 1);
            if (f.point <= 0) caption->setBuddy(edit);
            if (!first) first = edit;
        }
        ++row;
    }
    if (which == AlignPage::Deviation) {
        column->addWidget(new QLabel("Tone Frequency : 151.4 (Hz)", page));
        column->addWidget(new QLabel("DCS Code : 023", page));
    }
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
    if (which == AlignPage::Deviation || which == AlignPage::TxPower || which == AlignPage::TxPd ||
        which == AlignPage::Repeat) {
        auto* keying = new QHBoxLayout;
        keying->addWidget(MakeKeyButton(which, page));
        if (which == AlignPage::Repeat) {
            pnlRepeat_ = Sunken(page, "Repeat TX Off");
            keying->addWidget(pnlRepeat_);
        } else {
            keying->addWidget(pttPanels_.back());
        }
        keying->addStretch();
        column->addLayout(keying);
    }
    if (which == AlignPage::AdjFreq) BuildAdjustPage(page);
    column->addStretch();
    firstOfPage_.push_back(first);
    return page;
}

QWidget* TfrmAlignment::BuildAdjustPage(QWidget* page) {
    auto* box = new QGroupBox(page);
    auto* grid = new QGridLayout(box);
    cmbFreqTyp_ = MakeCombo("cmbFreqTyp", "Select Frequency Type (VHF-AorC/UHF-AorDorF)",
                            {"VHF-A", "VHF-C", "UHF-A", "UHF-D", "UHF-F", "UHF-CS", "UHF-I"}, box);
    cmbDcsTyp_ = MakeCombo("cmbDcsTyp", "Select DCS TYPE (INVERT/NORMAL)", {"INVERT", "NORMAL"}, box);
    auto* typeLabel = new QLabel("Fr&equency Type", box);
    typeLabel->setBuddy(cmbFreqTyp_);
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(cmbFreqTyp_, 0, 1);
    grid->addWidget(new QLabel("DCS TYPE", box), 1, 0);
    grid->setColumnMinimumWidth(0, kCaptionWidth);
    grid->setColumnStretch(2, 1);
    grid->addWidget(cmbDcsTyp_, 1, 1);
    int row = 2;
    for (const SensorSelector& s : SensorSelectors()) {
        auto* combo = MakeCombo(s.name, s.hint, {"TMP_MAIN_1", "TMP_MAIN_2"}, box);
        auto* l = new QLabel(s.caption, box);
        l->setBuddy(combo);
        grid->addWidget(l, row, 0);
        grid->addWidget(combo, row++, 1);
        sensors_.push_back({combo, s.bit});
    }
    page->layout()->addWidget(box);
    return box;
}
