// The data folder: beside the executable, or ../share/varnock when installed.
#include "DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Case {
    // Names the layout in a failure message, since the loop runs every layout inside one test.
    const char* name;
    std::vector<const char*> folders; // made under the scratch root
    const char* expected;             // relative to the root
};

TEST(DataFolderTest, BesideTheExecutableOrUnderShare) {
    const Case cases[] = {
        {"build folder with help", {"bin/help"}, "bin"},
        {"portable copy with skins only", {"bin/Skins"}, "bin"},
        {"beside wins over share", {"bin/help", "share/varnock/help"}, "bin"},
        {"installed", {"bin", "share/varnock/Skins"}, "share/varnock"},
        {"nothing anywhere", {"bin"}, "bin"},
    };
    for (const Case& c : cases) {
        // A fresh root for each layout keeps the folders of one case from deciding the next.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const char* folder : c.folders)
            ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        // No executable is created, so the answer rests on the folders alone. With bin and
        // share/varnock/Skins made, root/bin/varnock gives root/share/varnock; with only bin, it
        // falls back to bin.
        EXPECT_EQ(DataFolder(root.filePath("bin/varnock")),
                  QDir::cleanPath(root.filePath(c.expected)))
            << c.name;
    }
}

} // namespace
