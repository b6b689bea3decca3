/*
 * Shows lines of text in a small tool window that stays on top. The list widget is the only store:
 * SetLines replaces its whole content and moves to the newest line, and Lines reads the texts back
 * from its items.
 */
#include "uLog.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
constexpr int ItemHeight = 13;
}

TfrmLog::TfrmLog(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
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
    // The Disabled group is left out, so a disabled list keeps its former colours.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, background);
        p.setColor(group, QPalette::Text, text);
    }
    lbLog->setPalette(p);
}

void TfrmLog::SetLines(const QStringList& lines) {
    lbLog->clear();
    for (const QString& line : lines) {
        // Passing the list as parent appends the item and makes the list its owner, so the clear()
        // of the next call deletes it.
        auto* item = new QListWidgetItem(line, lbLog);
        item->setSizeHint(QSize(lbLog->fontMetrics().horizontalAdvance(line) + 4, ItemHeight));
    }
    // An empty list has no last row: count() - 1 would be -1, and item(-1) is null.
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
