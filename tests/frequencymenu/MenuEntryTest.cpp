// "Update frequency data" in the real tracker window: the preview before
// anything is written, and the open CAT dialog listing the new entry at once.

#include "frequencydata/ui/FrequencyImportDialog.h"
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

// Same setup as the tracker import test: xdg, dialogs and clock come before tracker, which is
// constructed from them.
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
    ASSERT_TRUE(tracker.showWindow([] { return QString(); }));
    // An APRS-like transmitter for every satellite of the element file, the main one included.
    const orbit::ElementTable &elements = tracker.session().elements;
    QStringList transmitters;
    // Elements are read by index from 1 to count(), so every satellite in the element file gets a
    // transmitter.
    for (int i = 1; i <= elements.count(); ++i)
        transmitters << QString(R"({"uuid":"aprs-%1","alive":true,"status":"active","type":"Transmitter",
            "downlink_low":144390000,"uplink_low":144390000,"mode":"AFSK","norad_cat_id":%1})")
                            .arg(elements.at(i).catalogueNumber);
    QTemporaryDir dir;
    const QString list = dir.path() + "/transmitters.json";
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[" + transmitters.join(",").toLatin1() + "]");
    file.close();
    // Counts only rows ending in " PKT/PKT", so packet rows that were in the delivered settings
    // are taken as the baseline rather than as new.
    const auto packetRows = [](const QListWidget &rows) {
        int count = 0;
        for (int i = 0; i < rows.count(); ++i)
            count += rows.item(i)->text().endsWith(" PKT/PKT") ? 1 : 0;
        return count;
    };

    ASSERT_NE(menuAction("&CAT"), nullptr);
    menuAction("&CAT")->trigger();
    QListWidget *entries = nullptr;
    // Picks the list whose window is titled "CAT Tuning", since the main window may own other list
    // widgets; if several match, the last one found is used.
    for (QListWidget *list : window->findChildren<QListWidget *>())
        if (list->window()->windowTitle() == "CAT Tuning")
            entries = list;
    ASSERT_NE(entries, nullptr);
    const int packetBefore = packetRows(*entries);

    ASSERT_NE(menuAction("Update frequency data"), nullptr);
    menuAction("Update frequency data")->trigger();
    auto *import = window->findChild<FrequencyImportDialog *>("frequencyImport");
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(import->isVisible());
    QSignalSpy fetched(import->findChild<TransmitterFetch *>(), &TransmitterFetch::finished);
    import->fetch(list);
    ASSERT_TRUE(fetched.wait(10000));
    auto *preview = import->findChild<QPlainTextEdit *>("preview");
    // The preview has to show at least one imported APRS-like line with its SatNOGS mark.
    EXPECT_TRUE(preview->toPlainText().contains(",144390.000,144390.000,PKT,PKT,NOR,0,0,SatNOGS:aprs-"))
        << preview->toPlainText().toStdString();
    EXPECT_EQ(packetRows(*entries), packetBefore); // nothing written before "Write"

    auto *write = import->findChild<QPushButton *>("write");
    ASSERT_TRUE(write->isEnabled());
    write->click();
    // Exactly one more PKT/PKT row appears in the open CAT list, even though a transmitter was
    // offered for every satellite.
    EXPECT_EQ(packetRows(*entries), packetBefore + 1);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('\n').toStdString();
}

} // namespace
} // namespace velkora::frequencydata::test
