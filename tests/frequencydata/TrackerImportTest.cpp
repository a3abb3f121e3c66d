// The import reaching the running tracker: an emulated radio tuned from an
// entry that came in while tracking, and the menu entry of the real window,
// whose write the open CAT dialog lists at once.

#include "ImportFixture.h"

#include "frequencydata/ui/FrequencyImportDialog.h"
#include "radio/StationFixture.h"
#include "radio/ui/CatTuningDialog.h"
#include "support/TempXdg.h"
#include "support/FakeClock.h"
#include "support/FakeYaesuRadio.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace velkora::frequencydata::test {
namespace {

// Fixture: a station whose frequency table has a comment and an RS-44 line but nothing for SO-50,
// with an emulated Yaesu radio listening on the fixture's peer.
class ImportedEntryTuningTest : public radio::StationFixture {
protected:
    testsupport::FakeYaesuRadio radio{peer};

    // The StationFixture starts from these two lines, so selecting SO-50 finds no entry until the
    // import adds one.
    ImportedEntryTuningTest() : StationFixture({"; nothing for SO-50 yet", "RS-44,435640.000,145965.000,USB,LSB,REV,0,0"})
    {
        // TRX.SQF picks the Yaesu driver and YaesuPar.SQF gives its parameters; they are written
        // in the constructor so they are in place when the test calls start().
        write(data("TRX.SQF"), {"Yaesu"});
        write(data("YaesuPar.SQF"), {"$11", "$21", "4800", "FT-847"});
    }
};

TEST_F(ImportedEntryTuningTest, TheRadioIsTunedFromAnEntryImportedWhileTracking)
{
    start();
    select("SO-50");
    // A range rate of 0 means no Doppler shift, so whatever reaches the radio is the nominal
    // frequency.
    tick(0.0);
    // With no SO-50 entry the radio is never tuned, and its downlink reads 0.
    EXPECT_FALSE(station->active().found);
    EXPECT_DOUBLE_EQ(radio.state().kHz[testsupport::FakeYaesuRadio::SatelliteRx], 0);

    // The catalogue is built from the session's own elements, so the imported lines carry the same
    // SO-50 name that select() used.
    const ImportOutcome outcome = writeImport(
        planImport(session.folders.dataFolder, fixtureList(), ImportCatalogue::from(session.elements)));
    ASSERT_TRUE(outcome.written) << outcome.message.toStdString();
    // The station rereads the table after the write; only then can the active SO-50 entry be
    // found.
    station->reloadFrequencyTable();
    ASSERT_TRUE(station->active().found);
    tick(0.0); // no range rate: the nominal frequencies go out
    // 436795.0 and 145850.0 kHz are the fixture's SO-50 FM repeater line, sent as they are at zero
    // range rate.
    EXPECT_DOUBLE_EQ(radio.state().kHz[testsupport::FakeYaesuRadio::SatelliteRx], 436795.0);
    EXPECT_DOUBLE_EQ(radio.state().kHz[testsupport::FakeYaesuRadio::SatelliteTx], 145850.0);
}

// Fixture: the whole tracker app in temporary user folders, recording its dialogs and on a fake
// clock; xdg, dialogs and clock are declared before tracker because tracker is constructed from
// them.
class MenuEntryTest : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraFrequencyImportTest"};
    std::unique_ptr<trackerapp::MainWindow> window;

    // Matches the exact action text, mnemonic ampersand included; returns nullptr when nothing
    // matches, so callers assert before triggering.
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
    // A positive index means the main satellite's name is in the element table, so its catalogue
    // number can be read.
    ASSERT_GT(index, 0);
    QTemporaryDir dir;
    const QString list = dir.path() + "/transmitters.json";
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One active AFSK transmitter at 144390000 Hz both ways on the main satellite: AFSK becomes
    // PKT and the Hz become 144390.000 kHz, as the preview check expects.
    file.write(QString(R"([{"uuid":"aprs-1","alive":true,"status":"active","type":"Transmitter",
        "downlink_low":144390000,"uplink_low":144390000,"mode":"AFSK","norad_cat_id":%1}])")
                   .arg(elements.at(index).catalogueNumber)
                   .toLatin1());
    file.close();

    ASSERT_NE(menuAction("&CAT"), nullptr);
    // The CAT dialog is opened first so it is already on screen when the import writes.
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
    // The spy is attached before fetch() is called, so the finished signal cannot be missed.
    QSignalSpy fetched(import->findChild<TransmitterFetch *>(), &TransmitterFetch::finished);
    import->fetch(list);
    ASSERT_TRUE(fetched.wait(10000));
    auto *preview = import->findChild<QPlainTextEdit *>("preview");
    // Only one transmitter is in the list, so exactly one line is to be added.
    EXPECT_TRUE(preview->toPlainText().contains("1 lines to add")) << preview->toPlainText().toStdString();
    EXPECT_TRUE(preview->toPlainText().contains(main + ",144390.000,144390.000,PKT,PKT,NOR,0,0,SatNOGS:aprs-1:"));
    EXPECT_EQ(entries->count(), rowsBefore); // nothing written before "Write"

    auto *write = import->findChild<QPushButton *>("write");
    ASSERT_TRUE(write->isEnabled());
    write->click();
    // The open dialog gains one row at the end, at index rowsBefore, without being reopened.
    EXPECT_EQ(entries->count(), rowsBefore + 1);
    EXPECT_TRUE(entries->item(rowsBefore)->text().endsWith(" PKT/PKT")) << entries->item(rowsBefore)->text().toStdString();
    // No dialog was recorded, so neither an error nor a warning was shown.
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('\n').toStdString();
}

} // namespace
} // namespace velkora::frequencydata::test
