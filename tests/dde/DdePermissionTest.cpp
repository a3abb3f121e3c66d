// Only the user who runs a service can talk to it.

#include "DdeTestSupport.h"

#include "platform/dde/DdeFrame.h"
#include "platform/dde/DdeServer.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velkora::ddetest;
using namespace velkora::platform;
using namespace velkora::platform::dde;

namespace {

constexpr uid_t kNobody = 65534;

// What the process of another user got when it tried the service.
enum StrangerResult { Refused = 10, ClosedWithoutAnswer, Answered, SetupFailed };

// Forks a process that becomes user nobody, connects to the socket, says
// Hello and reads. Everything it needs is prepared before the fork.
int tryAsStranger(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    const QByteArray hello = encodeDdeFrame(DdeMessageType::Hello, {"Test"});
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(SetupFailed);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            _exit(Refused);
        if (send(fd, hello.constData(), hello.size(), MSG_NOSIGNAL) < 0)
            _exit(ClosedWithoutAnswer);
        char answer[64];
        _exit(read(fd, answer, sizeof answer) > 0 ? Answered : ClosedWithoutAnswer);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

TEST_F(DdeTest, SocketFolderIsPrivateToTheUser)
{
    DdeServer server("Velkora");
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    EXPECT_EQ(modeOf(socketFolder()), 0700u);
}

TEST_F(DdeTest, WithoutRuntimeFolderSocketsGoToAPrivateFolderInTmp)
{
    qunsetenv("XDG_RUNTIME_DIR"); // the fixture restores it
    const QString folder = QStringLiteral("/tmp/velkora-dde-%1").arg(geteuid());
    // The folder is shared with every other run as this user: a name of its own.
    const QString service = QStringLiteral("FallbackTest%1").arg(getpid());
    DdeServer server(service);
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_TRUE(QFile::exists(folder + "/" + service.toLower() + ".sock"));
}

TEST_F(DdeTest, ServerRefusesAFolderOthersCouldReach)
{
    struct Case {
        const char *name;
        std::function<void(const QString &folder)> prepare;
        const char *reason;
    };
    const Case cases[] = {
        {"open to the group", [](const QString &folder) { mkdir(QFile::encodeName(folder), 0750); }, "is open to other users"},
        {"a symlink", [this](const QString &folder) { QFile::link(m_xdg.root(), folder); }, "is not a folder"},
        {"another user's",
         [](const QString &folder) {
             mkdir(QFile::encodeName(folder), 0700);
             chown(QFile::encodeName(folder), kNobody, kNobody);
         },
         "belongs to another user"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (geteuid() != 0 && c.reason == std::string("belongs to another user"))
            continue; // only root can give a folder away
        const QString folder = m_xdg.root() + "/sockets-" + c.name;
        c.prepare(folder);
        DdeServer server("Velkora", folder);
        EXPECT_FALSE(server.start());
        EXPECT_TRUE(server.errorString().endsWith(c.reason)) << server.errorString().toStdString();
    }
}

class DdeStrangerTest : public DdeTest {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root to run a process as another user";
        ASSERT_TRUE(m_server.isReady());
    }

    QString socketPath() const { return socketFolder() + "/testserver.sock"; }

    ServerProcess m_server{"TestServer"};
};

TEST_F(DdeStrangerTest, AnotherUserCannotReachTheSocket)
{
    // The temporary folders above the socket folder are open, so only the
    // socket folder's own mode stands in the way.
    for (const QString &folder : {m_xdg.root(), m_xdg.runtimeDir()})
        chmod(QFile::encodeName(folder), 0755);
    EXPECT_EQ(tryAsStranger(socketPath()), Refused);
}

TEST_F(DdeStrangerTest, ServerClosesAnotherUsersConnectionEvenWhenTheFolderIsOpened)
{
    for (const QString &folder : {m_xdg.root(), m_xdg.runtimeDir(), socketFolder()})
        chmod(QFile::encodeName(folder), 0755);
    chmod(QFile::encodeName(socketPath()), 0777);
    EXPECT_EQ(tryAsStranger(socketPath()), ClosedWithoutAnswer);
    EXPECT_EQ(m_server.events(), QStringList()); // no open event either
}

} // namespace
