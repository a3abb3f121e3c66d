// scripts/install-deps.sh against fake package tools that record their calls
// and a dpkg database of the test's making.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test in this file runs the real script from the source tree, through this path.
const QString kScript = VELKORA_SOURCE_DIR "/scripts/install-deps.sh";

// The package list as the script holds it.
QStringList listedPackages()
{
    QProcess bash;
    // sed prints only the lines from "packages=(" to the first line that is just ")", and bash
    // sources that block alone, so the array is read without running the rest of the script.
    // kScript fills $0, and printf prints one element per line.
    bash.start("bash", {"-c", "source <(sed -n '/^packages=(/,/^)/p' \"$0\"); printf '%s\\n' \"${packages[@]}\"",
                        kScript});
    bash.waitForFinished();
    // SkipEmptyParts drops the empty piece after the last newline. If bash fails, the list is
    // empty and the size check in SetUp stops the test.
    return QString::fromLocal8Bit(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

class InstallDeps : public ::testing::Test {
protected:
    void SetUp() override
    {
        // bin holds the fake tools that runScript puts first on PATH; dpkg is the folder runScript
        // gives as DPKG_ADMINDIR.
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("bin"));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("dpkg"));
        // Every tool that could install or query packages; each one fails, as
        // without network or rights.
        for (const char *tool : {"sudo", "apt-get", "apt", "aptitude", "dpkg", "dpkg-query"}) {
            QFile fake(m_dir.filePath(QString("bin/") + tool));
            ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
            // Each fake appends one line to calls.log, made of its own name and its arguments (for
            // example "apt-get update"), and then exits with 1.
            fake.write("#!/bin/sh\necho \"$(basename \"$0\") $*\" >> \"" + callLog().toLocal8Bit() + "\"\nexit 1\n");
            // Without the owner's execute bit, the PATH lookup would pass over the fake and reach
            // the real tool.
            fake.setPermissions(fake.permissions() | QFile::ExeOwner);
        }
        m_packages = listedPackages();
        // Catches a list that was not read at all. The second test also needs its first and last
        // packages to differ.
        ASSERT_GT(m_packages.size(), 5);
    }

    // The dpkg database: every listed package installed but the given ones.
    void writeDatabase(const QStringList &notInstalled)
    {
        QFile status(m_dir.filePath("dpkg/status"));
        ASSERT_TRUE(status.open(QIODevice::WriteOnly));
        for (const QString &package : m_packages) {
            // A package marked "deinstall ok config-files" was removed with its configuration left
            // behind, so dpkg does not count it as installed.
            const char *state = notInstalled.contains(package) ? "deinstall ok config-files" : "install ok installed";
            // A blank line ends each stanza, as in a dpkg status file.
            status.write("Package: " + package.toUtf8() + "\nStatus: " + state + "\nArchitecture: amd64\n\n");
        }
    }

    struct Result {
        int exitCode = -1;
        QString output;
    };
    Result runScript()
    {
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Putting the fakes first makes them shadow every real tool of the same name.
        env.insert("PATH", m_dir.filePath("bin") + ":" + env.value("PATH"));
        env.insert("DPKG_ADMINDIR", m_dir.filePath("dpkg"));
        script.setProcessEnvironment(env);
        // With both streams merged, an empty output in the first test means the script wrote to
        // neither.
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start("bash", {kScript});
        script.waitForFinished(60000);
        // A crash or a time-out gives -1, which no test accepts.
        return {script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1,
                QString::fromLocal8Bit(script.readAll())};
    }

    // The fakes write to this path, which is baked into them in SetUp, and calls() reads from the
    // same path.
    QString callLog() const { return m_dir.filePath("calls.log"); }
    QString calls() const
    {
        QFile log(callLog());
        // No log file means no fake ran, so the result is the empty string.
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    QStringList m_packages;
};

TEST_F(InstallDeps, EverythingPresentCallsNoPackageTool)
{
    writeDatabase({});
    // The second run checks that a first run left nothing behind that changes the outcome.
    for (int run = 0; run < 2; ++run) {
        const Result result = runScript();
        EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
        EXPECT_EQ(result.output, "");
    }
    EXPECT_EQ(calls(), "");
}

TEST_F(InstallDeps, MissingPackagesThatCannotBeInstalledAreNamedWithTheCommand)
{
    // The expected messages name the packages in list order, joined by spaces.
    const QStringList missing{m_packages.first(), m_packages.last()};
    writeDatabase(missing);
    const Result result = runScript();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.output.contains("Missing Debian packages: " + missing.join(' '))) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains("sudo apt-get install " + missing.join(' '))) << result.output.toStdString();
    // It tried the installation (directly as root, else through sudo) and stopped when that failed.
    EXPECT_TRUE(calls().contains("apt-get update")) << calls().toStdString();
    // The fake apt-get update exits with 1, so the script must stop before it ever reaches
    // install.
    EXPECT_FALSE(calls().contains("apt-get install")) << calls().toStdString();
}

} // namespace
