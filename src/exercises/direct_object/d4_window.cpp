#include "d4_window.h"

#include "shell/toolkit/units.h"

namespace zelmo {

ExerciseLayout D4Window::layout()
{
    return {
        .number = 4,
        .frame = {.widthTwips = 9225,
                  .heightTwips = 5880,
                  .border = Form::Border::Sizable,
                  .backColor = 0x00808000},
        .font = historicFont(QStringLiteral("MS Sans Serif"), 8.25),
        .exitPlace = twips(3600, 0, 1215, 495),
        .goToLabelPlace = twips(4920, 120, 1935, 375),
        .goToLabelColor = 0x00FFFFFF,
        .goTo = {{QStringLiteral("Command5"), QStringLiteral("&1"), twips(6840, 0, 615, 495),
                  QStringLiteral("d1")},
                 {QStringLiteral("Command6"), QStringLiteral("&2"), twips(7440, 0, 615, 495),
                  QStringLiteral("d2")},
                 {QStringLiteral("Command7"), QStringLiteral("&3"), twips(8040, 0, 615, 495),
                  QStringLiteral("d3")},
                 {QStringLiteral("Command10"), QStringLiteral("&4"), twips(8640, 0, 615, 495),
                  QString()}},
        .charName = QStringLiteral("Command9"),
        .charPlace = twips(120, 5400, 855, 495),
        .legend = {.name = QStringLiteral("Label5"),
                   .place = twips(960, 5520, 8175, 375),
                   .font = historicFont(QStringLiteral("MS Serif"), 12),
                   .foreColor = 0x00000000,
                   .backColor = 0x00FFFFFF,
                   .leading = QString()},
    };
}

D4Window::D4Window()
    : ExerciseWindow(layout())
{
}

void D4Window::load() { ExerciseWindow::load(); }

} // namespace zelmo
