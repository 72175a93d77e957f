// A keyboard described in the user's models.json opens with the keys of its own layout file, or,
// when that file cannot be read, is left out with a notice naming the file.
#include "hiddevicejoinframe.h"
#include "keyboardbutcustom.h"
#include "modelcatalogue.h"
#include "simulatedwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray resource(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
    ASSERT_TRUE(file.commit()) << path.toStdString();
}

// Our TL87 entry under another key, product id and layout file, and without a picture, as a user
// describes a keyboard of the same build; `key` TL87 keeps the product id.
QJsonObject tl87As(const QString &key, const QString &pid, const QString &layoutFile)
{
    const QJsonArray models =
        QJsonDocument::fromJson(resource(ModelCatalogue::embeddedFile())).object().value("models").toArray();
    for (const QJsonValue &v : models) {
        QJsonObject m = v.toObject();
        if (m.value("key").toString() != QLatin1String("TL87"))
            continue;
        m.insert("key", key);
        m.insert("layoutFile", layoutFile);
        if (key != QLatin1String("TL87")) {
            m.insert("links", QJsonArray{QJsonObject{{"link", "cable"}, {"vid", "1209"}, {"pid", pid}}});
            m.remove("picture");
        }
        return m;
    }
    ADD_FAILURE() << "no TL87 in the catalogue";
    return {};
}

QJsonObject withPictures(QJsonObject model, const char *card, const char *keyboard)
{
    model.insert("picture", QJsonObject{{"card", card}, {"keyboard", keyboard}});
    return model;
}

// The TL87 layout with its bottom row's keys taken away (11 keys): 76 keys.
QByteArray tl87WithoutBottomRow()
{
    QJsonObject layout =
        QJsonDocument::fromJson(resource(QStringLiteral(":/images/configDir/KeyInfo_TL87.config"))).object();
    QJsonArray row = layout.value("EveryKeyInfo_Row06").toArray();
    for (int i = 0; i < row.size(); ++i) {
        QJsonObject key = row.at(i).toObject();
        key.insert("Dec", 0);
        key.insert("Width", 0);
        row.replace(i, key);
    }
    layout.insert("EveryKeyInfo_Row06", row);
    return QJsonDocument(layout).toJson();
}

// The key buttons the user sees in the keyboard view.
int shownKeys(DDevicePage *page)
{
    auto *view = page->findChild<hidDeviceJoinFrame *>();
    if (!view)
        return -1;
    int shown = 0;
    for (keyboardButCustom *key : view->findChildren<keyboardButCustom *>()) {
        if (key->isVisible() && key->width() > 0 && key->height() > 0)
            ++shown;
    }
    return shown;
}

class UserModels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = QFileInfo(ModelCatalogue::userFile()).absolutePath();
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override
    {
        for (const QString &name : QDir(folder).entryList({"models.json", "*.config"}, QDir::Files))
            QFile::remove(QDir(folder).filePath(name));
        ModelCatalogue::instance().load();
    }

    QString folder;
};

TEST_F(UserModels, ADescribedKeyboardOpensWithTheKeysOfItsLayoutOrIsRefusedNamingTheFile)
{
    const QString catalogue = QDir::toNativeSeparators(ModelCatalogue::userFile());
    const struct
    {
        const char *name;
        QJsonObject model;
        const char *layoutFile; // written beside models.json when given
        QByteArray layout;
        const char *simulate;
        int keys; // shown in the keyboard view, or -1: refused with `notice`
        QString notice;
    } cases[] = {
        {"a new key with its own layout", tl87As("MY87", "00F1", "MY87.config"), "MY87.config",
         resource(QStringLiteral(":/images/configDir/KeyInfo_TL87.config")), "MY87", 87, QString()},
        {"a new key whose layout is missing", tl87As("MY88", "00F2", "MY88.config"), nullptr, QByteArray(),
         "MY88", -1,
         QStringLiteral("The keyboard MY88 described in %1 cannot be used: MY88.config cannot be opened: "
                        "No such file or directory")
             .arg(catalogue)},
        {"a built-in key replaced", tl87As("TL87", "0003", "TL87-mine.config"), "TL87-mine.config",
         tl87WithoutBottomRow(), "TL87", 76, QString()},
        {"a new key whose layout lists no keys", tl87As("MY89", "00F3", "MY89.config"), "MY89.config",
         QByteArray(R"({"Keyboard": {"KeyboardIntroduction": "89Key"}, "EveryKeyInfo_Row01": []})"), "MY89",
         -1,
         QStringLiteral("The keyboard MY89 described in %1 cannot be used: MY89.config lists no keys")
             .arg(catalogue)},
        {"a new key whose named pictures are missing",
         withPictures(tl87As("MY90", "00F4", "MY90.config"), "MY90-card.png", "MY90.png"), "MY90.config",
         resource(QStringLiteral(":/images/configDir/KeyInfo_TL87.config")), "MY90", 87, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(ModelCatalogue::userFile(),
                  QJsonDocument(QJsonObject{{"models", QJsonArray{c.model}}}).toJson());
        if (c.layoutFile)
            writeFile(QDir(folder).filePath(QLatin1String(c.layoutFile)), c.layout);

        SimulatedMainWindow sim(c.simulate, QStringLiteral(TL_OUTPUT_DIR));
        if (c.keys < 0) {
            sim.window().show();
            QMessageBox *box = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    box = sim.window().findChild<QMessageBox *>(QStringLiteral("modelRefusedBox"));
                    return box && box->isVisible();
                },
                testenv::kMustHappenMs));
            EXPECT_EQ(box->text(), c.notice);
            EXPECT_EQ(ModelCatalogue::instance().find(QLatin1String(c.simulate)), nullptr);
            EXPECT_TRUE(sim.backend() == nullptr || sim.backend()->keyboards().isEmpty());
            sim.window().grab().save(QStringLiteral(TL_SHOT_DIR "/usermodel-refused.png"));
        } else {
            ASSERT_TRUE(sim.open());
            EXPECT_TRUE(sim.window().findChild<QMessageBox *>(QStringLiteral("modelRefusedBox")) == nullptr);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return shownKeys(sim.page) == c.keys; }, testenv::kMustHappenMs))
                << "keys shown: " << shownKeys(sim.page);
            // A model without a picture, or whose picture is not there, is drawn from its layout,
            // on its card as in the view.
            auto *card = sim.window().findChild<QLabel *>(QStringLiteral("label_DeviceImage"));
            ASSERT_NE(card, nullptr);
            EXPECT_FALSE(card->pixmap(Qt::ReturnByValue).isNull());
            sim.window().grab().save(QStringLiteral(TL_SHOT_DIR "/usermodel-%1.png").arg(c.simulate));
        }
        sim.window().close();
        TearDown();
    }
}

} // namespace
