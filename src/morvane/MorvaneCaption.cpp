/*
 * Builds the window caption: " Morvane", a two-letter brand suffix for Yaesu, ICOM or Kenwood,
 * then the group and the main satellite in brackets, separated by two blanks.
 */
#include "morvane/MorvaneCaption.h"

namespace velkora::morvane {

QString morvaneCaption(radio::Brand brand, const QString &group, const QString &mainSatellite)
{
    QString edition = " Morvane";
    switch (brand) {
    case radio::Brand::Yaesu: edition += "-Ya"; break;
    case radio::Brand::Icom: edition += "-Ic"; break;
    case radio::Brand::Kenwood: edition += "-Ke"; break;
    default: break;
    }
    return edition + " [" + group + "  " + mainSatellite + "]";
}

} // namespace velkora::morvane
