// Trovask: the mapping onto the Qubra interface's range and the wire text.

#include "ServerTestSupport.h"
#include "rotorservers/trovask/TrovaskMapping.h"
#include "rotorservers/trovask/TrovaskServer.h"
#include "support/DialogRecorder.h"

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::rotorservers;
using namespace velkora::rotorservers::trovask;

namespace {

struct MappingCase {
    int startAzimuth, startElevation;
    char turningPoint;
    double azimuth, elevation;
    const char *command;
};

class TrovaskMappingCases : public ::testing::TestWithParam<MappingCase> {};

TEST_P(TrovaskMappingCases, MapsOntoTheInterfaceRange)
{
    const MappingCase &c = GetParam();
    TrovaskSettings settings;
    settings.startAzimuth = c.startAzimuth;
    settings.startElevation = c.startElevation;
    settings.turningPoint = c.turningPoint;
    EXPECT_EQ(trovaskCommand(mapAngles(c.azimuth, c.elevation, settings)), c.command);
}

INSTANTIATE_TEST_SUITE_P(Trovask, TrovaskMappingCases,
                         ::testing::Values(MappingCase{0, 0, 'N', 123.4, 45, "AZ123.4 EL045.0"},
                                           MappingCase{10, 0, 'N', 0, 90, "AZ010.0 EL090.0"},
                                           MappingCase{10, 0, 'N', 180, 0, "AZ185.0 EL000.0"},
                                           MappingCase{10, 0, 'N', 360, 0, "AZ360.0 EL000.0"},
                                           MappingCase{0, 0, 'S', 200, 10, "AZ200.0 EL010.0"},
                                           MappingCase{0, 0, 'S', 10, 10, "AZ010.0 EL010.0"},
                                           MappingCase{0, 10, 'N', 0, 0, "AZ000.0 EL010.0"},
                                           MappingCase{0, 10, 'N', 0, 90, "AZ000.0 EL095.0"}));

class Trovask : public ::testing::Test {
protected:
    Trovask()
    {
        TrovaskSettings settings;
        settings.portNumber = 3;
        server = std::make_unique<TrovaskServer>(settings, port, dialogs, [this](int ms) { waits.push_back(ms); });
    }

    test::FakePort port;
    testsupport::DialogRecorder dialogs;
    std::vector<int> waits;
    std::unique_ptr<TrovaskServer> server;
};

TEST_F(Trovask, TargetWithDecimalCommaIsMappedWrittenAndRepeated)
{
    server->open();
    QString shownTitle;
    server->onTargetShown = [&](const QString &, const QString &, const QString &title) { shownTitle = title; };
    server->target("123,5 045,0");
    ASSERT_EQ(port.written, QByteArrayList{"AZ123.5 EL045.0"});
    EXPECT_EQ(waits, std::vector<int>{kWriteWaitMs});
    EXPECT_EQ(shownTitle, "Trovask 123.5/045.0");
    server->repeat();
    EXPECT_EQ(port.written.size(), 2);
    EXPECT_EQ(port.written.last(), "AZ123.5 EL045.0");

    server->target("123.5"); // no blank: ignored
    server->manualCommand("RESET");
    server->repeat();
    EXPECT_EQ(port.written.last(), "RESET");
}

TEST_F(Trovask, PortThatCannotOpenIsReportedAndTargetsIgnored)
{
    port.available = false;
    server->open();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Port 3 could not be opened!\n"));
    EXPECT_EQ(server->settings().portNumber, 0);
    server->target("100 10");
    EXPECT_TRUE(port.written.isEmpty());
}

} // namespace
