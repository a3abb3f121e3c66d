/*
 * Drives the two observer forms through Qt widgets in a temporary data folder. The first form is
 * the setup dialog: its table cells are edited through one shared line edit and then stored to the
 * settings files. The second is the second-observer window: it takes a locator, shows the
 * satellite line from that place, and writes its position when the locator is removed. Edits are
 * sent by emitting textEdited or by sending key events directly, so no event loop has to run.
 * Message boxes go to the DialogRecorder and are never shown on screen.
 */
#include "observer/LocatorWindowPosition.h"
#include "observer/ui/SecondObserverWindow.h"
#include "observer/ui/ObserverSetupDialog.h"
#include "platform/SettingsFile.h"
#include "support/DialogRecorder.h"
#include "tracker/EngineFixture.h"
#include "support/WithApplication.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::observer;

namespace {

// Builds a key press with no modifiers and delivers it with sendEvent, so the widget has reacted
// before the next assertion runs.
void press(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
}

} // namespace

class ObserverFormsTest : public testsupport::WithApplication<testsupport::EngineFixture> {
protected:
    QTemporaryDir dir;
    // Must follow dir, since it is initialised from dir's path; it ends with a slash because file
    // names are appended to it directly.
    QString data = dir.path() + "/";
    testsupport::DialogRecorder dialogs;

    ObserverFormsTest()
    {
        // Copies the delivered settings so that stores and position writes change only these
        // copies; the station settings are then read back from the copies.
        for (const char *file : {"SatIni.SQF", "SatPos.SQF", "LocPos.SQF"})
            QFile::copy(VELKORA_SOURCE_DIR "/data/settings/Velkora/" + QString(file), data + file);
        session.folders.dataFolder = data;
        session.station = tracker::StationSettings::read(data);
    }

};

TEST_F(ObserverFormsTest, ObserverSetupFlagsABadEditRefusesAShortLocatorAndStores)
{
    ObserverSetupDialog form(session, dialogs);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Observer Setup");
    auto *items = form.findChild<QTableWidget *>();
    auto *field = form.findChild<QLineEdit *>();
    auto *correct = testsupport::childWithText<QLabel>(form, "   please, correct!");
    ASSERT_TRUE(items && field && correct);
    ASSERT_EQ(items->rowCount(), 6);
    EXPECT_EQ(items->item(4, 0)->text(), "UTC offset");
    // The clock label is matched against the current second and the one before, since the second
    // may roll over between building the form and this check.
    EXPECT_TRUE(testsupport::childWithText<QLabel>(form, form.model().clockText(QDateTime::currentDateTime())) ||
                testsupport::childWithText<QLabel>(form, form.model().clockText(QDateTime::currentDateTime().addSecs(-1))));

    // Selecting a cell loads its text into the shared field; row 4 is the UTC offset, which starts
    // as auto.
    items->setCurrentCell(4, 1);
    EXPECT_EQ(field->text(), "auto");
    EXPECT_FALSE(testsupport::childWithText<QPushButton>(form, "Locator > Degs.")->isEnabled());
    // 16 is outside the offset range, so the hint appears and the cell keeps auto; -15 is
    // accepted, hides the hint and is written into the cell.
    emit field->textEdited("16");
    EXPECT_TRUE(correct->isVisible());
    EXPECT_EQ(items->item(4, 1)->text(), "auto");
    emit field->textEdited("-15");
    EXPECT_FALSE(correct->isVisible());
    EXPECT_EQ(items->item(4, 1)->text(), "-15");

    // A four-character locator passes the edit check but Store refuses it: one warning is
    // recorded, the form stays open, and row 1 is selected again with the upper-cased text,
    // although row 0 was current.
    items->setCurrentCell(1, 1);
    emit field->textEdited("jo40");
    items->setCurrentCell(0, 1);
    testsupport::childWithText<QPushButton>(form, "Store")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"The QTH locator JO40 is invalid,\ncorrect it, please."});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(items->currentRow(), 1);
    EXPECT_EQ(field->text(), "JO40");

    emit field->textEdited("JO40HB");
    testsupport::childWithText<QPushButton>(form, "Locator > Degs.")->click(); // the recorder answers Yes
    // The conversion fills longitude with the centre of the JO40HB sub square, which Store then
    // writes.
    EXPECT_EQ(items->item(2, 1)->text(), "8.63");
    testsupport::childWithText<QPushButton>(form, "Store")->click();
    EXPECT_FALSE(form.isVisible());
    const QStringList station = platform::readLines(data + "SatIni.SQF");
    // Entries 1 to 3 of the station file hold locator, longitude and latitude, and entry 12 holds
    // the UTC offset.
    EXPECT_EQ(station.mid(1, 3), QStringList({"JO40HB", "8.63", "50.06"}));
    EXPECT_EQ(station[12], "-15");
}

TEST_F(ObserverFormsTest, ObserverTwoEntryShowsTheLineAndRemembersItsPlace)
{
    // The engine is ticked once so that showTick has a computed moment for the ISS.
    select({"ISS (ZARYA)"});
    auto engine = makeEngine();
    engine->tick();
    SecondObserver observer(session);
    SecondObserverWindow form(observer, data);
    int changes = 0;
    form.setOnChange([&changes] { ++changes; });
    EXPECT_EQ(form.windowTitle(), "Observer 2 ");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.pos(), QPoint(150, 150));
    form.show();

    auto *field = form.findChild<QLineEdit *>();
    QLabel *line = nullptr;
    // The status label is taken as the label whose text is not the field caption.
    for (QLabel *l : form.findChildren<QLabel *>())
        if (l->text() != "Locator (4 or 6 digits) ")
            line = l;
    ASSERT_TRUE(field && line);
    // Each edit trims and upper-cases the field; seven characters mark the line as an error.
    emit field->textEdited(" jo4 ");
    EXPECT_EQ(field->text(), "JO4");
    emit field->textEdited("JO40HBX");
    EXPECT_EQ(line->text(), " Error!  ");
    field->setText("JO40");
    // Return accepts the four-character locator, completes it to the square centre JO40LL,
    // activates observer two and calls the change callback once.
    press(field, Qt::Key_Return, "\r");
    EXPECT_TRUE(observer.active());
    EXPECT_EQ(field->text(), "JO40LL");
    EXPECT_EQ(changes, 1);

    form.showTick(*engine);
    const auto view = observer.view(*engine);
    ASSERT_TRUE(view);
    EXPECT_EQ(line->text(), view->line);
    // The background is white while the satellite is above the horizon and grey below it.
    EXPECT_EQ(line->palette().color(QPalette::Window), view->aboveHorizon ? QColor(Qt::white) : QColor(192, 192, 192));

    form.move(300, 310);
    // Minus removes observer two, hides the window, clears the field, calls back a second time and
    // writes the moved position, which then differs from the starting 150.
    press(field, Qt::Key_Minus, "-");
    EXPECT_FALSE(observer.active());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(changes, 2);
    const LocatorWindowPosition stored = LocatorWindowPosition::read(data);
    EXPECT_EQ(stored.top, form.y());
    EXPECT_EQ(stored.left, form.x());
    EXPECT_NE(stored.top, 150);

    form.show();
    // Escape hides the window as well.
    press(field, Qt::Key_Escape, "");
    EXPECT_FALSE(form.isVisible());
}
