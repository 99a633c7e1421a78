/*
 * Records painting instead of rasterising it: a paint engine turns each painter call into a Text
 * or Shape entry on its RecordingDevice, converting device units through the painter's combined
 * transform into millimetres. A QPainter opened on the device gets this engine from paintEngine().
 * Rects, lines, ellipses, pixmaps and images become Shapes, text items become Texts, and paths and
 * polygons leave no record. metric() describes an A4 page at Dpi, so painters and fonts size
 * themselves as on paper, and textsIn() and find() then search the recorded Texts.
 */
#include "support/RecordingDevice.h"
#include <QFontInfo>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <cmath>

namespace {
// 254 / 25.4 gives exactly 10 device units per millimetre.
constexpr double Jednostek_Na_Mm = RecordingDevice::Dpi / 25.4;

// Divides by 10: device point (100, 250) becomes (10, 25) mm.
QPointF mm(const QPointF &device) { return device / Jednostek_Na_Mm; }
// Converting both corners scales the width and height as well as the position.
QRectF mm(const QRectF &device) { return QRectF(mm(device.topLeft()), mm(device.bottomRight())); }

class RecordingEngine : public QPaintEngine
{
public:
    // With every feature claimed, QPainter hands its primitives to these overrides instead of
    // emulating them. The engine keeps a reference to the device that owns it.
    explicit RecordingEngine(RecordingDevice &d) : QPaintEngine(QPaintEngine::AllFeatures), m_d(d) {}

    // Pen, brush and transform are read from the painter at each draw call, so state updates can
    // be ignored.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }

    // mapRect gives the bounding box of the mapped rectangle, so a rotated rectangle is recorded
    // as its enclosing box.
    void drawRects(const QRectF *rects, int n) override
    {
        for (int i = 0; i < n; ++i)
            shape(RecordingDevice::Shape::Rect, mm(t().mapRect(rects[i])));
    }
    // Integer overloads convert and reuse the floating-point path, so both record identically.
    void drawRects(const QRect *rects, int n) override
    {
        for (int i = 0; i < n; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    // p1 becomes the box's top-left and p2 its bottom-right without normalising, so a line drawn
    // right to left has a negative width.
    void drawLines(const QLineF *lines, int n) override
    {
        for (int i = 0; i < n; ++i) {
            const QLineF l = t().map(lines[i]);
            shape(RecordingDevice::Shape::Line, QRectF(mm(l.p1()), mm(l.p2())));
        }
    }
    void drawLines(const QLine *lines, int n) override
    {
        for (int i = 0; i < n; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }
    void drawEllipse(const QRectF &r) override { shape(RecordingDevice::Shape::Ellipse, mm(t().mapRect(r))); }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
    {
        shape(RecordingDevice::Shape::Image, mm(t().mapRect(r)));
    }
    void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        shape(RecordingDevice::Shape::Image, mm(t().mapRect(r)));
    }
    // Paths and polygons are dropped, so tests cannot find them among the shapes.
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}

    void drawTextItem(const QPointF &p, const QTextItem &ti) override
    {
        const QTransform m = t();
        const QFont f = ti.font();
        // Logical pixel size: pixelSize when set, otherwise points converted at 254 dpi, e.g. 10
        // pt gives 10 * 254 / 72 = 35.28 units.
        const double logicalPx = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * RecordingDevice::Dpi / 72.0;
        // Length of one vertical unit after the transform, so the scale holds under rotation too.
        const double skala = QLineF(m.map(QPointF(0, 0)), m.map(QPointF(0, 1))).length();
        RecordingDevice::Text r;
        r.text = ti.text();
        r.family = QFontInfo(f).family();
        // Back to points rounded to 0.01: with skala 1, 35.28 units / 10 = 3.528 mm, * 72 / 25.4 =
        // 10.00 pt.
        r.pt = std::round(logicalPx * skala / Jednostek_Na_Mm * 72.0 / 25.4 * 100) / 100;
        r.bold = f.bold();
        r.italic = f.italic();
        r.color = painter()->pen().color();
        // The box runs from the baseline point up by the ascent to the advance width and down by
        // the descent; normalized() keeps it positive under a flipping transform.
        const QPointF gora = mm(m.map(p - QPointF(0, ti.ascent())));
        const QPointF prawo = mm(m.map(p + QPointF(ti.width(), ti.descent())));
        r.box = QRectF(gora, prawo).normalized();
        m_d.texts.push_back(r);
    }

private:
    QTransform t() const { return painter()->combinedTransform(); }
    // penMm stays 0 with no pen and brush stays an invalid QColor with no fill. The pen width is
    // scaled by the vertical unit length, like the text size.
    void shape(RecordingDevice::Shape::Kind k, const QRectF &box)
    {
        const QPen pen = painter()->pen();
        const QBrush brush = painter()->brush();
        RecordingDevice::Shape s{k, box, 0.0, QColor()};
        if (pen.style() != Qt::NoPen)
            s.penMm = pen.widthF() * QLineF(t().map(QPointF(0, 0)), t().map(QPointF(0, 1))).length() / Jednostek_Na_Mm;
        if (brush.style() != Qt::NoBrush)
            s.brush = brush.color();
        m_d.shapes.push_back(s);
    }
    RecordingDevice &m_d;
};
} // namespace

RecordingDevice::RecordingDevice() : m_engine(std::make_unique<RecordingEngine>(*this)) {}
RecordingDevice::~RecordingDevice() = default;

QPaintEngine *RecordingDevice::paintEngine() const { return m_engine.get(); }

// An A4 page: 2100 x 2970 device units for 210 x 297 mm. Any metric not listed reports 0.
int RecordingDevice::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth: return qRound(210 * Jednostek_Na_Mm);
    case PdmHeight: return qRound(297 * Jednostek_Na_Mm);
    case PdmWidthMM: return 210;
    case PdmHeightMM: return 297;
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return Dpi;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}

// Selects by centre, so a text that straddles the area's edge counts only when its centre lies
// inside.
std::vector<RecordingDevice::Text> RecordingDevice::textsIn(const QRectF &area) const
{
    std::vector<Text> w;
    for (const Text &t : texts) {
        if (area.contains(t.center()))
            w.push_back(t);
    }
    return w;
}

// The pointer refers into texts and is invalidated when texts is modified.
const RecordingDevice::Text *RecordingDevice::find(const QString &t) const
{
    for (const Text &x : texts) {
        if (x.text == t)
            return &x;
    }
    return nullptr;
}
