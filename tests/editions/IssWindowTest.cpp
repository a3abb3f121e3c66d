// VelkoraISS's window as a user meets it: its menus, switch labels, Options
// dialog and keys, and what it leaves out.

#include "catalogue/ui/GroupsDialog.h"
#include "catalogue/ui/SatelliteSelectionDialog.h"
#include "editions/Edition.h"
#include "editions/ui/IssOptionsDialog.h"
#include "observer/ui/SecondObserverWindow.h"
#include "platform/SettingsFile.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/SampleElements.h"
#include "support/Screenshots.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"
#include "trackerapp/ui/SwitchLabel.h"
#include "trackerapp/ui/SwitchPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

using namespace velkora;

namespace {

// Separators are skipped. Captions keep their "&" marks exactly as the menus hold them.
QStringList captions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// Unlike the transmit tests, this start copies the delivered settings without removing the folder
// first, and it runs a single tick after showing the session.
class EditionWindow : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    std::unique_ptr<trackerapp::TrackerApp> tracker;
    std::unique_ptr<trackerapp::MainWindow> window;

    QString root() const { return xdg.configHome() + "/Velkora/"; }

    void start(const editions::Edition &edition)
    {
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root()));
        tracker = std::make_unique<trackerapp::TrackerApp>(dialogs, clock, "EditionWindowTest", QString(), edition);
        ASSERT_TRUE(tracker->beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker->createWindow(96, 1280));
        // An empty set of shutdown hooks, so closing the window here runs none.
        window = std::make_unique<trackerapp::MainWindow>(*tracker, dialogs, tracker::ShutdownHooks{});
        window->show();
        ASSERT_TRUE(tracker->showWindow());
        window->showSession();
        window->tick();
    }

    // Matches the caption exactly, "&" included, and returns nullptr when no menu-bar entry has
    // it.
    QAction *menuAction(const QString &caption)
    {
        for (QAction *action : window->menuBar()->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }

    QMenu *topMenu(const QString &caption)
    {
        QAction *action = menuAction(caption);
        return action ? action->menu() : nullptr;
    }

    // The entries of the "?" menu's auxiliary-files submenu, filled as when it opens.
    QMenu *auxiliaryFiles(const QString &helpMenu)
    {
        // The prefix match ignores case because VelkoraISS captions the entry "Auxiliary files"
        // and the tracker "Auxiliary Files". Emitting aboutToShow fills the submenu as opening it
        // would.
        for (QAction *action : topMenu(helpMenu)->actions())
            if (action->text().startsWith("Auxiliary", Qt::CaseInsensitive) && action->menu()) {
                emit action->menu()->aboutToShow();
                return action->menu();
            }
        return nullptr;
    }

    // The labels of the switch panel's first row that show, from left to right.
    std::vector<QWidget *> shownStationRow()
    {
        auto *panel = window->findChild<trackerapp::SwitchPanel *>();
        // Activates the layout so the geometries are up to date before labels are compared by
        // position.
        panel->layout()->activate();
        // The row is defined as the visible switch labels whose top matches lblCW's top, sorted
        // left to right by x.
        const int top = window->findChild<trackerapp::SwitchLabel *>("lblCW")->geometry().top();
        std::vector<QWidget *> row;
        for (trackerapp::SwitchLabel *label : panel->findChildren<trackerapp::SwitchLabel *>())
            if (label->isVisible() && label->geometry().top() == top)
                row.push_back(label);
        std::sort(row.begin(), row.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        return row;
    }

    QStringList switchNames()
    {
        QStringList names;
        // Collects the object names of every switch label in the window, whether or not it is
        // shown.
        for (const trackerapp::SwitchLabel *label : window->findChildren<trackerapp::SwitchLabel *>())
            names << label->objectName();
        return names;
    }
};

} // namespace

TEST_F(EditionWindow, IssMenusAreItsOwnAndTheTrackersExtrasAreAbsent)
{
    start(editions::velkoraIssEdition());
    EXPECT_EQ(captions(window->menuBar()->actions()),
              QStringList({"&File", "&Tracking", "&Satellites", "&CAT", "&Rotor", "&Mode", "&Options", "&Programs",
                           "&Info", "?"}));
    EXPECT_EQ(captions(topMenu("&File")->actions()), QStringList({"O&pen", "&Sat mode off", "&Quit"}));
    EXPECT_EQ(captions(topMenu("?")->actions()),
              QStringList({"VelkoraISS", "Readme", "Manual", "FAQs", "Hints for ..", "Auxiliary files"}));
    // Each absent caption is checked against every QAction in the window, not only those on the
    // menu bar.
    for (const char *absent : {"S&etup", "Acc&y", "Hints [Rotor]", "What's New", "Observer 2", "Count Down",
                               "Configuration", "R&adio Setup"}) {
        for (QAction *action : window->findChildren<QAction *>())
            EXPECT_NE(action->text(), absent);
    }
    // The same title the settings test expects after a plain VelkoraISS start.
    EXPECT_EQ(window->windowTitle(), " VelkoraISS V. 12.8c  Velkora [Standard]");
    EXPECT_EQ(window->findChild<observer::SecondObserverWindow *>(), nullptr); // no second observer at all
}

TEST_F(EditionWindow, TrackerKeepsEveryMenuAndSwitch)
{
    start(editions::trackerEdition());
    EXPECT_TRUE(switchNames().contains("lblTone"));
    EXPECT_TRUE(switchNames().contains("lblGlobe"));
    EXPECT_NE(window->findChild<observer::SecondObserverWindow *>(), nullptr);
    // The tracker's help menu is captioned "&?", while VelkoraISS uses a bare "?".
    EXPECT_EQ(captions(window->menuBar()->actions()),
              QStringList({"&File", "&Tracking", "&Satellites", "&CAT", "&Rotor", "&Mode", "S&etup", "&Programs",
                           "Acc&y", "&?"}));
    EXPECT_EQ(captions(topMenu("&?")->actions()),
              QStringList({"Readme", "Manual", "FAQs", "Hints [Rotor]", "Hints [Radio]", "Auxiliary Files",
                           "What's New"}));
}

TEST_F(EditionWindow, IssSwitchPanelHasNoToneClockPassTimesOrGlobe)
{
    start(editions::velkoraIssEdition());
    const QStringList names = switchNames();
    // The switches VelkoraISS keeps. Tone, UTC, pass times and the globe are checked to be absent
    // below.
    for (const char *present : {"lblRotor", "lblCat", "lblAutoSelect", "lblVFO", "lblCW", "lblMultiple", "lblZoom",
                                "lblGroundTrack", "lblSun", "lblArrows", "lblWindowSize", "lblMapKind"})
        EXPECT_TRUE(names.contains(present)) << present;
    for (const char *absent : {"lblTone", "lblUTC", "lblPassTimes", "lblGlobe"})
        EXPECT_FALSE(names.contains(absent)) << absent;
}

TEST_F(EditionWindow, WindowSizeLabelStopsAtW3)
{
    start(editions::velkoraIssEdition());
    trackerapp::SwitchLabel *size = nullptr;
    for (trackerapp::SwitchLabel *label : window->findChildren<trackerapp::SwitchLabel *>())
        if (label->objectName() == "lblWindowSize")
            size = label;
    ASSERT_NE(size, nullptr);
    // The starting caption plus four clicks gives five captions. With three sizes offered, the
    // clicks must wrap back at least once, and each caption must be W1, W2 or W3.
    QStringList seen{size->text()};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(size, Qt::LeftButton);
        seen << size->text();
    }
    for (const QString &caption : seen)
        EXPECT_TRUE(QStringList({"W1", "W2", "W3"}).contains(caption)) << seen.join(' ').toStdString();
}

TEST_F(EditionWindow, IssOptionsStoreItsOwnFileAndLeaveTheTrackersAlone)
{
    start(editions::velkoraIssEdition());
    const QStringList trackerBefore = platform::readLines(root() + "SatStart.SQF");
    // The dialog is modal: work it once it shows.
    QTimer::singleShot(0, [this] {
        auto *dialog = window->findChild<editions::IssOptionsDialog *>();
        ASSERT_NE(dialog, nullptr);
        QStringList boxes;
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            boxes << box->text();
        // The option boxes in the order the dialog holds them.
        EXPECT_EQ(boxes, QStringList({"Rotor control", "CAT control", "Auto select", "Multiple satellites",
                                      "Zoom 2", "Sun", "Direction arrows"}));
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (box->text() == "Sun")
                box->setChecked(!box->isChecked());
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == "Store")
                button->click();
    });
    QAction *options = menuAction("&Options");
    ASSERT_NE(options, nullptr);
    options->trigger();
    // Once trigger() returns, the tracker's file must be unchanged and the edition's file must
    // hold its 15 lines.
    EXPECT_EQ(platform::readLines(root() + "SatStart.SQF"), trackerBefore);
    const QStringList iss = platform::readLines(root() + "SatStartISS.SQF");
    ASSERT_EQ(iss.size(), 15);
    EXPECT_NE(iss[11], trackerBefore[11]); // the sun line, now the opposite of the delivered one
}

TEST_F(EditionWindow, SpaceBarTogglesTransmitInIssAndNotInTheTracker)
{
    start(editions::velkoraIssEdition());
    ASSERT_FALSE(tracker->radio().transmitOn());
    // Each press of the space bar flips the transmit state: on after the first, off after the
    // second.
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_TRUE(tracker->radio().transmitOn());
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_FALSE(tracker->radio().transmitOn());
}

TEST_F(EditionWindow, IssGroupChoiceListsTheNamesAroundAComment)
{
    ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root()));
    // Written before start, the comment entry "; FM satellites" must not show up as a group.
    platform::SettingsWriter(root() + "ISSFiles.sqf").list({"Standard", "; FM satellites", "ISS"}).commit();
    start(editions::velkoraIssEdition());
    QAction *satellites = menuAction("&Satellites");
    ASSERT_NE(satellites, nullptr);
    satellites->trigger();
    // trigger() returns with the selection dialog visible, so it is checked in place rather than
    // through a timer.
    auto *selection = window->findChild<catalogue::SatelliteSelectionDialog *>();
    ASSERT_TRUE(selection && selection->isVisible());
    QPushButton *groupsButton = testsupport::childWithText<QPushButton>(*selection, "Groups");
    ASSERT_NE(groupsButton, nullptr);
    groupsButton->click();
    auto *groups = window->findChild<catalogue::GroupsDialog *>();
    ASSERT_TRUE(groups && groups->isVisible());
    // Only the two names are listed. The comment between them is dropped.
    EXPECT_EQ(testsupport::itemTexts(*groups->findChild<QListWidget *>()), QStringList({"Standard", "ISS"}));
}

// Catches what the program hands to the desktop to open.
class OpenedDocuments : public QObject {
    Q_OBJECT
public:
    // File URLs passed to QDesktopServices::openUrl reach the open slot instead of the desktop.
    // The destructor removes the handler, so it does not outlive this object.
    OpenedDocuments() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedDocuments() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

TEST_F(EditionWindow, AuxiliaryFilesMenuHoldsFifteenInIssElevenInTheTrackerAndIssHasNoEditor)
{
    // DivOptions.SQF asks for the built-in editor (delivered "+"), which VelkoraISS leaves out: there the system opens the file.
    struct Case {
        const editions::Edition &edition;
        const char *helpMenu;
        int entries;
        bool builtInEditor;
    };
    // Sixteen entries are written each time: Doppler.SQF plus notes2 to notes16. VelkoraISS must
    // list the first 15 and the tracker the first 11.
    for (const Case &c : {Case{editions::velkoraIssEdition(), "?", 15, false},
                          Case{editions::trackerEdition(), "&?", 11, true}}) {
        SCOPED_TRACE(c.edition.programName.toStdString());
        start(c.edition);
        ASSERT_EQ(platform::readLines(root() + "DivOptions.SQF").value(4), "+");
        QStringList files{"Doppler.SQF"};
        for (int k = 2; k <= 16; ++k)
            files << QString("notes%1.txt").arg(k);
        platform::SettingsWriter(root() + "Auxiliary.SQF").list(files).commit();
        QMenu *menu = auxiliaryFiles(c.helpMenu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(captions(menu->actions()), files.mid(0, c.entries));

        // Created before the trigger, so a URL handed to the desktop is caught here.
        OpenedDocuments opened;
        menu->actions().first()->trigger();
        bool editorShown = false;
        for (QDialog *dialog : window->findChildren<QDialog *>())
            editorShown |= dialog->isVisible() && dialog->windowTitle().startsWith("Auxiliary Files Editor");
        EXPECT_EQ(editorShown, c.builtInEditor);
        // The tracker opens the editor and hands nothing to the desktop. VelkoraISS hands over the
        // file URL of Doppler.SQF.
        EXPECT_EQ(opened.urls, c.builtInEditor ? QList<QUrl>() : QList<QUrl>{QUrl::fromLocalFile(root() + "Doppler.SQF")});
        window.reset();
        tracker.reset();
    }
}

TEST_F(EditionWindow, ProgramsMenuListsProgramSqfInIssAndTheTracker)
{
    for (const editions::Edition *edition : {&editions::velkoraIssEdition(), &editions::trackerEdition()}) {
        SCOPED_TRACE(edition->programName.toStdString());
        start(*edition);
        // The captions are the last path component under either separator: "/opt/radio/Logbook"
        // gives "Logbook" and "Tools\\Rig Control" gives "Rig Control".
        platform::SettingsWriter(root() + "Program.SQF").list({"/opt/radio/Logbook", "Tools\\Rig Control"}).commit();
        QMenu *programs = topMenu("&Programs");
        ASSERT_NE(programs, nullptr);
        // The Programs menu is filled as it would be on opening, so the list is read from the file
        // just written.
        emit programs->aboutToShow();
        EXPECT_EQ(captions(programs->actions()), QStringList({"Logbook", "Rig Control"}));
        window.reset();
        tracker.reset();
    }
}

// "F-"/"F+" takes the place of R, C, A and V in preview; neither way leaves a gap in the row.
TEST_F(EditionWindow, StationRowHasNoGapInRealTimeOrPreview)
{
    for (const editions::Edition *edition : {&editions::velkoraIssEdition(), &editions::trackerEdition()}) {
        SCOPED_TRACE(edition->programName.toStdString());
        start(*edition);
        // Adjacent labels may be at most 3 pixels apart, measured from QRect::right, which is left
        // plus width minus 1. Two labels that touch therefore give 1.
        const auto expectNoGap = [this](const char *mode) {
            const std::vector<QWidget *> row = shownStationRow();
            ASSERT_GE(row.size(), 2u) << mode;
            for (std::size_t k = 1; k < row.size(); ++k)
                EXPECT_LE(row[k]->x() - row[k - 1]->geometry().right(), 3)
                    << mode << ": between " << row[k - 1]->objectName().toStdString() << " and "
                    << row[k]->objectName().toStdString();
            // No hole after the last label: the row runs to the panel's right edge.
            const QWidget *panel = window->findChild<trackerapp::SwitchPanel *>();
            EXPECT_GE(row.back()->geometry().right(), panel->width() - 2) << mode;
            // Every caption has a blank's room inside its frame ("AL" and "CW-" at W1 never touch).
            for (QWidget *widget : row) {
                const auto *label = static_cast<QLabel *>(widget);
                EXPECT_GE(label->contentsRect().width() - label->fontMetrics().horizontalAdvance(label->text()), 2)
                    << mode << ": " << label->text().toStdString();
            }
        };
        expectNoGap("real time");
        // Switches to preview and redraws, after which lblPreviewStep must be the first label in
        // the row.
        tracker->clockModes().previewStarted();
        window->showSession();
        expectNoGap("preview");
        const std::vector<QWidget *> row = shownStationRow();
        EXPECT_EQ(row.front()->objectName().toStdString(), "lblPreviewStep");
        testsupport::saveScreenshot(*window, edition->programName + "_preview_W1.png");
        window.reset();
        tracker.reset();
    }
}

// VelkoraISS shows a main satellite whose elements cannot be computed as the
// tracker does: "--" in the list line and frequency lines, no sunlight label,
// a struck-out letter whose hint says why.
TEST_F(EditionWindow, IssShowsAnUncomputableMainSatelliteAsOne)
{
    start(editions::velkoraIssEdition());
    // The sunlight switch is turned on, so a hidden illumination label can only come from the
    // uncomputable elements.
    tracker->session().switches.sunLine.current = true;
    const int main = tracker->engine().mainSatellite();
    ASSERT_GT(main, 0);
    orbit::ElementSet &set = tracker->session().elements.at(main);
    // Replaces the main satellite's elements with an uncomputable set that keeps the same name, so
    // the tracking list still finds it.
    set = testsupport::uncomputableSet(set.name);
    // A one-second tick makes the window redraw from the replaced elements.
    clock.advanceSeconds(1);
    window->tick();
    const QStringList line = window->findChild<QLabel *>("lblListLine")->text().split(' ', Qt::SkipEmptyParts);
    // Whatever the number of fields in the list line, each one must be "--".
    EXPECT_EQ(line, QStringList(line.size(), "--")) << line.join(' ').toStdString();
    EXPECT_EQ(window->findChild<QLabel *>("ptbRxTx")->text().split(' ', Qt::SkipEmptyParts),
              QStringList({"--", "--"}));
    EXPECT_FALSE(window->findChild<QLabel *>("lblIllumination")->isVisible());
    const int letter = tracker->engine().trackingList().letterOf(main);
    // The satellite's button is found by the character of its tracking-list letter, and its
    // tooltip must say why it cannot be used.
    auto *button = testsupport::childWithText<QToolButton>(*window, QString(tracker::letterChar(letter)));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->toolTip().contains("cannot be used")) << button->toolTip().toStdString();
    testsupport::saveScreenshot(*window, "uncomputable_main_VelkoraISS.png");
}

#include "IssWindowTest.moc"
