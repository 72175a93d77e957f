// The advanced-keys dialog on a scratch store: the list, creating, deleting, selecting, the hold
// duration, the travel points, closing, and binding keys to the slots.
#include "cbnotice.h"
#include "dallkeysitemkey.h"
#include "dallkeysshowpage.h"
#include "ddksshowwidget.h"
#include "dseniorkeyeventlistitem.h"
#include "dseniorkeyspage.h"
#include "dstrokeconfigview.h"
#include "myslider.h"
#include "seniorkeystore.h"
#include "storefixture.h"
#include "textfit.h"
#include "userclick.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <cstring>

namespace {

class SeniorDialog : public SeniorStoreTest
{
protected:
    void TearDown() override
    {
        delete page.data();
        SeniorStoreTest::TearDown();
    }

    void open()
    {
        page = new DSeniorKeysPage;
        page->show();
        // The picker comes a moment after the dialog; its tiles can be clicked once it is shown.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return picker() && picker()->isVisible(); }, testenv::kMustHappenMs));
    }

    template <typename T = QWidget> T *child(const char *name) const
    {
        T *w = page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QToolButton *button(const char *name) const { return child<QToolButton>(name); }
    QString text(const char *name) const
    {
        if (auto *b = page->findChild<QAbstractButton *>(QLatin1String(name)))
            return b->text();
        return child<QLabel>(name)->text();
    }
    DAllKeysShowPage *picker() const { return page ? page->findChild<DAllKeysShowPage *>() : nullptr; }
    QWidget *leftPage() const { return child<QStackedWidget>("stackedWidget_Left")->currentWidget(); }
    QWidget *kindPage() const { return child<QStackedWidget>("stackedWidget_2")->currentWidget(); }
    QString toast() const { return page->findChild<CbNotice *>(QStringLiteral("notice_SeniorKeys"))->text(); }

    // The list rows, top to bottom.
    QList<DSeniorKeyEventListItem *> rows() const
    {
        QList<DSeniorKeyEventListItem *> list;
        QLayout *box = child("scrollAreaWidgetContents_2")->layout();
        for (int i = 0; i < box->count(); ++i) {
            if (auto *row = qobject_cast<DSeniorKeyEventListItem *>(box->itemAt(i)->widget()))
                list << row;
        }
        return list;
    }
    QList<int> rowIndexes() const
    {
        QList<int> indexes;
        for (DSeniorKeyEventListItem *row : rows())
            indexes << row->seniorKeyInfoStu().index;
        return indexes;
    }

    // Clicks the picker's tile of `usage`; the picker reports it with the tile's label.
    void clickTile(int usage)
    {
        for (DAllKeysItemKey *tile : picker()->findChildren<DAllKeysItemKey *>()) {
            if (tile->keyDec() == usage) {
                EXPECT_TRUE(clickShown(tile));
                return;
            }
        }
        ADD_FAILURE() << "no tile for usage " << usage;
    }

    void rightClickSlot(const char *name)
    {
        QToolButton *b = button(name);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(b, &enter);
        QTest::mousePress(b, Qt::RightButton, Qt::NoModifier, b->rect().center());
        QTest::mouseRelease(b, Qt::RightButton, Qt::NoModifier, b->rect().center());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
    }

    // Clicks the row's name: a click on one of its key boxes would choose that slot as well.
    void selectRow(int index)
    {
        for (DSeniorKeyEventListItem *row : rows()) {
            if (row->seniorKeyInfoStu().index == index) {
                EXPECT_TRUE(clickKey(row->findChild<QLabel *>(QStringLiteral("label_Type"))));
                return;
            }
        }
        ADD_FAILURE() << "no row " << index;
    }

    SeniorKeyInfoStu stored(int index) const
    {
        SeniorKeyInfoStu r{};
        EXPECT_TRUE(SeniorKeyStore::current().read(index, &r)) << index;
        return r;
    }

    void countWrites()
    {
        XmlStore::instance().setWriterForTesting([this](QIODevice &device, const QByteArray &data) {
            ++writes;
            return device.write(data);
        });
    }

    static SeniorKeyInfoStu record(int index, int type, const char *k1 = "", const char *k2 = "")
    {
        SeniorKeyInfoStu r = seniorkey::defaultRecord(index, type);
        std::strcpy(r.K1, k1);
        std::strcpy(r.K2, k2);
        return r;
    }

    QPointer<DSeniorKeysPage> page;
    int writes = 0;
};

TEST_F(SeniorDialog, AnEmptyStoreShowsTheEmptyPage)
{
    open();
    EXPECT_EQ(leftPage()->objectName(), QStringLiteral("page_EmptyTipAll"));
    EXPECT_EQ(text("label_TipInfo"), QStringLiteral("Senior keys is empty"));
    EXPECT_EQ(text("label_EventTotalNum"), QStringLiteral("0/40"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(page->hasSelection());
}

TEST_F(SeniorDialog, TheLowestIndexIsSelectedWithItsKindPage)
{
    add(record(5, SeniorKeyDKS));
    add(record(3, SeniorKeyMT, "4", "224"));
    open();
    EXPECT_EQ(rowIndexes(), (QList<int>{3, 5}));
    EXPECT_EQ(page->currentSeniorKey().index, 3);
    EXPECT_EQ(leftPage()->objectName(), QStringLiteral("page_SeniorKesOperate"));
    EXPECT_EQ(kindPage()->objectName(), QStringLiteral("page_MT"));
    EXPECT_EQ(text("toolButton_HoldKey"), QStringLiteral("A"));
    EXPECT_EQ(text("toolButton_ClickKey"), QStringLiteral("L_Ctrl"));
    EXPECT_EQ(text("label_EventTotalNum"), QStringLiteral("2/40"));

    selectRow(5);
    EXPECT_EQ(page->currentSeniorKey().index, 5);
    EXPECT_EQ(kindPage()->objectName(), QStringLiteral("page_DKS"));
    EXPECT_EQ(text("toolButton_HoldKey"), QString());
    EXPECT_EQ(page->findChild<DDksShowWidget *>()->getSeniorKeyInfoStu().index, 5);
}

TEST_F(SeniorDialog, CreateMakesTheChosenKindAndShowsIt)
{
    add(record(1, SeniorKeyDKS));
    add(record(2, SeniorKeyDKS));
    open();
    ASSERT_TRUE(clickShown(child<QRadioButton>("radioButton_MT")));
    // The kind choice is for the next creation; the shown record keeps its page.
    EXPECT_EQ(kindPage()->objectName(), QStringLiteral("page_DKS"));
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_NewCreate")));
    EXPECT_EQ(toast(), QStringLiteral("Create senior keys successful"));
    EXPECT_EQ(rowIndexes(), (QList<int>{1, 2, 3}));
    const SeniorKeyInfoStu created = stored(3);
    EXPECT_EQ(created.type, SeniorKeyMT);
    EXPECT_STREQ(created.name, "MT3");
    EXPECT_EQ(text("label_EventTotalNum"), QStringLiteral("3/40"));

    // The editor shows the new key at once, and the next tile goes into it.
    EXPECT_EQ(page->currentSeniorKey().index, 3);
    EXPECT_EQ(kindPage()->objectName(), QStringLiteral("page_MT"));
    EXPECT_TRUE(button("toolButton_HoldKey")->isChecked());
    clickTile(4);
    EXPECT_EQ(text("toolButton_HoldKey"), QStringLiteral("A"));
    EXPECT_STREQ(stored(3).K1, "4");
    EXPECT_STREQ(stored(1).K1, "");
}

// A user quicker than the key picker: what the first clicks did stays once the picker is there.
TEST_F(SeniorDialog, WhatTheUserDidBeforeTheKeyPickerCameStays)
{
    // A key made earlier, in a dialog since closed.
    open();
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_NewCreate")));
    ASSERT_EQ(rowIndexes(), (QList<int>{1}));
    delete page.data();

    page = new DSeniorKeysPage;
    page->show();
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_NewCreate")));
    ASSERT_EQ(page->currentSeniorKey().index, 2);
    ASSERT_TRUE(clickShown(child<QLabel>("label_Stroke01")));
    QPointer<DStrokeConfigView> travel = page->findChild<DStrokeConfigView *>();
    ASSERT_FALSE(travel.isNull());

    ASSERT_TRUE(
        QTest::qWaitFor([this] { return picker() && picker()->isVisible(); }, testenv::kMustHappenMs));
    EXPECT_EQ(page->currentSeniorKey().index, 2) << "the key just made stays selected";
    EXPECT_EQ(rowIndexes(), (QList<int>{1, 2}));
    EXPECT_FALSE(travel.isNull());
    EXPECT_TRUE(travel && travel->isVisible()) << "the travel pop-up stays open";
}

TEST_F(SeniorDialog, TheKindChoiceShowsTheSelectedRecordsKind)
{
    add(record(1, SeniorKeyDKS));
    add(record(2, SeniorKeyMT));
    add(record(3, SeniorKeyTGL));
    open();
    const struct
    {
        int index;
        const char *kind;
    } cases[] = {
        {2, "radioButton_MT"}, {3, "radioButton_TGL"}, {1, "radioButton_DKS"}, {3, "radioButton_TGL"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        selectRow(c.index);
        for (const char *kind : {"radioButton_DKS", "radioButton_MT", "radioButton_TGL"})
            EXPECT_EQ(child<QRadioButton>(kind)->isChecked(), std::strcmp(kind, c.kind) == 0) << kind;
    }
    // Create makes the kind the user sees chosen.
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_NewCreate")));
    EXPECT_EQ(stored(4).type, SeniorKeyTGL);
}

TEST_F(SeniorDialog, AKeyBoxOfAListRowChoosesThatSlot)
{
    add(record(1, SeniorKeyDKS));
    add(record(2, SeniorKeyMT));
    open();
    const struct
    {
        int selectedBefore;
        int index;       // the row clicked
        const char *box; // the key box clicked in it
        const char *slot;
        int usage;
        int field; // 1..4: K1..K4
    } cases[] = {
        {1, 1, "label_SeniorKey03", "toolButton_SeniorKey03", 4, 3},
        {2, 1, "label_SeniorKey04", "toolButton_SeniorKey04", 5, 4},
        {1, 2, "label_SeniorKey02", "toolButton_ClickKey", 6, 2},
        {2, 2, "label_SeniorKey01", "toolButton_HoldKey", 7, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " of " + std::to_string(c.index));
        selectRow(c.selectedBefore);
        // Another slot chosen in the editor first, where the record has one.
        if (c.selectedBefore == c.index) {
            ASSERT_TRUE(clickShown(button(c.index == 1 ? "toolButton_SeniorKey02" : "toolButton_ClickKey")));
        }
        DSeniorKeyEventListItem *row = rows()[c.index - 1];
        ASSERT_TRUE(clickKey(row->findChild<QLabel *>(QLatin1String(c.box))));
        EXPECT_EQ(page->currentSeniorKey().index, c.index);
        EXPECT_TRUE(button(c.slot)->isChecked());
        const SeniorKeyInfoStu before = stored(c.index);
        clickTile(c.usage);
        const SeniorKeyInfoStu after = stored(c.index);
        const char *const was[4] = {before.K1, before.K2, before.K3, before.K4};
        const char *const now[4] = {after.K1, after.K2, after.K3, after.K4};
        for (int i = 0; i < 4; ++i) {
            const std::string expected = i + 1 == c.field ? std::to_string(c.usage) : std::string(was[i]);
            EXPECT_EQ(std::string(now[i]), expected) << "K" << i + 1;
        }
    }
}

TEST_F(SeniorDialog, TheFortyFirstIsRefused)
{
    for (int i = 1; i <= 39; ++i)
        add(record(i, SeniorKeyTGL));
    open();
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_NewCreate")));
    EXPECT_EQ(text("label_EventTotalNum"), QStringLiteral("40/40"));
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_NewCreate")));
    EXPECT_EQ(toast(), QStringLiteral("The number of senior keys has reached the maximum"));
    QList<SeniorKeyInfoStu> all;
    ASSERT_TRUE(SeniorKeyStore::current().readAll(&all));
    EXPECT_EQ(all.size(), 40);
}

// A damaged store is kept aside and made anew when the dialog reads it, so a key is made at once;
// one that cannot be read at all (here a folder in its place) stays, and numbering from a list the
// store did not confirm could reuse a number that is taken: the create is refused.
TEST_F(SeniorDialog, CreateAfterADamagedReadWorksAndAfterAFailedReadIsRefused)
{
    const QString path = QFile::decodeName(m_path);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<not a store");
    }
    XmlStore::instance().clearCache();
    open();
    const QStringList copies = QDir(m_dir.path()).entryList({"SeniorKeyConfig.xml.broken-*"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    QFile copy(m_dir.filePath(copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("<not a store"));
    EXPECT_EQ(text("label_EventTotalNum"), QStringLiteral("0/40"));
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_NewCreate")));
    EXPECT_EQ(text("label_EventTotalNum"), QStringLiteral("1/40"));
    QList<SeniorKeyInfoStu> stored;
    ASSERT_TRUE(SeniorKeyStore::current().readAll(&stored));
    EXPECT_EQ(stored.size(), 1);
    delete page.data();

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    XmlStore::instance().clearCache();
    open();
    EXPECT_EQ(text("label_EventTotalNum"), QStringLiteral("0/40"));
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_NewCreate")));
    // Refused with the reason: the store is no file.
    EXPECT_EQ(toast(), QStringLiteral("SeniorKeyConfig.xml is not a regular file"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(QDir(m_dir.path()).entryList({"SeniorKeyConfig.xml.broken-*"}, QDir::Files).size(), 1);
}

TEST_F(SeniorDialog, DeletingTheOnlyRecordThenClosingReportsTheChangedListFirst)
{
    add(record(1, SeniorKeyDKS));
    open();
    QStringList order;
    QObject::connect(DDataManager::getInstance(), &DDataManager::sigSeniorKeysListItemHaveChanged, page,
                     [&order] { order << QStringLiteral("list changed"); });
    QObject::connect(page, &DSeniorKeysPage::sigSeniorKeysPageClose,
                     [&order] { order << QStringLiteral("close"); });
    QTest::mouseClick(rows().first()->findChild<QPushButton *>(QStringLiteral("pushButton_DeleteEvent")),
                      Qt::LeftButton);
    EXPECT_EQ(toast(), QStringLiteral("Delete senior keys successful"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(leftPage()->objectName(), QStringLiteral("page_EmptyTipAll"));
    EXPECT_EQ(text("label_EventTotalNum"), QStringLiteral("0/40"));
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_Close")));
    EXPECT_EQ(order, (QStringList{QStringLiteral("list changed"), QStringLiteral("close")}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return page.isNull(); }, testenv::kMustHappenMs))
        << "the dialog deletes itself";
}

TEST_F(SeniorDialog, EscClosesLikeCloseAndBindingAloneReportsNoListChange)
{
    add(record(1, SeniorKeyDKS));
    open();
    QSignalSpy changed(DDataManager::getInstance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
    QSignalSpy closed(page.data(), &DSeniorKeysPage::sigSeniorKeysPageClose);
    clickTile(4);
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return page.isNull(); }, testenv::kMustHappenMs));
}

TEST_F(SeniorDialog, DeletingARecordKeysStillUseAsksFirst)
{
    add(record(1, SeniorKeyDKS));
    const QString folder = DDataManager::getInstance()->userConfigPath() + QStringLiteral("/TL68HE/SNDEL");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray fn = QFile::encodeName(folder + QStringLiteral("/appProfile_FN.xml"));
    ASSERT_TRUE(CQuelmoXML_CreateXMLFile(fn.constData()));
    ASSERT_TRUE(CQuelmoXML_CreateProFileXmlParentNode(fn.constData(), "1", "Profile1", 0));
    ASSERT_TRUE(
        CQuelmoXML_AddProFileMacroWithKeyInfoItem(fn.constData(), "1", "4", "A", "40", "0", "0", "1"));
    open();
    const auto removeButton = [this] {
        return rows().first()->findChild<QPushButton *>(QStringLiteral("pushButton_DeleteEvent"));
    };
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        ASSERT_TRUE(clickShown(removeButton()));
        // The box of the answer before may still wait for its deletion.
        QMessageBox *box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (auto *shown : page->findChildren<QMessageBox *>(QStringLiteral("seniorKeyInUseBox")))
                    box = shown->isVisible() ? shown : box;
                return box != nullptr;
            },
            testenv::kMustHappenMs));
        ASSERT_TRUE(clickShown(box->button(answer)));
        QCoreApplication::processEvents();
        EXPECT_EQ(rows().size(), answer == QMessageBox::No ? 1 : 0);
    }
    QDir(folder).removeRecursively();
}

TEST_F(SeniorDialog, HoldDurationShowsTheRecordAndStoresOnlyOnRelease)
{
    const struct
    {
        int valueTime;
        int slider;
        const char *label;
    } cases[] = {{150, 15, "150ms"}, {1000, 100, "1000ms"}, {123, 15, "123ms"}};
    int index = 1;
    for (const auto &c : cases) {
        SeniorKeyInfoStu r = record(index++, SeniorKeyMT);
        r.ValueTime = c.valueTime;
        add(r);
    }
    open();
    auto *slider = child<MySlider>("horizontalSlider_HoldDuration");
    for (int i = 0; i < 3; ++i) {
        selectRow(i + 1);
        EXPECT_EQ(slider->value(), cases[i].slider) << cases[i].valueTime;
        EXPECT_EQ(text("label_HoldDuration"), QLatin1String(cases[i].label));
    }

    selectRow(1);
    countWrites();
    slider->setSliderDown(true);
    slider->setValue(42);
    EXPECT_EQ(text("label_HoldDuration"), QStringLiteral("420ms"));
    EXPECT_EQ(writes, 0) << "moving without a release stores nothing";
    slider->setSliderDown(false);
    EXPECT_EQ(stored(1).ValueTime, 420);
    EXPECT_EQ(page->currentSeniorKey().ValueTime, 420);
}

TEST_F(SeniorDialog, TravelPointsShowWithTheOuterOnesAsLinks)
{
    add(record(1, SeniorKeyDKS));
    open();
    EXPECT_TRUE(text("label_Stroke01").contains(QStringLiteral(">1.5mm</span>")));
    EXPECT_TRUE(text("label_Stroke01").contains(QStringLiteral("underline")));
    EXPECT_EQ(text("label_Stroke02"), QStringLiteral("3.6mm"));
    EXPECT_EQ(text("label_Stroke03"), QStringLiteral("3.6mm"));
    EXPECT_TRUE(text("label_Stroke04").contains(QStringLiteral(">1.5mm</span>")));
}

TEST_F(SeniorDialog, TheTravelPointPopupUpdatesTheLabelsAndItsOverlayGoesHoweverItCloses)
{
    add(record(1, SeniorKeyDKS));
    open();
    for (bool viaCloseButton : {true, false}) {
        emit child<QLabel>("label_Stroke04")->linkActivated(QStringLiteral("Company|1.5mm|"));
        auto *view = page->findChild<DStrokeConfigView *>();
        ASSERT_NE(view, nullptr);
        QWidget *overlay = page->findChild<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->isVisible());
        if (viaCloseButton) {
            auto *slider = view->findChild<MySlider *>(QStringLiteral("horizontalSlider_StrokeView"));
            slider->setSliderDown(true);
            slider->setValue(22);
            slider->setSliderDown(false);
            EXPECT_TRUE(text("label_Stroke01").contains(QStringLiteral(">2.2mm</span>")));
            EXPECT_EQ(stored(1).stroke[3], 22);
            EXPECT_EQ(page->findChild<DDksShowWidget *>()->getSeniorKeyInfoStu().stroke[0], 22);
            ASSERT_TRUE(clickShown(view->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        } else {
            view->close();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->findChild<DStrokeConfigView *>() == nullptr; },
                                    testenv::kMustHappenMs));
        EXPECT_FALSE(overlay->isVisible()) << (viaCloseButton ? "close button" : "closed otherwise");
    }
}

TEST_F(SeniorDialog, EscapeClosesTheTravelPointPopupAndLeavesTheDialogOpen)
{
    add(record(1, SeniorKeyDKS));
    open();
    QSignalSpy closed(page.data(), &DSeniorKeysPage::sigSeniorKeysPageClose);
    auto *link = child<QLabel>("label_Stroke01");
    ASSERT_TRUE(clickShown(link));
    auto *view = page->findChild<DStrokeConfigView *>();
    ASSERT_NE(view, nullptr) << "the travel link opens its pop-up";
    QWidget *overlay = page->findChild<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isActiveWindow(); }, testenv::kMustHappenMs))
        << "the pop-up takes the keyboard when it opens";
    // The key goes where the keyboard is: the focused widget of the active window.
    QWidget *target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->findChild<DStrokeConfigView *>() == nullptr; },
                                testenv::kMustHappenMs));
    EXPECT_FALSE(overlay->isVisible()) << "the dialog is no longer dimmed";
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(closed.count(), 0) << "Escape closes the pop-up only, not the dialog under it";
}

// A key's label reads as printed on the key, also where the layout runs right to left.
TEST_F(SeniorDialog, PickerLabelsKeepTheirOrderRightToLeft)
{
    const auto leftToRightAgain = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    QApplication::setLayoutDirection(Qt::RightToLeft);
    open();
    for (const char *label : {"Num.+", "0)", "[{", "Num./"}) {
        DAllKeysItemKey *tile = nullptr;
        for (DAllKeysItemKey *t : picker()->findChildren<DAllKeysItemKey *>())
            tile = t->keyCharacter() == QLatin1String(label) ? t : tile;
        ASSERT_NE(tile, nullptr) << label;
        // The tile as the program shows it in a language written left to right.
        const QImage shown = tile->grab().toImage();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        const QImage leftToRight = tile->grab().toImage();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        EXPECT_EQ(shown, leftToRight) << label << " is drawn reordered";
    }
}

// --- binding

TEST_F(SeniorDialog, SingleKeyGoesIntoTheChosenSlotOfEachKind)
{
    add(record(1, SeniorKeyDKS));
    add(record(2, SeniorKeyMT));
    add(record(3, SeniorKeyTGL));
    open();
    const struct
    {
        int index;
        const char *slot; // clicked first, when not the default
        int usage;
        const char *shown;
        const char *field; // "K1".."K4"
        const char *value;
    } cases[] = {
        {1, "toolButton_SeniorKey02", 4, "A", "K2", "4"},
        {1, "toolButton_SeniorKey04", 224, "L_Ctrl", "K4", "224"},
        {2, nullptr, 4, "A", "K1", "4"},
        {2, "toolButton_ClickKey", 224, "L_Ctrl", "K2", "224"},
        {3, nullptr, 4, "A", "K1", "4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.slot ? c.slot : "default slot") + " of " + std::to_string(c.index));
        selectRow(c.index);
        QToolButton *target = nullptr;
        if (c.slot) {
            target = button(c.slot);
            ASSERT_TRUE(clickShown(target));
        } else {
            target = button(c.index == 2 ? "toolButton_HoldKey" : "toolButton_TglKey");
        }
        clickTile(c.usage);
        EXPECT_EQ(target->text(), QLatin1String(c.shown));
        const SeniorKeyInfoStu s = stored(c.index);
        const char *fields[4] = {s.K1, s.K2, s.K3, s.K4};
        EXPECT_STREQ(fields[c.field[1] - '1'], c.value);
        if (c.index == 3) {
            EXPECT_EQ(s.tglFlag, 1);
        }
        const SeniorKeyInfoStu shown = page->currentSeniorKey();
        EXPECT_EQ(std::memcmp(&shown, &s, sizeof s), 0) << "the dialog shows what is stored";
        auto *row = rows()[c.index - 1];
        const SeniorKeyInfoStu inRow = row->seniorKeyInfoStu();
        EXPECT_EQ(std::memcmp(&inRow, &s, sizeof s), 0) << "the row shows what is stored";
    }
    selectRow(1);
    EXPECT_STREQ(page->findChild<DDksShowWidget *>()->getSeniorKeyInfoStu().K2, "4");
}

TEST_F(SeniorDialog, ACombinationGrowsOnTheSlotAndIsStoredWhole)
{
    add(record(1, SeniorKeyDKS));
    open();
    ASSERT_TRUE(clickShown(child<QRadioButton>("radioButton_CombinationKeys")));
    QStringList shown;
    for (int usage : {224, 225, 226, 4}) {
        clickTile(usage);
        shown << text("toolButton_SeniorKey01");
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("L_CTRL"), QStringLiteral("L_CTRL+L_SHIFT"),
                                  QStringLiteral("L_CTRL+L_SHIFT"), QStringLiteral("L_CTRL+L_SHIFT+A")}));
    EXPECT_STREQ(stored(1).K1, "3,4");
    EXPECT_EQ(rows().first()->findChild<QLabel *>(QStringLiteral("label_SeniorKey01"))->text(),
              QStringLiteral("L_CTRL+L_SHIFT+A"));
}

// A combination bound to a new key shows whole within its frame in the list, however many keys
// the row shows.
TEST_F(SeniorDialog, AListRowShowsEachBoundKeyWholeWithinItsFrame)
{
    open();
    const struct
    {
        const char *type;
        const char *slot;
        std::initializer_list<int> usages;
        const char *text;
    } cases[] = {
        {"radioButton_TGL", "toolButton_TglKey", {224, 8}, "L_CTRL+E"},
        {"radioButton_MT", "toolButton_HoldKey", {224, 225, 8}, "L_CTRL+L_SHIFT+E"},
        {"radioButton_DKS", "toolButton_SeniorKey01", {224, 225, 4}, "L_CTRL+L_SHIFT+A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Created as the user creates it: the kind chosen, Create, and the new row clicked.
        const QList<int> existing = rowIndexes();
        ASSERT_TRUE(clickShown(child<QRadioButton>(c.type)));
        ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_NewCreate")));
        int index = -1;
        for (int i : rowIndexes()) {
            if (!existing.contains(i))
                index = i;
        }
        ASSERT_NE(index, -1) << "no record was created";
        selectRow(index);
        ASSERT_EQ(page->currentSeniorKey().index, index);
        ASSERT_TRUE(clickShown(button(c.slot)));
        ASSERT_TRUE(clickShown(child<QRadioButton>("radioButton_CombinationKeys")));
        for (int usage : c.usages)
            clickTile(usage);
        ASSERT_TRUE(clickShown(child<QRadioButton>("radioButton_SingleKey")));
        DSeniorKeyEventListItem *row = nullptr;
        for (DSeniorKeyEventListItem *r : rows()) {
            if (r->seniorKeyInfoStu().index == index)
                row = r;
        }
        ASSERT_NE(row, nullptr);
        auto *label = row->findChild<QLabel *>(QStringLiteral("label_SeniorKey01"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return label->isVisible(); }, testenv::kMustHappenMs));
        EXPECT_EQ(label->text(), QLatin1String(c.text));
        // Looked at once the row has been laid out, as the user sees it.
        QCoreApplication::processEvents();
        // The text stays clear of the label's 1 px border on either side, and the row keeps every
        // key inside it, none over another.
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(textWidth, label->width() - 4) << "in " << label->width() << " px";
        QRect previous;
        for (QLabel *key :
             row->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^label_SeniorKey")))) {
            if (!key->isVisible())
                continue;
            const QRect r(key->mapTo(row, QPoint(0, 0)), key->size());
            EXPECT_LE(r.right(), row->width()) << key->objectName().toStdString();
            EXPECT_FALSE(r.intersects(previous))
                << key->objectName().toStdString() << " lies over the key before it";
            previous = r;
        }
        const auto *bin = row->findChild<QWidget *>(QStringLiteral("frame_Right"));
        EXPECT_LE(previous.right(), bin->mapTo(row, QPoint(0, 0)).x())
            << "the last key runs into the delete button";
        row->grab().save(QStringLiteral(TL_SHOT_DIR "/advancedkeys-row-%1.png")
                             .arg(QString::fromLatin1(c.type).toLower()));
    }
}

TEST_F(SeniorDialog, AHalfBuiltCombinationNeverReachesAnotherSlotOrRecord)
{
    add(record(1, SeniorKeyDKS, "5"));
    add(record(2, SeniorKeyDKS));
    open();
    ASSERT_TRUE(clickShown(child<QRadioButton>("radioButton_CombinationKeys")));

    // Slot change: the started combination is dropped and slot 1 shows its key again.
    clickTile(224);
    EXPECT_EQ(text("toolButton_SeniorKey01"), QStringLiteral("L_CTRL"));
    ASSERT_TRUE(clickShown(button("toolButton_SeniorKey02")));
    EXPECT_EQ(text("toolButton_SeniorKey01"), QStringLiteral("B"));
    clickTile(4); // a key without a modifier first is ignored
    EXPECT_STREQ(stored(1).K2, "");

    // Record change.
    clickTile(225);
    selectRow(2);
    clickTile(4);
    EXPECT_STREQ(stored(2).K1, "");

    // Mode change.
    clickTile(226);
    ASSERT_TRUE(clickShown(child<QRadioButton>("radioButton_SingleKey")));
    EXPECT_EQ(text("toolButton_SeniorKey01"), QString());
    ASSERT_TRUE(clickShown(child<QRadioButton>("radioButton_CombinationKeys")));
    clickTile(4);
    EXPECT_STREQ(stored(2).K1, "");
}

TEST_F(SeniorDialog, AnUnknownKeyEndsTheCombinationAndTheSlotShowsWhatIsStored)
{
    add(record(1, SeniorKeyDKS, "5"));
    open();
    ASSERT_TRUE(clickShown(child<QRadioButton>("radioButton_CombinationKeys")));
    clickTile(230);
    EXPECT_EQ(text("toolButton_SeniorKey01"), QStringLiteral("R_ALT"));
    countWrites();
    emit picker()->sigKeyListClicked(999, QStringLiteral("?"));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(text("toolButton_SeniorKey01"), QStringLiteral("B"));
    // The next click starts a new combination.
    clickTile(224);
    clickTile(4);
    EXPECT_STREQ(stored(1).K1, "1,4");
}

TEST_F(SeniorDialog, ARefusedChangeShowsWhatTheStoreKept)
{
    add(record(1, SeniorKeyDKS, "5"));
    add(record(2, SeniorKeyMT));
    open();
    failWrites();
    ASSERT_TRUE(clickShown(button("toolButton_SeniorKey02")));
    clickTile(4);
    EXPECT_EQ(text("toolButton_SeniorKey02"), QString());
    EXPECT_EQ(toast(), QStringLiteral("Operate failed"));
    EXPECT_STREQ(page->currentSeniorKey().K2, "");
    EXPECT_STREQ(page->findChild<DDksShowWidget *>()->getSeniorKeyInfoStu().K2, "");
    EXPECT_STREQ(rows().first()->seniorKeyInfoStu().K2, "");

    selectRow(2);
    auto *slider = child<MySlider>("horizontalSlider_HoldDuration");
    slider->setSliderDown(true);
    slider->setValue(60);
    slider->setSliderDown(false);
    EXPECT_EQ(slider->value(), 15);
    EXPECT_EQ(text("label_HoldDuration"), QStringLiteral("150ms"));
    EXPECT_EQ(page->currentSeniorKey().ValueTime, 150);
}

TEST_F(SeniorDialog, RightClickUnbindsTheHoveredSlot)
{
    add(record(1, SeniorKeyDKS, "4", "5"));
    SeniorKeyInfoStu dks = stored(1);
    std::strcpy(dks.K3, "224");
    std::strcpy(dks.K4, "3,4");
    ASSERT_TRUE(SeniorKeyStore::current().modify(&dks));
    add(record(2, SeniorKeyMT, "4", "5"));
    SeniorKeyInfoStu tgl = record(3, SeniorKeyTGL, "4");
    tgl.tglFlag = 1;
    add(tgl);
    open();
    const struct
    {
        int index;
        const char *slot;
        int field;
    } cases[] = {{1, "toolButton_SeniorKey01", 0}, {1, "toolButton_SeniorKey02", 1},
                 {1, "toolButton_SeniorKey03", 2}, {1, "toolButton_SeniorKey04", 3},
                 {2, "toolButton_HoldKey", 0},     {2, "toolButton_ClickKey", 1},
                 {3, "toolButton_TglKey", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slot);
        selectRow(c.index);
        EXPECT_FALSE(text(c.slot).isEmpty());
        rightClickSlot(c.slot);
        EXPECT_EQ(text(c.slot), QString());
        const SeniorKeyInfoStu s = stored(c.index);
        const char *fields[4] = {s.K1, s.K2, s.K3, s.K4};
        EXPECT_STREQ(fields[c.field], "");
        if (c.index == 3) {
            EXPECT_EQ(s.tglFlag, 0);
            EXPECT_EQ(rows()[2]->findChild<QLabel *>(QStringLiteral("label_SeniorKey01"))->text(), QString());
        }
    }
    // An empty slot is still rewritten; a right press outside the slots does nothing.
    countWrites();
    rightClickSlot("toolButton_TglKey");
    EXPECT_EQ(writes, 1);
    QTest::mousePress(page, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(writes, 1);
}

TEST_F(SeniorDialog, AnotherRecordStartsOnItsFirstSlot)
{
    add(record(1, SeniorKeyDKS));
    add(record(2, SeniorKeyMT));
    open();
    ASSERT_TRUE(clickShown(button("toolButton_SeniorKey03")));
    selectRow(2);
    ASSERT_TRUE(clickShown(button("toolButton_ClickKey")));
    selectRow(1);
    EXPECT_TRUE(button("toolButton_SeniorKey01")->isChecked());
    clickTile(4);
    EXPECT_STREQ(stored(1).K1, "4");
    EXPECT_STREQ(stored(1).K3, "");
    selectRow(2);
    EXPECT_TRUE(button("toolButton_HoldKey")->isChecked());
    clickTile(5);
    EXPECT_STREQ(stored(2).K1, "5");
    EXPECT_STREQ(stored(2).K2, "");
}

TEST_F(SeniorDialog, ExplanationTipsAreReusedAndGoWithTheDialog)
{
    open();
    QToolButton *modes = button("toolButton_ExplainInfo");
    QToolButton *kinds = button("toolButton_ExplainInfo02");
    const auto hover = [](QWidget *w, QEvent::Type type) {
        QEvent e(type);
        QApplication::sendEvent(w, &e);
    };
    const auto tips = [] {
        QList<QWidget *> found;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName().startsWith(QStringLiteral("seniorKeysExplainTip")))
                found << w;
        }
        return found;
    };
    for (int round = 0; round < 3; ++round) {
        hover(modes, QEvent::Enter);
        hover(modes, QEvent::Leave);
        hover(kinds, QEvent::Enter);
    }
    EXPECT_EQ(tips().size(), 2) << "one pop-up per question mark, however often it is hovered";
    QWidget *kindTip = nullptr;
    for (QWidget *w : tips())
        if (w->isVisible())
            kindTip = w;
    ASSERT_NE(kindTip, nullptr);
    EXPECT_EQ(kindTip->objectName(), QStringLiteral("seniorKeysExplainTip2"));
    const QPoint bottomCentre = kinds->mapToGlobal(QPoint(kinds->width() / 2, kinds->height()));
    EXPECT_EQ(kindTip->pos(), DSeniorKeysPage::explainTipPosition(bottomCentre, kinds->height(), 200));
    // Esc while the tip is shown: the tip does not outlive the dialog.
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return page.isNull(); }, testenv::kMustHappenMs));
    EXPECT_TRUE(tips().isEmpty());
}

// The longest bindings a slot can hold (two modifiers and a key) are read whole on their slot
// buttons, in every language the dialog opens in: each line of the binding fits the button's width
// and the lines its height.
TEST_F(SeniorDialog, EveryBindingIsShownWholeOnItsSlotInEveryLanguage)
{
    add(record(1, SeniorKeyDKS));
    add(record(2, SeniorKeyMT));
    add(record(3, SeniorKeyTGL));
    const struct
    {
        int index;
        const char *slot;
        std::initializer_list<int> usages;
        const char *shown;
    } cases[] = {
        {1, "toolButton_SeniorKey01", {224, 225, 5}, "L_CTRL+L_SHIFT+B"},
        {1, "toolButton_SeniorKey02", {225, 229, 88}, "L_SHIFT+R_SHIFT+Num.Ent"},
        {1, "toolButton_SeniorKey03", {228, 230, 99}, "R_CTRL+R_ALT+Num.Del"},
        {1, "toolButton_SeniorKey04", {226, 230, 145}, "L_ALT+R_ALT+Chinese"},
        {2, "toolButton_HoldKey", {225, 229, 88}, "L_SHIFT+R_SHIFT+Num.Ent"},
        {2, "toolButton_ClickKey", {224, 228, 5}, "L_CTRL+R_CTRL+B"},
        {3, "toolButton_TglKey", {225, 229, 99}, "L_SHIFT+R_SHIFT+Num.Del"},
    };
    const QStringList catalogues =
        QDir(QStringLiteral(TL_TRANSLATION_DIR)).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    ASSERT_EQ(catalogues.size(), 15) << "the catalogues are not built";
    for (const QString &catalogue : catalogues) {
        SCOPED_TRACE(catalogue.toStdString());
        QTranslator language;
        ASSERT_TRUE(language.load(QStringLiteral(TL_TRANSLATION_DIR "/") + catalogue));
        QCoreApplication::installTranslator(&language);
        QApplication::setLayoutDirection(catalogue.startsWith(QLatin1String("Arabic")) ? Qt::RightToLeft
                                                                                       : Qt::LeftToRight);
        open();
        QStringList problems;
        for (const auto &c : cases) {
            if (page->currentSeniorKey().index != c.index)
                selectRow(c.index);
            ASSERT_TRUE(clickShown(button(c.slot)));
            ASSERT_TRUE(clickShown(child<QRadioButton>("radioButton_CombinationKeys")));
            for (int usage : c.usages)
                clickTile(usage);
            QToolButton *slot = button(c.slot);
            QString whole = slot->text();
            EXPECT_EQ(whole.remove(QLatin1Char('\n')), QLatin1String(c.shown)) << c.slot;
            const QSize need =
                QFontMetrics(slot->font()).boundingRect(QRect(0, 0, 100000, 100000), 0, slot->text()).size();
            const QRect room = slot->contentsRect();
            if (need.width() > room.width() || need.height() > room.height())
                problems << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                                .arg(QLatin1String(c.slot), slot->text())
                                .arg(need.width())
                                .arg(need.height())
                                .arg(room.width())
                                .arg(room.height());
        }
        // And the dialog around them: every text whole, none over another.
        QCoreApplication::processEvents();
        problems << textfit::windowFitProblems(page);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        page->grab().save(
            QStringLiteral(TL_SHOT_DIR "/advancedkeys-slots-%1.png").arg(QFileInfo(catalogue).baseName()));
        delete page.data();
        QCoreApplication::removeTranslator(&language);
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
