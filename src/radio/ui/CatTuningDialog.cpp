/*
 * Builds the CAT Tuning window as a thin view over the CatTuningModel that RadioStation hands out.
 * Each control calls one model method and then redraws the shown numbers with showValues, while
 * refresh reopens the model and rebuilds the entry list. Tick speed and tick resumption go out
 * through the Hooks callbacks, and each of them is checked for being empty before it is called. A
 * FrequencyStoreDialog child is created once, placed beside this window when it opens, and hidden
 * whenever this window hides.
 */
#include "radio/ui/CatTuningDialog.h"

#include "radio/NumberFormat.h"
#include "radio/RadioStation.h"
#include "radio/RadioTexts.h"
#include "radio/ui/FrequencyStoreDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace velkora::radio {

namespace {

// Shown only as the tooltip of the manual input group.
constexpr const char *kValidFrequencies = "Valid Frequencies: 144000 - 146000, 430000 - 440000, 1260000 - 1300000";

// Up and down buttons for each step size, calling change with the signed step.
QWidget *steppers(QWidget *parent, std::initializer_list<int> steps, std::function<void(int)> change)
{
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int step : steps) {
        // Each step gets a plus button and then a minus button, so {10, 100} yields +10, -10, +100
        // and -100 in that order.
        for (int sign : {1, -1}) {
            auto *b = new QPushButton((sign > 0 ? "+" : "-") + QString::number(step), box);
            // The signed value is computed once, when the button is connected, and captured, so a
            // click on -100 calls change(-100).
            QObject::connect(b, &QPushButton::clicked, box, [change, value = sign * step] { change(value); });
            layout->addWidget(b);
        }
    }
    return box;
}

} // namespace

CatTuningDialog::CatTuningDialog(RadioStation &station, Hooks hooks, QWidget *parent)
    : QDialog(parent), m_model(station.catTuning()), m_hooks(std::move(hooks)),
      m_calibrationWindow(new FrequencyStoreDialog(station.frequencyStore(), this))
{
    setWindowTitle("CAT Tuning");
    auto *layout = new QGridLayout(this);
    m_entries = new QListWidget(this);
    m_dataLine = new QLabel(this);
    layout->addWidget(m_entries, 0, 0, 1, 2);
    layout->addWidget(new QLabel("Data Line:", this), 1, 0);
    layout->addWidget(m_dataLine, 1, 1);
    // A click picks the entry by row in the model. Then refresh reopens the model and redraws the
    // list, the data line and the values from it.
    connect(m_entries, &QListWidget::itemClicked, this, [this] {
        m_model.chooseEntry(m_entries->currentRow());
        refresh();
    });

    auto *intervals = new QGroupBox("Interval", this);
    auto *iv = new QGridLayout(intervals);
    m_ssbInterval = new QLabel(intervals);
    m_fmInterval = new QLabel(intervals);
    int column = 0;
    // Makes two columns, SSB/CW in column 0 and FM/PKT in column 1. The captured fm flag tells the
    // model which interval to step or store.
    for (const bool fm : {false, true}) {
        iv->addWidget(new QLabel(fm ? "FM/PKT" : "SSB/CW", intervals), 0, column);
        iv->addWidget(fm ? m_fmInterval : m_ssbInterval, 1, column);
        // The label is redrawn from the model and not from the step, so it shows whatever value
        // the model holds after the change.
        iv->addWidget(steppers(intervals, {10, 100}, [this, fm](int hz) {
                          m_model.changeInterval(fm, hz);
                          showValues();
                      }),
                      2, column);
        auto *store = new QPushButton("Store", intervals);
        // Store changes no label. It only asks the model to keep the current interval.
        connect(store, &QPushButton::clicked, this, [this, fm] { m_model.storeInterval(fm); });
        iv->addWidget(store, 3, column++);
    }
    layout->addWidget(intervals, 2, 0, 1, 2);

    m_calibrationTitle = new QLabel(this);
    m_calibration = new QLabel(this);
    m_cancelCalibration = new QPushButton(this);
    m_cancelCalibration->hide();
    layout->addWidget(m_calibrationTitle, 3, 0);
    layout->addWidget(m_calibration, 3, 1);
    // Uplink calibration steps of 10, 100 and 1000 Hz in both directions, each followed by a
    // redraw. The receive correction below works the same way.
    layout->addWidget(steppers(this, {10, 100, 1000}, [this](int hz) {
                          m_model.changeUplinkCalibration(hz);
                          showValues();
                      }),
                      4, 0, 1, 2);
    m_rxCorrection = new QLabel(this);
    layout->addWidget(new QLabel("Downl.-Corr.(Hz)", this), 5, 0);
    layout->addWidget(m_rxCorrection, 5, 1);
    layout->addWidget(steppers(this, {10, 100, 1000}, [this](int hz) {
                          m_model.changeReceiveCorrection(hz);
                          showValues();
                      }),
                      6, 0, 1, 2);

    auto *speed = new QGroupBox(" Speed ", this);
    auto *sp = new QHBoxLayout(speed);
    auto *speeds = new QButtonGroup(speed);
    // Tick periods in milliseconds, indexed by button id. Id 0 (x 1) gives 1000 ms, id 1 (x 5)
    // gives 200 ms and id 2 (x 10) gives 100 ms.
    const int periods[] = {1000, 200, 100};
    int id = 0;
    for (const char *caption : {"x   1", "x   5", "x 10"}) {
        auto *b = new QRadioButton(caption, speed);
        // x 1 starts checked. The dialog does not read the current tick interval back.
        b->setChecked(id == 0);
        speeds->addButton(b, id++);
        sp->addWidget(b);
    }
    // The array is captured by value as a copy, so the lambda stays valid after the constructor
    // returns.
    connect(speeds, &QButtonGroup::idClicked, this, [this, periods](int i) {
        if (m_hooks.setTickInterval)
            m_hooks.setTickInterval(periods[i]);
    });
    layout->addWidget(speed, 7, 0, 1, 2);

    auto *manual = new QGroupBox("Man. Input (kHz):", this);
    manual->setToolTip(kValidFrequencies);
    auto *mv = new QGridLayout(manual);
    m_rx = new QLineEdit(manual);
    m_tx = new QLineEdit(manual);
    m_execute = new QPushButton("Execute", manual);
    m_execute->setEnabled(false);
    mv->addWidget(new QLabel("Rx:", manual), 0, 0);
    mv->addWidget(m_rx, 0, 1);
    mv->addWidget(new QLabel("Tx:", manual), 1, 0);
    mv->addWidget(m_tx, 1, 1);
    mv->addWidget(m_execute, 2, 1);
    connect(m_rx, &QLineEdit::textEdited, this, [this](const QString &text) {
        double kHz = 0;
        // Only the Rx text decides whether Execute is enabled, and the parsed kHz value is
        // discarded here. The Tx text goes to the model exactly as it was typed.
        m_execute->setEnabled(validManualFrequency(text, kHz));
    });
    // Typing in Tx sets this flag, and this class never clears it. The model receives it together
    // with both texts on Execute.
    connect(m_tx, &QLineEdit::textEdited, this, [this] { m_txEdited = true; });
    connect(m_execute, &QPushButton::clicked, this, [this] {
        m_model.executeManualFrequency(m_rx->text(), m_tx->text(), m_txEdited);
        // If the model reports CAT off after executing, the window hides, which also runs
        // hideEvent and resumes the tick.
        if (!m_model.catOn())
            hide();
    });
    layout->addWidget(manual, 8, 0, 1, 2);

    m_openCalibration = new QPushButton("Change/Store Dataf File", this);
    m_openCalibration->setToolTip("Opens sub menu");
    m_correctDeviation = new QPushButton("Correct Actual Deviation", this);
    m_correctDeviation->setToolTip("Use function only after you have checked a reference signal (beacon)!");
    auto *resume = new QPushButton("Continue", this);
    layout->addWidget(m_openCalibration, 9, 0);
    layout->addWidget(m_correctDeviation, 9, 1);
    layout->addWidget(resume, 10, 1);
    connect(m_openCalibration, &QPushButton::clicked, this, [this] {
        // When the model refuses, the store window simply does not open.
        if (!m_model.mayOpenCalibration())
            return;
        // The window is positioned each time it opens, because this dialog may have moved since
        // the last time.
        m_calibrationWindow->placeBeside(*this);
        m_calibrationWindow->show();
    });
    connect(m_correctDeviation, &QPushButton::clicked, this, [this] {
        m_model.correctActualDeviation();
        showValues();
    });
    // Continue only hides the dialog. hideEvent then hides the store window and resumes the tick.
    connect(resume, &QPushButton::clicked, this, &QDialog::hide);
}

void CatTuningDialog::refresh()
{
    // Opens the model first, so that the entry rows, active entry and values read below match the
    // current main satellite.
    m_model.open();
    const QSignalBlocker block(m_entries);
    m_entries->clear();
    m_entries->addItems(m_model.entryRows());
    // A row is marked only when the model found an active entry. Otherwise the rebuilt list has no
    // current row.
    if (m_model.active().found)
        m_entries->setCurrentRow(m_model.active().entryOffset);
    m_dataLine->setText(m_model.active().dataLine);
    showValues();
}

void CatTuningDialog::showValues()
{
    m_fmInterval->setText("   " + formatWhole(m_model.intervalHz(true)));
    m_ssbInterval->setText("    " + formatWhole(m_model.intervalHz(false)));
    m_calibration->setText("    " + formatWhole(m_model.calibrationHz()));
    m_rxCorrection->setText("   " + QString("  ") + formatWhole(m_model.receiveCorrectionHz()));
    // One flag drives the title, the cancel text and both calibration buttons. When it is false,
    // the frequency calibration title shows and the store window and the deviation correction are
    // disabled.
    const bool uplink = m_model.uplinkCalibrationTitle();
    m_calibrationTitle->setText(uplink ? texts::kUplinkCalibrationTitle : texts::kFrequencyCalibrationTitle);
    m_cancelCalibration->setText(uplink ? texts::kCancelUplinkCalibration : texts::kCancelFrequencyCalibration);
    m_openCalibration->setEnabled(uplink);
    m_correctDeviation->setEnabled(uplink);
}

void CatTuningDialog::hideEvent(QHideEvent *event)
{
    // Hides the child store window together with this one, so it is not left standing alone, then
    // lets the caller restart its tick.
    m_calibrationWindow->hide();
    if (m_hooks.resumeTick)
        m_hooks.resumeTick();
    QDialog::hideEvent(event);
}

} // namespace velkora::radio
