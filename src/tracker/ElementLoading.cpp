#include "tracker/ElementLoading.h"

#include "orbit/ElementFileReader.h"

#include <QFile>

namespace velkora::tracker {

int readElementFile(TrackerSession &session, const QString &file)
{
    orbit::ElementReadOptions options;
    options.model = session.switches.sgp8 ? orbit::OrbitModel::Sgp8Sdp8 : orbit::OrbitModel::Sgp4Sdp4;
    options.century = session.century;
    return orbit::readElementFile(QFile::encodeName(file).toStdString(), session.elements, options);
}

} // namespace velkora::tracker
