#pragma once
// The parallel-port base addresses (ParPort.SQF), LPT1 first; "$" marks hexadecimal.

#include <QString>

#include <vector>

namespace velkora::rotor {

inline constexpr const char *kParallelPortsFile = "ParPort.SQF";

// Throws platform::SettingsError for a line that is no address.
std::vector<int> readParallelPorts(const QString &dataFolder);
// "$" and four hexadecimal digits; empty for LPT 0 or a port not in the list.
QString portAddressText(const std::vector<int> &addresses, int lpt);

} // namespace velkora::rotor
