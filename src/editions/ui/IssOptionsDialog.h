#pragma once
// VelkoraISS's "Options": the start switches it has, over the tracker's
// Options model; "Store" writes the edition's own start-switch file.

#include <QDialog>

#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QSpinBox;

namespace velkora::editions {
struct Edition;
}
namespace velkora::setup {
class Options;
enum class StartOption;
}

namespace velkora::editions {

class IssOptionsDialog : public QDialog {
    Q_OBJECT
public:
    IssOptionsDialog(setup::Options &options, const Edition &edition, int dotsPerInch, QWidget *parent);
    // Shows the model's values; screenWidth limits the window sizes offered.
    void refresh(int screenWidth);

private:
    setup::Options &m_options;
    const Edition &m_edition;
    int m_dotsPerInch;
    int m_screenWidth = 0;
    std::vector<std::pair<setup::StartOption, QCheckBox *>> m_startBoxes;
    QButtonGroup *m_centre;
    QButtonGroup *m_windowSize;
    QButtonGroup *m_maps;
    QSpinBox *m_redraw;
};

} // namespace velkora::editions
