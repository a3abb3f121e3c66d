#pragma once
// A warning that stands while a condition lasts (a controller switched off)
// without stopping the program: a box that is not modal, shown and hidden as
// the condition comes and goes. Without a display it is printed on standard
// error each time it appears.

#include <QString>

#include <memory>

class QMessageBox;

namespace velkora::platform {

class StandingMessage {
public:
    StandingMessage(const QString &title, const QString &text);
    ~StandingMessage();

    void setShown(bool shown);

private:
    QString m_text;
    std::unique_ptr<QMessageBox> m_box; // none without a display
    bool m_shown = false;
};

} // namespace velkora::platform
