#pragma once
// Which device a port number stands for. The list is ComPorts.SQF in the
// settings root, one "number,device" a line with ";" comment lines; a number
// that is not listed is the n-th built-in serial port, /dev/ttyS<n-1>.

#include <QString>

#include <map>
#include <optional>

namespace velkora::platform::serial {

class ComPortMap {
public:
    static constexpr const char *kFileName = "ComPorts.SQF";

    // Reads ComPorts.SQF from the settings root; no file means no entries.
    // A line that is not "number,device" throws SettingsError naming the
    // line, its number and what is wrong with it.
    static ComPortMap load(const QString &settingsRoot);

    QString deviceFor(int portNumber) const;
    // The device and where it comes from, for messages: the line of the file
    // that lists it, or that the file does not list the number.
    QString describe(int portNumber) const;

private:
    struct Entry {
        QString device;
        int line = 0;
    };
    QString m_filePath;
    std::map<int, Entry> m_devices;
};

// The port number in a device name as the programs build it: "COM3", or
// "\\.\COM12" for numbers from 10 up; case does not matter.
std::optional<int> comPortNumber(const QString &deviceName);
// The device name the programs use for a port number.
QString comPortName(int portNumber);

} // namespace velkora::platform::serial
