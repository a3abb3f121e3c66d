#pragma once
// The order dialog's help window: how to sort the selected satellites.

#include <QDialog>

namespace velkora::catalogue {

class SortHelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit SortHelpDialog(QWidget *parent = nullptr);
};

} // namespace velkora::catalogue
