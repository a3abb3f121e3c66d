/*
 * Checks CountdownWindow as the view of the countdown model. openWindow starts the fixture, builds
 * the window with a DialogRecorder, counts mainWindowToFront signals, gives it a main-window frame
 * and opens it. The tests cover placement beside that frame, list text matching lines(),
 * highlighting through row selection, the offset buttons, closing that only hides, Store writing
 * the file or reporting a failure, and a list that grows with the satellites.
 */
#include "CountdownFixture.h"

#include "countdown/ui/CountdownWindow.h"
#include "platform/SettingsFile.h"
#include "support/DialogRecorder.h"
#include "support/WithApplication.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

using namespace velkora;
using countdown::CountdownWindow;
using testsupport::kMinute;

namespace {

class CountdownWindowTest : public testsupport::WithApplication<testsupport::CountdownFixture> {
protected:
    // Records dialogs instead of showing them, so a test can check whether an error was reported.
    testsupport::DialogRecorder dialogs;
    // Counts mainWindowToFront emissions; opening the window is expected to emit it once.
    int toFront = 0;

    std::unique_ptr<CountdownWindow> openWindow(const QStringList &names, double t)
    {
        start(names, t);
        auto window = std::make_unique<CountdownWindow>(*countdown, dialogs);
        QObject::connect(window.get(), &CountdownWindow::mainWindowToFront, [this] { ++toFront; });
        // Small enough that the attached place lies on the 800 x 600 offscreen screen.
        window->setMainWindowFrame(QRect(10, 60, 100, 150));
        window->openCountdown();
        return window;
    }

    // Two minutes into a pass of the ISS.
    double passTime() { return nextRise(satellite("ISS (ZARYA)"), testsupport::kSampleTrackerTime) + 2 * kMinute; }

    // Finds a child button by its caption and returns null when none matches.
    static QPushButton *button(QWidget &window, const QString &text)
    {
        for (QPushButton *b : window.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    // Rows of the list that are selected, which is how the window highlights.
    static QList<int> selectedRows(const QListWidget &list)
    {
        QList<int> rows;
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->isSelected())
                rows << i;
        return rows;
    }

};

} // namespace

TEST_F(CountdownWindowTest, OpensBesideTheMainWindowWithTheLinesAndThePassHighlighted)
{
    auto window = openWindow({"SO-50", "AO-73", "ISS (ZARYA)"}, passTime());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "CountDown");
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(toFront, 1);
    EXPECT_TRUE(countdown->active());
    // With the frame (10, 60, 100, 150) and offset 0, the window sits at x 10 + 100 = 110 and y
    // 60.
    EXPECT_EQ(window->pos(), QPoint(110, 60));

    QListWidget &list = *window->list();
    const auto lines = countdown->lines(countdown->now());
    ASSERT_EQ(list.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.item(i)->text(), lines[i].text);
    EXPECT_TRUE(list.item(0)->text().startsWith("C ISS"));
    // Only row 0, the ISS in its pass, is selected.
    EXPECT_EQ(selectedRows(list), QList<int>{0});
    EXPECT_EQ(list.focusPolicy(), Qt::NoFocus);

    // A click into the list only redraws it: the highlight stays the pass.
    list.item(2)->setSelected(true);
    // The signal is emitted by hand after selecting row 2; the window must restore the selection
    // to the pass row.
    emit list.itemClicked(list.item(2));
    EXPECT_EQ(selectedRows(list), QList<int>{0});

    // The offset arrows move the attached window at once; a moved main window takes it along.
    button(*window, ">>")->click();
    // ">>" raises the offset by one, which moves both x and y by one pixel, from (110, 60) to
    // (111, 61).
    EXPECT_EQ(window->pos(), QPoint(111, 61));
    window->setMainWindowFrame(QRect(40, 60, 100, 150));
    // Moving the frame to x 40 places the window at 40 + 100 + 1 = 141.
    EXPECT_EQ(window->pos(), QPoint(141, 61));

    // Closing only hides it.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(countdown->active());
    // After closing, the model stays active with an unchanged threshold.
    EXPECT_EQ(countdown->threshold(), 0.0);
}

TEST_F(CountdownWindowTest, StoreWritesTheFileWithTheShownMinimumElevation)
{
    auto window = openWindow({"ISS (ZARYA)"}, passTime());
    // Changing the spin box alone does not apply the value; only Store does.
    window->findChild<QSpinBox *>()->setValue(10);
    EXPECT_EQ(countdown->threshold(), 0.0) << "the arrows alone change nothing";
    button(*window, "Store")->click();
    EXPECT_EQ(countdown->threshold(), 10.0);
    const QStringList lines = platform::readLines(settingsPath());
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QString::number(window->y()));
    EXPECT_EQ(lines[1], QString::number(window->x()));
    EXPECT_EQ(lines[3], "10");
    // A successful store shows no dialog.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(CountdownWindowTest, StoreThatCannotWriteIsReported)
{
    auto window = openWindow({"ISS (ZARYA)"}, passTime());
    // A folder in the file's place cannot be replaced by the new file.
    ASSERT_TRUE(QFile::remove(settingsPath()));
    ASSERT_TRUE(QDir().mkdir(settingsPath()));
    button(*window, "Store")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The single dialog's text begins with the file name.
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("CountDownPos.SQF"));
}

TEST_F(CountdownWindowTest, ListAndWindowGrowWithTheNumberOfSatellites)
{
    QStringList names;
    for (int i = 1; i <= 12; ++i)
        names << QString::fromStdString(session.elements.at(i).name);
    auto few = openWindow(names.mid(0, 3), testsupport::kSampleTrackerTime);
    const int fewHeight = few->sizeHint().height();
    auto all = openWindow(names, testsupport::kSampleTrackerTime);
    QListWidget &list = *all->list();
    ASSERT_EQ(list.count(), 12);
    // The list is sized to exactly twelve rows plus 6 pixels.
    EXPECT_EQ(list.height(), 12 * list.sizeHintForRow(0) + 6);
    EXPECT_GT(all->sizeHint().height(), fewHeight);
    EXPECT_GE(all->height(), list.height());
}
