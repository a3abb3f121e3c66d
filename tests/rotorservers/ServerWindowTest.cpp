// The servers' windows offscreen: nothing clipped, the delivered readme and
// icons found, dialogs and stored places kept on a screen.

#include "ServerTestSupport.h"
#include "platform/ScreenPlacement.h"
#include "platform/dde/DdeConversation.h"
#include "rotorservers/pelmira/ui/PelmiraSetupDialog.h"
#include "rotorservers/trovask/ui/TrovaskSetupDialog.h"
#include "rotorservers/ui/ManualInputDialog.h"
#include "rotorservers/ui/ServerWindow.h"
#include "support/DialogRecorder.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <future>

#include <limits>

using namespace velkora;
using namespace velkora::rotorservers;

namespace {

// Accepts targets and shut-down and does nothing with them, so a ServerFrame can be built without
// any device behind it.
struct NoHardware : ServerHardware {
    void target(const QString &) override {}
    void shutDown() override {}
};

// Where "Help" sends its document.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // Each URL handed to open, in the order received; the Help test expects exactly one.
    QList<QUrl> urls;
public slots:
    // Must stay a public slot named "open" that takes a QUrl, because
    // QDesktopServices::setUrlHandler calls the handler by that slot name.
    void open(const QUrl &url) { urls << url; }
};

// Builds a frame over a temporary folder with no hardware, and builds its window only on demand.
class ServerWindows : public testsupport::WithApplication<> {
protected:
    // Declared before frame: members are built in declaration order, and frame is given this
    // folder's path, which ends in "/".
    QTemporaryDir folder;
    // Declared before frame, which is constructed with this object.
    NoHardware hardware;
    ServerFrame frame{{"windowtest", "Trovask", folder.path() + "/", "RotServPos.SQF", 1000, 1}, hardware};
    // Collects the messages the code under test would show, so tests can check their text instead
    // of a real dialog appearing.
    testsupport::DialogRecorder dialogs;
    // The primary screen's available area; every placement check is measured against it.
    QRect screen() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Built on first use so that a test can first write the stored place file into the folder, as
    // the stored-place test does.
    ServerWindow &window()
    {
        if (!m_window)
            m_window = std::make_unique<ServerWindow>(
                frame, ServerWindowTexts{"Minimize", {}, "Readme(Qubra_Tracker).txt"}, dialogs);
        return *m_window;
    }

private:
    // Declared last, so the window is destroyed before the frame and the recorder it was built
    // with.
    std::unique_ptr<ServerWindow> m_window;
};

// A label shows its whole text when it is as large as the text needs.
void expectNothingClipped(QWidget &form)
{
    // Only visible labels are checked; a hidden reason line need not fit.
    for (QLabel *label : form.findChildren<QLabel *>()) {
        if (!label->isVisible())
            continue;
        // A word-wrapped label's height depends on its width, so it needs its minimum width and
        // the height for its current width; any other label needs its full size hint.
        const QSize needed = label->wordWrap()
                                 ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                                 : label->sizeHint();
        // The label's text in the failure message names the label that is cut.
        EXPECT_GE(label->width(), needed.width()) << label->text().toStdString();
        EXPECT_GE(label->height(), needed.height()) << label->text().toStdString();
    }
}

// Uses the widest values the window shows: a negative azimuth with two decimals and a three-digit
// negative elevation.
TEST_F(ServerWindows, TheLongestValuesAndTheReasonLineFit)
{
    ServerWindow &w = window();
    w.show();
    w.showTarget("-359.99", "-090.00", "Trovask 359.9/090.0");
    expectNothingClipped(w);
    // A reason long enough to wrap must still show in full.
    w.showNotSteering("Not steering: ECommParam.SQF line 2: \"123456789012345\" is not one of 300, 600, 1200, "
                      "4800, 9600, 19200, 38400, 57600");
    expectNothingClipped(w);
    EXPECT_TRUE(w.findChild<QLabel *>("lblNotSteering")->isVisible());
    // An empty reason hides the reason line again.
    w.showNotSteering({});
    EXPECT_FALSE(w.findChild<QLabel *>("lblNotSteering")->isVisible());
}

TEST_F(ServerWindows, HelpOpensTheDeliveredReadmeAndTheIconsAreThere)
{
    OpenedUrls opened;
    // Diverts file URLs to opened, so clicking Help opens nothing on the test machine.
    QDesktopServices::setUrlHandler("file", &opened, "open");
    testsupport::childWithText<QPushButton>(window(), "Help")->click();
    // Removed right after the click, before opened goes out of scope at the end of the test.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_TRUE(QFile::exists(opened.urls[0].toLocalFile())) << opened.urls[0].toString().toStdString();
    // The file opened is the readme named in the window's texts.
    EXPECT_TRUE(opened.urls[0].toLocalFile().endsWith("/Readme(Qubra_Tracker).txt"));
    EXPECT_TRUE(QFile::exists(deliveredServerFile("Readme(Egis).txt")));
    for (const char *icon : {"Left.Ico", "Right.Ico", "Up.Ico", "Dwn.Ico", "Dark.Ico"}) {
        // A missing or unreadable icon gives a null image; errorString says why.
        QImageReader reader(deliveredServerFile(icon));
        EXPECT_FALSE(reader.read().isNull()) << icon << ": " << reader.errorString().toStdString();
    }
}

TEST_F(ServerWindows, StoredPlaceOffEveryScreenOpensOnTheScreen)
{
    QFile place(folder.filePath("RotServPos.SQF"));
    ASSERT_TRUE(place.open(QIODevice::WriteOnly));
    // The stored place is the largest and the smallest int, far outside any screen.
    place.write("2147483647\r\n-2147483648\r\n");
    place.close();
    // The window is built after the file exists, so it reads this place.
    ServerWindow &w = window();
    // The whole window, not just its corner, must lie inside the available area.
    EXPECT_TRUE(screen().contains(QRect(w.pos(), w.size()))) << w.x() << " " << w.y();
}

TEST_F(ServerWindows, SetupDialogsOpenOnTheScreenBesideAWindowInItsCorner)
{
    ServerWindow &w = window();
    // Puts the window in the screen's bottom-right corner, so a dialog placed beside it would run
    // off the screen unless it is kept on it.
    w.move(screen().right() - w.width(), screen().bottom() - w.height());
    w.show();
    // One fake port is shared by both servers; nothing here opens it.
    test::FakePort port;
    trovask::TrovaskServer trovaskServer(port, dialogs);
    trovask::TrovaskSetupDialog trovaskSetup(trovaskServer, port, folder.path(), dialogs, &w);
    EXPECT_TRUE(screen().contains(trovaskSetup.frameGeometry())) << trovaskSetup.x() << " " << trovaskSetup.y();
    // The callback taking an int is ignored here.
    pelmira::PelmiraServer pelmiraServer(port, dialogs, [](int) {});
    pelmira::PelmiraSetupDialog pelmiraSetup(pelmiraServer, port, folder.path(), dialogs, &w);
    EXPECT_TRUE(screen().contains(pelmiraSetup.frameGeometry())) << pelmiraSetup.x() << " " << pelmiraSetup.y();

    QRect manualInput;
    // A zero-delay timer fires once the modal dialog's own event loop runs: it records where the
    // dialog appeared and closes it, so ask returns.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        manualInput = dialog->frameGeometry();
        dialog->close();
    });
    // Closing the dialog does not accept it, so ask returns false.
    EXPECT_FALSE(ManualInputDialog::ask(&w, 80, 90));
    EXPECT_TRUE(screen().contains(manualInput)) << manualInput.x() << " " << manualInput.y();
}

TEST_F(ServerWindows, QuitWorksAgainWhenTheTrackersConversationEndsWithoutClose)
{
    QTemporaryDir sockets; // private, as the DDE layer wants its folder
    // Given its own socket folder as well, so the DDE conversations in this test use that folder.
    ServerFrame served({"vanishtest", "Trovask", folder.path() + "/", "RotServPos.SQF", 1000, 1}, hardware,
                       sockets.path());
    // The server must be serving before any client can connect.
    ASSERT_EQ(served.start(), ServerFrame::Start::Serving);
    ServerWindow w(served, ServerWindowTexts{"Minimize", {}, "Readme(Qubra_Tracker).txt"}, dialogs);
    QPushButton *quit = w.findChild<QPushButton *>("cmdEnd");
    // Pumps events for up to 5 s until done holds; the final check means a success that arrives at
    // the deadline still counts.
    const auto runUntil = [](const std::function<bool()> &done) {
        QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return done();
    };
    // A client on a thread of its own: a server in this thread answers only while the event loop runs.
    const auto client = [&](const QString &macro, std::future<void> leave) {
        return std::async(std::launch::async, [&sockets, macro, leave = std::move(leave)]() mutable {
            platform::dde::DdeConversation conversation(sockets.path());
            if (!conversation.connect("vanishtest", kRotorServerTopic))
                return false;
            conversation.execute(macro);
            leave.wait();
            conversation.disconnect(); // what the system does for a tracker that is killed
            return true;
        });
    };

    // Left unfulfilled so the tracker stays connected until it is released further down.
    std::promise<void> trackerLeaves;
    // After the ClientOn macro the frame counts as connected.
    auto tracker = client("ClientOn", trackerLeaves.get_future());
    ASSERT_TRUE(runUntil([&] { return served.connected(); }));
    // Quit stays disabled while a tracker is connected.
    EXPECT_FALSE(quit->isEnabled());

    // Another client (a user's velkora-dde, say) comes and goes: the tracker stays connected.
    std::promise<void> otherLeaves;
    // Fulfilled before the client starts, so this client disconnects right after its macro.
    otherLeaves.set_value();
    auto other = client("100 10", otherLeaves.get_future());
    // The event loop must run while the other client talks, since the server answers only then.
    runUntil([&] { return other.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_TRUE(other.get());
    // Gives any handling of the other client's disconnect time to run before checking that the
    // tracker still counts as connected.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(served.connected());

    // Releases the tracker, which disconnects without ever sending Close.
    trackerLeaves.set_value();
    EXPECT_TRUE(runUntil([&] { return !served.connected(); }));
    EXPECT_TRUE(tracker.get());
    // Once no tracker is connected, Quit is enabled again.
    EXPECT_TRUE(quit->isEnabled());
    EXPECT_FALSE(served.closePending()); // it waits for the next tracker
}

// Positions are qint64 so that stored values at and beyond int's range can be given; expected is
// the top-left corner after correction.
struct PlaceCase {
    qint64 left, top;
    QPoint expected;
};

class KeptOnScreen : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(KeptOnScreen, NearestPlaceOnTwoScreens)
{
    // Two screens side by side, the right one lower and smaller.
    const std::vector<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 800)};
    // The window is 200×150; for example, from far off the nearest place is the second screen's
    // bottom-right corner: 1920+1280−200 = 3000 and 200+800−150 = 850.
    EXPECT_EQ(platform::keptOnScreen(GetParam().left, GetParam().top, QSize(200, 150), screens), GetParam().expected);
}

// int's limits, widened to qint64, stand for the most extreme stored place.
constexpr qint64 kMax = std::numeric_limits<int>::max();
constexpr qint64 kMin = std::numeric_limits<int>::min();

INSTANTIATE_TEST_SUITE_P(
    RotorServers, KeptOnScreen,
    ::testing::Values(PlaceCase{100, 100, {100, 100}},           // on the first screen: kept
                      PlaceCase{2500, 500, {2500, 500}},         // on the second: kept
                      PlaceCase{kMax, kMax, {3000, 850}},        // far off: the nearest corner
                      PlaceCase{kMin, kMin, {0, 0}},
                      PlaceCase{1850, 50, {1720, 50}},           // astride the edge, above the second screen
                      PlaceCase{2500, 1100, {2500, 850}}));      // below the second screen

} // namespace

#include "ServerWindowTest.moc"
