// The line settings the radio at the far end sees: the baud rate of the
// brand's file, except the TS-790 and FT-736R, which always get 4800 baud and
// 2 stop bits.

#include "support/FakeKenwoodRadio.h"

#include "StationFixture.h"

using namespace velkora;
using namespace velkora::radio;

class LineSettingsTest : public StationFixture {
protected:
    LineSettingsTest() : StationFixture({"RS-44,435640.000,145965.000,USB,LSB,REV,0,0"}) {}
};

TEST_F(LineSettingsTest, BaudRateAndStopBitsPerModel)
{
    const struct {
        const char *brand, *file;
        QStringList parameters;
        int baudRate, stopBits;
    } cases[] = {
        {"Yaesu", "YaesuPar.SQF", {"$1E", "$2E", "9600", "FT-736R"}, 4800, 2},
        {"Yaesu", "YaesuPar.SQF", {"$11", "$21", "9600", "FT-847"}, 9600, 1},
        {"Yaesu", "YaesuPar.SQF", {"$01", "$01", "38400", "FT-817"}, 38400, 1},
        {"Kenwood", "KenwoodPar.SQF", {"TS-790", "9600", "0", "TraceOff"}, 4800, 2},
        {"Kenwood", "KenwoodPar.SQF", {"TS-2000", "57600", "0", "TraceOff"}, 57600, 1},
    };
    testsupport::FakeKenwoodRadio radio{peer, true}; // the far end; only its line matters here
    for (const auto &c : cases) {
        SCOPED_TRACE(c.parameters.join(' ').toStdString());
        write(data("TRX.SQF"), {c.brand});
        write(data(c.file), c.parameters);
        start();
        ASSERT_TRUE(station->portOpen()) << dialogs.texts().join(' ').toStdString();
        EXPECT_EQ(radio.lineSettings().baudRate, c.baudRate);
        EXPECT_EQ(radio.lineSettings().stopBits, c.stopBits);
        station->closeCatLink();
    }
}
