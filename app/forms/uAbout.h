#pragma once
// TfrmAbout: the program's name and version, its licence, and where the
// names of the openings come from.

#include <QDialog>

class QLabel;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    // The text shown, for the tests and the screen reader.
    QString Text() const;

    QLabel* lblText;
};
