#include "keyinjector.h"
#include "testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sets the X server's keyboard layout as a user's desktop would; false when setxkbmap fails.
bool setLayout(const QString &layout, const QString &variant = QString(), const QString &option = QString())
{
    QStringList arguments{QStringLiteral("-layout"), layout,   QStringLiteral("-variant"), variant,
                          QStringLiteral("-option"), QString()};
    if (!option.isEmpty())
        arguments << QStringLiteral("-option") << option;
    return QProcess::execute(QStringLiteral("setxkbmap"), arguments) == 0;
}

// A focused line edit the pasted text arrives in.
class PasteTarget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(injector->isAvailable()) << "needs an X server with XTEST";
        edit.show();
        edit.activateWindow();
        edit.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit, testenv::kMustHappenMs));
    }
    void TearDown() override { setLayout(QStringLiteral("us")); }

    bool arrives(const QString &text)
    {
        return QTest::qWaitFor([&] { return edit.text() == text; }, testenv::kMustHappenMs);
    }

    std::unique_ptr<KeyInjector> injector = KeyInjector::createSystem();
    QLineEdit edit;
};

TEST_F(PasteTarget, PastesUnicodeTextIntoTheFocusedWindow)
{
    const QString text = QString::fromUtf8("h\xC3\xA9llo w\xC3\xB6rld \xE4\xB8\xAD");
    ASSERT_TRUE(injector->pasteText(text));
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    EXPECT_TRUE(arrives(text)) << edit.text().toStdString();
}

// The layout changes while the program runs, as a user switches it; Ctrl and V are wherever the
// layout of the moment puts them.
TEST_F(PasteTarget, PastesWithTheCurrentLayoutsCtrlAndV)
{
    struct Case
    {
        const char *layout;
        const char *variant;
        const char *option;
    };
    const Case cases[] = {
        {"us", "", ""},
        {"us", "dvorak", ""},        // V sits where a US keyboard has the full stop
        {"fr", "", ""},              // AZERTY
        {"us", "", "ctrl:swapcaps"}, // left Ctrl on the Caps Lock key
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.variant + " " + c.option);
        ASSERT_TRUE(setLayout(QString::fromLatin1(c.layout), QString::fromLatin1(c.variant),
                              QString::fromLatin1(c.option)));
        QGuiApplication::sync(); // the window takes the new key map from the server's notice
        edit.clear();
        const QString text =
            QStringLiteral("pasted on %1 %2").arg(QLatin1String(c.layout), QLatin1String(c.variant));
        ASSERT_TRUE(injector->pasteText(text));
        EXPECT_TRUE(arrives(text)) << "arrived: " << edit.text().toStdString();
    }
}

TEST_F(PasteTarget, LayoutWithoutLatinVStillPastes)
{
    // A Russian-only layout has no key that types a Latin v: the paste lends a spare key code the
    // v for Ctrl+V, as most programs take Ctrl+V by the key's symbol.
    ASSERT_TRUE(setLayout(QStringLiteral("ru")));
    QGuiApplication::sync(); // the window takes the new key map from the server's notice
    edit.clear();
    ASSERT_TRUE(injector->pasteText(QStringLiteral("typed on ru")));
    EXPECT_TRUE(arrives(QStringLiteral("typed on ru"))) << edit.text().toStdString();

    // Back on a layout with V, the same injector pastes again.
    ASSERT_TRUE(setLayout(QStringLiteral("us")));
    QGuiApplication::sync();
    edit.clear();
    ASSERT_TRUE(injector->pasteText(QStringLiteral("back")));
    EXPECT_TRUE(arrives(QStringLiteral("back"))) << edit.text().toStdString();
}

} // namespace
