// The main window offscreen on a real start-up: letters select satellites,
// the MA dialog refuses values outside 0..256, the preview's step mode, the
// status bar and the keys that open windows.

#include "MainWindowFixture.h"
#include "map/WindowSizes.h"
#include "platform/SettingsFile.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/Screenshots.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/FrequencyPanelView.h"
#include "trackerapp/ui/MainStatusBar.h"
#include "trackerapp/ui/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QTest>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

using namespace velkora;

namespace {

using MainWindowTest = testsupport::MainWindowFixture;

} // namespace

// Letter 'C' selects entries[2], so letters count from 'A' at index 0 of the tracking list;
// letterChar(listed) is then the letter one past the last entry, which the test expects to be
// disabled.
TEST_F(MainWindowTest, LettersFollowTheTrackingList)
{
    const int listed = tracker.engine().trackingList().size();
    // At least three entries are needed so that 'C' has a satellite behind it.
    ASSERT_GE(listed, 3);
    EXPECT_TRUE(letter('C')->isEnabled());
    EXPECT_EQ(letter(tracker::letterChar(listed))->isEnabled(), false);
    letter('C')->click();
    EXPECT_EQ(tracker.engine().mainSatellite(), tracker.engine().trackingList().entries[2].satellite);
    EXPECT_EQ(window->windowTitle(), "Velkora [Standard]");
}

TEST_F(MainWindowTest, MaDialogRefusesValuesOutsideTheRange)
{
    // findChild returns the first line edit under the window, so the MA dialog's field must be the
    // one found here.
    tracker.engine().enterMeanAnomaly();
    auto *field = window->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    QPushButton *ok = nullptr;
    // OK buttons of other dialogs are skipped by requiring the MA window title; when several
    // match, the last one found is kept.
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->text() == "OK" && b->window()->windowTitle() == "MA")
            ok = b;
    ASSERT_NE(ok, nullptr);
    // 257 is one above the top of the 0..256 range, so OK must turn disabled as the text changes.
    field->setText("257");
    EXPECT_FALSE(ok->isEnabled());
    // A comma as decimal mark is accepted: "12,5" lies inside the range and enables OK again.
    field->setText("12,5");
    EXPECT_TRUE(ok->isEnabled());
    const double before = tracker.engine().clock().trackerTime();
    ok->click();
    // Confirming a mean anomaly is expected to move the tracker's clock forward, not back.
    EXPECT_GT(tracker.engine().clock().trackerTime(), before);
}

TEST_F(MainWindowTest, ScreenshotsInW1AndW3)
{
    // Saved for a person to look at; the sizes must follow the window size.
    const QString folder = VELKORA_BINARY_DIR "/screenshots";
    // mkpath creates the folder and its parents if they are missing; QImage::save would fail
    // without it.
    QDir().mkpath(folder);
    const QImage w1 = window->grab().toImage();
    ASSERT_TRUE(w1.save(folder + "/main_W1.png"));
    // The window is started again at W3, and both of its dimensions must exceed the W1 grab taken
    // before.
    start(tracker::WindowSize::W3);
    const QImage w3 = window->grab().toImage();
    ASSERT_TRUE(w3.save(folder + "/main_W3.png"));
    EXPECT_GT(w3.width(), w1.width());
    EXPECT_GT(w3.height(), w1.height());
}

TEST_F(MainWindowTest, PreviewFromTheMenuStepsAndReturns)
{
    // Actions are looked up by their exact text, including the '&' mnemonic marker.
    ASSERT_NE(action("&Preview"), nullptr);
    action("&Preview")->trigger();
    QDialog *startTime = nullptr;
    // Only a visible dialog counts, so hidden Start Time dialogs from an earlier run are skipped.
    for (QDialog *d : window->findChildren<QDialog *>())
        if (d->isVisible() && d->windowTitle().startsWith("Start Time"))
            startTime = d;
    ASSERT_NE(startTime, nullptr);
    EXPECT_EQ(startTime->windowTitle(), "Start Time (U)");
    // Accepting the start time puts the window into step mode, which the label checks below rely
    // on.
    for (QPushButton *b : startTime->findChildren<QPushButton *>())
        if (b->text() == "OK")
            b->click();

    EXPECT_TRUE(named<QLabel>("lblPreviewStep")->isVisible());
    // In step mode the rotor label is hidden and the UTC label is disabled, while the step label
    // shows "F-".
    EXPECT_EQ(named<QLabel>("lblPreviewStep")->text(), "F-");
    EXPECT_FALSE(named<QLabel>("lblRotor")->isVisible());
    EXPECT_FALSE(named<QLabel>("lblUTC")->isEnabled());
    const QString before = named<QLabel>("ClockBox")->text();
    // One step forward must change the clock text, proving the preview time moved.
    named<QToolButton>("PreviewForward")->click();
    EXPECT_NE(named<QLabel>("ClockBox")->text(), before);
    // Saved for a person to look at: the step mode's labels and spinner.
    QDir().mkpath(VELKORA_BINARY_DIR "/screenshots");
    window->grab().save(VELKORA_BINARY_DIR "/screenshots/main_preview.png");

    // Going back to real time hides the step label and the forward button again and shows the
    // rotor label.
    action("&Real Time")->trigger();
    EXPECT_EQ(tracker.engine().clock().mode, tracker::ClockMode::RealTime);
    EXPECT_FALSE(named<QLabel>("lblPreviewStep")->isVisible());
    EXPECT_TRUE(named<QLabel>("lblRotor")->isVisible());
    EXPECT_FALSE(named<QToolButton>("PreviewForward")->isVisible());
}

TEST_F(MainWindowTest, StatusBarPanelsAndTheRxTxButton)
{
    // The status bar is found by its C++ type, since only one MainStatusBar is expected.
    auto *status = window->findChild<trackerapp::MainStatusBar *>();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->panel(trackerapp::MainStatusBar::Observer).startsWith(" Obs.: "));
    EXPECT_EQ(status->panel(trackerapp::MainStatusBar::Configuration), " Confg. I  Grp. Standard");
    EXPECT_EQ(status->panel(trackerapp::MainStatusBar::Correction), " Doppl.Corr.: Upl/Dwnl");
    EXPECT_FALSE(status->transmitButtonShown());
    // A double click on the status bar toggles the RX/TX button: the first shows it in RX, the
    // second hides it.
    QTest::mouseDClick(status, Qt::LeftButton);
    EXPECT_TRUE(status->transmitButtonShown());
    EXPECT_EQ(named<QToolButton>("RxTx")->text(), "RX");
    QTest::mouseDClick(status, Qt::LeftButton);
    EXPECT_FALSE(status->transmitButtonShown());
}

TEST_F(MainWindowTest, ElementPanelKeepsTheDateWholeAndNamesTheFileInItsHint)
{
    // A long element file name: the panel shortens the name, never the date.
    const QString source = tracker.session().sourceFile;
    const QString longName = QFileInfo(source).absolutePath() + "/amateur-satellites-of-this-week-from-the-club.txt";
    // QFile::copy returns false when the target already exists, so a leftover file from an earlier
    // run fails this assert.
    ASSERT_TRUE(QFile::copy(source, longName));
    tracker.session().sourceFile = longName;
    for (tracker::WindowSize size : {tracker::WindowSize::W1, tracker::WindowSize::W2}) {
        start(size);
        // The long name is set again after start(size) so that showSession reads it whatever start
        // did to the session.
        tracker.session().sourceFile = longName;
        window->showSession();
        auto *status = window->findChild<trackerapp::MainStatusBar *>();
        QLabel *panel = nullptr;
        // The element panel is recognised by its " Keps: " prefix; the last matching label wins.
        for (QLabel *label : status->findChildren<QLabel *>())
            if (label->text().startsWith(" Keps: "))
                panel = label;
        ASSERT_NE(panel, nullptr);
        // Date and time come from the copy's modification time, in the formats the panel text and
        // hint are expected to use.
        const QDateTime modified = QFileInfo(longName).lastModified();
        const QString date = modified.toString("dd.MM.yyyy"), time = modified.toString("hh:mm");
        const std::string what = panel->text().toStdString();
        // The date whole; the time of day after it where there is room.
        EXPECT_TRUE(panel->text().endsWith(" " + date) || panel->text().endsWith(" " + date + " " + time)) << what;
        EXPECT_TRUE(panel->text().contains(" Keps: am")) << what; // a few letters of the name at least
        // The text's pixel width must fit the label's contents rect: the name is what gets
        // shortened, while the date stays whole.
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width()) << what;
        // The hint carries the full path with the platform's separators, so nothing lost from the
        // panel text is lost for the user.
        EXPECT_TRUE(panel->toolTip().contains(QDir::toNativeSeparators(longName))) << panel->toolTip().toStdString();
        EXPECT_TRUE(panel->toolTip().contains(date + " " + time));
        testsupport::saveScreenshot(*status, "status_bar_" + map::windowSizeLabel(size) + ".png");
    }
}

// "Ct" puts the time left under the heading of the event it counts to, in
// the compact list of W1 as in the wide one of W3.
TEST_F(MainWindowTest, CountdownTimeStandsUnderItsEventsHeadingInEverySize)
{
    for (tracker::WindowSize size : {tracker::WindowSize::W1, tracker::WindowSize::W3}) {
        start(size);
        // The countdown switch is turned on after each start, and the tick below rebuilds the list
        // line with it.
        tracker.session().switches.countdownWithMap = true;
        clock.advanceSeconds(1);
        window->tick();
        const QString header = named<QLabel>("lblListHeader")->text();
        const QString line = named<QLabel>("lblListLine")->text();
        // Above the horizon the countdown runs to loss of signal ("Los"); below it, to acquisition
        // ("Aos").
        const bool up = tracker.engine().view().mainAboveHorizon;
        const qsizetype under = header.indexOf(up ? "Los" : "Aos");
        const qsizetype other = header.indexOf(up ? "Aos" : "Los");
        ASSERT_GE(under, 0);
        // The one time of the line overlaps its heading, not the other.
        QRegularExpressionMatch time;
        // The loop keeps only the last match, so the countdown is taken to be the last "hh:mm" or
        // "-----" in the line.
        for (auto it = QRegularExpression("\\d\\d:\\d\\d|-----").globalMatch(line); it.hasNext();)
            time = it.next();
        ASSERT_TRUE(time.hasMatch()) << line.toStdString();
        // Each heading is three characters, so heading i covers columns [i, i+3); for a heading at
        // 20 and a time spanning 18..23, 18 < 23 and 20 < 23 give an overlap.
        const auto overlaps = [&](qsizetype heading) {
            return time.capturedStart() < heading + 3 && heading < time.capturedEnd();
        };
        EXPECT_TRUE(overlaps(under)) << map::windowSizeLabel(size).toStdString() << ":\n"
                                     << header.toStdString() << "\n" << line.toStdString();
        // The time must not reach under the heading of the other event.
        EXPECT_FALSE(overlaps(other)) << line.toStdString();
        testsupport::saveScreenshot(*named<QWidget>("lblListLine")->parentWidget(),
                                    "countdown_line_" + map::windowSizeLabel(size) + ".png");
    }
}

TEST_F(MainWindowTest, SpaceShowsObserver2AndMenusListTheirItems)
{
    // Space opens Observer 2 as a top-level window; its title ends with a space, so the comparison
    // needs the exact string.
    QTest::keyClick(window.get(), Qt::Key_Space);
    QWidget *observer2 = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Observer 2 ")
            observer2 = w;
    ASSERT_NE(observer2, nullptr);
    EXPECT_TRUE(observer2->isVisible());
    // Each item is looked up by its exact text, mnemonics included, and a missing one is reported
    // by name.
    for (const char *item : {"O&pen", "&Sat mode off", "&Quit", "&Real Time", "&Preview", "&MA", "&Observer",
                             "&Rotor Setup", "R&adio Setup", "O&ptions", "Configuration", "Observer 2", "Count Down",
                             "Readme", "Manual", "FAQs", "What's New", "Yaesu users", "ICOM users", "Kenwood users"})
        EXPECT_NE(action(item), nullptr) << item;
}

TEST_F(MainWindowTest, DraggedBorderKeepsTheMapShapeOnceTheUserLetsGo)
{
    window->tick();
    window->tick();
    const QSize layout = window->size();
    // The user's drag is simulated as a resize of 100 pixels wider and 10 taller.
    window->resize(layout.width() + 100, layout.height() + 10);
    // The window waits until the drag has stopped, then lets the height follow by half the width.
    const QSize expected(layout.width() + 100, layout.height() + 50);
    // qWaitFor keeps the event loop running for up to 5000 ms, so the delayed correction after the
    // drag stops can happen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == expected; }, 5000)) << window->width() << "x"
                                                                                   << window->height();
}

// Runs the menu item and, once its modal dialog is up, lets act() work it;
// a dialog still open afterwards is closed, so a failing test cannot hang.
template <typename Act>
void withModalDialog(QAction *item, Act act)
{
    // The zero-delay timer fires inside the event loop that the modal dialog runs, so
    // activeModalWidget finds the dialog that trigger() opened.
    QTimer::singleShot(0, [act] {
        QWidget *dialog = QApplication::activeModalWidget();
        // A failing ASSERT here returns only from the lambda, so the dialog is left open and the
        // trigger below does not return by itself.
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        // If act() left the dialog open, closing it ends the modal loop so that trigger() returns.
        if (dialog->isVisible())
            dialog->close();
    });
    // With a modal dialog, trigger() returns only after the dialog is closed, so the checks after
    // withModalDialog see its effect.
    item->trigger();
}

TEST_F(MainWindowTest, OptionsLocalTimeTakesEffectAtOnce)
{
    // "U" is the default UTC display; local time must switch it to "L" without a restart.
    ASSERT_EQ(named<QLabel>("lblUTC")->text(), "U");
    withModalDialog(action("O&ptions"), [](QWidget &options) {
        EXPECT_EQ(options.windowTitle(), "Options");
        testsupport::childWithText<QCheckBox>(options, "Local time")->click();
        testsupport::childWithText<QPushButton>(options, "OK")->click();
    });
    EXPECT_TRUE(tracker.engine().clock().showsLocalTime());
    EXPECT_EQ(named<QLabel>("lblUTC")->text(), "L");
}

TEST_F(MainWindowTest, ConfigurationWritesConfigSqfAndStaysWhenTheStarterIsMissing)
{
    // Choosing Config. 2 and OK both writes Config.SQF and tries to launch a starter program.
    withModalDialog(action("Configuration"), [](QWidget &configurations) {
        EXPECT_EQ(configurations.windowTitle(), "Configurations");
        testsupport::childWithText<QRadioButton>(configurations, "Config. 2")->click();
        testsupport::childWithText<QPushButton>(configurations, "OK")->click();
    });
    const QStringList config = platform::readLines(tracker.session().folders.settingsRoot + "Config.SQF");
    // The first line of Config.SQF names the folder of the chosen configuration.
    EXPECT_EQ(config.value(0), "/Velkora/CfgII/");
    // The test's program folder holds no starter: the tracker says so and keeps running.
    ASSERT_FALSE(dialogs.shown.empty());
    // The last recorded message must report the failed start; all texts are joined into the
    // failure output.
    EXPECT_TRUE(dialogs.texts().last().contains("could not be started")) << dialogs.texts().join("|").toStdString();
    // The session must still be running after the failed start.
    EXPECT_EQ(tracker.session().state, tracker::SessionState::Running);
}

TEST(FrequencyPanel, StepHeaderFollowsTheLayoutState)
{
    // Odd layout states 1, 3 and 5 use the narrow header with lowercase "k"; 2, 4, 6 and 7 use the
    // wider one with "K".
    for (int state : {1, 3, 5})
        EXPECT_EQ(trackerapp::stepHeader(state), "20  100 500  1k   5k");
    for (int state : {2, 4, 6, 7})
        EXPECT_EQ(trackerapp::stepHeader(state), "20   100  500  1K    5K");
}

namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    void watch(QWidget *widget)
    {
        // Watching a widget again resets its count to zero.
        widget->installEventFilter(this);
        counts[widget] = 0;
    }
    // Counts are keyed by widget pointer; only widgets passed to watch() have the filter, so only
    // they are counted.
    std::map<QWidget *, int> counts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[static_cast<QWidget *>(watched)];
        // Returning false lets every paint event still reach its widget, so counting does not
        // change what is drawn.
        return false;
    }
};

} // namespace

TEST_F(MainWindowTest, ATickThatChangesNothingRepaintsNoLabel)
{
    PaintCounter counter;
    QWidget *clockBox = named<QWidget>("ClockBox");
    counter.watch(clockBox);
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible())
            counter.watch(label);
    for (QToolButton *button : window->findChildren<QToolButton *>())
        if (button->isVisible())
            counter.watch(button);
    // More than 30 watched widgets are required, so a zero-paint result cannot come from watching
    // almost nothing.
    ASSERT_GT(counter.counts.size(), 30u);
    window->tick(); // the Doppler line has its first value from the second tick on
    // Paints triggered by the tick arrive as events, so the loop is run to deliver them before the
    // counts are reset.
    QApplication::processEvents();

    // The same moment again: every text, colour and state is as it was.
    for (auto &entry : counter.counts)
        entry.second = 0;
    // This tick runs at the same clock time as the previous one, so any paint now means a label
    // was updated with unchanged content.
    window->tick();
    QApplication::processEvents();
    for (const auto &[widget, paints] : counter.counts)
        EXPECT_EQ(paints, 0) << widget->objectName().toStdString() << " " << widget->metaObject()->className() << " in "
                             << widget->parentWidget()->objectName().toStdString() << " "
                             << (qobject_cast<QLabel *>(widget) ? qobject_cast<QLabel *>(widget)->text().toStdString() : "");

    // A second later the clock shows it (the counter sees paints).
    clock.advanceSeconds(1);
    window->tick();
    QApplication::processEvents();
    // After one second the clock box must repaint, which shows the counter does see paints from a
    // tick.
    EXPECT_GT(counter.counts[clockBox], 0);
}
