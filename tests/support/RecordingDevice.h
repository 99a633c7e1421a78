#pragma once
#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

// An A4 page that records what is painted on it instead of rasterising it, in
// millimetres from the paper's top-left corner. Texts keep their font, size in points
// and colour, so a test can hold a drawing against the places a sheet must have.
class RecordingDevice : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QString family;   // the family the font resolved to
        double pt = 0;    // size on paper
        bool bold = false, italic = false;
        QColor color;
        QRectF box;       // left, top (ascent), advance width and ascent + descent, in mm
        QPointF center() const { return box.center(); }
    };
    struct Shape
    {
        enum Kind { Rect, Line, Ellipse, Image } kind;
        QRectF box;       // bounding box in mm (a line: from its first point to its second)
        double penMm = 0; // 0 for no pen
        QColor brush;     // invalid for no fill
    };

    RecordingDevice();
    ~RecordingDevice() override;
    QPaintEngine *paintEngine() const override;

    std::vector<Text> texts;
    std::vector<Shape> shapes;

    // Texts whose centre lies in the area.
    std::vector<Text> textsIn(const QRectF &mm) const;
    // The first text that reads t, or nullptr.
    const Text *find(const QString &t) const;

    static constexpr int Dpi = 254; // ten device units a millimetre

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    std::unique_ptr<QPaintEngine> m_engine;
};
