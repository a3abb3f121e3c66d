// The dialog "Download Keps" offscreen, opened from the real selection dialog
// of the catalogue's windows, against the local HTTP server.

#include "DownloadFixture.h"

#include "catalogue/ui/CatalogueWindows.h"
#include "catalogue/ui/ElementDownloadDialog.h"
#include "orbit/ElementFileReader.h"
#include "support/DialogRecorder.h"
#include "support/WithApplication.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace velkora::catalogue::test {
namespace {

using testsupport::childWithText;

// Builds the catalogue's windows over a temporary settings root and opens the real selection
// dialog; the root holds a file list, a source list and two element files. The selection dialog
// and the "Download Keps" dialog are then found among the main window's children by their titles.
// Tests click the real buttons and check list contents, visibility, geometry, and the message
// texts that the DialogRecorder collects. start must run before any lookup helper, because
// addressList and fileList go through the dialog pointers it sets. Downloads go to the fixture's
// local HTTP server; its "/stall/nasa.txt" route sends headers and then nothing, which keeps a
// transfer running for the cancel and quit tests.
class DownloadDialogTest : public testsupport::WithApplication<DownloadFixture> {
protected:
    // The files are written before start builds the windows, so the selection finds "Standard" and
    // the amateur source; the two element files differ only in their line ends.
    DownloadDialogTest()
    {
        writeFile("SatFiles.SQF", "Standard\r\n");
        writeFile("SatSources.SQF", "Kepler/amateur.txt\r\n");
        writeFile("Standard.Sat", "ISS (ZARYA)\r\n+\r\n");
        writeFile("Kepler/amateur.txt", elementText("\r\n"));
        writeFile("Kepler/other.txt", elementText("\n"));
    }

    // A null array leaves Celestrak.SQF unwritten, which is how the test for a missing address
    // file asks for it; an empty but non-null array would still write an empty file.
    void start(const QByteArray &addressFile)
    {
        if (!addressFile.isNull())
            writeFile("Celestrak.SQF", addressFile);
        CatalogueFolders folders;
        // Data and settings share one root, so the address file and Kepler/ sit side by side.
        folders.dataFolder = folders.settingsRoot = root;
        windows = std::make_unique<CatalogueWindows>(folders, table,
                                                     [this](const QString &file) {
                                                         ++filesRead;
                                                         // encodeName turns the path into the local 8-bit
                                                         // form that the reader takes.
                                                         return orbit::readElementFile(
                                                             QFile::encodeName(file).toStdString(), table, {});
                                                     },
                                                     dialogs, &mainWindow);
        windows->selection().start("Standard", root + "Kepler/amateur.txt");
        windows->openSelection();
        // Both dialogs already exist at this point; the download dialog is still hidden.
        selectionDialog = dialogNamed("Satelliten");
        downloadDialog = dialogNamed("Download Keps");
    }

    QDialog *dialogNamed(const QString &title)
    {
        // The first dialog with a matching title wins; none is a non-fatal failure with a null
        // result, which the caller's assertion then catches.
        for (QDialog *d : mainWindow.findChildren<QDialog *>())
            if (d->windowTitle() == title)
                return d;
        ADD_FAILURE() << "no dialog " << title.toStdString();
        return nullptr;
    }

    QPushButton *button(QWidget *form, const QString &caption)
    {
        // A missing button is reported with its caption.
        QPushButton *b = childWithText<QPushButton>(*form, caption);
        EXPECT_NE(b, nullptr) << caption.toStdString();
        return b;
    }

    // The download dialog holds one list: the addresses.
    QListWidget *addressList() { return downloadDialog->findChild<QListWidget *>(); }
    // value(0) gives null, not an out-of-range access, if the selection has no list.
    QListWidget *fileList() { return selectionDialog->findChildren<QListWidget *>().value(0); }

    QStringList items(QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    QString addressFile() const
    {
        // The file holds a comment line, the plain address, a blank line, a commented copy of the
        // stalling address, and the stalling address itself, so the list must show exactly the two
        // live addresses, in that order.
        return QString("; element files\r\n%1\r\n\r\n;%2\r\n%2\r\n").arg(server.url("/nasa.txt"), server.url("/stall/nasa.txt"));
    }

    // This is true once any message text was recorded, with a limit of 20 s for the transfer to
    // end.
    bool waitForMessage() { return QTest::qWaitFor([this] { return !dialogs.shown.empty(); }, 20000); }

    QWidget mainWindow;
    orbit::ElementTable table;
    testsupport::DialogRecorder dialogs;
    std::unique_ptr<CatalogueWindows> windows;
    QDialog *selectionDialog = nullptr;
    QDialog *downloadDialog = nullptr;
    // Counts the calls to the element-file reader.
    int filesRead = 0;
};

TEST_F(DownloadDialogTest, OpensBesideTheSelectionWithTheAddressesOnly)
{
    start(addressFile().toLatin1());
    ASSERT_TRUE(selectionDialog && downloadDialog);
    // The download dialog is created together with the selection but stays hidden until asked for.
    EXPECT_FALSE(downloadDialog->isVisible());  // created hidden
    button(selectionDialog, "Update Keps")->click();
    EXPECT_TRUE(downloadDialog->isVisible());
    EXPECT_FALSE(downloadDialog->isModal());
    // Comment and blank lines are not listed, only the two addresses.
    EXPECT_EQ(items(addressList()), QStringList({server.url("/nasa.txt"), server.url("/stall/nasa.txt")}));
    // The first address is preselected, so DownLoad works at once.
    EXPECT_EQ(addressList()->currentRow(), 0);
    // The download dialog opens level with the selection dialog.
    EXPECT_EQ(downloadDialog->frameGeometry().top(), selectionDialog->frameGeometry().top());

    // Beside a window that leaves room on its right (the offscreen screen is small).
    QWidget neighbour;
    // The neighbour sits near the top left, so the small offscreen screen leaves room on its
    // right.
    neighbour.setGeometry(20, 30, 100, 100);
    neighbour.show();
    static_cast<ElementDownloadDialog *>(downloadDialog)->openBeside(&neighbour);
    // The dialog's frame starts one pixel right of the neighbour's frame, level with its top.
    EXPECT_EQ(downloadDialog->frameGeometry().topLeft(), QPoint(neighbour.frameGeometry().right() + 1, neighbour.frameGeometry().top()));
    // Cancel appears only while a transfer runs.
    EXPECT_FALSE(button(downloadDialog, "Cancel")->isVisible());
    for (const char *caption : {"DownLoad", "Help", "Quit"})
        EXPECT_TRUE(button(downloadDialog, caption)->isVisible()) << caption;
}

TEST_F(DownloadDialogTest, DownloadShowsProgressThenSuccessAndTheFileIsListed)
{
    // Only this test serves /nasa.txt; the others leave it unrouted, which the server answers with
    // 404.
    server.route("/nasa.txt", {"200 OK", elementText("\r\n")});
    start(addressFile().toLatin1());
    button(selectionDialog, "Update Keps")->click();
    // The new file is not listed before it is downloaded.
    EXPECT_FALSE(items(fileList()).contains("nasa.txt"));
    button(downloadDialog, "DownLoad")->click();
    // Running: one download at a time, and it can be cancelled.
    EXPECT_FALSE(button(downloadDialog, "DownLoad")->isEnabled());
    EXPECT_TRUE(button(downloadDialog, "Cancel")->isVisible());
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(dialogs.texts(), QStringList{"Download successful!"});
    // With CR LF endings the element text has 11+2 + 69+2 + 69+2 + 5+2 + 69+2 + 69+2 = 304 bytes,
    // so the label reads "304 of 304 bytes received (100 %)".
    const qint64 size = elementText("\r\n").size();
    EXPECT_TRUE(childWithText<QLabel>(*downloadDialog, QString("%1 of %1 bytes received (100 %)").arg(size)));
    EXPECT_EQ(stored("nasa.txt"), elementText("\r\n"));
    // The selection's file list picks up the stored file.
    EXPECT_TRUE(items(fileList()).contains("nasa.txt"));
    // Not selected: the selection keeps its source file.
    EXPECT_EQ(fileList()->currentItem()->text(), "amateur.txt");
    EXPECT_EQ(windows->selection().sourceFile(), root + "Kepler/amateur.txt");
    // After the transfer ends, the buttons go back to their idle state.
    EXPECT_TRUE(button(downloadDialog, "DownLoad")->isEnabled());
    EXPECT_FALSE(button(downloadDialog, "Cancel")->isVisible());
}

TEST_F(DownloadDialogTest, CancelOnAStalledServerStoresNothing)
{
    start(addressFile().toLatin1());
    button(selectionDialog, "Update Keps")->click();
    // Row 1 is the stalling address.
    addressList()->setCurrentRow(1);
    button(downloadDialog, "DownLoad")->click();
    // The test waits until the request has arrived, so Cancel meets a transfer that is really
    // running.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests.isEmpty(); }, 10000));
    button(downloadDialog, "Cancel")->click();
    ASSERT_TRUE(waitForMessage());
    // A cancel is reported as a failure, with "cancelled" as the reason.
    EXPECT_EQ(dialogs.texts(), QStringList{"Download failed\ncancelled"});
    EXPECT_FALSE(QFile::exists(root + "Kepler/nasa.txt"));
    // The partial body is removed.
    EXPECT_FALSE(temporaryFilesLeft());
    // Cancel keeps the dialog open and ready for another try.
    EXPECT_TRUE(downloadDialog->isVisible());
    EXPECT_TRUE(button(downloadDialog, "DownLoad")->isEnabled());
}

TEST_F(DownloadDialogTest, QuitCancelsAndReadsTheSourceFileAgain)
{
    start(addressFile().toLatin1());
    button(selectionDialog, "Update Keps")->click();
    // The user browses another file meanwhile, and a transfer hangs.
    windows->selection().chooseSourceFile("other.txt");
    addressList()->setCurrentRow(1);
    button(downloadDialog, "DownLoad")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests.isEmpty(); }, 10000));
    // Reads made so far are noted, so only the read caused by Quit is counted.
    const int readBefore = filesRead;
    // Quit cancels the hanging transfer, hides the dialog and puts back the source file the
    // selection started with, reading it once more.
    button(downloadDialog, "Quit")->click();
    // No wait is needed: the cancel message is already recorded when the click returns.
    EXPECT_EQ(dialogs.texts(), QStringList{"Download failed\ncancelled"});
    EXPECT_FALSE(downloadDialog->isVisible());
    EXPECT_EQ(windows->selection().sourceFile(), root + "Kepler/amateur.txt");
    EXPECT_EQ(filesRead, readBefore + 1);
    EXPECT_EQ(fileList()->currentItem()->text(), "amateur.txt");
    EXPECT_FALSE(temporaryFilesLeft());

    // Closing the window does the same.
    button(selectionDialog, "Update Keps")->click();
    windows->selection().chooseSourceFile("other.txt");
    // Closing through the window frame must also put back the source file.
    downloadDialog->close();
    EXPECT_FALSE(downloadDialog->isVisible());
    EXPECT_EQ(windows->selection().sourceFile(), root + "Kepler/amateur.txt");
}

TEST_F(DownloadDialogTest, WithoutAddressFileTheListIsEmptyAndHelpExplains)
{
    // A null array: no address file is written.
    start(QByteArray());
    button(selectionDialog, "Update Keps")->click();
    EXPECT_TRUE(downloadDialog->isVisible());
    EXPECT_EQ(addressList()->count(), 0);
    // DownLoad with no address to use must neither show a message nor send a request.
    button(downloadDialog, "DownLoad")->click();
    // Gives anything queued by the click 50 ms to run before the checks.
    QTest::qWait(50);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(server.requests.isEmpty());

    button(downloadDialog, "Help")->click();
    // Help shows one message, through the same recorder.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const QString help = dialogs.shown[0].text;
    // The help must mention each of these points, quotes included.
    for (const char *point : {"\"DownLoad\"", "\"Celestrak.SQF\"", "\"? | Auxiliary Files.\"", "\"Http\"", "\"FTP\"",
                              "do not work", "\"Kepler\"", "\"Satellites\"", "\"OK\"", "documentation"})
        EXPECT_TRUE(help.contains(point)) << point;
}

} // namespace
} // namespace velkora::catalogue::test
