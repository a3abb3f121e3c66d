#pragma once
// A rotor server that switches the motors itself (Zorbalt, Quindar): a target
// text without a blank is taken whole as the azimuth, a macro without any
// line applies the last target again, and the manual input's whole degrees
// are a target like any other.

#include "rotorservers/ServerFrame.h"
#include "rotorservers/TargetCommand.h"

#include <optional>

namespace velkora::rotorservers {

class MotorServer : public ServerHardware {
public:
    void target(const QString &command) final;
    void repeatTarget() override;
    void manualTarget(int azimuth, int elevation);

protected:
    explicit MotorServer(TargetSeparator separator) : m_separator(separator) {}
    // The azimuth and elevation texts of a target, remembered for a repeat.
    virtual void applyTarget(const QString &azimuth, const QString &elevation) = 0;

private:
    void take(const TargetTexts &texts);

    TargetSeparator m_separator;
    std::optional<TargetTexts> m_last;
};

} // namespace velkora::rotorservers
