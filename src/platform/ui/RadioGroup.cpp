/*
 * Builds one radio button per item inside a group box, stacked vertically and joined in a button
 * group owned by the box.
 */
#include "platform/ui/RadioGroup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velkora::platform {

QButtonGroup *radioGroup(QGroupBox *box, const QStringList &items)
{
    auto *group = new QButtonGroup(box);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], box);
        // The id is the item's index, so the group's checked id names the chosen item.
        group->addButton(button, i);
        layout->addWidget(button);
    }
    return group;
}

} // namespace velkora::platform
