// "Update frequency data" in the real tracker window: the preview before
// anything is written, and the open CAT dialog listing the new entry at once.

#include "frequencydata/ui/FrequencyImportDialog.h"
#include "radio/ui/CatTuningDialog.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace velkora::frequencydata::test {
namespace {

class MenuEntryTest : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraFrequencyImportTest"};
    std::unique_ptr<trackerapp::MainWindow> window;

    QAction *menuAction(const QString &text)
    {
        for (QAction *action : window->findChildren<QAction *>())
            if (action->text() == text)
                return action;
        return nullptr;
    }
};

TEST_F(MenuEntryTest, UpdateFrequencyDataPreviewsWritesAndTheCatDialogListsTheNewEntry)
{
    ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
    ASSERT_TRUE(tracker.createWindow(96));
    window = std::make_unique<trackerapp::MainWindow>(tracker, dialogs, tracker::ShutdownHooks{});
    window->show();
    ASSERT_TRUE(tracker.radio().active().found);
    // A transmitter of the main satellite the delivered lines do not have.
    const QString main = tracker.radio().active().dataLine.section(',', 0, 0);
    const orbit::ElementTable &elements = tracker.session().elements;
    const int index = elements.indexOf(main.toStdString());
    ASSERT_GT(index, 0);
    QTemporaryDir dir;
    const QString list = dir.path() + "/transmitters.json";
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString(R"([{"uuid":"aprs-1","alive":true,"status":"active","type":"Transmitter",
        "downlink_low":144390000,"uplink_low":144390000,"mode":"AFSK","norad_cat_id":%1}])")
                   .arg(elements.at(index).catalogueNumber)
                   .toLatin1());
    file.close();

    ASSERT_NE(menuAction("&CAT"), nullptr);
    menuAction("&CAT")->trigger();
    auto *cat = window->findChild<radio::CatTuningDialog *>();
    ASSERT_NE(cat, nullptr);
    auto *entries = cat->findChild<QListWidget *>();
    ASSERT_NE(entries, nullptr);
    const int rowsBefore = entries->count();

    ASSERT_NE(menuAction("Update frequency data"), nullptr);
    menuAction("Update frequency data")->trigger();
    auto *import = window->findChild<FrequencyImportDialog *>("frequencyImport");
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(import->isVisible());
    QSignalSpy fetched(import->findChild<TransmitterFetch *>(), &TransmitterFetch::finished);
    import->fetch(list);
    ASSERT_TRUE(fetched.wait(10000));
    auto *preview = import->findChild<QPlainTextEdit *>("preview");
    EXPECT_TRUE(preview->toPlainText().contains("1 lines to add")) << preview->toPlainText().toStdString();
    EXPECT_TRUE(preview->toPlainText().contains(main + ",144390.000,144390.000,PKT,PKT,NOR,0,0,SatNOGS:aprs-1:"));
    EXPECT_EQ(entries->count(), rowsBefore); // nothing written before "Write"

    auto *write = import->findChild<QPushButton *>("write");
    ASSERT_TRUE(write->isEnabled());
    write->click();
    EXPECT_EQ(entries->count(), rowsBefore + 1);
    EXPECT_TRUE(entries->item(rowsBefore)->text().endsWith(" PKT/PKT")) << entries->item(rowsBefore)->text().toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('\n').toStdString();
}

} // namespace
} // namespace velkora::frequencydata::test
