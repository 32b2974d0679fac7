// The Common menu in the main window: the dialog after the commit step, and the
// band change's follow-up with the save question first.
#include <QAction>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include "app/main_window.h"
#include "editors/widgets/common_dialog.h"
#include "app/editor_commands.h"
#include "main_test_support.h"

// Each slot builds its own window and prompts, so the two tests share no state.
class EditorCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void eachCommandOpensItsEditor();
    void bandChangeAsksToSaveUnsavedWorkFirst();
};

namespace {

// Picks VHF-A in the Common dialog once it is up, confirms the band and presses OK.
void ChooseVhfAWhenCommonOpens() {
    // confirm always answers yes, so the band change goes ahead once the save question has been
    // answered. Index 0 of cmbBand is VHF-A.
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmCommon*>(modal);
        QVERIFY(dialog);
        dialog->confirm = [](const std::string&) { return true; };
        qobject_cast<QComboBox*>(dialog->Control("cmbBand"))->setCurrentIndex(0);
        dialog->OkButton()->click();
    });
}

}  // namespace

void EditorCommandsTest::eachCommandOpensItsEditor() {
    ProgramFolder folder;
    // "-F" makes the window ask for a password while it is being built, so the handler is
    // registered before the window exists.
    WhenModal([](QWidget* password) {  // factory mode, where every editor opens
        QTest::keyClicks(password->findChild<QLineEdit*>(QStringLiteral("edtPass")), QStringLiteral("qv72factory"));
        QTest::keyClick(password, Qt::Key_Return);
    });
    ScriptedPrompts prompts;
    TMainOptions options;
    options.parameters = {"-F"};
    options.folders = folder.Folders();
    options.prompts = &prompts;
    TfrmMain window(std::move(options));
    // The typed password switched the window to factory mode, where every command below is
    // enabled.
    QCOMPARE(window.AccessMode(), TAccessMode::Factory);
    InstallEditorCommands(window);
    const std::pair<Cmd, const char*> kEditors[] = {
        {Cmd::Common, "TfrmCommon"},       {Cmd::FunctionKey, "TfrmPFKey"},    {Cmd::ProgrammableIo, "TfrmPIO"},
        {Cmd::CwMessage, "TfrmCWMes"},     {Cmd::MultitoneTable, "TfrmMultiTone"}, {Cmd::Scanning, "TfrmScan"},
        {Cmd::MessageBank, "TfrmMBank"},   {Cmd::TwoTone, "Tfrm2Tone"},        {Cmd::NsCtcss, "TfrmNSCtcss"},
        {Cmd::NsDcs, "TfrmNSDcs"},         {Cmd::Compensation, "TfrmComp"},    {Cmd::StandbyOffset, "TfrmFreqOffset"},
        {Cmd::Management, "TfrmManage"},   {Cmd::Pll, "TfrmPLL"},
    };
    // For each command, the handler records the class of the dialog that opened and closes it with
    // Escape; the check after trigger() compares that class with the one expected.
    for (const auto& [command, dialogClass] : kEditors) {
        QString opened;
        WhenModal([&opened](QWidget* dialog) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            QCOMPARE(dialog->objectName(), opened);  // the dialog its editor names
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        window.Action(command)->trigger();
        QCOMPARE(opened, QString::fromLatin1(dialogClass));
    }
}

void EditorCommandsTest::bandChangeAsksToSaveUnsavedWorkFirst() {
    ProgramFolder folder;
    {
        // The template that choosing VHF-A loads: band 0 and serial "TEMPLATE", so the later
        // checks can tell whether it replaced the document.
        TQVmem vhf;
        vhf.SetDefaults();
        vhf.BandSelect = 0;
        vhf.SerialNumber = "TEMPLATE";
        TMap72 image;
        QVERIFY(SaveDataFile(folder.File("NewFile/QV72vhfa.Q72").toStdString(), vhf, image).ok);
    }
    ScriptedPrompts prompts;
    TMainOptions options;
    options.folders = folder.Folders();
    options.prompts = &prompts;
    TfrmMain window(std::move(options));
    // The Common command stays disabled until the editor commands are installed.
    QVERIFY(!window.Action(Cmd::Common)->isEnabled());
    InstallEditorCommands(window);
    QVERIFY(window.Action(Cmd::Common)->isEnabled());
    window.Document().SerialNumber = "MINE";
    window.Document().Destination = 1;
    window.Document().BandSelect = 3;
    // Marking the document modified is what makes the band change ask to save first.
    window.SetModified();

    // Cancel at the save question stops the change: only one question is asked, and the document
    // keeps its serial, its band and its modified flag.
    prompts.answers = {SaveAnswer::Cancel};
    ChooseVhfAWhenCommonOpens();
    window.Action(Cmd::Common)->trigger();
    QCOMPARE(prompts.questions, 1);
    QCOMPARE(window.Document().SerialNumber, std::string("MINE"));
    QCOMPARE(window.Document().BandSelect, 3);
    QVERIFY(window.Modified());

    prompts.answers = {SaveAnswer::No};
    ChooseVhfAWhenCommonOpens();
    window.Action(Cmd::Common)->trigger();
    // questions counts across both runs, so the second run adds just one.
    QCOMPARE(prompts.questions, 2);
    QCOMPARE(window.Document().SerialNumber, std::string("TEMPLATE"));
    QCOMPARE(window.Document().BandSelect, 0);
    QVERIFY(!window.Modified());
    // With No, the template replaces the document, which is no longer marked modified, and the
    // channel grid is reloaded from it.
    QVERIFY(window.GridChannels() == window.Document().Channels);
    // No prompt came up beyond the scripted answers.
    QCOMPARE(prompts.unscripted, 0);
}

QTEST_MAIN(EditorCommandsTest)
#include "editorcmd_window_test.moc"
