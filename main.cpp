// The program's entry: hands over to the start-up procedure.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel placeholder(QStringLiteral("Quillo CV - Resume"));
    placeholder.resize(640, 480);
    placeholder.show();
    return app.exec();
}
