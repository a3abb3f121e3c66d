#include "morvane/ui/MorvaneListView.h"

#include "trackerapp/ui/MainWindowFonts.h"

#include <QPainter>

namespace velkora::morvane {

namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);

} // namespace

MorvaneListView::MorvaneListView(int dotsPerInch, int lineHeight, int lines, QWidget *parent)
    : QWidget(parent), m_lineHeight(lineHeight)
{
    setObjectName("ListView");
    setFont(trackerapp::fixedFont(10, dotsPerInch, true));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The widest line (two more blanks where wide values would touch) sets the
    // least width; the list fills whatever the window has beside its letters.
    const QString widest(1 + 61 + 11 + 2, 'W');
    setMinimumWidth(fontMetrics().horizontalAdvance(widest) + 4);
    setFixedHeight(lines * lineHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MorvaneListView::showRows(const std::vector<ListRow> &rows)
{
    if (rows.size() == m_rows.size() &&
        std::equal(rows.begin(), rows.end(), m_rows.begin(),
                   [](const ListRow &a, const ListRow &b) { return a.text == b.text && a.up == b.up; }))
        return;
    m_rows = rows;
    update();
}

void MorvaneListView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kNavy);
    painter.setFont(font());
    const QFontMetrics metrics = fontMetrics();
    // Each line centred in its row.
    const int baseline = (m_lineHeight + metrics.ascent() - metrics.descent()) / 2;
    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        painter.setPen(m_rows[k].up ? Qt::white : kSilver);
        painter.drawText(2, static_cast<int>(k) * m_lineHeight + baseline, m_rows[k].text);
    }
}

} // namespace velkora::morvane
