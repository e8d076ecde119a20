#include "paint.h"

#include <QFile>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

namespace rpt {

namespace {

constexpr double kMmPerInch = 25.4;

QPageLayout pageLayout(const Page& page)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       page.orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                 : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

Qt::Alignment qtAlign(Align a)
{
    switch (a) {
    case Align::Right:
        return Qt::AlignRight;
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

bool registerFonts()
{
    static const bool ok = [] {
        // The Debian package's files; fontconfig usually knows them too, but
        // registering them makes the families certain wherever we run.
        const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
        bool all = true;
        for (const char* file :
             {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
              "DejaVuSans-BoldOblique.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf",
              "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf", "DejaVuSansMono.ttf",
              "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf",
              "DejaVuSansMono-BoldOblique.ttf"}) {
            const QString path = dir + QLatin1String(file);
            if (!QFile::exists(path) || QFontDatabase::addApplicationFont(path) < 0)
                all = false;
        }
        return all;
    }();
    return ok;
}

bool paint(const Document& doc, QPagedPaintDevice& device, bool printer)
{
    registerFonts();
    // The first page's layout is set before painting starts; a later page's only when it
    // differs, and never on a printer that cannot change it while it prints (the preview, a
    // printer driver): there a page of the other orientation is drawn turned on the sheet.
    if (!doc.pages.empty())
        device.setPageLayout(pageLayout(doc.pages.front()));
    QPainter p;
    if (!p.begin(&device))
        return false;
    const bool layoutFixed =
        printer && device.paintEngine() && device.paintEngine()->type() != QPaintEngine::Pdf;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        const Page& page = doc.pages[i];
        if (i > 0) {
            const QPageLayout wanted = pageLayout(page);
            if (!layoutFixed && !device.pageLayout().isEquivalentTo(wanted))
                device.setPageLayout(wanted);
            device.newPage();
        }
        p.save();
        const bool turned = device.pageLayout().orientation() != pageLayout(page).orientation();
        if (turned) {
            // Landscape on portrait paper (or the reverse): the page's top runs down the
            // sheet's right edge.
            p.translate(device.width(), 0);
            p.rotate(90);
        }
        const double sx = device.logicalDpiX() / kMmPerInch;
        const double sy = device.logicalDpiY() / kMmPerInch;
        for (const PlacedRule& r : page.rules) {
            QPen pen(Qt::black);
            pen.setWidthF(r.thickness * sy);
            p.setPen(pen);
            p.drawLine(
                QLineF(r.line.x1() * sx, r.line.y1() * sy, r.line.x2() * sx, r.line.y2() * sy));
        }
        p.setPen(Qt::black);
        for (const PlacedText& t : page.texts) {
            p.setFont(QFont(qtFont(t.font), &device));
            const QRectF rect(t.rect.x() * sx, t.rect.y() * sy, t.rect.width() * sx,
                              t.rect.height() * sy);
            p.drawText(rect,
                       int(qtAlign(t.align) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                       t.text);
        }
        p.restore();
    }
    return p.end();
}

} // namespace rpt
