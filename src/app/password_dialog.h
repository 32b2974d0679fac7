#pragma once
#include <QDialog>
#include <string>

class QLineEdit;

// The factory password entry: one masked field, OK and Cancel.
class TfrmPass : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPass(QWidget* parent = nullptr);
    QString Entry() const;

private:
    QLineEdit* edtPass_;
};

// True when entry, lower-cased and trimmed, matches the stored check value
// "salt:hex SHA-256 of salt and password". A malformed check value matches nothing.
bool FactoryPasswordMatches(const QString& entry, const std::string& storedHash);

// Shows the dialog; true only for OK with the right password.
bool AskFactoryPassword(const std::string& storedHash);
