#pragma once
#include <QDialog>

// "QV72 Ver. " + major + "." + "0" + minor: version 1.2 reads "QV72 Ver. 1.02".
QString VersionLine(int major, int minor);
// The version line of this build (from the project version).
QString ProgramVersionLine();

// The About box: product, maker, version and support address.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};
