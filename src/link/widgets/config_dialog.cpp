#include "link/widgets/config_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "files/text_rules.h"
#include "link/clone.h"
#include "link/widgets/clone_dialog.h"
#include "link/port_discovery.h"
#include "link/rsdrv.h"

int PreselectedEntry(const std::vector<std::string>& entries, const std::string& port) {
    if (entries.empty()) return -1;
    const std::string given = Trim(port);
    const std::string name = PortNameOf(given);
    if (name.empty()) {
        // Nothing chosen yet: the programming cable is the likely port.
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] != PortOfEntry(entries[i])) return static_cast<int>(i);
        return 0;
    }
    for (size_t i = 0; i < entries.size(); ++i)
        if (PortOfEntry(entries[i]) == name || PortOfEntry(entries[i]) == given) return static_cast<int>(i);
    if (!name.empty())
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].find(name) != std::string::npos) return static_cast<int>(i);
    return 0;
}

TfrmConfig::TfrmConfig(std::string port, QWidget* parent) : TfrmConfig(std::move(port), EnumSerialPorts(), parent) {}

TfrmConfig::TfrmConfig(std::string port, std::vector<std::string> entries, QWidget* parent)
    : QDialog(parent), port_(std::move(port)) {
    setWindowTitle("Configuration");
    cmbCom_ = new QComboBox(this);
    // A port the system does not list (a simulator's pseudo-terminal, an
    // adapter's path) can be typed in.
    cmbCom_->setEditable(true);
    cmbCom_->setInsertPolicy(QComboBox::NoInsert);
    cmbCom_->setMinimumWidth(200);
    // A port the system does not list (a pseudo-terminal, a cable unplugged for
    // now) stays in the list as it was given, so OK keeps it.
    const std::string current = Trim(port_);
    const int found = PreselectedEntry(entries, current);
    if (!current.empty() && (found < 0 || entries[found].find(PortNameOf(current)) == std::string::npos))
        entries.push_back(current);
    for (const std::string& entry : entries) cmbCom_->addItem(QString::fromStdString(entry));
    cmbCom_->setCurrentIndex(PreselectedEntry(entries, current));

    auto* comLabel = new QLabel("&COM Port", this);
    comLabel->setBuddy(cmbCom_);
    btnOK_ = new QPushButton("OK", this);
    btnOK_->setDefault(true);
    btnCancel_ = new QPushButton("Cancel", this);
    connect(btnOK_, &QPushButton::clicked, this, &TfrmConfig::accept);
    connect(btnCancel_, &QPushButton::clicked, this, &TfrmConfig::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Select COM Port", this), 0, 0, 1, 2);
    layout->addWidget(comLabel, 1, 0);
    layout->addWidget(cmbCom_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK_);
    buttons->addWidget(btnCancel_);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmConfig::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmConfig::accept() {
    const std::string chosen = Trim(PortOfEntry(cmbCom_->currentText().toStdString()));
    if (chosen.empty()) {
        ShowCloneMessage(this, PortProblemMessage(cmbCom_->count() == 0 ? "No serial port was found."
                                                                        : "No port was chosen."));
    } else {
        port_ = chosen;
        // A port that cannot be opened is still taken: the cable may be plugged in later.
        TCRsDrv test;
        if (test.Open(port_) != 0) ShowCloneMessage(this, PortProblemMessage(test.SystemReason()));
        test.Close();
    }
    QDialog::accept();
}
