// SGP8 fits its drag forms to analytic time derivatives of the mean-motion
// rate and the eccentricity rate. Each derivative must match a numerical
// derivative of the lower one along the motion of the elements.

#include "TestElements.h"

#include "orbit/propagators/Sgp8Common.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkora::orbit {
namespace {

// The mean elements moved on by dt minutes at the first-order rates of
// mean motion, eccentricity and perigee (the semi-major axis follows n).
MeanElements movedOn(const Sgp8Common &c, double dt)
{
    MeanElements m = c.mean;
    const Sgp8DragRates rates = sgp8DragRates(c);
    m.xnodp = c.mean.xnodp + c.xndt * dt;
    m.aodp = c.mean.aodp * std::pow(m.xnodp / c.mean.xnodp, -2.0 / 3.0);
    m.eo = c.mean.eo + rates.edot * dt;
    m.eosq = m.eo * m.eo;
    m.betao2 = 1 - m.eosq;
    m.betao = std::sqrt(m.betao2);
    m.omegao = c.mean.omegao + c.rates.xgdt1 * dt;
    return m;
}

template <class Quantity>
double rateOfChange(const Sgp8Common &c, Quantity quantity)
{
    const double dt = 5;
    return (quantity(sgp8Common(movedOn(c, dt))) - quantity(sgp8Common(movedOn(c, -dt)))) / (2 * dt);
}

TEST(Sgp8DragRatesTest, EachDerivativeMatchesTheNumericalOne)
{
    const struct {
        double eccentricity, revPerDay;
    } orbits[] = {{0.002, 15}, {0.02, 15}, {0.06, 15}, {0.2, 11}};
    for (const auto &orbit : orbits) {
        for (double argPerigee : {30.0, 150.0, 260.0}) {
            SCOPED_TRACE(testing::Message() << "e " << orbit.eccentricity << ", perigee " << argPerigee);
            const ElementSet set = test::elementsFromValues(63, 10, orbit.eccentricity, argPerigee,
                                                            30, orbit.revPerDay, 1e-3);
            const auto c = initialiseSgp8Common(set);
            ASSERT_TRUE(c);
            const Sgp8DragRates rates = sgp8DragRates(*c);

            const double xnddt = rateOfChange(*c, [](const Sgp8Common &s) { return s.xndt; });
            const double eddot =
                rateOfChange(*c, [](const Sgp8Common &s) { return sgp8DragRates(s).edot; });
            const double xntrdt =
                rateOfChange(*c, [](const Sgp8Common &s) { return sgp8DragRates(s).xnddt; });
            EXPECT_NEAR(rates.xnddt, xnddt, 1e-6 * std::fabs(xnddt));
            EXPECT_NEAR(rates.eddot, eddot, 1e-6 * std::fabs(eddot));
            EXPECT_NEAR(rates.xntrdt, xntrdt, 1e-6 * std::fabs(xntrdt));
        }
    }
}

} // namespace
} // namespace velkora::orbit
