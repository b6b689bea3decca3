// A command of the user's that failed: its error shown once, with the text its
// unit wrote, file names with letters beyond ASCII included; the program goes on.
#include "CommandError.h"
#include "ShellFixture.h"
#include "uSkin.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

namespace {

TEST(CommandError, ReportsTheErrorOnceAndGoesOn) {
    const QString name = QString::fromUtf8("Partie \xC3\xA9t\xC3\xA9 \xE2\x98\x83.vkgame");
    struct Case {
        const char* Name;
        std::function<void()> Command;
        QStringList Shown;
    };
    const std::vector<Case> cases = {
        {"no error", [] {}, {}},
        {"a unit's error naming a file",
         [&] {
             throw std::runtime_error(("Cannot read \"" + name + "\"").toLocal8Bit().toStdString());
         },
         {"Cannot read \"" + name + "\""}},
        {"an error of the library", [] { throw std::bad_alloc(); }, {"std::bad_alloc"}},
    };
    for (const Case& c : cases) {
        QStringList shown;
        RunReportingErrors(c.Command, [&](const QString& text) { shown << text; });
        EXPECT_EQ(shown, c.Shown) << c.Name;
    }
}

// Both windows name a file that cannot be read the way its name is spelt.
class CommandErrorShellTest : public ShellTest {};

TEST_F(CommandErrorShellTest, GameAndSkinErrorsNameTheFileAsSpelt) {
    OpenMainWindow();
    w->ShowError = [this](const QString& text) { Errors << text; };
    // Folders in place of the files: neither can be read.
    const QString game = Home.filePath(QString::fromUtf8("Partie \xC3\xA9t\xC3\xA9.vkgame"));
    const QString skin = Home.filePath(QString::fromUtf8("Peau \xE2\x98\x83.vksf"));
    ASSERT_TRUE(QDir().mkpath(game));
    ASSERT_TRUE(QDir().mkpath(skin));
    w->RunFileCommand([&] { w->LoadGame(game); });
    TfrmSkin editor(w.get());
    editor.ShowError = [this](const QString& text) { Errors << text; };
    editor.RunFileDialog = [&](QFileDialog&) { return skin; };
    editor.btnOpen->click();
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_TRUE(Errors[0].contains(QFileInfo(game).fileName())) << Errors[0].toStdString();
    EXPECT_TRUE(Errors[1].contains(QFileInfo(skin).fileName())) << Errors[1].toStdString();
}

// An error box opened while an always-on-top dialog is open belongs to that
// dialog and is on top too: under it, its text was hidden and the dialog took
// no clicks until the box was found.
TEST_F(CommandErrorShellTest, ErrorBoxBelongsToTheTopmostWindow) {
    OpenMainWindow();
    QDialog onTop(w.get(), Qt::Dialog | Qt::WindowStaysOnTopHint);
    QWidget* boxParent = nullptr;
    bool boxOnTop = false;
    QString boxText;
    QTimer::singleShot(0, &onTop, [&] {
        QTimer::singleShot(0, &onTop, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                boxParent = box->parentWidget();
                boxOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                boxText = box->text();
                box->accept();
            }
            onTop.accept();
        });
        ShowErrorBox(w.get(), "Varnock", "the skin's bitmap is no picture");
    });
    onTop.exec();
    EXPECT_EQ(boxParent, &onTop);
    EXPECT_TRUE(boxOnTop);
    EXPECT_EQ(boxText, "the skin's bitmap is no picture");
    // With no dialog open the box belongs to the window that reports.
    EXPECT_EQ(ErrorBoxOwner(w->sysChess), w.get());
}

} // namespace
