/*
 * Fills the dialog once, in the constructor: a selectable rich-text label above a Close button.
 * Text reads that label back, so it returns the HTML with its tags, not the bare words.
 */
#include "uAbout.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef VARNOCK_VERSION
// Stands in when the build defines no version. Any definition must be a plain string literal,
// because QStringLiteral adds a prefix to it.
#define VARNOCK_VERSION "0"
#endif

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About Varnock"));
    auto* column = new QVBoxLayout(this);
    lblText = new QLabel(this);
    lblText->setObjectName("lblAboutText");
    lblText->setTextFormat(Qt::RichText);
    lblText->setWordWrap(true);
    lblText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblText->setMinimumWidth(360);
    // One arg call fills all four places together, so a "%1" inside an inserted text is not
    // replaced again. The translations land in HTML, where a "<" or "&" counts as markup.
    const QString text =
        QStringLiteral("<h2>Varnock</h2><p>%1</p><p>%2</p><p>%3</p><p>%4</p>")
            .arg(tr("Version %1").arg(QStringLiteral(VARNOCK_VERSION)),
                 tr("A chess game for the desktop. Copyright 2026 Hollowfen. All rights "
                    "reserved: a proprietary licence, which grants no right to copy, change or "
                    "distribute the program."),
                 tr("The names of the chess openings come from a public-domain collection (CC0 "
                    "1.0): the chess-openings data set of the lichess.org project."),
                 tr("Built with Qt %1.").arg(QString::fromLatin1(qVersion())));
    lblText->setText(text);
    lblText->setAccessibleName(tr("About Varnock"));
    column->addWidget(lblText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
    // Close has the reject role, so the button box emits rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

QString TfrmAbout::Text() const {
    return lblText->text();
}
