#include "dlightsconfigpage.h"

#include "ui_dlightsconfigpage.h"

#include "arrowwidget.h"
#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "dtooltipexplain.h"
#include "keyboardbutcustom.h"
#include "keyselectframe.h"
#include "lightconfigreport.h"
#include "lightcontrolrules.h"
#include "mainhidinterface.h"
#include "sheetwhenshown.h"
#include "slidercustomwidget.h"
#include "storetransaction.h"
#include "svcolorarea.h"
#include "themedcontrols.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

#include <cstring>

namespace {
Q_LOGGING_CATEGORY(lcLighting, "tidelumen.lighting")

constexpr int kSwitchTipId = 900;
const char kNoSideLight[] = QT_TRANSLATE_NOOP("QObject", "The device has no atmosphere lamp");

QString rgbText(const QColor &c)
{
    return QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue());
}

QColor boundedColour(int r, int g, int b)
{
    return QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
}

// Buttons drawn by their own pictures: the object name and the picture's path without the "Def"
// (normal) or "Sel" (hovered, pressed, checked) ending.
struct PictureButton
{
    const char *name;
    const char *picture;
};
constexpr PictureButton kModeButtons[] = {
    {"toolButton_Static", "keyboard/Static"},
    {"toolButton_Neon", "keyboard/Neon"},
    {"toolButton_Breath", "keyboard/Breath"},
    {"toolButton_Wave", "keyboard/Wave"},
    {"toolButton_Twinkle", "keyboard/Twinkle"},
    {"toolButton_Snack", "keyboard/Snack"},
    {"toolButton_Radar", "keyboard/Radar"},
    {"toolButton_AutoRipple", "keyboard/AutoRipple"},
    {"toolButton_Striation", "keyboard/Striation"},
    {"toolButton_Aurora", "keyboard/Aurora"},
    {"toolButton_Ripple", "keyboard/Ripple"},
    {"toolButton_Reactive", "keyboard/Reactive"},
    {"toolButton_Cross", "keyboard/Cross"},
    {"toolButton_MouseDPI", "keyboard/Dpi"},
    {"toolButton_Fireworks", "keyboard/Fireworks"},
    {"toolButton_SpeedRespond", "keyboard/SpeedRespond"},
    {"toolButton_MusicalRhythm", "keyboard/MusicalRhythm"},
    {"toolButton_CustomLed", "keyboard/CustomLed"},
    {"toolButton_SideStatic", "side/sideStatic"},
    {"toolButton_SideNeon", "side/sideNeon"},
    {"toolButton_SideBreath", "side/sideBreath"},
    {"toolButton_SideWave", "side/sideWave"},
    {"toolButton_SideCollision", "side/sideCollision"},
    {"toolButton_SideClose", "side/sideClose"},
};
constexpr PictureButton kDirectionButtons[] = {
    {"pushButton_Left", "LightLeft"},     {"pushButton_Right", "LightRight"},
    {"pushButton_Up", "LightUp"},         {"pushButton_Down", "LightDown"},
    {"pushButton_Gather", "LightGather"}, {"pushButton_Dispersion", "LightDispersion"},
    {"pushButton_CW", "LightCw"},         {"pushButton_UnCW", "LightUncw"},
};

// The sheets these buttons had in the form, rule for rule.
QString modeButtonSheet(const PictureButton &b)
{
    return QStringLiteral("QToolButton#%1{border-image: url(:/images/deviceLed/%2Def.png);}\n"
                          "QToolButton#%1:hover{border-image: url(:/images/deviceLed/%2Sel.png);}\n"
                          "QToolButton#%1:pressed{border-image: url(:/images/deviceLed/%2Sel.png);}\n"
                          "QToolButton#%1:unchecked{border-image: url(:/images/deviceLed/%2Def.png);}\n"
                          "QToolButton#%1:checked{border-image: url(:/images/deviceLed/%2Sel.png);}")
        .arg(QLatin1String(b.name), QLatin1String(b.picture));
}

QString directionButtonSheet(const PictureButton &b)
{
    return QStringLiteral("QPushButton#%1{border-image: url(:/images/deviceLed/%2Def.png);}\n"
                          "QPushButton#%1:pressed{border-image: url(:/images/deviceLed/%2Sel.png);}\n"
                          "QPushButton#%1:unchecked{border-image: url(:/images/deviceLed/%2Def.png);}\n"
                          "QPushButton#%1:checked{border-image: url(:/images/deviceLed/%2Sel.png);}")
        .arg(QLatin1String(b.name), QLatin1String(b.picture));
}

} // namespace

DLightsConfigPage::DLightsConfigPage(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::DLightsConfigPage>())
{
    qRegisterMetaType<colorInfoData>("colorInfoData");
    ui->setupUi(this);
    m_customLights = new CustomLightList(this, ui->verticalLayout_39, ui->scrollAreaWidgetContents_3, this);
    connect(m_customLights, &CustomLightList::sigNotice, this,
            &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    connect(m_customLights, &CustomLightList::sigSchemeChanged, this,
            &DLightsConfigPage::sigCustomLightItemHaveChanged);
    m_scrollSheetWhenShown = new SheetWhenShown(this, ui->widget_4);
    m_presetColors =
        QStringList{QStringLiteral("255,0,0"),   QStringLiteral("255,85,0"),    QStringLiteral("255,170,0"),
                    QStringLiteral("255,255,0"), QStringLiteral("170,255,170"), QStringLiteral("85,255,85"),
                    QStringLiteral("0,255,0"),   QStringLiteral("0,255,85"),    QStringLiteral("0,255,170"),
                    QStringLiteral("0,255,255"), QStringLiteral("0,170,255"),   QStringLiteral("0,85,255"),
                    QStringLiteral("0,0,255"),   QStringLiteral("85,0,255"),    QStringLiteral("170,0,255"),
                    QStringLiteral("255,0,255"), QStringLiteral("255,85,255"),  QStringLiteral("255,170,255"),
                    QStringLiteral("0,0,0"),     QStringLiteral("255,255,255")};
    applyPresetColorStyles();
    setCodeTexts();

    for (QWidget *w : {ui->pushButton_Left, ui->pushButton_Right, ui->pushButton_Up, ui->pushButton_Down,
                       ui->pushButton_Gather, ui->pushButton_Dispersion})
        w->show();
    ui->pushButton_CW->hide();
    ui->pushButton_UnCW->hide();
    ui->horizontalLayout_12->setSpacing(8);

    m_wheel = new SVColorArea(ui->frame_Color);
    connect(m_wheel, &SVColorArea::sigGetRGB, this, &DLightsConfigPage::onGetRGB);
    connect(m_wheel, &SVColorArea::sigMoveingStatus, this, &DLightsConfigPage::onMoveingStatus);
    connect(m_wheel, &SVColorArea::sigMouseIsPress, this, &DLightsConfigPage::onSVColorAreaMouseIsPress);
    ui->frame_Color->layout()->addWidget(m_wheel);

    m_brightness = new sliderCustomWidget(ui->frame_SliderBrightness);
    m_brightness->setObjectName(QStringLiteral("slider_Brightness"));
    ui->frame_SliderBrightness->layout()->addWidget(m_brightness);
    connect(m_brightness, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Brightness);
    m_brightness->setWidgetSize(140, 40);
    m_brightness->setMargin(6);
    m_brightness->setStepCount(5);
    m_brightness->setCurrentPosition(2);

    m_speed = new sliderCustomWidget(ui->frame_SliderSpeed);
    m_speed->setObjectName(QStringLiteral("slider_Speed"));
    ui->frame_SliderSpeed->layout()->addWidget(m_speed);
    connect(m_speed, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Speed);
    m_speed->setWidgetSize(140, 40);
    m_speed->setMargin(6);
    m_speed->setStepCount(5);
    m_speed->setCurrentPosition(3);
    colourSteppers();

    m_keyboardGroup = new QButtonGroup(this);
    const QList<QAbstractButton *> keyboardButtons{
        ui->toolButton_Static,       ui->toolButton_Neon,          ui->toolButton_Breath,
        ui->toolButton_Wave,         ui->toolButton_Twinkle,       ui->toolButton_Snack,
        ui->toolButton_Radar,        ui->toolButton_AutoRipple,    ui->toolButton_Striation,
        ui->toolButton_Aurora,       ui->toolButton_Ripple,        ui->toolButton_Reactive,
        ui->toolButton_Cross,        ui->toolButton_MouseDPI,      ui->toolButton_Fireworks,
        ui->toolButton_SpeedRespond, ui->toolButton_MusicalRhythm, ui->toolButton_CustomLed};
    for (int id = 0; id < keyboardButtons.size(); ++id)
        m_keyboardGroup->addButton(keyboardButtons.at(id), id);
    ui->toolButton_Static->setChecked(true);
    // A click on a mode that the profile file cannot take leaves the mode in use checked.
    connect(m_keyboardGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (refuseUnreadableStore())
            checkOnly(m_keyboardGroup, lighttypes::buttonForType(lighttypes::kKeyboard, m_keyboardLightType));
        else
            onCurIndexChanged_KB_LightMode(id);
    });

    m_sideGroup = new QButtonGroup(this);
    const QList<QAbstractButton *> sideButtons{ui->toolButton_SideStatic,    ui->toolButton_SideNeon,
                                               ui->toolButton_SideBreath,    ui->toolButton_SideWave,
                                               ui->toolButton_SideCollision, ui->toolButton_SideClose};
    for (int i = 0; i < sideButtons.size(); ++i)
        m_sideGroup->addButton(sideButtons.at(i), lighttypes::kFirstSideButton + i);
    ui->toolButton_SideStatic->setChecked(true);
    connect(m_sideGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (refuseUnreadableStore())
            checkOnly(m_sideGroup, lighttypes::buttonForType(lighttypes::kSide, m_sideLightType));
        else
            onCurIndexChanged_Side_LightMode(id);
    });

    m_colourGroup = new QButtonGroup(this);
    m_colourGroup->addButton(ui->pushButton_TopColor, 0);
    m_colourGroup->addButton(ui->pushButton_BottomColor, 1);
    nameIconButtons();
    ui->pushButton_TopColor->setChecked(true);
    connect(m_colourGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor);

    m_directionGroup = new QButtonGroup(this);
    m_directionGroup->addButton(ui->pushButton_Right, lighttypes::Right);
    m_directionGroup->addButton(ui->pushButton_Left, lighttypes::Left);
    m_directionGroup->addButton(ui->pushButton_Up, lighttypes::Up);
    m_directionGroup->addButton(ui->pushButton_Down, lighttypes::Down);
    m_directionGroup->addButton(ui->pushButton_Dispersion, lighttypes::Dispersion);
    m_directionGroup->addButton(ui->pushButton_Gather, lighttypes::Gather);
    m_directionGroup->addButton(ui->pushButton_CW, lighttypes::CW);
    m_directionGroup->addButton(ui->pushButton_UnCW, lighttypes::UnCW);
    ui->pushButton_Left->setChecked(true);
    connect(m_directionGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LedDirection);

    QTimer::singleShot(500, this, &DLightsConfigPage::onInstallEventFilterOpen);
}

DLightsConfigPage::~DLightsConfigPage() = default;

QByteArray DLightsConfigPage::indexText() const
{
    return QByteArray::number(m_profileIndex);
}

void DLightsConfigPage::setProfileXmlPath(const char *path)
{
    m_profileXmlPath = QByteArray(path ? path : "");
}

void DLightsConfigPage::setHidInterface(MainHidInterFace *hid)
{
    m_hid = hid;
}

MainHidInterFace *DLightsConfigPage::hidInterface() const
{
    return m_hid.data();
}

MainHidInterFace *DLightsConfigPage::schemeLink() const
{
    return m_hid.data();
}

int DLightsConfigPage::currentCustomLightIndex() const
{
    return m_customLights->currentCustomLightIndex();
}

void DLightsConfigPage::resendCustomLight()
{
    m_customLights->resendCustomLight();
}

void DLightsConfigPage::updateCustomLightFromHid(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    // Only slots 0 and 1 hold schemes; anything else would later be stored as a slot in use.
    if (!CustomLightList::isKeyboardSlot(usingCustomIndex)) {
        qCInfo(lcLighting) << "[Custom light] the keyboard reported custom slot" << usingCustomIndex
                           << "; ignored";
        return;
    }
    m_customLights->setSlot(usingCustomIndex);
    ui->frame_D->show();
    m_customUserChange = false;
    onCurIndexChanged_KB_LightMode(lighttypes::kCustomButton);
    m_customUserChange = true;
    emit sigLightConfigHaveChanged(-1, m_current);
}

void DLightsConfigPage::setCodeTexts()
{
    ui->label_LightMode->setText(tr("Static"));
    ui->label->setText(tr("Type:"));
    ui->label_24->setText(tr("Brightness:"));
    ui->label_25->setText(tr("Speed:"));
    ui->label_26->setText(tr("Direction:"));
    ui->label_2->setText(tr("Full color"));
    ui->label_3->setText(tr("Top color"));
    ui->label_4->setText(tr("Bottom color"));
    ui->label_23->setText(tr("Custom light"));
    nameIconButtons();
}

QString DLightsConfigPage::modeName(int hidType, int type) const
{
    // The label falls back to Wave for a type the page has not been told yet.
    const char *name = lighttypes::name(hidType, type);
    return tr(*name ? name : lighttypes::name(hidType, 2));
}

void DLightsConfigPage::retranslate()
{
    ui->retranslateUi(this);
    setCodeTexts();
    ui->label_LightMode->setText(m_keyboardShown ? modeName(0, m_keyboardLightType)
                                                 : modeName(1, m_sideLightType));
    // The form's starting texts would otherwise stand in the edits until the next colour change.
    writeEdits(m_currentColour);
}

void DLightsConfigPage::colourSteppers()
{
    const ThemeColors t = DDataManager::getInstance()->getThemeColors();
    for (sliderCustomWidget *s : {m_brightness, m_speed}) {
        s->setHandleColor(ThemedControls::handleColour(t));
        s->setGrooveColor(ThemedControls::trackColour(t));
        s->setTickColor(ThemedControls::trackColour(t));
    }
}

void DLightsConfigPage::applyTheme()
{
    DDataManager *dm = DDataManager::getInstance();
    const ThemeColors t = dm->getThemeColors();
    m_borderColor = t.DeviceBorderColor;
    m_accentColor = t.TextCheckedColor;

    ui->frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{border: 3px solid %1; border-radius: 8px;}")
                                   .arg(ThemeColors::css(t.DeviceBorderColor)));

    QFont big = dm->getFont(1);
    big.setPointSize(12);
    QFont small = dm->getFont(1);
    small.setPointSize(8);
    const QString textSheet = QStringLiteral("color: %1;").arg(ThemeColors::css(t.TextDefaultColor));
    for (QLabel *l : {ui->label, ui->label_24, ui->label_25, ui->label_26, ui->label_23}) {
        l->setStyleSheet(textSheet);
        l->setFont(big);
    }
    for (QLabel *l : {ui->label_2, ui->label_3, ui->label_4, ui->label_R, ui->label_G, ui->label_B}) {
        l->setStyleSheet(textSheet);
        l->setFont(small);
    }
    ui->label_LightMode->setStyleSheet(
        QStringLiteral("QLabel#label_LightMode{color: %1; border: 3px solid %2; border-radius: 8px;}")
            .arg(ThemeColors::css(t.TextCheckedColor), ThemeColors::css(t.DeviceBorderColor)));
    ui->label_LightMode->setFont(big);
    applyPresetColorStyles();

    const QString editSheet =
        QStringLiteral("QLineEdit{color: %1; font: bold 8pt \"%2\"; background-color: %3; "
                       "border: 1px solid %4; border-radius: 4px;}"
                       "QLineEdit:hover{border: 1px solid %5;}"
                       "QLineEdit:pressed{border: 1px solid %5;}")
            .arg(ThemeColors::css(t.TextDefaultColor), t.TextFont, ThemeColors::css(t.DeviceRightBgColor),
                 ThemeColors::css(t.DeviceBorderColor), ThemeColors::css(t.TextCheckedColor));
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->setStyleSheet(editSheet);

    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{background-color: %1;}")
            .arg(ThemeColors::css(t.DeviceRightBgColor)));

    m_scrollSheet = ThemeColors::thinScrollBarSheet(t);
    QTimer::singleShot(200, this, &DLightsConfigPage::onScrollSheetSet);
    colourSteppers();
    // Colour buttons and preview carry the border colours just read.
    showPreview(m_currentColour);
    styleColourButton(ui->pushButton_TopColor, m_editedFirst);
    styleColourButton(ui->pushButton_BottomColor, m_editedSecond);
}

void DLightsConfigPage::onScrollSheetSet()
{
    // The shot of the start-up theme pass falls in the first device listing, while this tab is
    // hidden: a hidden page takes the sheet when it is next shown.
    m_scrollSheetWhenShown->apply(m_scrollSheet);
}

void DLightsConfigPage::applyPresetColorStyles()
{
    for (int k = 0; k < m_presetColors.size(); ++k) {
        const QStringList c = m_presetColors.at(k).split(QLatin1Char(','));
        auto *swatch =
            findChild<QLabel *>(QStringLiteral("label_Color%1").arg(k + 1, 2, 10, QLatin1Char('0')));
        if (!swatch || c.size() < 3)
            continue;
        swatch->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(%1, %2, %3); border-radius: 7px;}"
                                             "QLabel:hover{border: 2px solid %4; border-radius: 7px;}")
                                  .arg(c.at(0), c.at(1), c.at(2), ThemeColors::css(m_accentColor)));
    }
}

void DLightsConfigPage::onInstallEventFilterOpen()
{
    for (QAbstractButton *b : m_keyboardGroup->buttons())
        b->installEventFilter(this);
    for (QAbstractButton *b : m_sideGroup->buttons())
        b->installEventFilter(this);
    for (int n = 1; n <= 20; ++n) {
        if (auto *swatch =
                findChild<QLabel *>(QStringLiteral("label_Color%1").arg(n, 2, 10, QLatin1Char('0'))))
            swatch->installEventFilter(this);
    }
    ui->toolButton_LightSelectTypeChanged->installEventFilter(this);
}

// The page's picture buttons decode their pictures when they are polished, and the tab's pages are
// all built (and polished) at start while this one is hidden: their sheets come with the first
// showing instead, out of the way to the first keyboard view.
void DLightsConfigPage::showEvent(QShowEvent *event)
{
    if (!m_pictureSheetsSet) {
        m_pictureSheetsSet = true;
        setPictureSheets();
    }
    QWidget::showEvent(event);
}

void DLightsConfigPage::setPictureSheets()
{
    for (const PictureButton &b : kModeButtons) {
        if (auto *w = findChild<QWidget *>(QLatin1String(b.name)))
            w->setStyleSheet(modeButtonSheet(b));
    }
    for (const PictureButton &b : kDirectionButtons) {
        if (auto *w = findChild<QWidget *>(QLatin1String(b.name)))
            w->setStyleSheet(directionButtonSheet(b));
    }
    ui->toolButton_LightSelectTypeChanged->setStyleSheet(
        QStringLiteral("QToolButton#toolButton_LightSelectTypeChanged{border-image: "
                       "url(:/images/deviceLed/LightSelectChange.png);}\n"
                       "QToolButton#toolButton_LightSelectTypeChanged:hover{border-image: "
                       "url(:/images/deviceLed/LightSelectChange.png);}\n"
                       "QToolButton#toolButton_LightSelectTypeChanged:pressed{border-image: "
                       "url(:/images/deviceLed/LightSelectChange.png);}"));
    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton#pushButton{border-image: url(:/images/deviceLed/fullColor.png);}"));
}

bool DLightsConfigPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave) {
        int id = -1;
        if (auto *b = qobject_cast<QAbstractButton *>(watched)) {
            if (b == ui->toolButton_LightSelectTypeChanged)
                id = kSwitchTipId;
            else if (m_keyboardGroup->id(b) >= 0)
                id = m_keyboardGroup->id(b);
            else if (m_sideGroup->id(b) >= 0)
                id = m_sideGroup->id(b);
        }
        if (id >= 0) {
            if (type == QEvent::Enter)
                showModeTip(id);
            else if (m_tipPopup)
                m_tipPopup->hide();
        }
    } else if (type == QEvent::MouseButtonPress) {
        const QString name = watched->objectName();
        if (name.startsWith(QLatin1String("label_Color"))) {
            const int n = name.midRef(11).toInt();
            if (n >= 1 && n <= m_presetColors.size())
                pickPresetColor(m_presetColors.at(n - 1));
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString DLightsConfigPage::modeTipText(int id) const
{
    static const char *const kKeyboardTips[] = {QT_TR_NOOP("Static"),         QT_TR_NOOP("Neon"),
                                                QT_TR_NOOP("Breath"),         QT_TR_NOOP("Wave"),
                                                QT_TR_NOOP("Twinkle"),        QT_TR_NOOP("Snake"),
                                                QT_TR_NOOP("Radar"),          QT_TR_NOOP("Auto Ripple"),
                                                QT_TR_NOOP("Striation"),      QT_TR_NOOP("Aurora"),
                                                QT_TR_NOOP("Ripple"),         QT_TR_NOOP("Reactive"),
                                                QT_TR_NOOP("Cross"),          QT_TR_NOOP("DPI"),
                                                QT_TR_NOOP("Fireworks"),      QT_TR_NOOP("Speed Respond"),
                                                QT_TR_NOOP("Musical Rhythm"), QT_TR_NOOP("Custom")};
    static const char *const kSideTips[] = {QT_TR_NOOP("Static"),    QT_TR_NOOP("Neon"),
                                            QT_TR_NOOP("Breath"),    QT_TR_NOOP("Wave"),
                                            QT_TR_NOOP("Collision"), QT_TR_NOOP("Close")};
    if (id >= 0 && id < lighttypes::kKeyboardButtonCount)
        return tr(kKeyboardTips[id]);
    if (id >= lighttypes::kFirstSideButton &&
        id < lighttypes::kFirstSideButton + lighttypes::kSideButtonCount)
        return tr(kSideTips[id - lighttypes::kFirstSideButton]);
    if (id == kSwitchTipId)
        return tr("Keyboard/Ambient");
    return QString();
}

void DLightsConfigPage::nameIconButtons()
{
    // The effect and colour buttons show pictures only: a screen reader reads the names their tips
    // and labels show.
    for (QButtonGroup *group : {m_keyboardGroup, m_sideGroup}) {
        if (!group)
            continue;
        for (QAbstractButton *b : group->buttons())
            b->setAccessibleName(modeTipText(group->id(b)));
    }
    ui->toolButton_LightSelectTypeChanged->setAccessibleName(modeTipText(kSwitchTipId));
    ui->pushButton->setAccessibleName(tr("Full color"));
    ui->checkBox_FullColorMode->setAccessibleName(tr("Full color"));
    ui->pushButton_TopColor->setAccessibleName(tr("Top color"));
    ui->pushButton_BottomColor->setAccessibleName(tr("Bottom color"));
}

void DLightsConfigPage::showModeTip(int id)
{
    QWidget *anchor = nullptr;
    if (id >= 0 && id < lighttypes::kKeyboardButtonCount)
        anchor = m_keyboardGroup->button(id);
    else if (id >= lighttypes::kFirstSideButton &&
             id < lighttypes::kFirstSideButton + lighttypes::kSideButtonCount)
        anchor = m_sideGroup->button(id);
    else if (id == kSwitchTipId)
        anchor = ui->toolButton_LightSelectTypeChanged;
    const QString text = modeTipText(id);
    if (!anchor)
        return;
    if (!m_tipPopup) {
        m_tipPopup = std::make_unique<ArrowWidget>(1);
        m_tipPopup->setObjectName(QStringLiteral("lightModeTip"));
        m_tipText = new DToolTipExplain;
        m_tipPopup->setWidgetSize(250, 70);
        m_tipPopup->setArrowStartX(30);
        m_tipPopup->setCenterWidget(m_tipText);
    }
    const QPoint p = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    m_tipPopup->placeAt(p - QPoint(38, anchor->height() + 74));
    m_tipText->setTipText(text);
    m_tipPopup->show();
}

void DLightsConfigPage::pickPresetColor(const QString &preset)
{
    m_wheel->resetKnob();
    const QStringList c = preset.split(QLatin1Char(','));
    if (c.size() < 3)
        return;
    onColorItemSelcSignal(QColor(c.at(0).toInt(), c.at(1).toInt(), c.at(2).toInt(), 255));
}

// --- supported modes and target switching

void DLightsConfigPage::setSupportedLightModes(const LightModeSupport &keyboard, const LightModeSupport &side)
{
    m_keyboardModes = keyboard;
    m_sideModes = side;
    for (int id = 0; id < lighttypes::kKeyboardButtonCount; ++id)
        m_keyboardGroup->button(id)->setVisible(id == 16 || id == lighttypes::kCustomButton);
    for (int code : keyboard.lightTypes) {
        const int id = lighttypes::buttonForType(0, code);
        if (id >= 0 && code != lighttypes::kMusicalRhythm)
            m_keyboardGroup->button(id)->show();
    }
    for (QAbstractButton *b : m_sideGroup->buttons())
        b->hide();
    for (int code : side.lightTypes) {
        const int id = lighttypes::buttonForType(1, code);
        if (id >= 0)
            m_sideGroup->button(id)->show();
    }
    ui->frame_B->setVisible(!side.lightTypes.isEmpty());
}

void DLightsConfigPage::setStepCounts(const LightModeSupport &modes)
{
    m_speed->setStepCount(modes.speedSteps);
    m_brightness->setStepCount(modes.brightnessSteps);
}

void DLightsConfigPage::checkOnly(QButtonGroup *group, int id)
{
    // An exclusive group keeps one button checked; clearing all needs it open for a moment.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    if (QAbstractButton *b = group->button(id))
        b->setChecked(true);
    group->setExclusive(true);
}

void DLightsConfigPage::setKeyLayer(keySelectFrame *keys)
{
    m_keys = keys;
}

QList<keyboardButCustom *> DLightsConfigPage::shownKeys() const
{
    return m_keys ? m_keys->keyButtons() : QList<keyboardButCustom *>();
}

void DLightsConfigPage::showKeyboardLightPage()
{
    for (keyboardButCustom *b : shownKeys()) {
        if (b)
            b->setLightColorShown(true);
    }
    m_keyboardShown = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    setStepCounts(m_keyboardModes);
    ui->frame_D->hide();
    checkOnly(m_keyboardGroup, -1);
    m_keyboardLightType = CQuelmoXML_SelectProFileMouseLightTypeUsingIndex(m_profileXmlPath.constData(),
                                                                           indexText().constData(), 0);
    const int id = lighttypes::buttonForType(0, m_keyboardLightType);
    if (id < 0)
        return;
    onCurIndexChanged_KB_LightMode(id);
    m_keyboardGroup->button(id)->setChecked(true);
}

void DLightsConfigPage::switchShownTarget()
{
    const QByteArray index = indexText();
    if (m_keyboardShown) {
        if (m_sideModes.lightTypes.isEmpty()) {
            emit sigSomeMessageTip_LightsConfigPage(QObject::tr(kNoSideLight));
            return;
        }
        ui->frame_D->hide();
        setStepCounts(m_sideModes);
        m_keyboardShown = false;
        ui->stackedWidget->setCurrentWidget(ui->page_SideLightMode);
        m_sideLightType = CQuelmoXML_SelectProFileMouseLightTypeUsingIndex(m_profileXmlPath.constData(),
                                                                           index.constData(), 1);
        loadLightConfig(1);
        applyControlVisibility(1, m_sideLightType);
    } else {
        setStepCounts(m_keyboardModes);
        m_keyboardShown = true;
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
        m_keyboardLightType = CQuelmoXML_SelectProFileMouseLightTypeUsingIndex(m_profileXmlPath.constData(),
                                                                               index.constData(), 0);
        loadLightConfig(0);
        applyControlVisibility(0, m_keyboardLightType);
        ui->frame_D->setVisible(m_keyboardLightType == lighttypes::kCustom);
    }
}

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked()
{
    switchShownTarget();
}

void DLightsConfigPage::updateLightConfigFromHid(int hidType, int ledType)
{
    Q_UNUSED(ledType)
    m_keyboardShown = hidType != 0;
    ui->frame_D->hide();
    switchShownTarget();
    emit sigLightConfigHaveChanged(-1, m_current);
}

// --- mode selection, reading and writing the record

void DLightsConfigPage::onCurIndexChanged_KB_LightMode(int indexSel)
{
    ui->frame_D->hide();
    m_keyboardLightType = lighttypes::typeForButton(0, indexSel, m_keyboardLightType);
    const QString name = indexSel == lighttypes::kDpiButton ? tr("DPI") : modeName(0, m_keyboardLightType);
    if (indexSel == lighttypes::kCustomButton) {
        ui->frame_D->show();
        if (m_customUserChange)
            m_customLights->setSlot(0);
        m_customLights->loadCustomLightList();
    }
    m_currentModeName = name;
    ui->label_LightMode->setText(name);
    loadLightConfig(0);
    applyControlVisibility(0, m_keyboardLightType);
    emit sigSelectCurrentLightTypeIndex_KB(m_keyboardLightType, m_current);
    if (m_current.hidType == lighttypes::kKeyboard)
        sendKeyboardLightReport(m_current);
}

void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel)
{
    m_sideLightType = lighttypes::typeForButton(1, indexSel, m_sideLightType);
    m_currentModeName = modeName(1, m_sideLightType);
    ui->label_LightMode->setText(m_currentModeName);
    loadLightConfig(1);
    applyControlVisibility(1, m_sideLightType);
    emit sigSelectCurrentLightTypeIndex_Side(m_sideLightType, m_current);
    if (m_current.hidType == lighttypes::kSide)
        sendSideLightReport(m_current);
}

void DLightsConfigPage::loadLightConfig(int hidType)
{
    // A missing record added and the shown one marked in use: one write at most, none when the
    // profile holds both already (as when a keyboard is opened and its light mirrored).
    StoreTransaction transaction;
    const QByteArray index = indexText();
    const char *path = m_profileXmlPath.constData();
    const int type = hidType == lighttypes::kKeyboard ? m_keyboardLightType : m_sideLightType;
    int values[14] = {};
    if (CQuelmoXML_SelectProfileColorDataInfo(path, index.constData(), hidType, type, values)) {
        static_assert(sizeof(values) == sizeof(colorInfoData));
        std::memcpy(&m_current, values, sizeof(values));
    } else {
        m_current = lighttypes::defaultRecord(hidType, type);
        // Not kept, the default is shown and added again at the next reading; an edit says why.
        static_cast<void>(CQuelmoXML_AddProFileLightInfoItem(path, index.constData(), m_current));
    }
    // A stored level outside what the keyboard offers would put the stepper off its scale and
    // reach the keyboard as an index it does not have.
    const LightModeSupport &modes = hidType == lighttypes::kSide ? m_sideModes : m_keyboardModes;
    m_current.ledBrightness = lighttypes::clampLevel(m_current.ledBrightness, modes.brightnessSteps);
    m_current.ledSpeed = lighttypes::clampLevel(m_current.ledSpeed, modes.speedSteps);
    refreshControls();
    transaction.commit();
}

void DLightsConfigPage::refreshControls()
{
    const colorInfoData &c = m_current;
    m_editedFirst = boundedColour(c.color1Red, c.color1Green, c.color1Blue);
    m_editedSecond = boundedColour(c.color2Red, c.color2Green, c.color2Blue);
    ui->checkBox_FullColorMode->setChecked(c.fullColorMode == 1);
    m_wheel->resetKnob();
    m_currentColour = m_editedFirst;
    writeEdits(m_currentColour);
    showPreview(m_currentColour);
    styleColourButton(ui->pushButton_TopColor, m_editedFirst);
    styleColourButton(ui->pushButton_BottomColor, m_editedSecond);
    ui->pushButton_TopColor->setChecked(true);
    checkOnly(m_directionGroup, c.ledDirection);
    m_speed->setCurrentPosition(c.ledSpeed - 1);
    m_brightness->setCurrentPosition(c.ledBrightness - 1);
    // Shown either way; an edit of the mode that follows says when the file cannot be written.
    if (!CQuelmoXML_ModifyProFileMouseLightUsingIndex(m_profileXmlPath.constData(), indexText().constData(),
                                                      c.hidType, c.ledType))
        qCWarning(lcLighting) << "[Lighting] cannot mark the light mode in use in" << m_profileXmlPath;
    showModeName();
}

void DLightsConfigPage::showModeName()
{
    const int hidType = m_current.hidType;
    const int type = m_current.ledType;
    checkOnly(hidType == lighttypes::kSide ? m_sideGroup : m_keyboardGroup,
              lighttypes::buttonForType(hidType, type));
    ui->label_LightMode->setText(*lighttypes::name(hidType, type) ? tr(lighttypes::name(hidType, type))
                                                                  : QString());
}

void DLightsConfigPage::applyControlVisibility(int hidType, int type)
{
    const QStringList hidden = lightcontrolrules::hiddenControls(hidType, type);
    for (const QString &name : lightcontrolrules::managedControls()) {
        if (auto *w = findChild<QWidget *>(name))
            w->setVisible(!hidden.contains(name));
    }
}

bool DLightsConfigPage::refuseUnreadableStore()
{
    const QString why = DDataManager::storeRefusal(m_profileXmlPath.constData());
    if (why.isEmpty())
        return false;
    emit sigSomeMessageTip_LightsConfigPage(why);
    return true;
}

void DLightsConfigPage::saveLightConfig(int changeCode)
{
    // The wheel stores its colour once, when it is let go.
    if (m_wheelPressed || refuseUnreadableStore())
        return;
    if (changeCode == 0) {
        m_current.color1Red = m_editedFirst.red();
        m_current.color1Green = m_editedFirst.green();
        m_current.color1Blue = m_editedFirst.blue();
        m_current.color2Red = m_editedSecond.red();
        m_current.color2Green = m_editedSecond.green();
        m_current.color2Blue = m_editedSecond.blue();
    }
    const QByteArray index = indexText();
    const char *path = m_profileXmlPath.constData();
    // An item the profile lost since it was read is added again, so the edit is kept.
    const bool saved = CQuelmoXML_IsProFileAlreadyHaveLightInfo(path, index.constData(), m_current.hidType,
                                                                m_current.ledType)
                           ? CQuelmoXML_ModifyProFileLightInfoItem(path, index.constData(), m_current.hidType,
                                                                   m_current.ledType, m_current)
                           : CQuelmoXML_AddProFileLightInfoItem(path, index.constData(), m_current);
    // Sent to the keyboard, an edit the file did not take would be undone by the next start.
    if (!saved) {
        emit sigSomeMessageTip_LightsConfigPage(DDataManager::storeNotWrittenText(QFile::decodeName(path)));
        return;
    }
    emit sigLightConfigHaveChanged(changeCode, m_current);
    if (m_current.hidType == lighttypes::kKeyboard)
        sendKeyboardLightReport(m_current);
    else if (m_current.hidType == lighttypes::kSide)
        sendSideLightReport(m_current);
    if (m_current.ledType == lighttypes::kCustom && changeCode == 0)
        emit sigLightConfigHaveChanged_Custom(0, m_current);
}

void DLightsConfigPage::sendKeyboardLightReport(colorInfoData data)
{
    const HidReport r = lightconfigreport::keyboard(data, QDateTime::currentMSecsSinceEpoch());
    if (!m_hid || m_hid->sendCommand(r.data()) < 0)
        qCDebug(lcLighting) << "USB serial port [Write Led] Failed ...";
}

void DLightsConfigPage::sendSideLightReport(colorInfoData data)
{
    const HidReport r = lightconfigreport::side(data, QDateTime::currentMSecsSinceEpoch());
    if (!m_hid || m_hid->sendCommand(r.data()) < 0)
        qCDebug(lcLighting) << "USB serial port [Write Side Led] Failed ...";
}

// --- parameter edits

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int currPositionIndex)
{
    m_current.ledBrightness = currPositionIndex + 1;
    saveLightConfig(2);
}

void DLightsConfigPage::onBackCurrentPositionNum_Speed(int currPositionIndex)
{
    m_current.ledSpeed = currPositionIndex + 1;
    saveLightConfig(3);
}

void DLightsConfigPage::onCurIndexChanged_LedDirection(int selIndex)
{
    checkOnly(m_directionGroup, selIndex);
    m_current.ledDirection = selIndex;
    saveLightConfig(4);
}

void DLightsConfigPage::on_checkBox_FullColorMode_clicked()
{
    m_current.fullColorMode = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    saveLightConfig(1);
}

// --- colours

void DLightsConfigPage::writeEdits(const QColor &colour)
{
    const int values[3] = {colour.red(), colour.green(), colour.blue()};
    QLineEdit *edits[3] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(edits[i]);
        edits[i]->setText(QString::number(values[i]));
        m_lastEditValue[i] = values[i];
    }
}

void DLightsConfigPage::showPreview(const QColor &colour)
{
    ui->label_ColorShow->setStyleSheet(QStringLiteral("QLabel{background-color: %1; border-radius: 4px;}")
                                           .arg(ThemeColors::css(rgbText(colour))));
}

void DLightsConfigPage::styleColourButton(QWidget *button, const QColor &colour)
{
    button->setStyleSheet(QStringLiteral("QPushButton{background-color: %1; border: 2px solid %2; "
                                         "border-radius: 7px;}"
                                         "QPushButton:hover{border: 2px solid %3; border-radius: 7px;}"
                                         "QPushButton:pressed{border: 2px solid %3; border-radius: 7px;}"
                                         "QPushButton::unchecked{border: 2px solid %2; border-radius: 7px;}"
                                         "QPushButton::checked{border: 2px solid %3; border-radius: 7px;}")
                              .arg(ThemeColors::css(rgbText(colour)), ThemeColors::css(m_borderColor),
                                   ThemeColors::css(m_accentColor)));
}

void DLightsConfigPage::takeEditedColour(const QColor &colour)
{
    writeEdits(colour);
    showPreview(colour);
    if (ui->pushButton_TopColor->isChecked()) {
        styleColourButton(ui->pushButton_TopColor, colour);
        m_editedFirst = colour;
    } else {
        styleColourButton(ui->pushButton_BottomColor, colour);
        m_editedSecond = colour;
    }
}

void DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor(int selIndex)
{
    m_currentColour = selIndex == 0
                          ? boundedColour(m_current.color1Red, m_current.color1Green, m_current.color1Blue)
                          : boundedColour(m_current.color2Red, m_current.color2Green, m_current.color2Blue);
    writeEdits(m_currentColour);
    showPreview(m_currentColour);
    m_wheel->resetKnob();
}

void DLightsConfigPage::onColorItemSelcSignal(QColor color)
{
    const QColor c(color.red(), color.green(), color.blue());
    if (!m_wheelPressed)
        m_currentColour = c;
    takeEditedColour(c);
    saveLightConfig(0);
}

void DLightsConfigPage::onGetRGB(int r, int g, int b)
{
    m_currentColour = boundedColour(r, g, b);
    takeEditedColour(m_currentColour);
}

void DLightsConfigPage::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate)
    if (valueRotate == 0)
        return;
    const int v = static_cast<int>((100 - valueRotate) * 2.55);
    const QColor c =
        QColor::fromHsv(m_currentColour.hsvHue(), m_currentColour.hsvSaturation(), qBound(0, v, 255));
    takeEditedColour(c.toRgb());
}

void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isMousePress)
{
    m_wheelPressed = isMousePress;
    saveLightConfig(0);
}

void DLightsConfigPage::rgbEdited(int channel, QLineEdit *edit, const QString &text)
{
    // Only typing counts; texts the page writes itself pass by.
    if (!edit->hasFocus())
        return;
    bool ok = false;
    int value = text.toInt(&ok);
    if (!ok)
        value = 0;
    if (value < 0 || value > 255) {
        const QSignalBlocker block(edit);
        edit->setText(QString::number(m_lastEditValue[channel]));
        return;
    }
    auto component = [](QLineEdit *e) {
        bool valid = false;
        const int v = e->text().toInt(&valid);
        return valid ? qBound(0, v, 255) : 0;
    };
    int rgb[3] = {component(ui->lineEdit_R), component(ui->lineEdit_G), component(ui->lineEdit_B)};
    rgb[channel] = value;
    onColorItemSelcSignal(QColor(rgb[0], rgb[1], rgb[2]));
}

void DLightsConfigPage::on_lineEdit_R_textChanged(const QString &text)
{
    rgbEdited(0, ui->lineEdit_R, text);
}

void DLightsConfigPage::on_lineEdit_G_textChanged(const QString &text)
{
    rgbEdited(1, ui->lineEdit_G, text);
}

void DLightsConfigPage::on_lineEdit_B_textChanged(const QString &text)
{
    rgbEdited(2, ui->lineEdit_B, text);
}
