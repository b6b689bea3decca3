// The colour button: what it announces, and its palette.
#include "ColorButton.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a fresh fixture for each test, so the button and the list of announcements
// start new every time.
class ColorButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button.OnColorChange = [this](TdfsColorButton* sender) {
            EXPECT_EQ(sender, &button);
            // The colour is read back from the sender inside the callback, so the new value must
            // already be in place when the announcement goes out.
            Heard.push_back(sender->Color());
        };
    }
    TdfsColorButton button;
    std::vector<TColor> Heard;
};

TEST_F(ColorButtonTest, EveryChangeIsAnnouncedAlsoWhenTheProgramSetsIt) {
    QSignalSpy spy(&button, &TdfsColorButton::ColorChanged);
    // Five assignments with one repeat in a row, so four announcements are due. The casts are
    // needed because 0x8000000F is an unsigned literal and would be a narrowing initialiser for a
    // signed TColor.
    const TColor values[] = {0x00FFFFFF, int32_t(0x8000000F), int32_t(0x8000000F), -1, 0};
    for (TColor c : values)
        button.SetColor(c);
    // Setting the colour it already has changes nothing and says nothing.
    const std::vector<TColor> changes = {0x00FFFFFF, int32_t(0x8000000F), -1, 0};
    EXPECT_EQ(Heard, changes);
    // Fatal on a mismatch, because the next line indexes into the recorded signals.
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(spy.at(1).at(0).value<TColor>(), int32_t(0x8000000F));
    EXPECT_EQ(button.Color(), 0);
}

TEST_F(ColorButtonTest, PaletteHoldsTheTwentyColoursInFourColumnsAndOther) {
    button.DropDown();
    ASSERT_NE(button.Palette(), nullptr);
    EXPECT_TRUE(button.Palette()->isVisible());
    const std::vector<TColor> expected = {
        0x00FFFFFF, 0x000000FF, 0x0000FF00, 0x00FF0000, 0x00BFD7BF, 0x00000000, 0x0000007F,
        0x00007F00, 0x007F0000, 0x00EFBF9F, 0x00BFBFBF, 0x0000FFFF, 0x00FFFF00, 0x00FF00FF,
        0x00EFF7FF, 0x007F7F7F, 0x00007F7F, 0x007F7F00, 0x007F007F, 0x009F9F9F};
    auto* grid = qobject_cast<QGridLayout*>(button.Palette()->layout());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(button.Swatches().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        QToolButton* swatch = button.Swatches()[i];
        EXPECT_EQ(swatch->property("color").toInt(), expected[i]) << i;
        // Row by row, four to a row: the swatch's place in the grid and on screen.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // An item missing from the grid has index -1, which leaves the outputs untouched; row and
        // column then stay -1 and the checks below fail. Swatch 13, for example, belongs in row 3,
        // column 1.
        grid->getItemPosition(grid->indexOf(swatch), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, int(i) / 4) << i;
        EXPECT_EQ(column, int(i) % 4) << i;
        // The swatch shows its colour.
        const QImage face = swatch->icon().pixmap(8, 8).toImage();
        EXPECT_EQ(face.pixelColor(4, 4), ColorToQColor(expected[i])) << i;
    }
    // "&Other" below the five rows.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(button.OtherButton()), &row, &column, &rowSpan,
                          &columnSpan);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(button.OtherButton()->text(), "&Other");
}

TEST_F(ColorButtonTest, ASwatchOrTheColourDialogSetsTheColour) {
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(button.Palette() && button.Palette()->isVisible());
    // Swatch 13 is 0x00FF00FF in the palette order checked above.
    QTest::mouseClick(button.Swatches()[13], Qt::LeftButton);
    EXPECT_FALSE(button.Palette()->isVisible());
    EXPECT_EQ(button.Color(), 0x00FF00FF);

    QColor offered;
    // Stands in for the modal dialog, which would block the test. The reference carries the
    // current colour in and the choice out; returning true accepts it.
    button.RunColorDialog = [&](QColor& chosen) {
        offered = chosen;
        chosen = QColor(0x12, 0x34, 0x56);
        return true;
    };
    button.DropDown();
    button.OtherButton()->click();
    EXPECT_EQ(offered, QColor(0xFF, 0x00, 0xFF));
    // TColor keeps red in the low byte: 0x12, 0x34, 0x56 become 0x00563412. The earlier 0x00FF00FF
    // reads the same either way round and could not show a swapped order.
    EXPECT_EQ(button.Color(), 0x00563412);

    // Cancelling the dialog keeps the colour.
    button.RunColorDialog = [](QColor& chosen) {
        // Changed although the dialog is cancelled, so the button must go by the return value and
        // not by the reference.
        chosen = Qt::red;
        return false;
    };
    button.DropDown();
    button.OtherButton()->click();
    EXPECT_EQ(button.Color(), 0x00563412);
    // The cancelled dialog adds no third entry.
    EXPECT_EQ(Heard, (std::vector<TColor>{0x00FF00FF, 0x00563412}));
}

TEST_F(ColorButtonTest, TheFaceShowsTheColourSystemColoursIncluded) {
    // A fixed size keeps the pixel sampled below, at half the height, inside the face.
    button.resize(255, 22);
    for (TColor c : {TColor(0x000000FF), TColor(int32_t(0x8000000F))}) {
        button.SetColor(c);
        const QImage face = button.grab().toImage();
        EXPECT_EQ(face.pixelColor(20, 11), ColorToQColor(c)) << c;
    }
}

} // namespace
