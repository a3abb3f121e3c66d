/*
 * Drives PreviewStartDialog through its widgets, on top of the fixture's pass preview. Edit fields
 * are found by object names made of "ed" plus the field, arrow buttons by "UpD" plus the field and
 * direction, and push buttons by their caption. The started and cancelled signals are recorded,
 * and messages go through the DialogRecorder into its shown list, so a refusal can be checked.
 */
#include "PreviewFixture.h"
#include "preview/ui/PreviewStartDialog.h"
#include "support/DialogRecorder.h"
#include "support/WithApplication.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace velkora;
using preview::StartField;

class PreviewStartDialogTest : public testsupport::WithApplication<testsupport::PreviewFixture> {
protected:
    testsupport::DialogRecorder dialogs;
    std::unique_ptr<preview::PreviewStartDialog> dialog;
    std::vector<std::pair<double, double>> started; // tracker time, interval
    int cancelled = 0;

    PreviewStartDialogTest()
    {
        startEngine();
        // The clock is set to 04:48:30 so that the present fill, which drops seconds, shows
        // 04:48:00.
        clock.setTracker(17345.2 + 30.0 / 86400); // 28.06.2025 04:48:30 UTC
        dialog = std::make_unique<preview::PreviewStartDialog>(*passPreview, dialogs);
        QObject::connect(dialog.get(), &preview::PreviewStartDialog::started,
                         [this](double t, double interval) { started.emplace_back(t, interval); });
        QObject::connect(dialog.get(), &preview::PreviewStartDialog::cancelled, [this] { ++cancelled; });
    }

    QPushButton *button(const QString &text)
    {
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        // Reports a failure and returns null when no button has that caption.
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    QString field(const QString &name) { return dialog->findChild<QLineEdit *>("ed" + name)->text(); }
    void click(const QString &arrow, int times = 1)
    {
        auto *b = dialog->findChild<QToolButton *>("UpD" + arrow);
        ASSERT_NE(b, nullptr) << arrow.toStdString();
        for (int i = 0; i < times; ++i)
            b->click();
    }

};

TEST_F(PreviewStartDialogTest, OkStartsAtTheEnteredTimeAndReopeningKeepsTheEntries)
{
    dialog->openPreview();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Start Time (U)");
    EXPECT_EQ(field("Day"), " 28");
    EXPECT_EQ(field("Year"), " 2025");
    EXPECT_EQ(field("Minute"), " 48");
    EXPECT_EQ(field("Second"), " 00");
    EXPECT_EQ(field("IntervalMinutes"), " 02");

    click("HourUp", 2);
    // Three clicks down from 02 stop at 00, and a zero interval starts as two minutes, giving
    // 2/1440.
    click("IntervalMinutesDown", 3); // stops at 0
    button("OK")->click();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_FALSE(dialog->isVisible());
    // Hour 04 clicked up twice gives 06:48:00, which is 2/24 day after 17345.2.
    EXPECT_NEAR(started[0].first, 17345.2 + 2 / 24.0, 1e-9);
    EXPECT_DOUBLE_EQ(started[0].second, 2.0 / 1440);
    EXPECT_NEAR(engine->clock().trackerTime(), 17345.2 + 2 / 24.0, 1e-9);

    clock.advanceSeconds(86400);
    // Reopened a day later the dialog keeps its entries; only Present Time refills them, to 29.06
    // 04:48.
    dialog->openPreview();
    EXPECT_EQ(field("Hour"), " 06");
    EXPECT_EQ(field("Day"), " 28");
    EXPECT_EQ(field("IntervalMinutes"), " 00");

    button("Present Time")->click();
    EXPECT_EQ(field("Day"), " 29");
    EXPECT_EQ(field("Hour"), " 04");
}

TEST_F(PreviewStartDialogTest, CancelAndClosingLeaveThePreview)
{
    dialog->openPreview();
    button("Cancel")->click();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(engine->clock().mode, tracker::ClockMode::RealTime);
    EXPECT_TRUE(engine->tickRunning());

    dialog->openPreview();
    // Opening the dialog stops the tick; closing the window counts as a cancel, just like the
    // Cancel button.
    EXPECT_FALSE(engine->tickRunning());
    dialog->close();
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(engine->clock().mode, tracker::ClockMode::RealTime);
    EXPECT_TRUE(started.empty());
}

TEST_F(PreviewStartDialogTest, RefusedDateShowsTheMessageAndStartsNothing)
{
    dialog->openPreview();
    // From June, two steps down give April; day 28 stepped up five times stops at 31, because days
    // range up to 31 whatever the month.
    click("MonthDown", 2); // 28.04.2025
    click("DayUp", 5);     // 31 stops there: 31.04.2025
    EXPECT_EQ(field("Day"), " 31");
    const double before = engine->clock().trackerTime();
    button("OK")->click();

    // OK with an impossible date shows exactly one message, keeps the dialog open and emits
    // neither signal.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "31.04.2025 is not a valid date.");
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(engine->clock().trackerTime(), before);
}
