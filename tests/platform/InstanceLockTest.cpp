/*
 * Tests a per-name single-instance lock and a tree copy helper. Each case runs inside a TempXdg,
 * so locks land in a scratch runtime folder. A lock is taken by constructing InstanceLock with a
 * name: isHeld reports success, problem gives the refusal reason, and the static isTakenElsewhere
 * probes a name without holding it. The cases cover refusal of a second holder, freeing of the
 * name when its owning process dies, the lock folder's permissions, and links planted in place of
 * the folder or the lock file.
 */
#include "platform/InstanceLock.h"
#include "platform/UserFolders.h"
#include "support/TempXdg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velkora;

TEST(InstanceLock, SecondHolderIsRefusedUntilRelease)
{
    testsupport::TempXdg xdg;
    platform::InstanceLock first("Velkora");
    ASSERT_TRUE(first.isHeld());
    // The probe reports the name as taken even though its holder is in this same process, while
    // another name stays free.
    EXPECT_TRUE(platform::InstanceLock::isTakenElsewhere("Velkora"));
    EXPECT_FALSE(platform::InstanceLock::isTakenElsewhere("Morvane"));
    {
        // Scoped so that the refused lock is destroyed before first is released; destroying it
        // must not free the name first holds.
        platform::InstanceLock second("Velkora");
        EXPECT_FALSE(second.isHeld());
    }
    first.release();
    EXPECT_FALSE(platform::InstanceLock::isTakenElsewhere("Velkora"));
}

TEST(InstanceLock, DiesWithItsProcess)
{
    testsupport::TempXdg xdg;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The pipe makes the parent wait until the child has really tried the lock, so the checks that
    // follow cannot race the child's start.
    const pid_t child = fork();
    if (child == 0) {
        platform::InstanceLock lock("Velkora");
        char c = lock.isHeld() ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        pause(); // killed by the parent while holding the lock
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_TRUE(platform::InstanceLock::isTakenElsewhere("Velkora"));
    // SIGKILL runs no destructors, so the name being free afterwards shows the lock ends with its
    // process, not only with release.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(platform::InstanceLock::isTakenElsewhere("Velkora"));
}

TEST(InstanceLock, WorksWhenTheRuntimeFolderIsOpenToOthers)
{
    // The locks live in a private sub-folder of their own, whatever the parent allows.
    testsupport::TempXdg xdg;
    QFile::setPermissions(xdg.runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther);
    platform::InstanceLock first("Velkora");
    EXPECT_TRUE(first.isHeld());
    EXPECT_TRUE(platform::InstanceLock::isTakenElsewhere("Velkora"));
    EXPECT_EQ(QFileInfo(xdg.runtimeDir() + "/velkora-locks").permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther | QFile::ReadGroup),
              QFile::Permissions());
}

TEST(InstanceLock, PlantedSymlinkIsAProblemNotARunningInstance)
{
    testsupport::TempXdg xdg;
    QDir().mkpath(xdg.root() + "/elsewhere");
    // The lock folder is replaced by a link to another folder; the lock must refuse it, and the
    // probe must not count that as a running instance.
    ASSERT_TRUE(QFile::link(xdg.root() + "/elsewhere", xdg.runtimeDir() + "/velkora-locks"));
    platform::InstanceLock lock("Velkora");
    EXPECT_FALSE(lock.isHeld());
    EXPECT_EQ(lock.problem(), xdg.runtimeDir() + "/velkora-locks is not a folder");
    EXPECT_FALSE(platform::InstanceLock::isTakenElsewhere("Velkora"));

    // The lock file itself replaced by a link.
    QFile::remove(xdg.runtimeDir() + "/velkora-locks");
    platform::InstanceLock made("Morvane");
    ASSERT_TRUE(made.isHeld());
    made.release();
    // The lock file is the lower-cased name with .lock, here morvane.lock.
    ASSERT_TRUE(QFile::remove(xdg.runtimeDir() + "/velkora-locks/morvane.lock"));
    ASSERT_TRUE(QFile::link(xdg.root() + "/elsewhere/x", xdg.runtimeDir() + "/velkora-locks/morvane.lock"));
    platform::InstanceLock linked("Morvane");
    EXPECT_FALSE(linked.isHeld());
    EXPECT_TRUE(linked.problem().contains("morvane.lock")) << linked.problem().toStdString();
}

TEST(UserFolders, CopyTreeKeepsExistingFiles)
{
    testsupport::TempXdg xdg;
    const QString from = xdg.root() + "/from", to = xdg.root() + "/to";
    QDir().mkpath(from + "/Kepler");
    for (const QString &f : {from + "/A.SQF", from + "/Kepler/k.txt", to + "/A.SQF"}) {
        QDir().mkpath(QFileInfo(f).path());
        QFile file(f);
        file.open(QIODevice::WriteOnly);
        file.write(f.startsWith(to) ? "mine" : "delivered");
    }
    // A.SQF already holds "mine" in the destination and must be kept; Kepler/k.txt exists only in
    // the source, so its subfolder has to be created.
    EXPECT_TRUE(platform::copyTree(from, to));
    QFile kept(to + "/A.SQF"), copied(to + "/Kepler/k.txt");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");
    EXPECT_EQ(copied.readAll(), "delivered");
}
