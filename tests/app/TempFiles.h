#pragma once
// A fresh folder for a test's files, with helpers that write pictures and
// text into it (making the folders on the way).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TTempFiles {
protected:
    QTemporaryDir dir;

    // The full path of a name inside the folder.
    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    // Saves a picture as a Windows bitmap; its full path.
    QString Bitmap(const QString& name, const QImage& image) const {
        QDir().mkpath(QFileInfo(Path(name)).absolutePath());
        EXPECT_TRUE(image.save(Path(name), "BMP"));
        return Path(name);
    }
    // Writes the bytes as they are; the file's full path.
    QString Text(const QString& name, const QByteArray& text) const {
        QDir().mkpath(QFileInfo(Path(name)).absolutePath());
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return Path(name);
    }
};
