/*
 * Builds the factory password dialog and the check behind it. AskFactoryPassword shows a modal
 * TfrmPass and compares the masked entry only when OK was pressed. The QString overload converts
 * the entry with toStdString (UTF-8) and hands it to the std::string check from the password
 * module.
 */
#include "app/password_dialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "help/help_contexts.h"
#include "help/widgets/help_window.h"
#include "session/password_check.h"

TfrmPass::TfrmPass(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Password"));
    edtPass_ = new QLineEdit;
    edtPass_->setObjectName(QStringLiteral("edtPass"));
    edtPass_->setEchoMode(QLineEdit::Password);
    // With input methods off, keys go straight into the masked field rather than through
    // composition.
    edtPass_->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The mask is a star, whatever the style would choose.
    edtPass_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Ties the dialog to the password help topic.
    AddHelpKey(this, help::kPassword);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edtPass_);
    layout->addWidget(buttons);
    setFixedWidth(260);
}

QString TfrmPass::Entry() const { return edtPass_->text(); }

bool FactoryPasswordMatches(const QString& entry, const std::string& storedHash) {
    return FactoryPasswordMatches(entry.toStdString(), storedHash);
}

bool AskFactoryPassword(const std::string& storedHash) {
    TfrmPass dialog;
    // Cancel, or closing the dialog, returns false without checking the entry.
    const bool ok = dialog.exec() == QDialog::Accepted;
    return ok && FactoryPasswordMatches(dialog.Entry(), storedHash);
}
