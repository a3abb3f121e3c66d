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

constexpr int kStepButtonWidth = 15, kStepButtonHeight = 14;

// "Courier New" of 15 pixels at 96 dots per inch.
QFont lineFont(int dotsPerInch, bool bold)
{
    QFont font = fixedFont(10, dotsPerInch, bold);
    font.setPixelSize((15 * dotsPerInch + 48) / 96);
    return font;
}

QLabel *frequencyLine(const char *name, bool framed, int dotsPerInch, QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setObjectName(name);
    line->setFont(lineFont(dotsPerInch, framed));
    line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QString(kLineCharacters, '0')) + 2);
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

FrequencyPanelView::FrequencyPanelView(int layoutState, int dotsPerInch, std::function<void(int hz)> step,
                                       QWidget *parent)
    : QWidget(parent), m_receiveCorrection(new QLabel(this)), m_transmitCorrection(new QLabel(this)),
      m_firstLine(frequencyLine("ptbRxTx", true, dotsPerInch, this)),
      m_secondLine(frequencyLine("ptbRxTx2", false, dotsPerInch, this))
{
    setObjectName("panRxTx");
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->setHorizontalSpacing(6); // keeps "Uplink" clear of the step header

    auto *header = new QWidget(this);
    header->setObjectName("panUeberRxTx");
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(2);
    const QFont headerFont = fixedFont(7, dotsPerInch);
    for (QLabel *label : {new QLabel("Downlink", header), m_receiveCorrection, new QLabel("Corr.(+/-)", header),
                          m_transmitCorrection, new QLabel("Uplink", header)}) {
        label->setFont(headerFont);
        headerRow->addWidget(label);
    }
    layout->addWidget(header, 0, 0);
    layout->addWidget(m_firstLine, 1, 0);
    layout->addWidget(m_secondLine, 2, 0);

    // Each figure of the step header stands centred over its pair of buttons.
    auto *steps = new QWidget(this);
    steps->setObjectName("StepHeader");
    auto *stepGrid = new QGridLayout(steps);
    stepGrid->setContentsMargins(0, 0, 0, 0);
    stepGrid->setHorizontalSpacing(1);
    stepGrid->setVerticalSpacing(0);
    const QStringList figures = stepHeader(layoutState).split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < static_cast<int>(std::size(kSteps)); ++i) {
        const StepButton &s = kSteps[i];
        auto *figure = new QLabel(figures.value(i), steps);
        figure->setFont(headerFont);
        figure->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        stepGrid->addWidget(figure, 0, i);
        auto *pair = new QWidget(steps);
        pair->setObjectName(s.name);
        auto *column = new QVBoxLayout(pair);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (int sign : {+1, -1}) {
            auto *arrow = new QToolButton(pair);
            arrow->setArrowType(sign > 0 ? Qt::UpArrow : Qt::DownArrow);
            arrow->setFixedSize(kStepButtonWidth, kStepButtonHeight);
            const int hz = sign * s.hz;
            connect(arrow, &QToolButton::clicked, this, [step, hz] { step(hz); });
            column->addWidget(arrow);
        }
        stepGrid->addWidget(pair, 1, i, Qt::AlignHCenter | Qt::AlignTop);
    }
    layout->addWidget(steps, 0, 1, 3, 1, Qt::AlignTop);
}

void FrequencyPanelView::show(const radio::FrequencyPanel &panel)
{
    m_firstLine->setText(panel.firstLine);
    m_secondLine->setText(panel.secondLine);
    m_receiveCorrection->setText(panel.receiveCorrectionLabel);
    m_transmitCorrection->setText(panel.transmitCorrectionLabel);
}

} // namespace velkora::tracker
