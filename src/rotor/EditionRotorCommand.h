#pragma once
// The rotor command of the editions (VelkoraISS, Morvane): the decimals
// follow the rotor server's program name instead of Decimals.SQF, and the
// corrections are SatIni.SQF's whole degrees plus the rotor dialog's steps
// instead of AntKorr.SQF.

#include "rotor/RotorSettings.h"

#include <QLocale>
#include <QString>

namespace velkora::rotor {

// Decimals of the command angles by the server's file name (any case, with or
// without folder and extension): "pelmira" 2, "zorbalt" and "trovask" 1,
// any other server 0.
int editionCommandDecimals(const QString &serverFile);

// "000.00" or "000.0" for the suite's servers; whole degrees for any other,
// halfway values to the even number, without leading zeros. The locale gives
// the decimal separator.
QString editionRotorCommandText(const QString &serverFile, double azimuth, double elevation,
                                const QLocale &locale = QLocale());

// Which of the two rotor rules a program follows; set once at start.
struct RotorRules {
    bool commandByServerName = false;   // else Decimals.SQF gives the decimals
    bool stationFileCorrections = false; // else AntKorr.SQF gives the corrections
    // A program without setup dialogs sends the user to the tracker's.
    bool setupInMainProgram = false;
};

struct EditionCorrections {
    int satIniAzimuth = 0;   // SatIni.SQF line 11
    int satIniElevation = 0; // SatIni.SQF line 12
    int dialogAzimuth = 0;   // the rotor dialog's 1-degree steps, -90..90
    int dialogElevation = 0; // -45..45

    static constexpr int kDialogAzimuthLimit = 90;
    static constexpr int kDialogElevationLimit = 45;

    // The steering adds the corrections of its settings to every command.
    void applyTo(RotorSettings &settings) const
    {
        settings.azimuthCorrection = satIniAzimuth + dialogAzimuth;
        settings.elevationCorrection = satIniElevation + dialogElevation;
    }
    // One step of the dialog's buttons, kept within its limits.
    void stepAzimuth(int degrees);
    void stepElevation(int degrees);
};

} // namespace velkora::rotor
