/*
 * Builds the About box, and formats the version line it shows from build-time macros for version,
 * maker and support address.
 */
#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "help/help_contexts.h"
#include "help/widgets/help_window.h"

QString VersionLine(int major, int minor) {
    // Minor is printed after a literal 0, so (1, 2) gives "1.02", but (1, 12) gives "1.012".
    return QStringLiteral("QV72 Ver. %1.0%2").arg(major).arg(minor);
}

QString ProgramVersionLine() {
    // The macros are string literals turned into numbers by toInt, which gives 0 for a value that
    // is not a number.
    return VersionLine(QStringLiteral(QV72_VERSION_MAJOR).toInt(), QStringLiteral(QV72_VERSION_MINOR).toInt());
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About"));
    auto* product = new QLabel(QStringLiteral("HLM-7200 Programming Software"));
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);
    auto* maker = new QLabel(QStringLiteral(QV72_MAKER));
    auto* version = new QLabel(ProgramVersionLine());
    version->setObjectName(QStringLiteral("lblVersion"));
    // The support line shows only when a build names a real address.
    auto* support = new QLineEdit(QStringLiteral(QV72_SUPPORT_URL));
    support->setObjectName(QStringLiteral("edtSupport"));
    support->setReadOnly(true);
    support->setVisible(!support->text().isEmpty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    AddHelpKey(this, help::kContents);

    auto* layout = new QVBoxLayout(this);
    // The widgets are made without a parent, and adding them to the layout installed on this
    // dialog reparents them to it, top to bottom in this order.
    for (QWidget* w : std::initializer_list<QWidget*>{product, maker, version, support, buttons}) layout->addWidget(w);
    // Only the width is fixed; the height follows the visible rows, so a hidden support line
    // leaves no gap.
    setFixedWidth(340);
}
