// Shows a board control alone in a window: coordinates on all edges, board
// lines on, the computer playing Black with a slow slide. Options:
//   --white-on-top     turn the board
//   --square N         square side in pixels (default 57)
//   --save FILE        paint once, write the control's picture to FILE and quit
//   --demo             play a few moves by themselves, sliding
//   --delay MS         pause after each pixel of a slide (default 2)

#include "ChessBrd.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({"white-on-top", "White's first rank at the top."});
    cli.addOption({"square", "Square side in pixels.", "N", "57"});
    cli.addOption({"save", "Write the control's picture to FILE and quit.", "FILE"});
    cli.addOption({"demo", "Play a few moves by themselves."});
    cli.addOption({"delay", "Pause after each pixel of a slide, in ms.", "MS", "2"});
    cli.process(app);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Varnock board"));
    auto* board = new TChessBrd(&window);
    board->SetDisplayCoords({CoordEdge::West, CoordEdge::North, CoordEdge::East, CoordEdge::South});
    board->SetBoardLines(true);
    board->SetWhiteOnTop(cli.isSet("white-on-top"));
    // The size rule derives the square from the control's size.
    const int side = 8 * cli.value("square").toInt() + 2 * board->SizeOfBorder();
    board->resize(side, side);
    board->Repaint();
    board->SetAnimationDelay(cli.value("delay").toInt());
    board->SetResizable(true);
    board->move(12, 12);
    window.resize(board->width() + 24, board->width() + 24);

    if (cli.isSet("save")) {
        board->Repaint();
        return board->Surface().save(cli.value("save")) ? 0 : 1;
    }
    if (cli.isSet("demo")) {
        static const Square moves[][2] = {{Square::E2, Square::E4},
                                          {Square::E7, Square::E5},
                                          {Square::G1, Square::F3},
                                          {Square::B8, Square::C6},
                                          {Square::F1, Square::B5}};
        auto* timer = new QTimer(&window);
        int next = 0;
        QObject::connect(timer, &QTimer::timeout, board, [board, timer, next]() mutable {
            if (next == int(std::size(moves))) {
                timer->stop();
                return;
            }
            board->MakeMove(moves[next][0], moves[next][1]);
            ++next;
        });
        timer->start(1200);
    }
    window.show();
    return app.exec();
}
