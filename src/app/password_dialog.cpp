#include "app/password_dialog.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/help_contexts.h"
#include "app/help_window.h"
#include "model/app_startup.h"

TfrmPass::TfrmPass(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Password"));
    edtPass_ = new QLineEdit;
    edtPass_->setObjectName(QStringLiteral("edtPass"));
    edtPass_->setEchoMode(QLineEdit::Password);
    edtPass_->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The mask is a star, whatever the style would choose.
    edtPass_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AddHelpKey(this, help::kPassword);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edtPass_);
    layout->addWidget(buttons);
    setFixedWidth(260);
}

QString TfrmPass::Entry() const { return edtPass_->text(); }

bool FactoryPasswordMatches(const QString& entry, const std::string& storedHash) {
    const std::size_t colon = storedHash.find(':');
    if (colon == std::string::npos || colon + 1 >= storedHash.size()) return false;
    const std::string salt = storedHash.substr(0, colon);
    const std::string expected = storedHash.substr(colon + 1);
    const std::string normalised = NormalisePasswordEntry(entry.toStdString());
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(salt + normalised), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(digest).compare(QString::fromStdString(expected), Qt::CaseInsensitive) == 0;
}

bool AskFactoryPassword(const std::string& storedHash) {
    TfrmPass dialog;
    const bool ok = dialog.exec() == QDialog::Accepted;
    return ok && FactoryPasswordMatches(dialog.Entry(), storedHash);
}
