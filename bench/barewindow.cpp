// The least a Qt widgets program with the same platform set-up pays before its first paint on X:
// the application object, the X connection, the font set-up for the family the program asks for,
// one window shown and painted. It prints the marker the program prints at its first key cap, so
// the start-up benchmark measures both the same way.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

class PaintedOnce : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_told) {
            m_told = true;
            std::fputs("keyboard view painted\n", stderr);
            std::fflush(stderr);
        }
        QPainter(this).fillRect(rect(), QColor(40, 40, 60));
    }

private:
    bool m_told = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 720);
    auto *layout = new QVBoxLayout(&window);
    auto *title = new QLabel(QStringLiteral("Device List"));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(16);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(new PaintedOnce);
    window.show();
    return app.exec();
}
