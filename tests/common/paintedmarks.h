#pragma once
// The widgets that paint themselves (a paintEvent of their own): what each draws that a user has to
// find, measured against what lies under it. A painted mark is a control or a state a user reads (a
// handle, a knob, a selection, a level), so it must stand out by 3:1 (non-text contrast) like the
// controls Qt draws. Every class of the program with a paintEvent is named here, either with what
// is measured or with why nothing of it is (scripts/check_painted_widgets.py keeps the list whole).
#include "contrastcheck.h"
#include "controlcontrast.h"
#include "dsensitivityshowwidget.h"

#include <QHash>
#include <QImage>
#include <QWidget>

namespace paintedmarks {

using controlcontrast::Measure;

enum class How
{
    Marker,    // the trigger scale's handle against the segments around it
    Strongest, // the mark that stands out most in the widget against the widget's own ground
    Handle,    // measured by controlcontrast::handle (a slider's handle against its track)
    None,      // draws nothing a user has to find; the reason says why
};

struct Entry
{
    How how;
    const char *reason; // for How::None: why nothing is measured; otherwise a fault known and not
                        // fixed yet: measured and recorded as "painted-known", not failed on
};

// Class name (as moc names it) -> how its marks are measured.
inline const QHash<QString, Entry> &painted()
{
    static const QHash<QString, Entry> table = {
        {QStringLiteral("DSensitivityShowWidget"), {How::Marker, nullptr}},
        {QStringLiteral("DDksShowWidget"), {How::Strongest, nullptr}},
        {QStringLiteral("SVColorArea"), {How::Strongest, nullptr}},
        {QStringLiteral("keyboardButCustom"), {How::Strongest, nullptr}},
        {QStringLiteral("sideLightButtonCustom"), {How::Strongest, nullptr}},
        {QStringLiteral("DAllKeysItemKey"), {How::Strongest, nullptr}},
        {QStringLiteral("BatteryItem"), {How::Strongest, nullptr}},
        {QStringLiteral("sliderCustomWidget"), {How::Handle, nullptr}},
        {QStringLiteral("keyboardImageFrameItem"),
         {How::None, "the picture of the keyboard's case; the keys on it are keyboardButCustom"}},
        {QStringLiteral("keyLightLayer"),
         {How::None, "the keys' own light colours over the picture: what the keyboard shows, not a control"}},
        {QStringLiteral("keySelectFrame"),
         {How::None, "a container of the keys; it paints only the rubber band while the pointer drags"}},
        {QStringLiteral("dragShowArea"), {How::None, "the rubber band drawn only while the pointer drags"}},
        {QStringLiteral("DMainWidget"), {How::None, "the window's ground and border"}},
        {QStringLiteral("CbNotice"), {How::None, "a message: its text is measured as text (4.5:1)"}},
        {QStringLiteral("ArrowWidget"),
         {How::None, "a pop-up's frame and pointer; the texts and controls in it are measured as such"}},
    };
    return table;
}

// The marks of one painted widget, as the user sees them in `image` (`shown`'s picture).
inline void measure(QWidget *w, QWidget *shown, const QImage &image, QList<Measure> *out)
{
    const auto it = painted().constFind(QLatin1String(w->metaObject()->className()));
    if (it == painted().constEnd() || !w->isEnabled())
        return;
    const QString name = controlcontrast::nameOf(w);
    switch (it->how) {
    case How::Marker: {
        auto *scale = static_cast<DSensitivityShowWidget *>(w);
        const QRect area = controlcontrast::seenIn(w, shown, scale->markerRect());
        if (area.isEmpty() || area.size() != scale->markerRect().size())
            return;
        const QRgb behind = controlcontrast::around(image, area);
        QRgb colour = behind;
        const double ratio = controlcontrast::standsOut(image, area, behind, &colour);
        out->append({QStringLiteral("painted"),
                     QStringLiteral("%1 handle: %2 on %3: %4")
                         .arg(name, QColor(colour).name(), QColor(behind).name())
                         .arg(ratio, 0, 'f', 2),
                     ratio});
        return;
    }
    case How::Strongest: {
        const QRect area = controlcontrast::seenIn(w, shown, w->rect());
        if (area.width() < 4 || area.height() < 4)
            return;
        const contrastcheck::Reading r = contrastcheck::read(image, area);
        out->append({it->reason ? QStringLiteral("painted-known") : QStringLiteral("painted"),
                     name + QStringLiteral(": ") + contrastcheck::describe(r), r.ratio});
        return;
    }
    case How::Handle:
    case How::None:
        return;
    }
}

} // namespace paintedmarks
