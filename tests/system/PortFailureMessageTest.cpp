// A rotor server whose port cannot be opened says why in the serial layer's
// own words: the file, the line and the device.

#include "RunningProgram.h"

#include "platform/SettingsFile.h"
#include "support/TempXdg.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace velkora;

TEST(PortFailureMessage, TrovaskNamesTheFileLineAndDevice)
{
    int argc = 1;
    char name[] = "test_system";
    char *argv[] = {name};
    QCoreApplication app(argc, argv);
    testsupport::TempXdg xdg;
    const QString root = xdg.configHome() + "/Velkora/";
    const QString map = root + "ComPorts.SQF";
    // Each case is a ComPorts.SQF line together with the standard-error texts it must cause.
    const struct {
        const char *line;
        QStringList expected;
        bool advice; // the server's own advice to choose another port
    } cases[] = {
        {"x,/dev/foo", {"COM3 could not be opened: " + map + ", line 1 \"x,/dev/foo\": \"x\" is not a port number"}, false},
        {"3,/dev/velkora-no-such-device",
         {"Port 3 could not be opened!", "cannot open COM3 (/dev/velkora-no-such-device, line 1 of " + map + "): "},
         true},
    };
    ASSERT_TRUE(QDir().mkpath(root + "QubraTracker"));
    // The first value, 3, sends the server to COM3, which the expected messages name.
    platform::SettingsWriter(root + "QubraTracker/ECommParam.SQF").list({"3", "9600", "0", "0", "N"}).commit();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // The map is rewritten for each case, so each server starts with exactly one line.
        platform::SettingsWriter(map).text(c.line).commit();
        systemtest::RunningProgram trovask(VELKORA_BIN_DIR "/trovask");
        for (const QString &text : c.expected)
            EXPECT_TRUE(systemtest::waitUntil([&] { return trovask.errors().contains(text); }))
                << trovask.errors().toStdString();
        // The bad number fails before any device is tried, so only the device failure brings the
        // advice.
        EXPECT_EQ(trovask.errors().contains("select a proper COM port"), c.advice);
        trovask.signal(SIGTERM);
        // Each server has ended before the next case starts one.
        EXPECT_TRUE(trovask.waitForEnd());
    }
}
