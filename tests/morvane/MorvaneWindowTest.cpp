// Morvane's window offscreen on a real start-up from the delivered settings in
// temporary user folders: its menus, the list drawn every tick, a height for
// twelve lines, the Options and Rotor dialogs, and a screenshot for a person
// to look at.

#include "catalogue/GroupSelection.h"
#include "catalogue/ui/GroupsDialog.h"
#include "catalogue/ui/SatelliteSelectionDialog.h"
#include "morvane/ui/MorvaneOptionsDialog.h"
#include "morvane/ui/MorvaneListView.h"
#include "morvane/ui/MorvaneWindow.h"
#include "morvane/MorvaneListLine.h"
#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "rotor/ui/RotorControlDialog.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/FakeIcomRadio.h"
#include "support/RadioOnCom5.h"
#include "support/SampleElements.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velkora::morvane {
namespace {

// TempXdg gives the test temporary user folders, DialogRecorder collects the messages shown, and
// FakeClock sets the time. The app runs the Morvane edition under the name "MorvaneGuiTest", which
// morvaneDdeRequest passes to the client.
class MorvaneWindowTest : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    trackerapp::TrackerApp tracker{dialogs, clock, "MorvaneGuiTest", {}, editions::morvaneEdition()};
    std::unique_ptr<MorvaneWindow> window;

    // Start-up follows a fixed order: the settings are read before the window, the window is
    // created with the given dots per inch, then MorvaneWindow is built and shown, and then the
    // session is shown. Three ticks, one second apart, follow so that the list has been drawn
    // before the test looks at it.
    void start(int dotsPerInch = 96)
    {
        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(dotsPerInch));
        window = std::make_unique<MorvaneWindow>(tracker, dialogs, tracker::ShutdownHooks{});
        window->show();
        ASSERT_TRUE(tracker.showWindow());
        window->showSession();
        for (int i = 0; i < 3; ++i) {
            clock.advanceSeconds(1);
            window->tick();
        }
    }

    // File names are appended to this folder directly, as in dataFolder() + "MorStart.SQF".
    QString dataFolder() { return tracker.session().folders.dataFolder; }

    // The delivered settings installed beforehand, so a test can change them before start-up.
    QString installSettings()
    {
        // Tests change this copy before calling start(). The tests below show that such changes
        // are read at start-up and that files are written back here.
        const QString folder = xdg.configHome() + "/Velkora";
        EXPECT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", folder));
        return folder;
    }

    // The text is matched in full, including the "&" of the shortcut. The function returns null
    // when no menu title matches.
    QAction *menuAction(const QString &text)
    {
        for (QAction *a : window->menuBar()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    // The first MorvaneListView found among the window's children.
    MorvaneListView *list() { return window->findChild<MorvaneListView *>(); }

    template <typename W>
    W *withText(QWidget &form, const QString &text)
    {
        return testsupport::childWithText<W>(form, text);
    }
};

TEST_F(MorvaneWindowTest, MenusAreMorvanesOnly)
{
    start();
    QStringList titles;
    for (QAction *a : window->menuBar()->actions())
        titles << a->text();
    // Exactly these eight menus in this order; the File menu holds only Open, Sat mode off and
    // Quit.
    EXPECT_EQ(titles, QStringList({"&File", "&Satellites", "&CAT", "&Rotor", "&Mode", "&Options", "&Programs", "&Info"}));
    QStringList file;
    for (QAction *a : window->menuBar()->actions().front()->menu()->actions())
        file << a->text();
    EXPECT_EQ(file, QStringList({"O&pen", "&Sat mode off", "&Quit"}));
}

TEST_F(MorvaneWindowTest, ListShowsEveryTrackedSatelliteAndTheMainOneMarked)
{
    start();
    const auto &rows = list()->rows();
    const tracker::TrackingList &tracked = tracker.engine().trackingList();
    ASSERT_FALSE(tracked.empty());
    ASSERT_EQ(static_cast<int>(rows.size()), tracked.size());
    for (int k = 0; k < tracked.size(); ++k) {
        const bool main = tracked.entries[k].satellite == tracker.engine().mainSatellite();
        EXPECT_EQ(rows[k].text.left(1), main ? "*" : " ") << k;
        // Every row is 73 characters wide.
        EXPECT_EQ(rows[k].text.size(), 73) << rows[k].text.toStdString();
        // The letter beside a line is white exactly when the line is.
        auto *letter = testsupport::childWithText<QToolButton>(*window, QString(tracker::letterChar(k)));
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->styleSheet().contains("#FFFFFF"), rows[k].up) << k;
    }
    // Drawn on navy: the first line's row holds pixels of its text colour.
    const QImage picture = list()->grab().toImage();
    // The bottom-right corner, below the last drawn line, shows the navy background (0, 0, 128).
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() - 2), QColor(0, 0, 128));
    int textPixels = 0;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < MorvaneWindow::lineHeight(96); ++y)
            textPixels += picture.pixelColor(x, y) != QColor(0, 0, 128);
    EXPECT_GT(textPixels, 50);
    EXPECT_TRUE(window->windowTitle().startsWith(" Morvane")) << window->windowTitle().toStdString();
    // The title holds "[", the current group and two blanks.
    EXPECT_TRUE(window->windowTitle().contains("[" + tracker.session().currentGroup + "  "));
}

// The same height checks run once for each dots-per-inch value given below.
class MorvaneWindowHeightTest : public MorvaneWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(MorvaneWindowHeightTest, HoldsTwelveLinesNothingCutOff)
{
    const int dpi = GetParam();
    start(dpi);
    MorvaneListView *view = list();
    // Lines are 15 pixels high at 96 dots per inch and 18 at 120, so the list is 180 or 216 pixels
    // high.
    EXPECT_EQ(view->height(), 12 * (dpi == 120 ? 18 : 15));
    const QRect inWindow(view->mapTo(window.get(), QPoint(0, 0)), view->size());
    EXPECT_TRUE(window->rect().contains(inWindow));
    // The header and the widest line are not cut at the window's edge.
    auto *header = window->findChild<QLabel *>("lblHeader");
    EXPECT_GE(header->width(), header->fontMetrics().horizontalAdvance(header->text()));
    EXPECT_GE(view->width(), view->fontMetrics().horizontalAdvance(view->rows().front().text));
    // The navy list runs as far right as the header bar: no grey strip beside it.
    const int headerRight = header->mapTo(window.get(), QPoint(header->width() - 1, 0)).x();
    EXPECT_EQ(inWindow.right(), headerRight);
    const QImage picture = window->grab().toImage();
    const int lastRow = inWindow.bottom() - 1;
    // A pixel just left of that edge on the list's second-to-last row must still be navy.
    EXPECT_EQ(picture.pixelColor(headerRight - 1, lastRow), QColor(0, 0, 128));
}

INSTANTIATE_TEST_SUITE_P(DotsPerInch, MorvaneWindowHeightTest, ::testing::Values(96, 120));

// The main satellite's elements cannot be computed: its row keeps the name and
// the main mark with "--" in every field, the frequency lines show "--", and
// its letter's hint says why.
TEST_F(MorvaneWindowTest, UncomputableMainSatelliteKeepsItsRowWithDashes)
{
    start();
    const int main = tracker.engine().mainSatellite();
    // Rows are indexed by letter, so letterOf gives the main satellite's row.
    const int letter = tracker.engine().trackingList().letterOf(main);
    ASSERT_GE(letter, 0);
    orbit::ElementSet &set = tracker.session().elements.at(main);
    set = testsupport::uncomputableSet(set.name);
    clock.advanceSeconds(1);
    window->tick();
    const QString row = list()->rows().at(letter).text;
    const QString name = QString::fromStdString(set.name).left(kNameRoom);
    EXPECT_TRUE(row.startsWith("*" + name)) << row.toStdString();
    const QStringList fields = row.mid(1 + name.size()).split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(fields, QStringList(11, "--")) << row.toStdString();
    // Both parts of the frequency label show "--".
    EXPECT_EQ(window->findChild<QLabel *>("ptbRxTx")->text().split(' ', Qt::SkipEmptyParts),
              QStringList({"--", "--"}));
    auto *button = testsupport::childWithText<QToolButton>(*window, QString(tracker::letterChar(letter)));
    ASSERT_NE(button, nullptr);
    // The letter button's tooltip explains that the satellite cannot be used.
    EXPECT_TRUE(button->toolTip().contains("cannot be used")) << button->toolTip().toStdString();
    QDir().mkpath(VELKORA_BINARY_DIR "/screenshots");
    EXPECT_TRUE(window->grab().toImage().save(VELKORA_BINARY_DIR "/screenshots/uncomputable_main_Morvane.png"));
}

TEST_F(MorvaneWindowTest, ScreenshotForAPersonToLookAt)
{
    start();
    const QString folder = VELKORA_BINARY_DIR "/screenshots";
    QDir().mkpath(folder);
    EXPECT_TRUE(window->grab().toImage().save(folder + "/morvane.png"));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(MorvaneWindowTest, TrackersServerSwitchWinsAtStartAndInOptionsStore)
{
    // MorStart.SQF says to use the rotor server; the tracker's SatStart.SQF does not.
    const QString settings = installSettings();
    QStringList morStart = platform::readLines(settings + "/MorStart.SQF");
    morStart[3] = "+";
    platform::SettingsWriter(settings + "/MorStart.SQF").list(morStart).commit();
    ASSERT_TRUE(platform::readLines(settings + "/SatStart.SQF")[3].startsWith('-'));
    const QByteArray satStart = contents(settings + "/SatStart.SQF");
    start();
    EXPECT_FALSE(tracker.session().switches.useRotorServer.effective);
    EXPECT_FALSE(tracker.rotor().link().started());

    menuAction("&Options")->trigger();
    auto *dialog = window->findChild<MorvaneOptionsDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Options");
    EXPECT_NE(withText<QLabel>(*dialog, MorvaneOptionsDialog::kNote), nullptr);
    for (const char *caption : {"Rotor control", "Cat control", "Auto select", "Sub-Tone", "AOS Anncmt.", "CountDown",
                                "Local Time"})
        EXPECT_NE(withText<QCheckBox>(*dialog, caption), nullptr) << caption;
    for (const char *caption : {"in Intervals ", "at Pos. Change", "constant", "gain-related", "SGP4SDP4", "SGP8SDP8"})
        EXPECT_NE(withText<QRadioButton>(*dialog, caption), nullptr) << caption;
    withText<QCheckBox>(*dialog, "Rotor control")->setChecked(true);
    withText<QCheckBox>(*dialog, "CountDown")->setChecked(true);
    withText<QRadioButton>(*dialog, "at Pos. Change")->setChecked(true);
    // Only the chosen update mode's field can be edited: the interval's first, the position change's last.
    const QList<QSpinBox *> fields = dialog->findChildren<QSpinBox *>();
    ASSERT_EQ(fields.size(), 2);
    EXPECT_FALSE(fields.first()->isEnabled());
    EXPECT_TRUE(fields.last()->isEnabled());
    withText<QRadioButton>(*dialog, "gain-related")->setChecked(true);
    QTest::mouseClick(withText<QPushButton>(*dialog, "Store"), Qt::LeftButton);

    // Store writes Morvane's own MorStart.SQF and MorvaneRotOpt.SQF into the data folder.
    // SatStart.SQF keeps the same bytes it had before start-up.
    EXPECT_EQ(platform::readLines(dataFolder() + "MorStart.SQF"),
              QStringList({"+", "-", "-", "-", "-", "-", "-", "-", "-", "+"}));
    EXPECT_EQ(platform::readLines(dataFolder() + "MorvaneRotOpt.SQF"), QStringList({"w", "10", "5", "g"}));
    EXPECT_EQ(contents(dataFolder() + "SatStart.SQF"), satStart);
    // The pass times follow at once.
    window->tick();
    // After CountDown is checked, the next tick shows "Ct" as the pass-time heading.
    EXPECT_EQ(window->findChild<QLabel *>("lblPassTimes")->text(), "Ct");
}

TEST_F(MorvaneWindowTest, RotorDialogStepsCorrectOnTopOfTheStationFile)
{
    const QString settings = installSettings();
    QStringList station = platform::readLines(settings + "/SatIni.SQF");
    station[10] = "4";  // azimuth
    station[11] = "-1"; // elevation
    platform::SettingsWriter(settings + "/SatIni.SQF").list(station).commit();
    start();
    EXPECT_DOUBLE_EQ(tracker.rotor().settings().azimuthCorrection, 4);
    EXPECT_DOUBLE_EQ(tracker.rotor().settings().elevationCorrection, -1);

    menuAction("&Rotor")->trigger();
    auto *dialog = window->findChild<rotor::RotorControlDialog *>();
    ASSERT_TRUE(dialog && dialog->isVisible());
    for (const char *title : {"Manual settings", "1deg. correction", "Standard directions"}) {
        bool found = false;
        for (QGroupBox *box : dialog->findChildren<QGroupBox *>())
            found |= box->title() == title;
        EXPECT_TRUE(found) << title;
    }
    for (const char *caption : {"Execute", "Park", "Continue"})
        EXPECT_NE(withText<QPushButton>(*dialog, caption), nullptr) << caption;
    // Park goes to ParkPos.SQF's position: no fields to edit it, no automatic park, nothing to save.
    for (const char *absent : {"edParkAz", "edParkEl", "chkPark", "cmdSaveParkPos", "cmdSaveCorrections"})
        EXPECT_EQ(dialog->findChild<QWidget *>(absent), nullptr) << absent;
    // The +1 and -1 buttons are collected in child order, which the test takes to be elevation +1,
    // elevation -1, azimuth +1, azimuth -1.
    QList<QPushButton *> steps; // elevation +1, -1, then azimuth +1, -1
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == "+1" || button->text() == "-1")
            steps << button;
    ASSERT_EQ(steps.size(), 4);
    // One elevation +1 takes -1 to 0, and two azimuth -1 steps take 4 to 2. The dialog's label
    // shows only its own steps, which total -2.
    QTest::mouseClick(steps[0], Qt::LeftButton);
    QTest::mouseClick(steps[3], Qt::LeftButton);
    QTest::mouseClick(steps[3], Qt::LeftButton);
    EXPECT_DOUBLE_EQ(tracker.rotor().settings().elevationCorrection, 0);
    EXPECT_DOUBLE_EQ(tracker.rotor().settings().azimuthCorrection, 2);
    EXPECT_EQ(dialog->findChild<QLabel *>("txtAzimuthCorrection")->text().trimmed(), "-2");
}

TEST_F(MorvaneWindowTest, NumericPadHasNoReceiverSteppers)
{
    testsupport::PtyPeer peer;
    testsupport::FakeIcomRadio bus{peer};
    bus.addRadio(0x60, 145900, 435100);
    const QString settings = installSettings();
    // The radio settings point the CAT port at the pseudo-terminal, where the fake radio answers,
    // with a 10 ms CAT delay.
    testsupport::RadioOnCom5{.catDelayMs = 10}.writeTo(settings + "/", peer.slavePath());
    testsupport::setLine(settings + "/MorStart.SQF", 2, "+"); // Morvane's own CAT switch
    start();
    // AO-73: an SSB satellite, so the receiver correction would act.
    tracker.chooseMainSatellite("AO-73");
    clock.advanceSeconds(1);
    window->tick();
    ASSERT_TRUE(tracker.radio().catOn());
    ASSERT_TRUE(tracker.radio().engine().state().passbandTuning);
    const auto rxCorrection = [this] { return tracker.radio().engine().state().rxCorrection.hz; };

    // Keypad 8, 2, 9 and 3 must leave the receiver correction at 0 Hz.
    for (const Qt::Key key : {Qt::Key_8, Qt::Key_2, Qt::Key_9, Qt::Key_3}) {
        QTest::keyClick(window.get(), key, Qt::KeypadModifier);
        EXPECT_EQ(rxCorrection(), 0) << key;
    }
    // The keys do reach the window: the passband steps.
    const int offset = tracker.radio().engine().state().passbandOffsetHz;
    // The Up key still reaches the window and moves the passband offset by 100 Hz.
    QTest::keyClick(window.get(), Qt::Key_Up);
    EXPECT_EQ(tracker.radio().engine().state().passbandOffsetHz, offset + 100);
}

TEST_F(MorvaneWindowTest, MissingGroupListIsNamedAndTheProgramRunsOnEmpty)
{
    // The first group, current at start, has no list file; the delivered Standard.Mor is the other one.
    const QString settings = installSettings();
    // The first group, Nowhere, becomes current at start-up and has no Nowhere.Mor file.
    platform::SettingsWriter(settings + "/MorFiles.SQF").list({"Nowhere", "Standard"}).commit();
    start();
    // The message names the missing file exactly. The session keeps running with an empty
    // selection and no rows.
    EXPECT_TRUE(dialogs.texts().contains("Datei Nowhere.Mor not found!")) << dialogs.texts().join(" | ").toStdString();
    EXPECT_EQ(tracker.session().currentGroup, "Nowhere");
    EXPECT_NE(tracker.session().state, tracker::SessionState::Ended);
    EXPECT_TRUE(tracker.session().selection.empty());
    EXPECT_TRUE(list()->rows().empty());
    // Ticking on an empty group neither ends the program nor writes a list file for it.
    clock.advanceSeconds(1);
    window->tick();
    EXPECT_NE(tracker.session().state, tracker::SessionState::Ended);
    // A tick on the empty group must not create a Nowhere.Mor file.
    EXPECT_FALSE(QFile::exists(settings + "/Nowhere.Mor"));
}

TEST_F(MorvaneWindowTest, ProgramsMenuListsMorProg)
{
    const QString settings = installSettings();
    // The tracker's programs file must not leak into Morvane's menu.
    platform::SettingsWriter(settings + "/Program.SQF").list({"/opt/radio/TrackerOnly"}).commit();
    // MorProg.SQF holds one Unix path, one empty line and one path with a backslash. The menu
    // shows only the last part of each path and skips the empty line.
    platform::SettingsWriter(settings + "/MorProg.SQF")
        .list({"/opt/radio/Logbook", "", "Tools\\Rig Control"})
        .commit();
    start();
    QMenu *programs = menuAction("&Programs")->menu();
    ASSERT_NE(programs, nullptr);
    // The menu is filled when it is about to show, so the signal is emitted by hand before its
    // actions are read.
    emit programs->aboutToShow();
    QStringList captions;
    for (QAction *a : programs->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"Logbook", "Rig Control"}));
}

TEST_F(MorvaneWindowTest, WindowPlaceReadFromMorPosAndWrittenAtQuit)
{
    const QString settings = installSettings();
    const QByteArray trackerPosition = contents(settings + "/SatPos.SQF");
    // MorPos.SQF gets four integers: 70 becomes the window's top and 90 its left.
    platform::SettingsWriter(settings + "/MorPos.SQF").integer(70).integer(90).integer(3).integer(4).commit();
    start();
    EXPECT_EQ(tracker.session().windowPosition.top, 70);
    EXPECT_EQ(tracker.session().windowPosition.left, 90);
    window->move(120, 80);
    // The last action of the File menu is Quit. It writes y, then x, then keeps the two values 3
    // and 4, and leaves the tracker's SatPos.SQF unchanged.
    menuAction("&File")->menu()->actions().back()->trigger();
    EXPECT_EQ(platform::readLines(settings + "/MorPos.SQF"),
              QStringList({QString::number(window->y()), QString::number(window->x()), "3", "4"}));
    EXPECT_EQ(contents(settings + "/SatPos.SQF"), trackerPosition);
}

TEST_F(MorvaneWindowTest, TheWindowsCloseButtonStoresThePlaceToo)
{
    const QString settings = installSettings();
    // With MorPos.SQF removed, closing the window must create it again with four lines, starting
    // with y and x.
    QFile::remove(settings + "/MorPos.SQF");
    start();
    window->move(130, 60);
    window->close();
    const QStringList lines = platform::readLines(settings + "/MorPos.SQF");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 2), QStringList({QString::number(window->y()), QString::number(window->x())}));
}

// The velkora-dde client's answer, while this process keeps serving; empty when not offered.
QString morvaneDdeRequest(const QString &topic, const QString &item)
{
    // The local event loop runs until the client ends or 20 seconds pass. While it waits, this
    // process keeps handling events, so it can answer the client's request. The function returns
    // the client's trimmed standard output.
    QProcess client;
    QEventLoop loop;
    QObject::connect(&client, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    client.start(VELKORA_BIN_DIR "/velkora-dde", {"request", "MorvaneGuiTest", topic, item});
    loop.exec();
    return QString::fromLatin1(client.readAllStandardOutput()).trimmed();
}

TEST_F(MorvaneWindowTest, OffersOnlyTheStatusItemAndAnOpenPublishesAfresh)
{
    start();
    // The status item's answer starts with the main satellite's name. The other topic gets an
    // empty answer.
    const QString status = morvaneDdeRequest("DdeServConv", "DdeServItem");
    const int main = tracker.engine().mainSatellite();
    ASSERT_GT(main, 0);
    EXPECT_TRUE(status.startsWith(QString::fromLatin1(tracker.session().elements.at(main).name.c_str())))
        << status.toStdString();
    EXPECT_EQ(morvaneDdeRequest("VelkoraDdeConv", "VelkoraDdeItem"), "");

    window->tick();
    EXPECT_FALSE(tracker.engine().passStatus().lastName().isEmpty());
    // Once a request has been answered and the events handled, the last published name is cleared.
    morvaneDdeRequest("DdeServConv", "DdeServItem");
    QCoreApplication::processEvents();
    EXPECT_EQ(tracker.engine().passStatus().lastName(), "");
}

TEST_F(MorvaneWindowTest, KeplerSourceInMorSourcesLiesInTheSettingsFolder)
{
    const QString settings = installSettings();
    // The backslash path in MorSources.SQF is relative to the settings folder. canonicalFilePath
    // is empty for a missing file, so the non-empty list below shows the elements were actually
    // read.
    platform::SettingsWriter(settings + "/MorSources.SQF").list({"Kepler\\amateur.txt"}).commit();
    // The tracker's source list points elsewhere; Morvane must not follow it.
    platform::SettingsWriter(settings + "/SatSources.SQF").list({"/nowhere/else.txt"}).commit();
    start();
    EXPECT_EQ(QFileInfo(tracker.session().sourceFile).canonicalFilePath(),
              QFileInfo(settings + "/Kepler/amateur.txt").canonicalFilePath());
    EXPECT_FALSE(list()->rows().empty());
}

TEST_F(MorvaneWindowTest, SelectionAndGroupChoiceKeepToMorvanesFilesAndLeaveTheTrackersAlone)
{
    const QString settings = installSettings();
    // Morvane's groups are Standard and Polar. The bytes of the tracker's SatFiles.SQF and
    // Standard.Sat are saved for the comparison at the end.
    platform::SettingsWriter(settings + "/MorFiles.SQF").list({"Standard", "Polar"}).commit();
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray trackerGroups = bytes(settings + "/SatFiles.SQF");
    const QByteArray trackerStandard = bytes(settings + "/Standard.Sat");
    ASSERT_FALSE(trackerGroups.isEmpty());
    ASSERT_FALSE(trackerStandard.isEmpty());
    start();

    menuAction("&Satellites")->trigger();
    auto *selection = window->findChild<catalogue::SatelliteSelectionDialog *>();
    ASSERT_TRUE(selection && selection->isVisible());
    // The third QListWidget in child order is taken to be the list of selected satellites.
    QListWidget *selected = selection->findChildren<QListWidget *>().value(2);
    ASSERT_GT(selected->count(), 1);
    selected->setCurrentRow(0);
    // Deleting row 0 and pressing OK writes Standard.Mor with as many entries as the list still
    // holds.
    withText<QPushButton>(*selection, "Delete")->click();
    const int kept = selected->count();
    withText<QPushButton>(*selection, "OK")->click();
    EXPECT_EQ(static_cast<int>(catalogue::readSelectionFile(settings + "/Standard.Mor").size()), kept);

    menuAction("&Satellites")->trigger();
    // The pointer found at the first opening is used again after the menu is triggered a second
    // time.
    withText<QPushButton>(*selection, "Groups")->click();
    auto *groups = window->findChild<catalogue::GroupsDialog *>();
    ASSERT_TRUE(groups && groups->isVisible());
    EXPECT_EQ(testsupport::itemTexts(*groups->findChild<QListWidget *>()), QStringList({"Standard", "Polar"}));

    // The tracker's group list and its Standard.Sat still hold their original bytes.
    EXPECT_EQ(bytes(settings + "/SatFiles.SQF"), trackerGroups);
    EXPECT_EQ(bytes(settings + "/Standard.Sat"), trackerStandard);
}

} // namespace
} // namespace velkora::morvane
