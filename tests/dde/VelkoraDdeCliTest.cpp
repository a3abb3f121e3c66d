// The velkora-dde command-line client against the test server process.

#include "DdeTestSupport.h"

#include "platform/dde/DdeConversation.h"

using namespace velkora::ddetest;
using velkora::platform::dde::DdeConversation;

namespace {

// Runs the velkora-dde command-line program as a child process against a test server process
// started for each test, and checks its standard output, standard error and exit code. Successful
// verbs print to stdout and exit with 0. Failures of the conversation print one "velkora-dde: "
// line to stderr and exit with 1. Command-line mistakes add a hint about --help and exit with 2.
// The advise tests also open a DdeConversation in this process as a publisher, which keeps
// changing the item until the child has printed enough lines and exited. The server's event list
// shows what the child actually sent.
class VelkoraDdeCliTest : public DdeTest {
protected:
    // A test without a ready server would only measure connection failures.
    void SetUp() override { ASSERT_TRUE(m_server.isReady()); }

    ServerProcess m_server{"TestServer"};
};

TEST_F(VelkoraDdeCliTest, RequestExecuteAndPoke)
{
    // Service, topic and item names ignore case, and the value is printed with a trailing newline.
    EXPECT_EQ(runCli({"request", "testserver", "TEST", "value"}).out, "initial\n");

    const CliResult poke = runCli({"poke", "TestServer", "Test", "Value", "** NO SATELLITE **\n"});
    // Exit code 0 means the poke went through; if it did not, the child's stderr explains why.
    EXPECT_EQ(poke.exitCode, 0) << poke.err.toStdString();
    EXPECT_EQ(runCli({"request", "TestServer", "Test", "Value"}).out, "** NO SATELLITE **\n");

    EXPECT_EQ(runCli({"execute", "TestServer", "Test", "123.4 045.0"}).exitCode, 0);
    // The server prints its events from its own process, so they can arrive after the child has
    // already exited.
    ASSERT_TRUE(waitUntil([&] { return m_server.events().contains("execute:123.4 045.0"); }));
    EXPECT_TRUE(m_server.events().contains("poke:Value=** NO SATELLITE **"));
}

TEST_F(VelkoraDdeCliTest, AdvisePrintsConsecutiveChangesAndEndsAfterCount)
{
    QProcess cli;
    // VELKORA_BINARY_DIR comes from the build, and "--count 4" makes the child end after four
    // changes.
    cli.start(VELKORA_BINARY_DIR "/bin/velkora-dde", {"advise", "TestServer", "Test", "Value", "--count", "4"});
    DdeConversation publisher;
    ASSERT_TRUE(publisher.connect("TestServer", "Test"));
    int next = 0;
    // Keeps changing the item until the client has had its four changes.
    ASSERT_TRUE(waitUntil([&] {
        // The child may connect only after some pokes, so its first printed number is arbitrary;
        // each turn of the wait pokes the next number until the child has exited.
        publisher.poke("Value", QString::number(++next));
        return cli.state() == QProcess::NotRunning;
    }));
    EXPECT_EQ(cli.exitCode(), 0);
    // SkipEmptyParts drops the empty piece after the final newline, so four printed lines give
    // four entries.
    const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    // The lines must follow one another from whatever the first was: 7, 8, 9, 10 passes, while 7,
    // 8, 10, 11 fails as a missed change.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(lines[i].toInt(), lines[0].toInt() + i) << "a change was missed";
}

TEST_F(VelkoraDdeCliTest, AdviseCountHoldsWhenChangesComeInABurst)
{
    QProcess cli;
    cli.start(VELKORA_BINARY_DIR "/bin/velkora-dde", {"advise", "TestServer", "Test", "Value", "--count", "3"});
    DdeConversation publisher;
    ASSERT_TRUE(publisher.connect("TestServer", "Test"));
    // Each macro sets the item twenty times in one go.
    ASSERT_TRUE(waitUntil([&] {
        // Each macro sets Value twenty times in a row, so changes arrive faster than single pokes;
        // the child must still end after exactly three lines.
        publisher.execute("count 20");
        return cli.state() == QProcess::NotRunning;
    }));
    EXPECT_EQ(cli.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 3) << lines.join(' ').toStdString();
}

TEST_F(VelkoraDdeCliTest, AdviseEndsWithAReasonWhenTheServiceGoesAway)
{
    QProcess cli;
    // Without --count, the child runs until the service goes away.
    cli.start(VELKORA_BINARY_DIR "/bin/velkora-dde", {"advise", "TestServer", "Test", "Value"});
    DdeConversation publisher;
    ASSERT_TRUE(publisher.connect("TestServer", "Test"));
    ASSERT_TRUE(waitUntil([&] {
        publisher.poke("Value", "tick");
        // The first printed line shows that the child's advise link is up before the server is
        // killed.
        return cli.canReadLine();
    }));
    m_server.kill();
    ASSERT_TRUE(waitUntil([&] { return cli.state() == QProcess::NotRunning; }));
    // The loss of the service counts as a failure, so the exit code is 1 and stderr gives one line
    // with the reason.
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_EQ(cli.readAllStandardError(), "velkora-dde: the service has gone away\n");
}

TEST_F(VelkoraDdeCliTest, FailuresEndWithOneLineAndExitCodeOne)
{
    // Each case must fail in the conversation, not on the command line: two name a service that is
    // not running, one names a topic the server lacks, and two name an unknown item.
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"request", "Nobody", "Test", "Value"}, "velkora-dde: service Nobody is not running\n"},
        {{"execute", "Nobody", "RotServConv", "ClientOn"}, "velkora-dde: service Nobody is not running\n"},
        {{"poke", "TestServer", "RCI", "AZIMUTH", "GA:005"}, "velkora-dde: service TestServer has no topic RCI\n"},
        {{"request", "TestServer", "Test", "Nothing"}, "velkora-dde: there is no item Nothing\n"},
        {{"advise", "TestServer", "Test", "Nothing"}, "velkora-dde: there is no item Nothing\n"},
    };
    for (const auto &c : cases) {
        // Marks which command line a failed expectation belongs to.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliResult result = runCli(c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.message);
        // A failure must print nothing to standard output.
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(VelkoraDdeCliTest, AWrongCommandLineSaysWhatWasWrongAndExitsTwo)
{
    // The counts in the reasons are of the arguments after the verb, with options left out:
    // "request TestServer Test" has 2, and "poke TestServer Test Value" has 3.
    const struct {
        QStringList arguments;
        const char *reason;
    } cases[] = {
        {{}, "no verb given"},
        {{"request", "TestServer", "Test"}, "request wants 3 arguments after the verb, not 2"},
        {{"request", "TestServer", "Test", "Value", "extra"}, "request wants 3 arguments after the verb, not 4"},
        {{"poke", "TestServer", "Test", "Value"}, "poke wants 4 arguments after the verb, not 3"},
        {{"advise", "TestServer", "Test", "Value", "--count", "0"}, "--count wants a whole number from 1, not \"0\""},
        {{"advise", "TestServer", "Test", "Value", "--count"}, "Missing value after '--count'."},
        {{"request", "TestServer", "Test", "Value", "--count", "2"}, "--count is for advise only"},
        {{"subscribe", "TestServer", "Test", "Value"}, "unknown verb \"subscribe\""},
        {{"request", "TestServer", "Test", "Value", "--bogus"}, "Unknown option 'bogus'."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliResult result = runCli(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        // The reason follows the program's prefix, and a second line points to --help.
        EXPECT_EQ(result.err, QString("velkora-dde: %1\nTry 'velkora-dde --help' for the usage.\n").arg(c.reason));
        EXPECT_EQ(result.out, "");
    }
    // The server prints "open" for every conversation, so an empty list shows that none of these
    // command lines even connected.
    EXPECT_EQ(m_server.events(), QStringList()); // nothing reached the server
}

TEST_F(VelkoraDdeCliTest, HelpAndVersionGoToStandardOutputWithExitCodeZero)
{
    // The short and the long form of help behave alike.
    for (const QString &flag : {"--help", "-h"}) {
        const CliResult result = runCli({flag});
        EXPECT_EQ(result.exitCode, 0) << flag.toStdString();
        // The usage text starts with the request form and goes to stdout, not stderr.
        EXPECT_TRUE(result.out.startsWith("usage: velkora-dde request SERVICE TOPIC ITEM\n"));
        EXPECT_EQ(result.err, "");
    }
    const CliResult version = runCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version line starts with the program name and a space.
    EXPECT_TRUE(version.out.startsWith("velkora-dde ")) << version.out.toStdString();
}

} // namespace
