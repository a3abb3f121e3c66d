#pragma once
// The list of Morvane's window: one line per tracked satellite in a bold
// fixed-pitch font on navy, white while the satellite is up, silver otherwise.

#include "morvane/MorvaneList.h"

#include <QWidget>

#include <vector>

namespace velkora::morvane {

class MorvaneListView : public QWidget {
    Q_OBJECT
public:
    MorvaneListView(int dotsPerInch, int lineHeight, int lines, QWidget *parent);

    void showRows(const std::vector<ListRow> &rows);
    const std::vector<ListRow> &rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_lineHeight;
    std::vector<ListRow> m_rows;
};

} // namespace velkora::morvane
