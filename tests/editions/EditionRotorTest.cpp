// Each program steers by its own rotor rules: a real Trovask process hears
// the tracker's Decimals.SQF and AntKorr.SQF, and the editions' text by the
// server's name with SatIni.SQF's corrections; VelkoraISS's Rotor dialog
// keeps its steps in memory and offers neither auto-park nor saving.

#include "editions/Edition.h"
#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "rotor/ui/RotorControlDialog.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/ProgramProcess.h"
#include "support/PtyPeer.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace velkora;

namespace {

// tracker is a pointer so each case can build a fresh TrackerApp for another edition and destroy
// it before the next case starts.
class EditionRotorRules : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    std::unique_ptr<trackerapp::TrackerApp> tracker;

    // Ends in '/', so file names are appended directly.
    QString root() const { return xdg.configHome() + "/Velkora/"; }

    // The delivered settings with corrections that tell the two sources apart:
    // AntKorr.SQF elevation 4 and azimuth 20, SatIni.SQF azimuth 7 and elevation 2.
    void prepareSettings()
    {
        // Starts from the delivered settings, then overwrites only the files that tell the
        // tracker's rules from the editions'.
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root()));
        platform::SettingsWriter(root() + "AntKorr.SQF").list({"4", "20"}).commit();
        // Zero decimals makes the tracker send whole degrees, unlike Trovask's one decimal used by
        // the editions.
        platform::SettingsWriter(root() + "Decimals.SQF").list({"0"}).commit();
        testsupport::setLine(root() + "SatIni.SQF", 11, "7");
        testsupport::setLine(root() + "SatIni.SQF", 12, "2");
    }

    void start(const editions::Edition &edition)
    {
        // Each call replaces any previous tracker; the tests reset it themselves after shutdown so
        // the old one is gone first.
        tracker = std::make_unique<trackerapp::TrackerApp>(dialogs, clock, "EditionRotorTest", QString(), edition);
        ASSERT_TRUE(tracker->beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker->createWindow(96, 1280));
    }
};

struct RotorCase {
    const editions::Edition &edition;
    const char *expected; // as Trovask passes it on to the interface
};

TEST_F(EditionRotorRules, TrovaskHearsEachProgramsCommandTextAndCorrections)
{
    testsupport::PtyPeer qubra;
    QTemporaryDir servers;
    // The symlink carries the Trovask name over the trovask binary, and RotorServer.SQF points at
    // this link so runningFrom can find the process by its path.
    const QString server = servers.path() + "/Trovask"; // the name counts in any case
    ASSERT_TRUE(QFile::link(VELKORA_BIN_DIR "/trovask", server));
    prepareSettings();
    // Port 3 is mapped to the pty's slave end, so whatever the server sends to the interface lands
    // in qubra.
    platform::SettingsWriter(root() + "ComPorts.SQF").text("3," + qubra.slavePath()).commit();
    platform::SettingsWriter(root() + "QubraTracker/ECommParam.SQF").list({"3", "9600", "0", "0", "N"}).commit();
    platform::SettingsWriter(root() + "RotorServer.SQF").text(server).commit();
    testsupport::setLine(root() + "SatStart.SQF", 4, "+"); // every program starts the rotor server

    // Manual position azimuth 100.26, elevation 30.04. The tracker adds
    // AntKorr.SQF and sends whole degrees (Decimals.SQF 0); the editions add
    // SatIni.SQF and send Trovask's one decimal.
    const RotorCase cases[] = {{editions::trackerEdition(), "AZ120.0 EL034.0"},
                               {editions::velkoraIssEdition(), "AZ107.3 EL032.0"},
                               {editions::morvaneEdition(), "AZ107.3 EL032.0"}};
    // Worked numbers: the tracker sends 100.26+20=120.26 and 30.04+4=34.04 as whole degrees, which
    // gives AZ120.0 EL034.0; each edition sends 100.26+7=107.26 and 30.04+2=32.04 rounded to one
    // decimal, which gives AZ107.3 EL032.0.
    for (const RotorCase &c : cases) {
        SCOPED_TRACE(c.edition.programName.toStdString());
        // Bytes from earlier cases stay in qubra, so only text received after this mark is
        // searched.
        const qsizetype before = qubra.received().size();
        const auto heard = [&] { return qubra.received().mid(before); };
        start(c.edition);
        ASSERT_TRUE(tracker->showWindow());
        ASSERT_TRUE(testsupport::runningFrom(server));
        tracker->rotor().manualPosition(100.26, 30.04);
        QDeadlineTimer deadline(8000);
        // The tracker sends from this thread, so events are pumped while waiting up to 200 ms for
        // each new byte, until the expected text arrives or 8 s pass.
        while (!heard().contains(c.expected) && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            qubra.waitForReceived(qubra.received().size() + 1, 200);
        }
        EXPECT_TRUE(heard().contains(c.expected)) << heard().toStdString();
        // The server must be gone before the next case, or runningFrom would see the old process
        // instead of the new one.
        tracker::runShutdown(tracker->session(), tracker::QuitPath::QuitMenu, false, tracker->shutdownHooks());
        tracker.reset();
        QDeadlineTimer ended(5000);
        while (testsupport::runningFrom(server) && !ended.hasExpired())
            QThread::msleep(50);
        ASSERT_FALSE(testsupport::runningFrom(server));
    }
}

// The editions have no Rotor Setup of their own: the message names the main program's.
TEST_F(EditionRotorRules, AMissingServerSendsTheUserToTheProgramThatHasTheRotorSetup)
{
    prepareSettings();
    // No file exists at this path; the message adds the platform's program suffix to it.
    const QString missing = root() + "NoSuchServer";
    platform::SettingsWriter(root() + "RotorServer.SQF").text(missing).commit();
    testsupport::setLine(root() + "SatStart.SQF", 4, "+");
    const struct {
        const editions::Edition &edition;
        const char *advice;
    } cases[] = {{editions::trackerEdition(), "Open menu Setup/Rotor Setup and search the server file."},
                 {editions::velkoraIssEdition(), "Open menu Setup/Rotor Setup of the main program and search the server file."},
                 {editions::morvaneEdition(), "Open menu Setup/Rotor Setup of the main program and search the server file."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition.programName.toStdString());
        // Each case checks only the messages raised by its own start.
        dialogs.shown.clear();
        start(c.edition);
        ASSERT_TRUE(tracker->showWindow());
        const QString expected = "Server program " + missing + platform::kProgramSuffix + " not found!\n" + c.advice;
        EXPECT_TRUE(dialogs.texts().contains(expected)) << dialogs.texts().join(" | ").toStdString();
        tracker::runShutdown(tracker->session(), tracker::QuitPath::QuitMenu, false, tracker->shutdownHooks());
        tracker.reset();
    }
}

struct DialogCase {
    const editions::Edition &edition;
    // True for the tracker, which has the auto-park box and both save buttons; false for
    // VelkoraISS, which has none of them.
    bool autoParkAndSave;
    int stepsPerDirection; // correction buttons per angle and sign
};

TEST_F(EditionRotorRules, IssRotorDialogStepsWholeDegreesInMemoryWithoutAutoParkOrSave)
{
    prepareSettings();
    // Snapshot taken before any clicks, to show later that the ISS dialog's steps never reach
    // AntKorr.SQF.
    const QByteArray antKorr = platform::readLines(root() + "AntKorr.SQF").join("\n").toLatin1();
    const DialogCase cases[] = {{editions::trackerEdition(), true, 3}, {editions::velkoraIssEdition(), false, 1}};
    for (const DialogCase &c : cases) {
        SCOPED_TRACE(c.edition.programName.toStdString());
        start(c.edition);
        auto window = std::make_unique<trackerapp::MainWindow>(*tracker, dialogs, tracker::ShutdownHooks{});
        window->show();
        ASSERT_TRUE(tracker->showWindow());
        QAction *rotorMenu = nullptr;
        for (QAction *action : window->menuBar()->actions())
            if (action->text() == "&Rotor")
                rotorMenu = action;
        ASSERT_NE(rotorMenu, nullptr);
        rotorMenu->trigger();
        // The dialog is created when the Rotor action fires, so it is looked up only after
        // trigger().
        auto *dialog = window->findChild<rotor::RotorControlDialog *>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());

        // Absent, not hidden.
        EXPECT_EQ(dialog->findChild<QCheckBox *>("chkPark") != nullptr, c.autoParkAndSave);
        EXPECT_EQ(dialog->findChild<QPushButton *>("cmdSaveParkPos") != nullptr, c.autoParkAndSave);
        EXPECT_EQ(dialog->findChild<QPushButton *>("cmdSaveCorrections") != nullptr, c.autoParkAndSave);
        QStringList captions;
        QList<QPushButton *> oneDegreeUp; // elevation, then azimuth
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            captions << button->text();
            if (button->text() == "+1")
                oneDegreeUp << button;
        }
        // Captions starting with '+' number two angles times the steps per sign: 6 for the
        // tracker, 2 for VelkoraISS.
        EXPECT_EQ(captions.filter(QRegularExpression("^\\+")).size(), 2 * c.stepsPerDirection);
        EXPECT_TRUE(captions.contains("Park"));
        EXPECT_TRUE(captions.contains("Execute"));
        ASSERT_EQ(oneDegreeUp.size(), 2);

        if (!c.autoParkAndSave) {
            // The steps go on top of SatIni.SQF's azimuth 7 and are shown alone.
            oneDegreeUp[1]->click();
            oneDegreeUp[1]->click();
            // The label shows only the 2 degrees stepped, while the rotor's correction is
            // SatIni.SQF's 7 plus 2, which makes 9; elevation keeps its 2.
            EXPECT_EQ(dialog->findChild<QLabel *>("txtAzimuthCorrection")->text(), " 2");
            EXPECT_EQ(tracker->rotor().settings().azimuthCorrection, 9);
            EXPECT_EQ(tracker->rotor().settings().elevationCorrection, 2);
            EXPECT_EQ(platform::readLines(root() + "AntKorr.SQF").join("\n").toLatin1(), antKorr);
        }
        dialog->hide();
        // The window refers to the tracker, so it is destroyed first.
        window.reset();
        tracker.reset();
    }
}

} // namespace
