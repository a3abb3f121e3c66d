/*
 * Passes the session's orbit model, century and naming options to the orbit reader, which fills
 * the session's element table.
 */
#include "tracker/ElementLoading.h"

#include "orbit/ElementFileReader.h"

#include <QFile>

namespace velkora::tracker {

int readElementFile(TrackerSession &session, const QString &file)
{
    orbit::ElementReadOptions options;
    options.model = session.orbitModel();
    options.century = session.century;
    options.naming = catalogue::SatelliteNaming(session.nameOptions, session.amsatNames);
    // encodeName converts the path to the local 8-bit file-system encoding the std::string reader
    // needs.
    return orbit::readElementFile(QFile::encodeName(file).toStdString(), session.elements, options);
}

} // namespace velkora::tracker
