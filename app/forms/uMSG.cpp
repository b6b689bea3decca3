#include "uMSG.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

TfrmMSG::TfrmMSG(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName("frmMSG");
    setWindowTitle(tr("Message"));
    setModal(true);
    setAutoFillBackground(true);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    bvlMessage = new QFrame(this);
    bvlMessage->setObjectName("Bevel1");
    bvlMessage->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bvlMessage->setGeometry(0, 0, 257, 106);

    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setGeometry(14, 10, 227, 86);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);

    btnOk = new QPushButton(tr("&OK"), this);
    btnOk->setObjectName("Button1");
    btnOk->setGeometry(98, 109, 61, 20);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    // The window is as large as its content, and the content has a fixed place.
    setFixedSize(257, 129);
}

void TfrmMSG::SetColors(const QColor& windowColor, const QColor& fontColor) {
    QPalette p = palette();
    p.setColor(QPalette::Window, windowColor);
    setPalette(p);
    QPalette lp = lblMsg->palette();
    lp.setColor(QPalette::WindowText, fontColor);
    lblMsg->setPalette(lp);
}

void TfrmMSG::SetText(const QString& text) {
    lblMsg->setText(text);
}

QString TfrmMSG::Text() const {
    return lblMsg->text();
}

void TfrmMSG::CentreOverParent() {
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    if (!over) return;
    const QRect outer = over->frameGeometry();
    const QSize own = frameGeometry().size();
    move(outer.x() + (outer.width() - own.width()) / 2,
         outer.y() + (outer.height() - own.height()) / 2);
}

void TfrmMSG::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CentreOverParent();
    FPlacedFramed = false;
}

void TfrmMSG::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (FPlacedFramed) return;
    FPlacedFramed = true;
    QTimer::singleShot(0, this, [this] { CentreOverParent(); });
}
