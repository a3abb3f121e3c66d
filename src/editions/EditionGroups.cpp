/*
 * Appends the extension to the unchanged name: "ISS" gives "ISS.Sat".
 */
#include "editions/EditionGroups.h"

namespace velkora::editions {

QString groupFileName(const EditionFiles &files, const QString &group)
{
    return group + files.groupFileExtension;
}

} // namespace velkora::editions
