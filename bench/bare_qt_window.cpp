// The yardstick for the game's idle cost: an empty Qt window of the main
// window's size, shown and left alone.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(442, 305);
    window.show();
    return QApplication::exec();
}
