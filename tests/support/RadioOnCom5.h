#pragma once
// The tracker's settings for one radio on COM5 with CAT on at start, written
// over a copy of the delivered settings: COM5 is the given device (a test's
// pseudo-terminal or a link to one), TRX.SQF names the brand, and the first
// lines of the brand's model file are replaced.

#include "support/SettingsEditing.h"

#include <QString>
#include <QStringList>

namespace velkora::testsupport {

struct RadioOnCom5 {
    QString brand = "Icom";
    QString modelFile = "IcomName.SQF";
    QStringList modelLines = {"IC-9100"};
    int catDelayMs = 20;

    void writeTo(const QString &settingsRoot, const QString &device) const
    {
        platform::SettingsWriter(settingsRoot + "ComPorts.SQF").text("5," + device).commit();
        setLine(settingsRoot + "SatIni.SQF", 5, "5"); // radio 1 on COM5
        setLine(settingsRoot + "SatIni.SQF", 6, QString::number(catDelayMs));
        setLine(settingsRoot + "SatStart.SQF", 2, "+"); // CAT on at start
        platform::SettingsWriter(settingsRoot + "TRX.SQF").text(brand).commit();
        for (int i = 0; i < modelLines.size(); ++i)
            setLine(settingsRoot + modelFile, i + 1, modelLines[i]);
    }
};

} // namespace velkora::testsupport
