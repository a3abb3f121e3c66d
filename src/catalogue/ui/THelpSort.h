#pragma once
// The order dialog's help window: how to sort the selected satellites.

#include <QDialog>

namespace velkora::catalogue {

class THelpSort : public QDialog {
    Q_OBJECT
public:
    explicit THelpSort(QWidget *parent = nullptr);
};

} // namespace velkora::catalogue
