// The rotor link's texts: command formatting, the ARS dialect, the server
// path rules and the start and close sequence.

#include "platform/SettingsFile.h"
#include "rotor/InterfaceTable.h"
#include "rotor/RotorCommand.h"
#include "rotor/RotorLink.h"
#include "support/DialogRecorder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::rotor;

namespace {

// connect logs each attempt and succeeds only while serverPresent is set, so a test can let the
// server appear later.
struct RecordingConversation : RotorConversation {
    bool connect(const QString &service, const QString &topic) override
    {
        log << "connect " + service + " " + topic;
        connected = serverPresent;
        return connected;
    }
    bool isConnected() const override { return connected; }
    void execute(const QString &macro) override { log << "execute " + macro; }
    void poke(const QString &item, const QString &text) override { log << "poke " + item + " " + text; }
    void disconnect() override
    {
        log << "disconnect";
        connected = false;
    }

    bool serverPresent = false;
    bool connected = false;
    QStringList log;
};

// The program it starts begins to serve the conversation.
struct RecordingStarter : ProgramStarter {
    // Holding the conversation by reference lets start set serverPresent, so the connect after a
    // start succeeds. The conversation must outlive the starter.
    explicit RecordingStarter(RecordingConversation &served) : served(served) {}
    bool start(const QString &program, const QString &workingFolder) override
    {
        log << program + " in " + workingFolder;
        served.serverPresent = true;
        return true;
    }
    RecordingConversation &served;
    QStringList log;
};

// Records each requested wait instead of sleeping, so tests can compare the waits with
// kServerStartWaitMs and kCloseWaitMs.
struct RecordingSleeper : Sleeper {
    void sleepMs(int ms) override { waits.push_back(ms); }
    std::vector<int> waits;
};

// Each angle gets three integer digits with leading zeros, rounded to the given decimals, and the
// locale supplies the separator. For example, 12.6 with no decimals becomes 013, and 179.96 with
// one decimal becomes 180.0.
TEST(RotorCommand, ThreeIntegerDigitsAndTheLocalesSeparator)
{
    EXPECT_EQ(rotorCommandText(5.4, 12.6, 0, QLocale::c()), "005 013");
    EXPECT_EQ(rotorCommandText(7.5, 45, 2, QLocale::c()), "007.50 045.00");
    EXPECT_EQ(rotorCommandText(7.5, 45, 2, QLocale(QLocale::German)), "007,50 045,00");
    EXPECT_EQ(rotorCommandText(400, 179.96, 1, QLocale::c()), "400.0 180.0");
}

// A relative path with backslashes is joined to the program folder with slashes; a drive-letter or
// absolute path is kept whole. The readme lies in the folder holding the server under the program
// folder, named after the interface.
TEST(InterfaceTable, PathsAndSpecialNames)
{
    EXPECT_EQ(fullServerPath("KCT\\quindar", "/opt/velkora/bin/"), "/opt/velkora/bin/KCT/quindar");
    EXPECT_EQ(fullServerPath("C:\\Rotor\\ARSWIN32", "/opt/bin"), "C:/Rotor/ARSWIN32");
    EXPECT_EQ(fullServerPath("/usr/lib/rotor/server", "/opt/bin"), "/usr/lib/rotor/server");
    EXPECT_TRUE(isArsServer("C:\\Rotor\\ARSWIN32"));
    EXPECT_FALSE(isArsServer("/opt/arswin32x"));
    EXPECT_TRUE(selectsNoServer("WinRotorPlus"));
    EXPECT_FALSE(selectsNoServer("Qubra"));
    EXPECT_EQ(readmePath({"Qubra", "servers/trovask"}, "/opt/bin"), "/opt/bin/servers/Readme(Qubra).txt");
    EXPECT_EQ(readmePath({"ARS", "C:\\ARS\\arswin"}, "/opt/bin"), "/opt/bin/ARS/Readme(ARS).txt");
}

// Of 35 entries after a header line, only the first 31 are read. A line splits at its first comma,
// and the rest, commas included, is the path; a line without a comma throws SettingsError.
TEST(InterfaceTable, ReadsAtMost31EntriesAndRejectsLinesWithoutComma)
{
    QTemporaryDir dir;
    QByteArray text = "; interfaces\r\n";
    for (int i = 0; i < 35; ++i)
        text += "Name" + QByteArray::number(i) + ",path," + QByteArray::number(i) + "\r\n";
    QFile file(dir.filePath(kInterfaceTableFile));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const auto table = readInterfaceTable(dir.path());
    ASSERT_EQ(table.size(), 31u);
    EXPECT_EQ(table[2].name, "Name2");
    EXPECT_EQ(table[2].serverPath, "path,2"); // the path is the rest of the line

    // A written table reads back with its entries in order.
    writeInterfaceTable(dir.path(), {{"None", "none"}, {"Qubra", "trovask"}});
    EXPECT_EQ(readInterfaceTable(dir.path()).at(1).serverPath, "trovask");

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Qubra trovask\r\n");
    file.close();
    EXPECT_THROW(readInterfaceTable(dir.path()), platform::SettingsError);
}

class Link : public ::testing::Test {
protected:
    RecordingConversation conversation;
    RecordingStarter starter{conversation};
    RecordingSleeper sleeper;
    testsupport::DialogRecorder dialogs;
    // The link is built from the fixture's fakes, so each test reads the link's behaviour from
    // their logs.
    RotorLink link{conversation, starter, sleeper, dialogs, QLocale::c()};
};

// The first connect finds no server, so the file is started in its own folder and
// kServerStartWaitMs is waited. The second connect succeeds and ClientOn goes first. Closing sends
// Close, waits kCloseWaitMs and disconnects; the service is the server's file name and the topic
// is RotServConv.
TEST_F(Link, RotorServerProtocolFromClientOnToClose)
{
    QTemporaryDir programs;
    QDir(programs.path()).mkpath("KCT");
    QFile server(programs.filePath("KCT/quindar"));
    ASSERT_TRUE(server.open(QIODevice::WriteOnly));
    server.close();
    link.start(programs.filePath("KCT/quindar"));
    link.sendAngles(7.5, 45, 0);
    link.close();
    EXPECT_EQ(starter.log, QStringList{programs.filePath("KCT/quindar") + " in " + programs.filePath("KCT/")});
    // The first attempt looks for a server already running.
    EXPECT_EQ(conversation.log, (QStringList{"connect quindar RotServConv", "connect quindar RotServConv",
                                             "execute ClientOn", "execute 008 045", "execute Close", "disconnect"}));
    EXPECT_EQ(sleeper.waits, (std::vector<int>{kServerStartWaitMs, kCloseWaitMs}));
    EXPECT_TRUE(dialogs.shown.empty());
}

// A connect that succeeds at once skips both the start and the wait.
TEST_F(Link, RunningServerIsLinkedAndNotStartedAgain)
{
    conversation.serverPresent = true; // left running by a tracker that was killed
    link.start("/opt/velkora/trovask");
    EXPECT_TRUE(starter.log.isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(sleeper.waits.empty());
    EXPECT_EQ(conversation.log, (QStringList{"connect trovask RotServConv", "execute ClientOn"}));
}

// A missing file is reported once and not started, yet a connect is still tried.
TEST_F(Link, MissingServerIsReportedNotStartedButStillLinked)
{
    link.start("/opt/velkora/trovask");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(starter.log.isEmpty());
    EXPECT_EQ(conversation.log.last(), "connect trovask RotServConv"); // a server started by hand would serve
}

// Sends made before a server answers are dropped, each one retrying connect. The first send that
// connects sends ClientOn before its angles.
TEST_F(Link, ServerNotReadyAtStartIsLinkedAtTheNextSend)
{
    link.start("/opt/trovask");
    link.sendAngles(1, 2, 0);
    EXPECT_EQ(conversation.log.filter("execute").size(), 0);
    conversation.serverPresent = true;
    link.sendAngles(1, 2, 0);
    EXPECT_EQ(conversation.log.filter("execute"), (QStringList{"execute ClientOn", "execute 001 002"}));
}

// For ARS the service is the lower-cased file name with topic RCI, opened at the first send.
// Azimuth and elevation are poked to the AZIMUTH item with GA: and GE: prefixes, and closing only
// disconnects.
TEST_F(Link, ArsDialectPokesAzimuthThenElevation)
{
    conversation.serverPresent = true; // the ARS program is running
    link.start("C:\\Rotor\\ARSWIN32");
    EXPECT_EQ(dialogs.shown.size(), 1u); // no such file here
    EXPECT_TRUE(conversation.log.isEmpty()); // opened at the first send
    link.sendAngles(123.4, 5, 1);
    link.close();
    EXPECT_EQ(conversation.log, (QStringList{"connect arswin32 RCI", "poke AZIMUTH GA:123.4", "poke AZIMUTH GE:005.0",
                                             "disconnect"}));
    EXPECT_TRUE(sleeper.waits.empty()); // nothing started, and no wait after closing ARS
}

// With commandByServerName, the decimals follow the server's name: two for Pelmira, one for
// ZORBALT and trovask, and whole unpadded degrees otherwise. ARS keeps its pokes with the caller's
// decimals. Each case gets its own conversation and link so their logs do not mix.
TEST_F(Link, EditionsFormatTheCommandByTheServersNameButKeepTheArsDialect)
{
    struct Case {
        const char *server;
        QStringList expected;
    };
    const Case cases[] = {
        {"/opt/KCT/Pelmira", {"execute 123.44 005.06"}},
        {"/opt/KCT/ZORBALT", {"execute 123.4 005.1"}},
        {"/opt/KCT/trovask", {"execute 123.4 005.1"}},
        {"/opt/KCT/quindar", {"execute 123 5"}}, // any other server: whole degrees
        // The caller's decimals, as for the tracker.
        {"C:\\Rotor\\ARSWIN", {"poke AZIMUTH GA:123", "poke AZIMUTH GE:005"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.server);
        RecordingConversation served;
        served.serverPresent = true;
        RecordingStarter noStart{served};
        RotorLink editionLink{served, noStart, sleeper, dialogs, QLocale::c()};
        editionLink.setRules({.commandByServerName = true});
        editionLink.start(c.server);
        editionLink.sendAngles(123.44, 5.06, 0);
        // The filter keeps only angle commands and pokes, dropping the connect, ClientOn and
        // disconnect lines.
        EXPECT_EQ(served.log.filter(QRegularExpression("^(execute [0-9]|poke)")), c.expected);
    }
}

// The name none selects no server, so start raises no missing-file dialog.
TEST_F(Link, NoneServerIsNotReportedMissing)
{
    link.start("none");
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
