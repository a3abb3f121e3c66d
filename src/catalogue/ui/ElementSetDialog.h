#pragma once
// The element display: shows the ElementDisplay's labels and values; edited
// values go back to it, and closing the window closes it.

#include "catalogue/ElementDisplay.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace velkora::catalogue {

class ElementSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit ElementSetDialog(ElementDisplay &display, QWidget *parent = nullptr);

    // "Quit", Escape or the window's close button.
    void done(int result) override;

private:
    void refresh();
    void step(void (ElementDisplay::*move)());

    ElementDisplay &m_display;
    QLabel *m_index;
    QTableWidget *m_values;  // one column; the labels head the rows
    bool m_closed = false;
};

} // namespace velkora::catalogue
