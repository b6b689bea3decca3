#include "uHelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TfrmHelp::TfrmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmHelp");
    setWindowTitle(tr("Varnock Help"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    brwHelp = new QTextBrowser(this);
    brwHelp->setObjectName("brwHelp");
    // Links between the pages stay here; links out go to the desktop when it can.
    brwHelp->setOpenExternalLinks(true);
    column->addWidget(brwHelp);
    resize(640, 560);
}

void TfrmHelp::ShowPage(const QString& file) {
    brwHelp->setSearchPaths({QFileInfo(file).absolutePath()});
    brwHelp->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}
