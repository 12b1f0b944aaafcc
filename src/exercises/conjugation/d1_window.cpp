#include "d1_window.h"

#include "shell/toolkit/units.h"

namespace zelmo {

ExerciseLayout D1Window::layout()
{
    return {
        .number = 1,
        .frame = {.widthTwips = 9195,
                  .heightTwips = 5895,
                  .border = Form::Border::Sizable,
                  .backColor = 0x00808000},
        .font = historicFont(QStringLiteral("MS Sans Serif"), 8.25),
        .exitPlace = twips(2880, 0, 855, 495),
        .goToLabelPlace = twips(3720, 120, 2055, 375),
        .goToLabelColor = 0x00000000,
        .goTo = {{QStringLiteral("Command7"), QStringLiteral("&2"), twips(7800, 480, 495, 495),
                  QStringLiteral("d2")},
                 {QStringLiteral("Command15"), QStringLiteral("&3"), twips(8280, 480, 495, 495),
                  QStringLiteral("d3")},
                 {QStringLiteral("Command8"), QStringLiteral("&4"), twips(8760, 480, 495, 495),
                  QStringLiteral("d4")}},
        .charName = QStringLiteral("Command11"),
        .charPlace = twips(120, 5280, 735, 495),
        .legend = {.name = QStringLiteral("Label6"),
                   .place = twips(960, 5400, 8175, 375),
                   .font = historicFont(QStringLiteral("MS Sans Serif"), 12),
                   .foreColor = 0x00004080,
                   .backColor = 0x00FFFFFF,
                   .leading = QStringLiteral(" ")},
    };
}

D1Window::D1Window()
    : ExerciseWindow(layout())
{
}

void D1Window::load() { ExerciseWindow::load(); }

} // namespace zelmo
