#pragma once
// The tracker's settings for an ICOM IC-9100 on COM5 with CAT on at start,
// COM5 being the given device (a test's pseudo-terminal or a link to one).

#include "platform/SettingsFile.h"
#include "support/SettingsEditing.h"

#include <QString>

namespace velkora::systemtest {

inline void useIcomRadio(const QString &settingsRoot, const QString &device)
{
    platform::SettingsWriter(settingsRoot + "ComPorts.SQF").text("5," + device).commit();
    testsupport::setLine(settingsRoot + "SatIni.SQF", 5, "5");   // radio 1 on COM5
    testsupport::setLine(settingsRoot + "SatIni.SQF", 6, "20");  // CAT delay
    testsupport::setLine(settingsRoot + "SatStart.SQF", 2, "+"); // CAT on at start
    platform::SettingsWriter(settingsRoot + "TRX.SQF").text("Icom").commit();
    testsupport::setLine(settingsRoot + "IcomName.SQF", 1, "IC-9100");
}

} // namespace velkora::systemtest
