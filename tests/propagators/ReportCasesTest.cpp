// The sample cases of Spacetrack Report No. 3: every printed time of all four
// models. The report ran in single precision, so agreement is to about 1e-5.

#include "TestElements.h"

#include "orbit/propagators/Propagator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velkora::orbit {
namespace {

// One printed row: tsince in minutes, then position and velocity components, compared against the
// propagator's km and km/s.
struct PrintedState {
    double tsince;
    double position[3];
    double velocity[3];
};

// Holds everything read from the cases file; a model finds its element set through the DATA name
// its MODEL line followed.
struct ReportCases {
    std::map<std::string, ElementSet> elements;              // by DATA name
    std::map<std::string, std::string> dataOfModel;          // model -> DATA name
    std::map<std::string, std::vector<PrintedState>> states; // model -> rows
};

// Reads the cases file line by line. Blank lines and lines starting with ';' or '#' are skipped. A
// DATA line takes the next two lines as its element set, read with century 1900. A MODEL line ties
// the model to the last DATA name seen. Any other line is a row, kept under the last model only if
// all seven numbers parse. A missing file yields empty maps.
ReportCases readReportCases()
{
    std::ifstream file(VELKORA_SOURCE_DIR "/tests/orbit/data/str3-test-cases.txt");
    ReportCases cases;
    std::string line, data, model;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "DATA") {
            words >> data;
            std::string line1, line2;
            std::getline(file, line1);
            std::getline(file, line2);
            cases.elements[data] = test::elementsFromLines(line1, line2, 1900);
        } else if (word == "MODEL") {
            words >> model;
            // MODEL must come after its DATA block, or the model is tied to the wrong set.
            cases.dataOfModel[model] = data;
        } else {
            PrintedState row{};
            std::istringstream numbers(line);
            numbers >> row.tsince >> row.position[0] >> row.position[1] >> row.position[2]
                >> row.velocity[0] >> row.velocity[1] >> row.velocity[2];
            if (numbers)
                cases.states[model].push_back(row);
        }
    }
    return cases;
}

// name is both the test name and the MODEL key; deepSpace is the kind the set must convert to.
struct ModelCase {
    const char *name;
    OrbitModel setting;
    bool deepSpace;
};

// The printed figures carry the report's single-precision arithmetic: they
// differ from exact ones by up to about 1e-6 of the vector's length (10 to
// 25 m in position). A wrong term shows up as kilometres.
constexpr double kRelativeTolerance = 2e-6;

class ReportCaseTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ReportCaseTest, ReproducesEveryPrintedState)
{
    const ModelCase &param = GetParam();
    const ReportCases cases = readReportCases();
    // This catches a missing or unreadable file, since the reader then returns empty maps.
    ASSERT_EQ(cases.dataOfModel.count(param.name), 1u) << "test data missing";
    const ElementSet &set = cases.elements.at(cases.dataOfModel.at(param.name));
    // The conversion's own deep-space flag must agree, so each case really runs the intended side
    // of the pair.
    ASSERT_EQ(set.deepSpace, param.deepSpace);
    const auto &rows = cases.states.at(param.name);
    // Each model's block has exactly five printed times.
    ASSERT_EQ(rows.size(), 5u);

    Propagator propagator;
    propagator.setModel(param.setting);
    propagator.load(set);
    for (const PrintedState &row : rows) {
        SCOPED_TRACE(testing::Message() << param.name << " at tsince " << row.tsince);
        // tsince is in minutes; dividing by 1440 gives days past epoch.
        const auto state = propagator.propagate(set.epochJD + row.tsince / 1440);
        ASSERT_TRUE(state.has_value());
        const Vector &p = state->position;
        const Vector &v = state->velocity;
        // Tolerances scale with the vector's length: a 7,000 km position allows 14 m, and a 7 km/s
        // velocity allows 1.4e-5 km/s.
        const double positionTolerance = kRelativeTolerance * p.w;
        const double velocityTolerance = kRelativeTolerance * v.w;
        EXPECT_NEAR(p.x, row.position[0], positionTolerance);
        EXPECT_NEAR(p.y, row.position[1], positionTolerance);
        EXPECT_NEAR(p.z, row.position[2], positionTolerance);
        EXPECT_NEAR(v.x, row.velocity[0], velocityTolerance);
        EXPECT_NEAR(v.y, row.velocity[1], velocityTolerance);
        EXPECT_NEAR(v.z, row.velocity[2], velocityTolerance);
        // w must be the Euclidean length of x, y and z to within a few units in the last place.
        EXPECT_DOUBLE_EQ(p.w, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
        EXPECT_DOUBLE_EQ(v.w, std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
    }
}

// The names are also the MODEL keys looked up in the file.
INSTANTIATE_TEST_SUITE_P(
    AllModels, ReportCaseTest,
    ::testing::Values(ModelCase{"SGP4", OrbitModel::Sgp4Sdp4, false},
                      ModelCase{"SDP4", OrbitModel::Sgp4Sdp4, true},
                      ModelCase{"SGP8", OrbitModel::Sgp8Sdp8, false},
                      ModelCase{"SDP8", OrbitModel::Sgp8Sdp8, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace velkora::orbit
