#pragma once
// The tests' way into the game model's narration, to put lines of their own
// into it. Built for tests only.

#include "GameModel.h"

#include <ostream>
#include <vector>

// The narration as its English lines, read and written like a list: a line
// put in is taken apart as a game file's line is.
class TLogLines {
public:
    explicit TLogLines(TNarrationLog& log) : FLog(log) {}
    operator const QStringList&() const { return FLog.Stored(); }
    qsizetype size() const { return FLog.Stored().size(); }
    bool isEmpty() const { return FLog.Stored().isEmpty(); }
    const QString& operator[](qsizetype i) const { return FLog.Stored()[i]; }
    const QString& last() const { return FLog.Stored().last(); }
    const QString& back() const { return FLog.Stored().back(); }
    QStringList mid(qsizetype from) const { return FLog.Stored().mid(from); }
    QString join(QChar separator) const { return FLog.Stored().join(separator); }
    bool contains(const QString& line) const { return FLog.Stored().contains(line); }
    QStringList::const_iterator begin() const { return FLog.Stored().begin(); }
    QStringList::const_iterator end() const { return FLog.Stored().end(); }

    TLogLines& operator=(const QStringList& lines) {
        FLog.Clear();
        for (const QString& line : lines)
            FLog.Add(TNarrationLine::Read(line));
        return *this;
    }
    TLogLines& operator<<(const QString& line) {
        FLog.Add(TNarrationLine::Read(line));
        return *this;
    }
    void clear() { FLog.Clear(); }
    void removeLast() { FLog.CutTo(FLog.Size() - 1); }

    friend bool operator==(const TLogLines& a, const QStringList& b) {
        return a.FLog.Stored() == b;
    }
    friend bool operator==(const QStringList& a, const TLogLines& b) { return b == a; }
    friend void PrintTo(const TLogLines& lines, std::ostream* out) {
        *out << lines.join('|').toStdString();
    }

private:
    TNarrationLog& FLog;
};

class TGameModelProbe {
public:
    static TNarrationLog& Log(TGameModel& model) { return model.FLog; }
    // Plays moves as a loaded game's are played (no slides, messages or
    // refreshes), then tells the views once: a long game set up quickly.
    static bool PlayLoaded(TGameModel& model, const std::vector<TMove>& moves) {
        const bool played = model.PlayQuietly(moves);
        model.LogChanged();
        model.MovesChanged();
        return played;
    }
};
