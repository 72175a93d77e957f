#pragma once

#include <QColor>
#include <QVector>
#include <QWidget>

// The painted key-travel scale of the trigger tab: one segment per travel count (0.1 mm), rest
// position at the top, a draggable actuation marker snapped to the counts, and optionally the
// key's live travel as a filled run of segments from the top. The marker is a slider to the
// keyboard (arrow keys, page keys, Home and End) and to assistive tools (role Slider, its travel
// count as value).
class DSensitivityShowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DSensitivityShowWidget(QWidget *parent = nullptr);

    void setWidgetSize(int width, int height);
    // Call after setWidgetSize: the ticks follow from the height and the count.
    void setSegmentCount(int n);
    void setBarWidth(int width);
    void setColors(const QColor &segment, const QColor &liveBase, const QColor &label, const QColor &column);
    // Places the marker on a travel count (1 .. n-1); any other count leaves the marker alone.
    void setCenterMarker(int count);
    void setLiveTravel(int segments);
    void setLiveTravelShown(bool shown);

    int segmentCount() const { return m_segmentCount; }
    // The marker's travel count; 0 while no marker is placed.
    int markerCount() const { return m_markerCount; }
    int liveTravel() const { return m_liveTravel; }
    bool isLiveTravelShown() const { return m_liveTravelShown; }
    // The colour of live-fill segment i (0 at the top), as painted.
    QColor liveFillColor(int i) const;
    // The marker's outline and core as painted where it stands: the outline is whichever of black
    // and white stands out more from the segments beside it.
    QColor markerEdgeColor() const;
    QColor markerCoreColor() const;
    // The marker's square, centred on its tick; empty while no marker is placed.
    QRect markerRect() const;
    // The colour of segment i as painted (live fill or plain).
    QColor segmentColorAt(int i) const;
    // The marker placed by the user (pointer or key): moves it and reports like a drag.
    void stepMarker(int counts);

signals:
    // The marker moved to another travel count (whereData 1: the actuation marker).
    void sigCurrentStrengthNumBack(int whereData, int StrengthNum);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The tick nearest to y (a tie goes to the deeper one): its count and y. Needs ticks.
    QPair<int, int> snapToTick(int y) const;
    void moveMarkerTo(int y);
    void placeOnCount(int count);

    int m_width = 0;
    int m_height = 0;
    int m_segmentCount = 10;
    int m_segmentHeight = 0;
    int m_gap = 2;
    int m_pitch = 0;
    int m_barWidth = 100;
    QVector<int> m_ticks;
    int m_markerY = 0; // snapped
    int m_markerCount = 0;
    int m_liveTravel = 0;
    bool m_liveTravelShown = true;
    bool m_dragging = false;
    QColor m_segmentColor{92, 92, 126};
    QColor m_liveBaseColor{255, 143, 31};
    QColor m_labelColor{255, 143, 31};
    QColor m_columnColor{26, 27, 49};
    int m_liveSteps[3] = {};
};
