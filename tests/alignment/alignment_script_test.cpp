// qv72-cli align and the alignment dialog against the simulated repeater: for the
// same steps the repeater sees the same commands.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "alignment/align_choices.h"
#include "alignment/align_protocol.h"
#include "alignment_desk.h"
#include "message_box_catcher.h"
#include "sim_repeater.h"

using namespace align_protocol;

// Runs one align script twice, first through the dialog's own controls against one simulated
// repeater, then through qv72-cli against a second one. It then compares the frames each repeater
// recorded and the images each ends with.
class AlignmentScriptTest : public QObject {
    Q_OBJECT

    // One step of a qv72-cli align script, done in the dialog as the dealer does it:
    // the control's page tab, a click into the control, then typing or choosing.
    static void DoStep(TfrmAlignment& d, const QStringList& words, int& i) {
        // Each branch below takes its own arguments by advancing i, so the caller's loop lands on
        // the next verb. A branch that reads one word too many or too few shifts every later step.
        const QString verb = words[i++];
        const auto reach = [&](AlignPage page) {
            // Changing tabs is what makes the dialog send a page's set-up frames (entering Rx Tune
            // sends its channel and frequency), so every step reaches its page before touching a
            // control.
            if (d.Pages()->currentIndex() != int(page)) d.Pages()->setCurrentIndex(int(page));
        };
        const auto press = [&](AlignPage page, const char* name) {
            reach(page);
            // The search is limited to the page just reached, so a button of the same name on
            // another page is never the one clicked.
            auto* button = d.Pages()->currentWidget()->findChild<QPushButton*>(name);
            QVERIFY2(button, name);
            // Focus moves first, as a real click would move it. The comparison counts the frames
            // sent on focus changes, such as the channel's own Tx frequency sent on entering
            // edtTxFreq.
            button->setFocus();
            button->click();
        };
        const auto type = [&](AlignPage page, const QString& name, const QString& text) {
            reach(page);
            // Fields are looked up across the whole dialog; reach has already shown their page.
            auto* edit = d.findChild<QLineEdit*>(name);
            QVERIFY2(edit, qPrintable(name));
            Type(edit, text);
        };
        const auto choose = [&](const QString& name, const QString& item) {
            // The list's name gives its page. An unknown name fails the step here, before any
            // control is touched.
            const AlignChoice* choice = FindAlignChoice(name.toStdString());
            QVERIFY2(choice, qPrintable(name));
            reach(choice->page);
            auto* list = d.findChild<QComboBox*>(name);
            list->setFocus();
            std::vector<std::string> items;
            for (int n = 0; n < list->count(); ++n) items.push_back(list->itemText(n).toStdString());
            // The step's word is matched against the texts the list shows; a negative index means
            // no match.
            const int at = FindItem(items, item.toStdString());
            QVERIFY2(at >= 0, qPrintable(item));
            // The index is set directly, with no key presses through the list.
            list->setCurrentIndex(at);
        };
        if (verb == "channel") return choose("cmbChanNo", words[i++]);
        if (verb == "tx" || verb == "rx") return type(AlignPage::ChData, verb == "tx" ? "edtTxFreq" : "edtRxFreq", words[i++]);
        if (verb == "power") return choose("cmbTxPow", words[i++].toUpper());
        if (verb == "bandwidth") return choose("cmbBWide", words[i++].toUpper());
        if (verb == "ptt") {
            const QString on = words[i++];
            // On a page with a key button, the step toggles that button, and the on/off word is
            // read but not used. Elsewhere the PTT list is set to the upper-cased word, e.g. "ptt
            // on" chooses ON.
            if (HasKeyButton(static_cast<AlignPage>(d.Pages()->currentIndex())))
                return press(static_cast<AlignPage>(d.Pages()->currentIndex()), "btnPTT");
            return choose("cmbPTT", on.toUpper());
        }
        if (verb == "repeat") {
            // Because the button toggles, "repeat on" only works when the repeat test is off.
            // Scripts must alternate on and off.
            ++i;  // on or off: the button toggles
            return press(AlignPage::Repeat, "btnRepeat");
        }
        if (verb == "rssi") return press(AlignPage::ChData, "btnRssi");
        if (verb == "txpd") return press(AlignPage::TxPd, "btnTxPd");
        if (verb == "read") {
            // "read 01F2 2" types the address and the length into their Ch Data fields, each
            // committed with Return, then presses the read button.
            type(AlignPage::ChData, "edtRamAdd", words[i++]);
            type(AlignPage::ChData, "edtRamLen", words[i++]);
            return press(AlignPage::ChData, "btnRamRead");
        }
        // qWait keeps the event loop running, so the dialog's timers, such as the repeat test's
        // polls, go on during the wait.
        if (verb == "wait") return QTest::qWait(words[i++].toInt());
        if (verb == "finish") return d.findChild<QPushButton*>("btnOK")->click();
        // Any verb not handled above must be "set". Otherwise this check fails, DoStep returns,
        // and the caller stops the script.
        QCOMPARE(verb, QString("set"));
        const QString name = words[i++], value = words[i++];
        // Names starting with cmb are lists. Any other name is a field whose row gives the page to
        // reach.
        if (name.startsWith("cmb")) return choose(name, value);
        const AlignField* field = FindAlignField(name.toStdString());
        QVERIFY2(field, qPrintable(name));
        type(field->row->page, name, value);
    }

    // The frames as a list to compare; the detector polls of the repeat test, whose
    // number depends on the clock, count once per run.
    static std::vector<Frame> Compared(const std::vector<Frame>& frames) {
        // Example: frames A, P, P, P, B, P, where P is the TxPd query, become A, P, B, P. Only
        // repeats right after a P are dropped.
        std::vector<Frame> out;
        const Frame poll = Query(kReadTxPd);
        for (const Frame& f : frames)
            if (!(f == poll && !out.empty() && out.back() == poll)) out.push_back(f);
        return out;
    }
private slots:
    // qv72-cli align drives the same session as the dialog: for the same steps the
    // repeater sees the same commands, page set-ups and focus sends included.
    void theCommandLineSendsWhatTheDialogSends() {
        // Channel 3 (item 2) is put in use with its own Tx frequency of 462.5 MHz. The test looks
        // for that frame before the typed 450 MHz.
        const SimRadio radio = MakeSimRadio([](TQVmem& doc) {
            doc.BandLowerEdge = 400'000'000;
            doc.BandUpperEdge = 470'000'000;
            for (int i = 0; i < 5; ++i) doc.AdjustFreqs1.Items(i).Value = 420'000'000 + 10'000'000 * i;
            doc.Channels.Items(2).InUse = 1;
            doc.Channels.Items(2).TxFrequency = TDecimal::FromHertz(462'500'000);
        });
        // The script is split on single spaces, so a doubled space would give an empty word and a
        // failed step.
        const char* script =
            "channel 3 tx 450 rx 451 set cmbSAEnc CTCSS set cmbEncCtcss C-100.0 set cmbSADec DCS "
            "set cmbDecDcs D-023 power high bandwidth narrow ptt on ptt off rssi read 01F2 2 "
            "set edtWide1 40 ptt on set edtCW2 41 ptt off set edtSQLN2 99 repeat on wait 1000 repeat off "
            "txpd set edtTPF3 7 set edtRepS 33 set cmbFreqTyp UHF-A set cmbDcsTyp NORMAL set cmbSql TMP_MAIN_2 "
            "finish";
        ScratchFolder scratch("align-same");
        // Both repeaters get the same RSSI and TxPd readings, so their answers, and what follows
        // from them, match.
        const SimOptions options{.rssi = 57, .txpd = 23, .faults = {}};

        SimRepeater dialogSim(radio.image, options);
        {
            // The desk's offline port is replaced by the first repeater's. Its backups go to the
            // dialog folder so they stay apart from the CLI's.
            Desk desk;
            desk.job.port = dialogSim.Path();
            desk.job.accessMode = 2;
            desk.job.backupFolder = (scratch / "dialog").string();
            TfrmAlignment dialog(desk.main, desk.job);
            MessageBoxCatcher boxes(true);
            RunDialog(dialog, [&] {
                QVERIFY(dialog.Online());
                const QStringList words = QString(script).split(' ');
                // The loop stops at the first failed step. Going on would send the rest with a
                // misplaced index.
                for (int i = 0; i < words.size();) {
                    DoStep(dialog, words, i);
                    if (QTest::currentTestFailed()) return;
                }
            });
            // Accepted, because the script's last step, finish, clicks OK.
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // The repeater stops only after the closing brace has destroyed the dialog and its
        // session.
        dialogSim.Stop();

        // A fresh repeater is made from the same image and options, so both runs start from the
        // same data.
        SimRepeater cliSim(radio.image, options);
        ::setenv("XDG_DATA_HOME", (scratch / "cli").c_str(), 1);
        ::setenv("QV72_FACTORY_PASSWORD", "qv72factory", 1);
        // 2>&1 merges the CLI's errors into what is read back, so a failing run shows them in the
        // message at the exit check.
        const std::string command = std::string(QV72_BIN_DIR) + "/qv72-cli align --mode factory --port " +
                                    cliSim.Path() + " " + script + " 2>&1";
        std::string said;
        FILE* cli = ::popen(command.c_str(), "r");
        QVERIFY(cli);
        char buffer[256];
        while (const size_t n = std::fread(buffer, 1, sizeof buffer, cli)) said.append(buffer, n);
        const int status = ::pclose(cli);
        ::unsetenv("QV72_FACTORY_PASSWORD");
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, said.c_str());
        cliSim.Stop();

        const std::vector<Frame> fromDialog = Compared(dialogSim.Sim().Record().frames);
        const std::vector<Frame> fromCli = Compared(cliSim.Sim().Record().frames);
        // Mismatches are reported frame by frame before the sizes are compared. A run that is one
        // frame short still shows where the two first differ.
        for (size_t n = 0; n < std::min(fromDialog.size(), fromCli.size()); ++n)
            QVERIFY2(fromDialog[n] == fromCli[n], qPrintable(QString("frame %1: dialog %2, qv72-cli %3")
                                                               .arg(n)
                                                               .arg(QString::fromStdString(HexBytes(fromDialog[n])))
                                                               .arg(QString::fromStdString(HexBytes(fromCli[n])))));
        QCOMPARE(fromDialog.size(), fromCli.size());
        // Beyond the frames, both repeaters must end with byte-for-byte equal images.
        QVERIFY(dialogSim.Sim().Image().Data() == cliSim.Sim().Image().Data());

        // Entering the Tx frequency sends the channel's own before the typed one.
        const auto at = [&](const Frame& f) { return std::find(fromDialog.begin(), fromDialog.end(), f); };
        const auto ownTx = at(FrequencyCommand(kTxFrequency, 462'500'000));
        QVERIFY(ownTx != fromDialog.end());
        QVERIFY(*(ownTx + 1) == FrequencyCommand(kTxFrequency, 450'000'000));
        // The repeat test was polled, and the page set-ups and sub-audio lists were sent.
        QVERIFY(at(Query(kReadTxPd)) != fromDialog.end());
        // Each of these frames comes from a step in the script: repeat on, the encoder's CTCSS
        // choice, the decoder's DCS choice and the frequency type.
        QVERIFY(at(SetCommand(kRepeat, 1)) != fromDialog.end());
        QVERIFY(at(SetCommand(kEncoderTone, 12)) != fromDialog.end());
        QVERIFY(at(SetCommand(kDecoderTone, 1 | kDcsListMark)) != fromDialog.end());
        QVERIFY(at(SetCommand(kFrequencyType, 2)) != fromDialog.end());
    }
};

QTEST_MAIN(AlignmentScriptTest)
#include "alignment_script_test.moc"
