// The floor the game's start-up, memory and idle figures are measured against: a bare Qt
// Widgets program with one 600 × 450 window and one button, nothing loaded.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Floor");
    window.setFixedSize(600, 450);
    QPushButton button("Exit", &window);
    button.setGeometry(448, 374, 137, 41);
    QObject::connect(&button, &QPushButton::clicked, &window, &QWidget::close);
    window.show();
    return app.exec();
}
