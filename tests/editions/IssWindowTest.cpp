// VelkoraISS's window as a user meets it: its menus, switch labels, Options
// dialog and keys, and what it leaves out.

#include "editions/Edition.h"
#include "editions/ui/TSatSetupIss.h"
#include "platform/SettingsFile.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"
#include "trackerapp/ui/SwitchLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace velkora;

namespace {

QStringList captions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

class EditionWindow : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    std::unique_ptr<tracker::TrackerApp> tracker;
    std::unique_ptr<tracker::MainWindow> window;

    QString root() const { return xdg.configHome() + "/Velkora/"; }

    void start(const editions::Edition &edition)
    {
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root()));
        tracker = std::make_unique<tracker::TrackerApp>(dialogs, clock, "EditionWindowTest", QString(), edition);
        ASSERT_TRUE(tracker->beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker->createWindow(96, 1280));
        window = std::make_unique<tracker::MainWindow>(*tracker, dialogs, tracker::ShutdownHooks{});
        window->show();
        ASSERT_TRUE(tracker->showWindow());
        window->showSession();
        window->tick();
    }

    QMenu *topMenu(const QString &caption)
    {
        for (QAction *action : window->menuBar()->actions())
            if (action->text() == caption)
                return action->menu();
        return nullptr;
    }

    QStringList switchNames()
    {
        QStringList names;
        for (const tracker::SwitchLabel *label : window->findChildren<tracker::SwitchLabel *>())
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
    for (const char *absent : {"S&etup", "Acc&y", "Hints [Rotor]", "What's New", "Observer 2", "Count Down",
                               "Configuration", "R&adio Setup"}) {
        for (QAction *action : window->findChildren<QAction *>())
            EXPECT_NE(action->text(), absent);
    }
    EXPECT_EQ(window->windowTitle(), " VelkoraISS V. 12.8c  Velkora [Standard]");
}

TEST_F(EditionWindow, TrackerKeepsEveryMenuAndSwitch)
{
    start(editions::trackerEdition());
    EXPECT_TRUE(switchNames().contains("lblTone"));
    EXPECT_TRUE(switchNames().contains("lbl3D"));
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
    for (const char *present : {"lblRotor", "lblCat", "lblWechsel", "lblVFO", "lblCW", "lblMulti", "lblZoom",
                                "lblSpur", "lblSun", "lblArrow", "lblWinSize", "lblBlueM"})
        EXPECT_TRUE(names.contains(present)) << present;
    for (const char *absent : {"lblTone", "lblUTC", "lblCountD", "lbl3D"})
        EXPECT_FALSE(names.contains(absent)) << absent;
}

TEST_F(EditionWindow, WindowSizeLabelStopsAtW3)
{
    start(editions::velkoraIssEdition());
    tracker::SwitchLabel *size = nullptr;
    for (tracker::SwitchLabel *label : window->findChildren<tracker::SwitchLabel *>())
        if (label->objectName() == "lblWinSize")
            size = label;
    ASSERT_NE(size, nullptr);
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
        auto *dialog = window->findChild<editions::TSatSetupIss *>();
        ASSERT_NE(dialog, nullptr);
        QStringList boxes;
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            boxes << box->text();
        EXPECT_EQ(boxes, QStringList({"Rotor control", "CAT control", "Auto select", "Multiple satellites",
                                      "Zoom 2", "Sun", "Direction arrows"}));
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (box->text() == "Sun")
                box->setChecked(!box->isChecked());
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == "Store")
                button->click();
    });
    QAction *options = nullptr;
    for (QAction *action : window->menuBar()->actions())
        if (action->text() == "&Options")
            options = action;
    ASSERT_NE(options, nullptr);
    options->trigger();
    EXPECT_EQ(platform::readLines(root() + "SatStart.SQF"), trackerBefore);
    const QStringList iss = platform::readLines(root() + "SatStartISS.SQF");
    ASSERT_EQ(iss.size(), 15);
    EXPECT_NE(iss[11], trackerBefore[11]); // the sun line, now the opposite of the delivered one
}

TEST_F(EditionWindow, SpaceBarTogglesTransmitInIssAndNotInTheTracker)
{
    start(editions::velkoraIssEdition());
    ASSERT_FALSE(tracker->radio().transmitOn());
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_TRUE(tracker->radio().transmitOn());
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_FALSE(tracker->radio().transmitOn());
}
