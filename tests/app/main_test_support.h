#pragma once
// Shared helpers of the main window's widget tests.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "../core/app_scripted_prompts.h"
#include "app/app_paths.h"
#include "app/main_window.h"
#include "session/app_session.h"
#include "files/data_file.h"

// Runs act on the next modal dialog once it is up (a message box, a file dialog).
inline void WhenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, act, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        } else if (++*tries > 500) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

// A program folder of its own: settings, start-up document and data files.
class ProgramFolder {
public:
    ProgramFolder() { QDir(dir_.path()).mkpath(QStringLiteral("NewFile")); }
    AppFolders Folders() const { return {Path(), Path(), Path()}; }
    QString Path() const { return dir_.path() + QLatin1Char('/'); }
    QString File(const QString& name) const { return Path() + name; }

    void WriteSettings(const QByteArray& text) const {
        QFile f(File(QStringLiteral("QV72_Win.ini")));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    QByteArray Settings() const {
        QFile f(File(QStringLiteral("QV72_Win.ini")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // A data file whose document carries the given serial number and firmware.
    QString DataFile(const QString& name, const std::string& serial, const std::string& firmware = "1.41") const {
        SaveDocument(File(name).toStdString(), serial, firmware);
        return File(name);
    }
    // The same under a path of any bytes.
    static void SaveDocument(const std::string& path, const std::string& serial, const std::string& firmware = "1.41") {
        TQVmem doc;
        doc.SetDefaults();
        doc.SerialNumber = serial;
        doc.FirmwareVersion = firmware;
        TMap72 image;
        QVERIFY(SaveDataFile(path, doc, image).ok);
    }

private:
    QTemporaryDir dir_;
};

// A window's options over a program folder, its questions answered by a script.
inline TMainOptions ScriptedOptions(const ProgramFolder& folder, ScriptedPrompts& prompts) {
    TMainOptions options;
    options.folders = folder.Folders();
    options.prompts = &prompts;
    return options;
}

// A window over a program folder, started with these parameters on a fixed day.
inline std::unique_ptr<TfrmMain> StartMain(const ProgramFolder& folder, const QStringList& parameters,
                                           SessionPrompts* prompts) {
    TMainOptions options;
    for (const QString& p : parameters) options.parameters.push_back(p.toStdString());
    options.folders = folder.Folders();
    options.today = QDate(2026, 6, 1);
    options.prompts = prompts;
    return std::make_unique<TfrmMain>(std::move(options));
}
