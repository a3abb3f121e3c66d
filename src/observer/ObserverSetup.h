#pragma once
// The Observer Setup dialog's logic: the six station values of SatIni.SQF
// as texts, edited one at a time and checked at once, the conversions
// between locator and position, the dialog clock, and "Store".

#include "observer/ObserverItems.h"
#include "platform/DialogService.h"
#include "tracker/TrackerSession.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace velkora::observer {

class ObserverSetup {
public:
    ObserverSetup(tracker::TrackerSession &session, platform::DialogService &dialogs);

    // Each showing: the texts of the session's station; the altitude is selected.
    void load();

    QString text(ObserverItem item) const { return m_texts[index(item)]; }
    ObserverItem selected() const { return m_selected; }
    void select(ObserverItem item) { m_selected = item; }

    // False when the user has to correct the field (beep and "   please, correct!"):
    // a refused text leaves the item as it was, an empty number field makes it "0".
    bool edit(ObserverItem item, const QString &text);

    bool locatorToDegreesEnabled() const { return m_selected == ObserverItem::Locator; }
    bool degreesToLocatorEnabled() const
    {
        return m_selected == ObserverItem::Longitude || m_selected == ObserverItem::Latitude;
    }
    // Asks first; sets longitude and latitude to the centre of the locator's
    // sub-square. False when the locator cannot be converted (the user must correct it).
    bool locatorToDegrees();
    // Sets the 6-character locator of the entered position.
    void degreesToLocator();

    // Writes SatIni.SQF and SatPos.SQF (the main window at mainTop, mainLeft)
    // and takes the values into the session. False when nothing was written:
    // a locator that is not 6 characters (warned, and the locator selected)
    // or a file that could not be written (reported).
    bool store(int mainTop, int mainLeft);

    // The PC's time now (with its own offset from UTC, which "auto" takes)
    // in the zone of the entered UTC offset.
    QString clockText(const QDateTime &now) const;

private:
    static std::size_t index(ObserverItem item) { return static_cast<std::size_t>(item); }
    QString &textOf(ObserverItem item) { return m_texts[index(item)]; }
    tracker::StationSettings stationToStore() const;

    tracker::TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    std::array<QString, kObserverItems.size()> m_texts;
    ObserverItem m_selected = ObserverItem::Altitude;
};

QString invalidLocatorMessage(const QString &locator);
inline constexpr const char *kLocatorToDegreesQuestion =
    "Longitude and latitude will be calculated for the center of the sub square.\n"
    "Therefore you should not continue if you entered already the exact longitude and\n"
    "latitude of your location.\n"
    "Do you want to continue?";

} // namespace velkora::observer
