/*
 * Tests the conversion between Windows-style COM port names and numbers, and the port map read
 * from ComPorts.SQF in a settings folder. comPortNumber and comPortName convert in both
 * directions. ComPortMap::load reads the file, and deviceFor then returns the listed device or,
 * for an unlisted number, a built-in /dev/ttyS device numbered one lower. A malformed line makes
 * load throw a SettingsError naming the file and the line.
 */
#include "platform/SettingsFile.h"
#include "platform/serial/ComPortMap.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora::platform;
using namespace velkora::platform::serial;

namespace {

// ASSERT_TRUE returns only from this helper on failure, so the calling test goes on; the QFile
// flushes and closes the file when it goes out of scope.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(ComPortName, NamesAndNumbersBothWays)
{
    const struct {
        const char *name;
        std::optional<int> number;
    } cases[] = {
        {"COM1", 1},  {"COM9", 9},     {"\\\\.\\COM10", 10}, {"\\\\.\\com255", 255}, {"com3", 3},
        {"COM0", {}}, {"COM", {}},     {"LPT1", {}},         {"COM3 ", {}},          {"COM03", {}},
        {"", {}},     {"/dev/ttyS0", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(comPortNumber(c.name), c.number) << c.name;
    for (int number : {1, 9, 10, 12, 255})
        EXPECT_EQ(comPortNumber(comPortName(number)), number);
    EXPECT_EQ(comPortName(3), "COM3");
    EXPECT_EQ(comPortName(12), "\\\\.\\COM12");
}

TEST(ComPortMap, ListedNumbersMapToTheirDevicesOthersToTheBuiltInPorts)
{
    QTemporaryDir root;
    writeFile(root.filePath("ComPorts.SQF"), "; USB adapters\r\n"
                                             "5,/dev/ttyUSB0\r\n"
                                             " 6 , /dev/serial/by-id/usb-FTDI_FT232R-if00-port0 \r\n"
                                             "\r\n"
                                             "1,/dev/ttyACM0\n"
                                             "5,/dev/ttyUSB1");
    const ComPortMap map = ComPortMap::load(root.path());
    EXPECT_EQ(map.deviceFor(1), "/dev/ttyACM0");
    EXPECT_EQ(map.deviceFor(5), "/dev/ttyUSB1"); // the later line wins
    EXPECT_EQ(map.deviceFor(6), "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
    // Unlisted numbers fall back to the built-in port one lower: 2 gives ttyS1 and 12 gives
    // ttyS11.
    EXPECT_EQ(map.deviceFor(2), "/dev/ttyS1");
    EXPECT_EQ(map.deviceFor(12), "/dev/ttyS11");
}

TEST(ComPortMap, MissingFileMeansNoEntries)
{
    QTemporaryDir root;
    EXPECT_EQ(ComPortMap::load(root.path()).deviceFor(3), "/dev/ttyS2");
}

TEST(ComPortMap, MalformedLineIsNamedWithItsNumberAndFault)
{
    const struct {
        const char *line;
        const char *fault;
    } cases[] = {
        {"COM5,/dev/ttyUSB0", "\"COM5\" is not a port number (1 or more)"},
        {"x,/dev/foo", "\"x\" is not a port number (1 or more)"},
        {"0,/dev/ttyUSB0", "\"0\" is not a port number (1 or more)"},
        {"-2,/dev/x", "\"-2\" is not a port number (1 or more)"},
        {",/dev/ttyUSB0", "\"\" is not a port number (1 or more)"},
        {"5", "there is no comma between the port number and the device"},
        {"5,", "no device follows the comma"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        QTemporaryDir root;
        writeFile(root.filePath("ComPorts.SQF"), QByteArray("; comment\r\n3,/dev/ttyUSB0\r\n\r\n") + c.line + "\r\n");
        try {
            ComPortMap::load(root.path());
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError &error) {
            EXPECT_EQ(error.filePath(), root.filePath("ComPorts.SQF"));
            EXPECT_EQ(error.reason(), QString("line 4 \"%1\": %2").arg(c.line, c.fault));
        }
    }
}

TEST(ComPortMap, DeliveredFileHasOnlyValidEntries)
{
    const ComPortMap map = ComPortMap::load(VELKORA_SOURCE_DIR "/data/settings/Velkora");
    EXPECT_EQ(map.deviceFor(1), "/dev/ttyS0");
    EXPECT_EQ(map.deviceFor(5), "/dev/ttyUSB0");
}

} // namespace
