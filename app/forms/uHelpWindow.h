#pragma once
// TfrmHelp: the HTML help in a window of the program's own, for a desktop
// without a browser that opens it: the same pages, their links followed.

#include <QWidget>

class QTextBrowser;

class TfrmHelp : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget* parent = nullptr);
    // Shows a page of the help (an HTML file).
    void ShowPage(const QString& file);

    QTextBrowser* brwHelp;
};
