#include "platform/ProgramVersion.h"

namespace velkora::platform {

QString programVersion()
{
    return QStringLiteral(VELKORA_VERSION);
}

} // namespace velkora::platform
