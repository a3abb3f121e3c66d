/*
 * Reads, checks and writes Quindar's settings files. KCTIni2.SQF is parsed through Values, which
 * hands out the non-comment values in file order and throws SettingsError naming the file and the
 * value's position. write() emits the same order and stores the dead bands minus one, so a
 * read-write round trip keeps them. The Icom addresses, the calibration and the tracker's files go
 * through the platform reader and writer line by line. parseHex() and baseAddressProblem() are
 * shared with the setup dialog, so typed and loaded addresses meet the same hex rule.
 */
#include "rotorservers/quindar/KctSettings.h"

#include "platform/SettingsFile.h"

#include <QDir>

namespace velkora::rotorservers::quindar {

namespace {

QString hexText(unsigned value)
{
    // Upper-case hex with a "$" prefix: 0x3E0 gives "$3E0", which parseHex() reads back.
    return "$" + QString::number(value, 16).toUpper();
}

// The values of a list whose lines carry a value before ";".
QStringList listValues(const QString &path)
{
    QStringList values;
    for (const QString &line : platform::readLines(path)) {
        // Blank lines and lines starting with ';' or a space carry no value and do not count
        // toward a value's number.
        if (line.isEmpty() || line.startsWith(';') || line.startsWith(' '))
            continue;
        // Everything from the first ';' on is dropped and the rest trimmed: "9600; baud" gives
        // "9600".
        values << line.section(';', 0, 0).trimmed();
    }
    return values;
}

// Hands out values in order; the numbering counts only the kept lines, not the file's line
// numbers.
struct Values {
    QString path;
    QStringList values;
    int next = 0;

    QString take(const QStringList &allowed = {})
    {
        // next is advanced before the check, so a missing value is reported by its 1-based
        // position, and integer() can reuse next in its own message.
        const int number = ++next;
        if (number > values.size())
            throw platform::SettingsError(path, QString("value %1 is missing").arg(number));
        const QString value = values[number - 1];
        // An empty allowed list accepts any text; matching is exact and case-sensitive, so "yaesu"
        // fails.
        if (!allowed.isEmpty() && !allowed.contains(value))
            throw platform::SettingsError(
                path, QString("value %1: \"%2\" is not one of %3").arg(number).arg(value, allowed.join(", ")));
        return value;
    }
    int integer(int low, int high)
    {
        const QString text = take();
        bool ok = false;
        const int value = text.toInt(&ok);
        // Non-numeric text and values outside low..high both throw: "-1" fails integer(0, 255).
        if (!ok || value < low || value > high)
            throw platform::SettingsError(
                path, QString("value %1: \"%2\" is not from %3 to %4").arg(next).arg(text).arg(low).arg(high));
        return value;
    }
    SerialSetting serial()
    {
        SerialSetting s;
        // Each field is limited to fixed texts, so the toInt() and at(0) calls below always get a
        // valid value.
        s.baud = take({"1200", "4800", "9600"}).toInt();
        s.parity = take({"N", "E", "O"}).at(0).toLatin1();
        s.dataBits = take({"8", "7"}).toInt();
        s.stopBits = take({"1", "2"}).toInt();
        return s;
    }
};

} // namespace

bool parseHex(const QString &text, unsigned &value)
{
    QString digits = text.trimmed();
    if (digits.startsWith('$'))
        digits.remove(0, 1);
    bool ok = false;
    value = digits.toUInt(&ok, 16);
    // Spaces around the text and one leading "$" are ignored. value is overwritten even on
    // failure, with 0 when the conversion fails, so callers must check the result.
    return ok && !digits.isEmpty();
}

QString baseAddressProblem(const QString &text, unsigned &base)
{
    // parseHex() fills base before the range check, so the caller holds the parsed value even when
    // a range message is returned.
    if (!parseHex(text, base))
        return "\"" + text + "\" is no hexadecimal address.";
    if (base < kLowestBase || base > kHighestBase)
        return "The KCT base address must lie from 100 to FFF8 (hexadecimal):\n"
               "the PC's own devices live at the low addresses, and writing there can hang or reset the PC.";
    return {};
}

KctSettings KctSettings::read(const QString &folder)
{
    const QString path = QDir(folder).filePath(kFileName);
    Values v{path, listValues(path)};
    KctSettings s;
    // File order: family, base, RX port, TX port, A/D delay, vertical and horizontal dead band,
    // byte pause, then four values each for port A and port B.
    s.family = v.take({"Yaesu", "Icom", "Kenwood"});
    const QString base = v.take();
    if (!parseHex(base, s.base))
        throw platform::SettingsError(path, QString("value 2: \"%1\" is no hexadecimal address").arg(base));
    // The same range as baseAddressProblem(), with a message that names the file's value.
    if (s.base < kLowestBase || s.base > kHighestBase)
        throw platform::SettingsError(path, QString("value 2: the KCT base address %1 is not from $100 to $FFF8; "
                                                    "the PC's own devices live at the low addresses")
                                                .arg(hexText(s.base)));
    s.rxPort = v.take({"A", "B"}).at(0).toLatin1();
    s.txPort = v.take({"A", "B"}).at(0).toLatin1();
    s.adDelayMs = v.integer(0, 1000);
    // Stored one lower in the file: a file value of 2 loads as the default dead band of 3.
    s.verticalDeadBand = v.integer(0, 255) + 1;
    s.horizontalDeadBand = v.integer(0, 255) + 1;
    s.bytePause = v.integer(0, 1000);
    s.portA = v.serial();
    s.portB = v.serial();
    return s;
}

void KctSettings::write(const QString &folder) const
{
    const auto serial = [](const SerialSetting &s) {
        return QStringList{QString::number(s.baud) + ";", QString(s.parity) + ";", QString::number(s.dataBits) + ";",
                           QString::number(s.stopBits) + ";"};
    };
    // Every value ends in ';' so listValues() reads it back. The dead bands are written one lower
    // to undo the +1 in read().
    QStringList lines{family + ";",
                      hexText(base) + ";",
                      QString(rxPort) + ";",
                      QString(txPort) + ";",
                      QString::number(adDelayMs) + ";",
                      QString::number(verticalDeadBand - 1) + ";",
                      QString::number(horizontalDeadBand - 1) + ";",
                      QString::number(bytePause) + ";"};
    lines += serial(portA);
    lines += serial(portB);
    // The folder is created first, so writing works on a fresh install.
    QDir().mkpath(folder);
    platform::SettingsWriter(QDir(folder).filePath(kFileName)).list(lines).commit();
}

IcomAddresses IcomAddresses::read(const QString &folder)
{
    const QString path = QDir(folder).filePath("IcomAddresses.SQF");
    platform::SettingsReader reader(path);
    IcomAddresses a;
    // Two lines, RX then TX, each a hex value no larger than 0xFF. The error names the reader's
    // current line.
    for (int *address : {&a.rx, &a.tx}) {
        unsigned value = 0;
        const QString text = reader.text();
        if (!parseHex(text, value) || value > 0xFF)
            throw platform::SettingsError(path, QString("line %1: \"%2\" is no CI-V address").arg(reader.lineNumber()).arg(text));
        *address = int(value);
    }
    return a;
}

void IcomAddresses::write(const QString &folder) const
{
    QDir().mkpath(folder);
    platform::SettingsWriter(QDir(folder).filePath("IcomAddresses.SQF"))
        .text(hexText(unsigned(rx)))
        .text(hexText(unsigned(tx)))
        .commit();
}

KctCalibration KctCalibration::read(const QString &folder)
{
    platform::SettingsReader reader(QDir(folder).filePath(kFileName));
    KctCalibration c;
    // The reading order matches write(): elevation zero and end, then azimuth zero and end.
    for (int *value : {&c.elevationZero, &c.elevationEnd, &c.azimuthZero, &c.azimuthEnd})
        *value = reader.integer();
    return c;
}

void KctCalibration::write(const QString &folder) const
{
    QDir().mkpath(folder);
    platform::SettingsWriter(QDir(folder).filePath(kFileName))
        .integer(elevationZero)
        .integer(elevationEnd)
        .integer(azimuthZero)
        .integer(azimuthEnd)
        .commit();
}

TrackerOptions TrackerOptions::read(const QString &baseFolder)
{
    TrackerOptions o;
    // Fills the RotorOptions base first, then adds the CAT fields below.
    static_cast<RotorOptions &>(o) = RotorOptions::read(baseFolder);
    platform::SettingsReader satIni(QDir(baseFolder).filePath("SatIni.SQF"));
    for (int line = 1; line < 6; ++line)
        satIni.skip();
    o.catDelayMs = satIni.integer();
    const QString yaesuPath = QDir(baseFolder).filePath("YaesuPar.SQF");
    platform::SettingsReader yaesu(yaesuPath);
    // The RX opcode and then the TX opcode, each a hex byte; a bad line throws, and the caller
    // keeps its previous options.
    for (int *opcode : {&o.yaesuRxOpcode, &o.yaesuTxOpcode}) {
        unsigned value = 0;
        const QString text = yaesu.text();
        if (!parseHex(text, value) || value > 0xFF)
            throw platform::SettingsError(yaesuPath, QString("line %1: \"%2\" is no opcode").arg(yaesu.lineNumber()).arg(text));
        *opcode = int(value);
    }
    return o;
}

} // namespace velkora::rotorservers::quindar
