#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    zelmo::prepareApplication();
    zelmo::startProgram();
    return QApplication::exec();
}
