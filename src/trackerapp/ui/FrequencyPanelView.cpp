/*
 * Builds the frequency panel: a header row with the two correction labels, two frequency lines
 * below it, and on the right a grid of five step figures, each over an up and a down button. Each
 * button calls the step callback with its signed size in Hz, so the panel holds no frequency
 * itself. setScale resizes fonts, lines and buttons from the scale and the dots per inch. show
 * writes the tracker's lines, or dashes when the orbit is unknown.
 */
#include "trackerapp/ui/FrequencyPanelView.h"

#include "radio/RadioStation.h"
#include "trackerapp/ui/MainWindowFonts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace velkora::trackerapp {

namespace {

// The line width in characters. Each line is sized to fit this many zeros, and the dashes for an
// unknown orbit are laid out over it.
constexpr int kLineCharacters = 26;

struct StepButton {
    const char *name;
    int hz;
};
// The order matters: the i-th entry goes under the i-th figure of stepHeader, and its hz is the
// step that is sent.
constexpr StepButton kSteps[] = {
    {"SpnVfo10", 20}, {"SpnVfo100", 100}, {"SpnVfo400", 500}, {"SpnVfo1000", 1000}, {"SpnVfo5000", 5000}};

constexpr int kStepButtonWidth = 15, kStepButtonHeight = 14;

// "Courier New" of 15 pixels at 96 dots per inch, in the smaller windows.
QFont lineFont(int dotsPerInch, bool bold, double scale)
{
    QFont font = fixedFont(10, dotsPerInch, bold);
    // The point size from fixedFont is replaced by a pixel size. At 144 dpi and scale 1.5 that is
    // lround(33.75) = 34 pixels.
    font.setPixelSize(static_cast<int>(std::lround(15 * scale * dotsPerInch / 96)));
    return font;
}

int scaled(int size, double scale) { return static_cast<int>(std::lround(size * scale)); }

QLabel *frequencyLine(const char *name, bool framed, QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setObjectName(name);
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
    // Odd states up to 5 get the narrower figures with a lower-case k, so state 3 gives the first
    // string and states 2 or 7 give the second. Either one splits on spaces into five figures.
    return layoutState % 2 == 1 && layoutState <= 5 ? "20  100 500  1k   5k" : "20   100  500  1K    5K";
}

FrequencyPanelView::FrequencyPanelView(int layoutState, int dotsPerInch, std::function<void(int hz)> step,
                                       QWidget *parent)
    : QWidget(parent), m_dotsPerInch(dotsPerInch), m_receiveCorrection(new QLabel(this)), m_transmitCorrection(new QLabel(this)),
      m_firstLine(frequencyLine("ptbRxTx", true, this)), m_secondLine(frequencyLine("ptbRxTx2", false, this))
{
    setObjectName("panRxTx");
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->setHorizontalSpacing(6); // keeps "Uplink" clear of the step header

    auto *header = new QWidget(this);
    header->setObjectName("panFrequencyHeader");
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(2);
    for (QLabel *label : {new QLabel("Downlink", header), m_receiveCorrection, new QLabel("Corr.(+/-)", header),
                          m_transmitCorrection, new QLabel("Uplink", header)}) {
        m_headerLabels << label;
        headerRow->addWidget(label);
    }
    layout->addWidget(header, 0, 0);
    layout->addWidget(m_firstLine, 1, 0);
    layout->addWidget(m_secondLine, 2, 0);

    // Each figure of the step header stands centred over its pair of buttons.
    auto *steps = new QWidget(this);
    steps->setObjectName("StepHeader");
    auto *stepGrid = new QGridLayout(steps);
    m_stepGrid = stepGrid;
    stepGrid->setContentsMargins(0, 0, 0, 0);
    stepGrid->setVerticalSpacing(0);
    const QStringList figures = stepHeader(layoutState).split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < static_cast<int>(std::size(kSteps)); ++i) {
        const StepButton &s = kSteps[i];
        auto *figure = new QLabel(figures.value(i), steps);
        m_headerLabels << figure;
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
            m_stepArrows << arrow;
            const int hz = sign * s.hz;
            connect(arrow, &QToolButton::clicked, this, [step, hz] { step(hz); });
            column->addWidget(arrow);
        }
        stepGrid->addWidget(pair, 1, i, Qt::AlignHCenter | Qt::AlignTop);
    }
    layout->addWidget(steps, 0, 1, 3, 1, Qt::AlignTop);
    // Scale 1 sets the starting fonts, line widths and button sizes, which the constructor does
    // not set.
    setScale(1);
}

void FrequencyPanelView::setScale(double scale)
{
    const QFont headerFont = fixedFont(scaled(7, scale), m_dotsPerInch);
    for (QLabel *label : m_headerLabels)
        label->setFont(headerFont);
    for (QLabel *line : {m_firstLine, m_secondLine}) {
        line->setFont(lineFont(m_dotsPerInch, line == m_firstLine, scale));
        // This leaves room for 26 zeros plus two pixels, so a full line of digits fits at any
        // scale.
        line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QString(kLineCharacters, '0')) + 2);
    }
    for (QToolButton *arrow : m_stepArrows)
        arrow->setFixedSize(scaled(kStepButtonWidth, scale), scaled(kStepButtonHeight, scale));
    // The figures over the buttons grow faster than the buttons: keep them
    // apart (two pixels at the smallest font).
    const double fontGrowth = scale * m_dotsPerInch / 96 - 1;
    // For example, at 96 dpi scale 1 gives a growth of 0 and a spacing of 2, while scale 1.5 gives
    // a growth of 0.5 and a spacing of 2 + 6 = 8.
    m_stepGrid->setHorizontalSpacing(2 + scaled(12, fontGrowth));
}

void FrequencyPanelView::show(const radio::FrequencyPanel &panel, bool orbitKnown)
{
    // Downlink and uplink each have half of the line.
    const QString noFrequencies = QString("--").rightJustified(kLineCharacters / 4 + 1).leftJustified(kLineCharacters / 2) +
                                  QString("--").rightJustified(kLineCharacters / 4 + 1);
    // With 26 characters, "--" is right-justified to 7 and padded to 13, then a second "--" is
    // right-justified to 7, so each pair of dashes sits at the same place in its half.
    m_firstLine->setText(orbitKnown ? panel.firstLine : noFrequencies);
    m_secondLine->setText(orbitKnown ? panel.secondLine : noFrequencies);
    m_receiveCorrection->setText(panel.receiveCorrectionLabel);
    m_transmitCorrection->setText(panel.transmitCorrectionLabel);
}

} // namespace velkora::trackerapp
