#include "trackerapp/ui/FrequencyPanelView.h"

#include "radio/RadioStation.h"
#include "trackerapp/ui/MainWindowFonts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace velkora::tracker {

namespace {

constexpr int kLineCharacters = 26;

struct StepButton {
    const char *name;
    int hz;
};
constexpr StepButton kSteps[] = {
    {"SpnVfo10", 20}, {"SpnVfo100", 100}, {"SpnVfo400", 500}, {"SpnVfo1000", 1000}, {"SpnVfo5000", 5000}};

QFont lineFont(bool bold)
{
    QFont font = fixedFont(10, bold);
    font.setPixelSize(15);
    return font;
}

QLabel *frequencyLine(const char *name, bool framed, QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setObjectName(name);
    line->setFont(lineFont(framed));
    line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QString(kLineCharacters, '0')) + 6);
    if (framed) {
        line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        line->setAutoFillBackground(true);
        line->setStyleSheet("background-color: white; color: black;");
    }
    return line;
}

} // namespace

QString stepHeader(int layoutState)
{
    return layoutState % 2 == 1 && layoutState <= 5 ? "20  100 500  1k   5k" : "20   100  500  1K    5K";
}

FrequencyPanelView::FrequencyPanelView(int layoutState, std::function<void(int hz)> step, QWidget *parent)
    : QWidget(parent), m_receiveCorrection(new QLabel(this)), m_transmitCorrection(new QLabel(this)),
      m_firstLine(frequencyLine("ptbRxTx", true, this)), m_secondLine(frequencyLine("ptbRxTx2", false, this))
{
    setObjectName("panRxTx");
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    auto *header = new QWidget(this);
    header->setObjectName("panUeberRxTx");
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    const QFont headerFont = fixedFont(8);
    for (QLabel *label : {new QLabel("Downlink", header), m_receiveCorrection, new QLabel("Corr.(+/-)", header),
                          m_transmitCorrection, new QLabel("Uplink", header)}) {
        label->setFont(headerFont);
        headerRow->addWidget(label);
    }
    layout->addWidget(header, 0, 0);
    auto *steps = new QLabel(stepHeader(layoutState), this);
    steps->setFont(headerFont);
    layout->addWidget(steps, 0, 1);

    layout->addWidget(m_firstLine, 1, 0);
    layout->addWidget(m_secondLine, 2, 0);
    auto *buttons = new QWidget(this);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(2);
    for (const StepButton &s : kSteps) {
        auto *pair = new QWidget(buttons);
        pair->setObjectName(s.name);
        auto *column = new QVBoxLayout(pair);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (int sign : {+1, -1}) {
            auto *arrow = new QToolButton(pair);
            arrow->setArrowType(sign > 0 ? Qt::UpArrow : Qt::DownArrow);
            arrow->setFixedSize(18, 14);
            const int hz = sign * s.hz;
            connect(arrow, &QToolButton::clicked, this, [step, hz] { step(hz); });
            column->addWidget(arrow);
        }
        buttonRow->addWidget(pair);
    }
    layout->addWidget(buttons, 1, 1, 2, 1);
}

void FrequencyPanelView::show(const radio::FrequencyPanel &panel)
{
    m_firstLine->setText(panel.firstLine);
    m_secondLine->setText(panel.secondLine);
    m_receiveCorrection->setText(panel.receiveCorrectionLabel);
    m_transmitCorrection->setText(panel.transmitCorrectionLabel);
}

} // namespace velkora::tracker
