#!/usr/bin/env python3
"""Labels positions by a referee's search instead of their game's result.

Reads varnock-tune's position lines (FEN;result) and writes them again with
the result replaced by the expected score the referee's value gives White,
1 / (1 + 10^(-cp / 400)); mates count as 1 or 0. The values are the
referee's; the numbers fitted to them are ours.

    tools/tune/label-by-referee.py [--referee stockfish] [--depth 8] [--jobs 3] \
        POSITIONS > LABELLED
"""
import argparse
import subprocess
import sys
from multiprocessing import Pool

ARGS = None


class Referee:
    def __init__(self, program):
        self.p = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  text=True, bufsize=1)
        self.send("uci")
        self.wait("uciok")
        self.send("setoption name Threads value 1")
        self.send("setoption name Hash value 16")
        self.send("isready")
        self.wait("readyok")

    def send(self, line):
        self.p.stdin.write(line + "\n")

    def wait(self, word):
        for line in self.p.stdout:
            if line.strip() == word:
                return

    def white_score(self, fen, depth):
        self.send("position fen " + fen)
        self.send("go depth %d" % depth)
        score = None
        for line in self.p.stdout:
            words = line.split()
            if words and words[0] == "bestmove":
                break
            if "score" in words and "lowerbound" not in words and "upperbound" not in words:
                i = words.index("score")
                kind, value = words[i + 1], int(words[i + 2])
                score = ("mate", value) if kind == "mate" else ("cp", value)
        if score is None:
            return None
        white = fen.split()[1] == "w"
        kind, value = score
        if kind == "mate":
            p = 1.0 if value > 0 else 0.0
        else:
            p = 1.0 / (1.0 + 10.0 ** (-value / 400.0))
        return p if white else 1.0 - p


REFEREE = None


def label(line):
    global REFEREE
    if REFEREE is None:
        REFEREE = Referee(ARGS.referee)
    fen, _, result = line.rstrip("\n").rpartition(";")
    p = REFEREE.white_score(fen, ARGS.depth)
    return "%s;%.4f" % (fen, p) if p is not None else None


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--referee", default="stockfish")
    parser.add_argument("--depth", type=int, default=8)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("positions")
    ARGS = parser.parse_args()
    with open(ARGS.positions) as f:
        lines = [l for l in f if ";" in l]
    with Pool(ARGS.jobs) as pool:
        for i, out in enumerate(pool.imap(label, lines, chunksize=64)):
            if out:
                print(out)
            if i % 5000 == 0:
                print("%d of %d" % (i, len(lines)), file=sys.stderr)


if __name__ == "__main__":
    main()
