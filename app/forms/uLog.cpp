#include "uLog.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int ItemHeight = 13;
}

TfrmLog::TfrmLog(QWidget* owner)
    // A tool window of the main window: above it, but not above every
    // window (it covered the file dialogs).
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmLog");
    setWindowTitle(tr("Log"));
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    lbLog = new QListWidget(this);
    lbLog->setObjectName("lbLog");
    lbLog->setUniformItemSizes(true);
    lbLog->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbLog);

    resize(320, 367);
}

void TfrmLog::SetColors(const QColor& background, const QColor& text) {
    QPalette p = lbLog->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, background);
        p.setColor(group, QPalette::Text, text);
        // The selected line in the skin's colours turned round, as the move
        // list marks its move: the system's pale bar under a skin's light
        // text could not be read.
        p.setColor(group, QPalette::Highlight, text);
        p.setColor(group, QPalette::HighlightedText, background);
    }
    lbLog->setPalette(p);
}

void TfrmLog::SetLines(const QStringList& lines) {
    // Only what changed is touched: a move adds a line or two, a take back
    // removes some. Rebuilding a log of many thousand lines at every move
    // froze the window for seconds.
    qsizetype same = 0;
    if (lbLog->count() == FLines.size()) {
        const qsizetype limit = std::min(FLines.size(), lines.size());
        while (same < limit && FLines[same] == lines[same])
            ++same;
    }
    lbLog->setUpdatesEnabled(false);
    if (same == 0) {
        lbLog->clear();
        FWidest = 0;
    }
    while (lbLog->count() > same)
        delete lbLog->takeItem(lbLog->count() - 1);
    const QStringList added = lines.mid(same);
    const QFontMetrics metrics = lbLog->fontMetrics();
    for (const QString& line : added)
        FWidest = std::max(FWidest, metrics.horizontalAdvance(line));
    lbLog->addItems(added);
    // The items share one size, the first item's: as wide as the widest line.
    if (lbLog->count() > 0) lbLog->item(0)->setSizeHint(QSize(FWidest + 4, ItemHeight));
    FLines = lines;
    lbLog->setUpdatesEnabled(true);
    if (lbLog->count() > 0) {
        lbLog->setCurrentRow(lbLog->count() - 1);
        lbLog->scrollToItem(lbLog->item(lbLog->count() - 1));
    }
}

QStringList TfrmLog::Lines() const {
    QStringList lines;
    for (int i = 0; i < lbLog->count(); ++i)
        lines << lbLog->item(i)->text();
    return lines;
}

void TfrmLog::closeEvent(QCloseEvent* e) {
    // The window lives as long as the program: closing it only hides it.
    e->accept();
    hide();
}
