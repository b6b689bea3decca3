// The game, as installed under a prefix, finds its help and its skins under
// share/varnock and keeps its options in the user's folder. The prefix comes
// from the install test's fixture.
#include "DataFolder.h"
#include "TfrmMainProbe.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString Root() {
    // Empty when the variable is not set; the checks on bin at the start of both tests then stop
    // them.
    return qEnvironmentVariable("VARNOCK_INSTALL_ROOT");
}

TEST(InstalledDataTest, HelpAndSkinsUnderShare) {
    ASSERT_TRUE(QFileInfo(Root() + "/bin/varnock").isExecutable()) << qPrintable(Root());
    TfrmMainProbe w;
    // Set before help or data is asked for, because both are found from the program's place under
    // the prefix.
    w.ExecutablePath = Root() + "/bin/varnock";
    std::vector<QUrl> opened;
    // Records the address and reports success, so no browser is started.
    w.OpenDocument = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    w.btnHelpClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              QUrl::fromLocalFile(QDir::cleanPath(Root() + "/share/varnock/help/index.html")));

    const QString data = DataFolder(w.ExecutablePath);
    EXPECT_EQ(data, QDir::cleanPath(Root() + "/share/varnock"));
    w.LoadSkin(data + "/Skins/Marble/Marble.vksf");
    EXPECT_EQ(w.sysChess->CustomPieceSet().size(), QSize(288, 192));
}

TEST(InstalledDataTest, OptionsInTheUsersFolderThoughThePrefixIsWritable) {
    // Makes the result below mean something: with a read-only prefix, the user's folder might be
    // chosen merely for want of another place.
    ASSERT_TRUE(QFileInfo(Root() + "/bin").isWritable());
    TfrmMainProbe w;
    w.ExecutablePath = Root() + "/bin/varnock";
    w.UserConfigFolder = Root() + "/home/options";
    EXPECT_EQ(w.ConfigFileName(), Root() + "/home/options/varnock.cfg");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    // Done before the tests run, so that settings in the user's scope go to a temporary folder,
    // which is removed when main() ends.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
