#pragma once
// A group box of radio buttons, one per item, numbered from 0 in their order.

#include <QStringList>

class QButtonGroup;
class QGroupBox;

namespace velkora::platform {

QButtonGroup *radioGroup(QGroupBox *box, const QStringList &items);

} // namespace velkora::platform
