// The alignment dialog's tests share a desk: a default document, the dialog's job
// on a port that does not exist (so the dialog works offline) unless a test names
// another, and a way to run the modal dialog while a test works in it.
#pragma once
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>

#include "../core/app_scripted_prompts.h"
#include "alignment/widgets/alignment_dialog.h"
#include "scratch_folder.h"

struct Desk {
    ScriptedPrompts prompts;
    TDocumentSession main{prompts, {}};
    ScratchFolder scratch;
    AlignmentJob job;
    explicit Desk(const std::string& tag = "align-offline", const std::function<void(TQVmem&)>& adjust = {})
        : scratch(tag) {
        main.Doc.SetDefaults();
        if (adjust) adjust(main.Doc);
        main.Image.Encode(main.Doc);
        job.port = (scratch / "ttyNONE").string();
    }
    // The job on a (simulated) repeater's line, its backups kept in the scratch folder.
    void OnRepeater(const std::string& port) {
        job.port = port;
        job.backupFolder = (scratch / "backups").string();
    }
};

// The dialog runs modally until the test has done its part.
inline void RunDialog(TfrmAlignment& dialog, const std::function<void()>& work) {
    QTimer::singleShot(0, &dialog, [&] {
        const auto ready = [&] {
            QTRY_VERIFY_WITH_TIMEOUT(dialog.Opened() && dialog.isEnabled() &&
                                         QApplication::activeModalWidget() == &dialog,
                                     60'000);
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            work();
        };
        ready();
        // A failed check leaves the dialog open: it goes, so the test ends.
        if (dialog.isVisible()) dialog.done(QDialog::Rejected);
    });
    dialog.exec();
}

inline void Type(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}
