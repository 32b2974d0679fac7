#pragma once
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

// The entry to preselect for the current port: the entry of exactly that port
// (a "/dev/" path matches its device name), else the first entry whose text
// contains the port's name (COM1 finds "COM10" when COM1 is gone), else the
// first entry; -1 for an empty list. With no port given (none configured yet)
// the first programming-cable entry, else the first entry. COMn finds ttyS(n-1)
// off Windows.
int PreselectedEntry(const std::vector<std::string>& entries, const std::string& port);

// The port configuration dialog: picks the port every radio operation uses.
// OK test-opens the chosen port and reports a port that cannot be opened, but
// closes with OK in every case; Port() is then the port to store. The list is
// editable: a typed name or device path is taken as it is.
class TfrmConfig : public QDialog {
    Q_OBJECT
public:
    // entries: the port list (the system's ports by default).
    TfrmConfig(std::string port, std::vector<std::string> entries, QWidget* parent = nullptr);
    explicit TfrmConfig(std::string port, QWidget* parent = nullptr);

    const std::string& Port() const { return port_; }

    QComboBox* cmbCom() const { return cmbCom_; }
    QPushButton* btnOK() const { return btnOK_; }
    QPushButton* btnCancel() const { return btnCancel_; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string port_;
    QComboBox* cmbCom_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
};
