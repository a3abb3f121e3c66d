/*
 * Returns the build-time VELKORA_VERSION text and builds the --version line from it.
 */
#include "platform/ProgramVersion.h"

namespace velkora::platform {

QString programVersion()
{
    return QStringLiteral(VELKORA_VERSION);
}

QString versionLine(const QString &program)
{
    return program + ' ' + programVersion() + '\n';
}

} // namespace velkora::platform
