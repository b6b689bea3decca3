#include "PieceSet.h"
#include "UiArt.h"

#include <QFont>
#include <QPainter>

// A picture of the main window at its design size, to judge the frame, toolbar and pieces
// together: frame bands, a toolbar on the button face (one button under the mouse) and the
// board in the start position with 57 px squares, a 24 px border and coordinates.
QImage MainWindowMockup() {
    QImage win(536, 559, QImage::Format_RGB32);
    win.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&win);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, FrameBand(FrameSide::Top, {536, 15}));
    p.drawImage(0, 544, FrameBand(FrameSide::Bottom, {536, 15}));
    p.drawImage(0, 15, FrameBand(FrameSide::Left, {15, 529}));
    p.drawImage(521, 15, FrameBand(FrameSide::Right, {15, 529}));

    // Toolbar in the command order, with separators after save, options and stop.
    const QStringList order = {"new", "open", "save", "", "log",  "skin", "options",
                               "",    "move", "stop", "", "help", "close"};
    int x = 15 + 1;
    for (const QString& name : order) {
        if (name.isEmpty()) {
            p.setPen(QColor(0xa0, 0xa0, 0xa0));
            p.drawLine(x + 3, 15 + 3, x + 3, 15 + 22);
            x += 8;
            continue;
        }
        const bool hot = name == "move";
        if (hot) {
            p.setPen(QColor(0x99, 0xb4, 0xd1));
            p.setBrush(QColor(0xe5, 0xf1, 0xfb));
            p.drawRect(QRectF(x + 0.5, 15.5, 25, 24));
        }
        p.drawImage(x + 1, 15 + 1, ToolbarImage(name, hot));
        x += 26;
    }

    // The board: border, squares, pieces, coordinates.
    const int left = 15, top = 15 + 24, sq = 57, border = 24;
    p.fillRect(left, top, 504, 504, Qt::black);
    const QString start = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
    const QImage set = RenderPieceSet(40);
    for (int i = 0; i < 64; ++i) {
        const int r = i / 8, c = i % 8;
        const QRect cell(left + border + c * sq, top + border + r * sq, sq, sq);
        p.fillRect(cell, (r + c) % 2 == 0 ? QColor(0xc0, 0xc0, 0xc0) : QColor(0x80, 0x80, 0x80));
        const int k = QString("pnbrqk").indexOf(start[i].toLower());
        if (k < 0) continue;
        const int colour = start[i].isUpper() ? 0 : 1;
        for (int y = 0; y < 40; ++y)
            for (int xx = 0; xx < 40; ++xx)
                if ((set.pixel(k * 40 + xx, (2 * colour + 1) * 40 + y) & 0xffffff) != 0xffffff)
                    win.setPixel(cell.left() + 8 + xx, cell.top() + 8 + y,
                                 set.pixel(k * 40 + xx, 2 * colour * 40 + y));
    }
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i <= 8; ++i) {
        p.drawLine(left + border + i * sq, top + border, left + border + i * sq,
                   top + border + 456);
        p.drawLine(left + border, top + border + i * sq, left + border + 456,
                   top + border + i * sq);
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(Qt::white);
    for (int i = 0; i < 8; ++i) {
        const QString file(QChar('A' + i)), rank = QString::number(8 - i);
        const int cx = left + border + i * sq, cy = top + border + i * sq;
        p.drawText(QRect(cx, top, sq, border), Qt::AlignCenter, file);
        p.drawText(QRect(cx, top + border + 456, sq, border), Qt::AlignCenter, file);
        p.drawText(QRect(left, cy, border, sq), Qt::AlignCenter, rank);
        p.drawText(QRect(left + border + 456, cy, border, sq), Qt::AlignCenter, rank);
    }
    return win;
}
