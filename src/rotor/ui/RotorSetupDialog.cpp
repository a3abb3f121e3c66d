/*
 * Builds the Rotor Setup dialog from two side-by-side parts: the steering options on the left and
 * the rotor interface with its value list on the right. Each user action goes to the
 * RotorSetupModel member. The widgets are then redrawn from stored state rather than from the
 * click itself: refreshSteering reads the RotorControl settings and refreshValues reads the model.
 * The model is loaded before any widget is built, because the interface part fills its combo box
 * from it. Each time the dialog is shown, the model is asked to show and the value list is filled
 * again.
 */
#include "rotor/ui/RotorSetupDialog.h"

#include "platform/SettingsFile.h"
#include "platform/ui/RadioGroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velkora::rotor {

namespace {

// The value rows in display order. A row's index here is its row in the value list and its line in
// the names label, so editValue, valueText and the help button all look it up as kRows[row].
constexpr ValueRow kRows[] = {ValueRow::Lpt, ValueRow::Delay, ValueRow::TurningPoint, ValueRow::MinimumElevation};

// Puts the shared radio-group helper in a captioned box and returns its button group through
// group; the handlers below read button ids 0 and 1 as the first and second item.
QGroupBox *radioGroup(const QString &caption, const QStringList &items, QButtonGroup *&group)
{
    auto *box = new QGroupBox(caption);
    group = platform::radioGroup(box, items);
    return box;
}

// A value with its "+" and "-" buttons.
QWidget *spinner(const QString &caption, QLabel *&value, const std::function<void(int)> &step)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->addWidget(new QLabel(caption));
    layout->addWidget(value = new QLabel);
    // Adds "+" before "-". Each button calls step with its own sign, so step receives only +1 or
    // -1.
    for (const int s : {+1, -1}) {
        auto *button = new QPushButton(s > 0 ? "+" : "-");
        QObject::connect(button, &QPushButton::clicked, row, [step, s] { step(s); });
        layout->addWidget(button);
    }
    return row;
}

} // namespace

RotorSetupDialog::RotorSetupDialog(RotorControl &control, tracker::TrackerSession &session, platform::DialogService &dialogs,
                           QWidget *parent)
    : QDialog(parent), m_control(control), m_model(control, session, dialogs), m_dialogs(dialogs)
{
    setWindowTitle("Rotor Setup");
    // Loading comes first because interfacePart reads interfaces() and interfaceIndex() from the
    // model while it builds the combo box.
    m_model.load();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(steeringOptions());
    layout->addWidget(interfacePart());
    // Runs only after both parts exist, since it sets the buttons and labels that steeringOptions
    // creates.
    refreshSteering();
}

QWidget *RotorSetupDialog::steeringOptions()
{
    auto *part = new QWidget;
    auto *layout = new QVBoxLayout(part);
    layout->addWidget(radioGroup("Update antenna positions: ", {"in time intervals", "at sat. position change"},
                                 m_updateMode));
    // Each spinner steps the model and then redraws from m_control.settings(), so the label shows
    // what the control's settings hold after the step.
    layout->addWidget(spinner("Time interval (sec.)", m_interval, [this](int s) {
        m_model.stepInterval(s);
        refreshSteering();
    }));
    layout->addWidget(spinner("Pos. change (deg.)", m_minimumChange, [this](int s) {
        m_model.stepMinimumChange(s);
        refreshSteering();
    }));
    layout->addWidget(radioGroup("  Azimuth angle:   ", {"constant", "gain related"}, m_rule));
    layout->addWidget(radioGroup(" Max. elevation ", {" 90  degr.", "180 degr."}, m_flip));
    layout->addWidget(m_maxAzimuthGroup = radioGroup(" Azimut rotor ", {"360 degr.", "450 degr."}, m_maxAzimuth));
    layout->addWidget(spinner("Decimals of Azimuth/Elevation Values  (0,1,2)", m_decimals, [this](int s) {
        m_model.stepDecimals(s);
        refreshSteering();
    }));
    auto *store = new QPushButton("Store");
    auto *ok = new QPushButton("OK");
    layout->addWidget(store);
    layout->addWidget(ok);

    // Switching the update mode also changes which spinner and which azimuth-rule buttons are
    // enabled, hence the refresh.
    connect(m_updateMode, &QButtonGroup::idClicked, this, [this](int id) {
        m_model.setUpdateMode(id == 0 ? UpdateMode::Interval : UpdateMode::PositionChange);
        refreshSteering();
    });
    connect(m_rule, &QButtonGroup::idClicked, this,
            [this](int id) { m_model.setAzimuthRule(id == 0 ? AzimuthRule::Constant : AzimuthRule::GainRelated); });
    connect(m_flip, &QButtonGroup::idClicked, this, [this](int id) {
        // isVisible() tells the model whether the dialog is on screen when flip changes; the
        // refresh also updates the azimuth-rotor group, whose enabled state comes from
        // rotor450Enabled().
        m_model.setFlip(id == 1, isVisible());
        refreshSteering();
    });
    connect(m_maxAzimuth, &QButtonGroup::idClicked, this, [this](int id) { m_model.setRotor450(id == 1); });
    // Store saves the steering options and closes the dialog only on success; a SettingsError is
    // shown and the dialog stays open. OK closes the dialog without storing.
    connect(store, &QPushButton::clicked, this, [this] {
        try {
            m_model.storeSteeringOptions();
            accept();
        } catch (const platform::SettingsError &e) {
            m_dialogs.error(QString::fromStdString(e.what()));
        }
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    return part;
}

QWidget *RotorSetupDialog::interfacePart()
{
    auto *part = new QWidget;
    auto *layout = new QGridLayout(part);
    layout->addWidget(new QLabel("Rotor interface/controller:"), 0, 0, 1, 2);
    layout->addWidget(m_interface = new QComboBox, 1, 0, 1, 2);
    // Items are added in model order, so a combo index is the same index that chooseInterface and
    // interfaceIndex use.
    for (const RotorInterface &entry : m_model.interfaces())
        m_interface->addItem(entry.name);
    m_interface->setCurrentIndex(m_model.interfaceIndex());
    layout->addWidget(m_portAddress = new QLabel, 2, 0, 1, 2);
    auto *names = new QLabel;
    QStringList rowNames;
    for (const ValueRow row : kRows)
        rowNames << valueRowName(row);
    // The row names go into one label, one per line, beside the list whose items follow the same
    // kRows order.
    names->setText(rowNames.join('\n'));
    layout->addWidget(names, 3, 0);
    layout->addWidget(m_values = new QListWidget, 3, 1);
    layout->addWidget(m_value = new QLineEdit, 4, 1);
    m_value->setToolTip("Changes have to be done in this field");
    layout->addWidget(m_correct = new QLabel("please, correct!"), 5, 1);
    m_correct->setStyleSheet("color: red");
    m_correct->hide();
    m_search = new QPushButton("Search");
    auto *help = new QPushButton("Help");
    help->setToolTip("Dipsplays hints for selected item");
    auto *store = new QPushButton("Store");
    layout->addWidget(m_search, 6, 0);
    layout->addWidget(help, 6, 1);
    layout->addWidget(store, 7, 0, 1, 2);
    // Search stays disabled until a chosen interface makes the model's searchEnabled() true.
    m_search->setEnabled(false);
    // rotctld's host and port, for the "Hamlib (network)" interface.
    layout->addWidget(m_hamlibAddress = new QLineEdit, 8, 0, 1, 2);
    m_hamlibAddress->setObjectName("hamlibAddress");
    m_hamlibAddress->setToolTip("Host and port of rotctld, e.g. localhost:4533");
    connect(m_hamlibAddress, &QLineEdit::textEdited, this, [this](const QString &text) {
        // The address is checked on every keystroke; rejected text stays in the field, shows the
        // shared "please, correct!" label and beeps.
        const bool accepted = m_model.setHamlibAddress(text);
        m_correct->setVisible(!accepted);
        if (!accepted)
            QApplication::beep();
    });

    // activated fires only for user choices, not for the setCurrentIndex above; after a choice,
    // Search and the value list follow the new interface.
    connect(m_interface, &QComboBox::activated, this, [this](int index) {
        m_model.chooseInterface(index);
        m_search->setEnabled(m_model.searchEnabled());
        refreshValues();
    });
    connect(m_search, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, {}, "*.* ", "Programs (*)");
        // A cancelled file dialog gives an empty name, which is passed on as std::nullopt so the
        // model can tell no choice from a chosen program.
        m_model.serverFound(file.isEmpty() ? std::nullopt : std::optional<QString>(file));
    });
    connect(m_values, &QListWidget::currentRowChanged, this, [this](int row) {
        // currentRow is -1 after clear(), so this guard keeps the edit field from reading an item
        // that does not exist.
        if (row >= 0)
            m_value->setText(m_values->item(row)->text());
    });
    connect(m_value, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int row = m_values->currentRow();
        if (row < 0)
            return;
        // Edits apply to the selected row only. The list item is then rewritten with the model's
        // text for that row, which can differ from the typed text, and the port address is redrawn
        // after every edit.
        const bool accepted = m_model.editValue(kRows[row], text);
        m_correct->setVisible(!accepted);
        if (!accepted)
            QApplication::beep();
        m_values->item(row)->setText(m_model.valueText(kRows[row]));
        m_portAddress->setText("Port  address: " + m_model.portAddress());
    });
    connect(help, &QPushButton::clicked, this, [this] {
        // With no row selected (-1), the help for the first row is shown.
        m_dialogs.inform(valueRowHelp(kRows[qMax(0, m_values->currentRow())]));
    });
    // Unlike the steering Store, this Store leaves the dialog open on success too.
    connect(store, &QPushButton::clicked, this, [this] {
        try {
            m_model.store();
        } catch (const platform::SettingsError &e) {
            m_dialogs.error(QString::fromStdString(e.what()));
        }
    });
    return part;
}

void RotorSetupDialog::refreshSteering()
{
    const RotorSettings &s = m_control.settings();
    // Checking a button from code does not emit idClicked, so this redraw does not feed back into
    // the model.
    m_updateMode->button(s.mode == UpdateMode::Interval ? 0 : 1)->setChecked(true);
    m_interval->setText(" " + QString::number(s.updateInterval, 'f', 0));
    m_minimumChange->setText(" " + QString::number(s.minimumChange, 'f', 0));
    // Only the spinner of the current mode is enabled, and the azimuth rule can be changed only in
    // position-change mode.
    m_interval->setEnabled(s.mode == UpdateMode::Interval);
    m_minimumChange->setEnabled(s.mode == UpdateMode::PositionChange);
    m_rule->button(s.rule == AzimuthRule::Constant ? 0 : 1)->setChecked(true);
    for (QAbstractButton *b : m_rule->buttons())
        b->setEnabled(s.mode == UpdateMode::PositionChange);
    m_flip->button(s.flip ? 1 : 0)->setChecked(true);
    m_maxAzimuth->button(s.rotor450 ? 1 : 0)->setChecked(true);
    m_maxAzimuthGroup->setEnabled(m_model.rotor450Enabled());
    m_decimals->setText(QString::number(s.decimals));
}

void RotorSetupDialog::refreshValues()
{
    m_values->clear();
    // The list is filled only when the model says values are shown. Setting row 0 triggers
    // currentRowChanged, which copies the first value into the edit field.
    if (m_model.valuesShown()) {
        for (const ValueRow row : kRows)
            m_values->addItem(m_model.valueText(row));
        m_values->setCurrentRow(0);
    }
    m_portAddress->setText("Port  address: " + m_model.portAddress());
    const auto hamlib = m_model.hamlibAddress();
    // The rotctld field is visible only while the model returns a Hamlib address.
    m_hamlibAddress->setVisible(hamlib.has_value());
    m_hamlibAddress->setText(hamlib.value_or(QString()));
}

void RotorSetupDialog::showEvent(QShowEvent *event)
{
    // A failing model show is reported but does not stop the dialog from opening; the value list
    // is filled again either way.
    try {
        m_model.show();
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
    }
    refreshValues();
    QDialog::showEvent(event);
}

} // namespace velkora::rotor
