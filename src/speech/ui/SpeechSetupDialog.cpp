/*
 * Builds the speech form: a voice list, three scroll bars, the announcement check box, and Test
 * and Save buttons. Every control signal calls a Talk method at once. refresh copies Talk's
 * positions back into the controls with their signals blocked, so filling the form never writes to
 * the engine. refresh runs at the end of construction and again on every show.
 */
#include "speech/ui/SpeechSetupDialog.h"

#include "platform/speech/SpeechScales.h"
#include "speech/Talk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velkora::speech {

namespace {
// Minimum width in pixels for each scroll bar.
constexpr int kScaleWidth = 200;
}

SpeechSetupDialog::SpeechSetupDialog(Talk &talk, QWidget *parent) : QDialog(parent), m_talk(talk), m_voice(new QComboBox(this))
{
    setWindowTitle("Speech");
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    m_voice->setObjectName("Voice");
    m_voice->addItems(m_talk.voices());
    form->addRow("Voice", m_voice);
    // The connection is made after addItems, so filling the list does not trigger chooseVoice.
    connect(m_voice, &QComboBox::currentIndexChanged, this, [this](int index) { m_talk.chooseVoice(index); });

    using namespace platform::speech;
    // addScale ties each bar to one Talk setter through a member-function pointer; the ranges come
    // from the speech layer's scale constants.
    m_rate = addScale("Rate", kRateMin, kRateMax, &Talk::setRate);
    form->addRow("Rate", m_rate);
    m_volume = addScale("Volume", kVolumeMin, kVolumeMax, &Talk::setVolume);
    form->addRow("Volume", m_volume);
    m_pitch = addScale("Pitch", kPitchMin, kPitchMax, &Talk::setPitch);
    form->addRow("Pitch", m_pitch);

    m_announce = new QCheckBox("AOS Announcement", this);
    connect(m_announce, &QCheckBox::toggled, this, [this](bool on) { m_talk.setAnnouncementsOn(on); });
    layout->addWidget(m_announce);
    layout->addWidget(new QLabel("(activates /de-activates  speech function temporarily)", this));

    auto *buttons = new QHBoxLayout;
    auto *test = new QPushButton("Test", this);
    connect(test, &QPushButton::clicked, this, [this] { m_talk.test(); });
    auto *save = new QPushButton("Save", this);
    connect(save, &QPushButton::clicked, this, [this] { m_talk.save(); });
    buttons->addWidget(test);
    buttons->addWidget(save);
    layout->addLayout(buttons);
    // refresh runs after every connection exists; its signal blockers keep it from sending the
    // values back to Talk.
    refresh();
}

QScrollBar *SpeechSetupDialog::addScale(const QString &caption, int low, int high, void (Talk::*set)(int))
{
    auto *bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(caption);
    bar->setRange(low, high);
    // A page step of 1 makes a click in the trough move the value by only one unit.
    bar->setPageStep(1);
    bar->setMinimumWidth(kScaleWidth);
    // Calls the setter chosen by the caller, e.g. Talk::setRate for the rate bar.
    connect(bar, &QScrollBar::valueChanged, this, [this, set](int value) { (m_talk.*set)(value); });
    return bar;
}

void SpeechSetupDialog::refresh()
{
    // Without these blockers each set below would fire a signal and call a Talk setter, sending
    // the same values back to the engine.
    const QSignalBlocker blockVoice(m_voice), blockRate(m_rate), blockVolume(m_volume), blockPitch(m_pitch),
        blockAnnounce(m_announce);
    // A stored index past the list's end, e.g. voice 5 with 3 voices installed, shows no selection
    // rather than a wrong voice.
    m_voice->setCurrentIndex(m_talk.voice() < m_voice->count() ? m_talk.voice() : -1);
    // QScrollBar clamps the value to its range, so an out-of-range model value shows at the nearer
    // end and is not written back.
    m_rate->setValue(m_talk.rate());
    m_volume->setValue(m_talk.volume());
    m_pitch->setValue(m_talk.pitch());
    m_announce->setChecked(m_talk.announcementsOn());
}

void SpeechSetupDialog::showEvent(QShowEvent *event)
{
    // Filled before the base class shows it, so the dialog never appears with stale values.
    refresh();
    QDialog::showEvent(event);
}

} // namespace velkora::speech
