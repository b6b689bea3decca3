// varnock-art: draws Varnock's pictures from vector paths.
//   varnock-art pieces --size 40 --out resources/pieces/SETTALVEN40.bmp [--preview FILE.png]
//   varnock-art preview --set FILE.bmp --out FILE.png
//   varnock-art check FILE.bmp
//   varnock-art ui --out resources/ [--mockup FILE.png]
//   varnock-art skins --out resources/skins/ [--preview FOLDER]
//   varnock-art icons --out packaging/icons/
#include "IndexedBmp.h"
#include "PieceSet.h"
#include "SkinArt.h"
#include "UiArt.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Returns the exit code 2 for a wrong command line, distinct from 1 for a command that failed.
int usage() {
    std::fputs("usage: varnock-art pieces --size N --out FILE.bmp [--preview FILE.png]\n"
               "       varnock-art preview --set FILE.bmp --out FILE.png\n"
               "       varnock-art check FILE.bmp\n"
               "       varnock-art ui --out FOLDER [--mockup FILE.png]\n"
               "       varnock-art skins --out FOLDER [--preview FOLDER]\n"
               "       varnock-art icons --out FOLDER\n",
               stderr);
    return 2;
}

// Gives the word after the first occurrence of `name`. An option that stands last, with no word
// after it, counts as absent and yields the fallback.
QString option(const QStringList& args, const QString& name, const QString& fallback = {}) {
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

// Always returns false, so a caller can report and give up in one expression, as in `return
// fail(...)` or `done || fail(...)`.
bool fail(const QString& what) {
    std::fprintf(stderr, "varnock-art: %s\n", qPrintable(what));
    return false;
}

bool savePng(const QImage& image, const QString& fileName) {
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // fail() runs only when the save did not succeed, so the result is true exactly when the file
    // was written.
    return image.save(fileName, "PNG") || fail("cannot write " + fileName);
}

bool makePieces(const QStringList& args) {
    bool ok = false;
    // toInt() clears `ok` for text that is no whole number, such as "4x". Without --size the
    // fallback "40" is parsed the same way.
    const int size = option(args, "--size", "40").toInt(&ok);
    const QString out = option(args, "--out");
    if (!ok || size < 8 || size > 1000 || out.isEmpty())
        return fail("pieces needs --size 8..1000 and --out");
    const QImage set = RenderPieceSet(size);
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!WriteBmp8(ToIndexed8(set), out)) return fail("cannot write " + out);
    const QString preview = option(args, "--preview");
    // The preview is optional and is drawn from the set as rendered, not from the indexed bitmap
    // just written.
    return preview.isEmpty() || savePng(RenderPreview(set), preview);
}

bool makePreview(const QStringList& args) {
    // A missing --set gives an empty file name, and that leaves the image null just as an
    // unreadable file does, so one test covers both.
    const QImage set(option(args, "--set"));
    const QString out = option(args, "--out");
    if (set.isNull() || out.isEmpty()) return fail("preview needs a readable --set and --out");
    return savePng(RenderPreview(set), out);
}

bool check(const QStringList& args) {
    // args[0] is the program and args[1] the command, so the file is args[2]. value() returns an
    // empty string when it is not given.
    const QImage set(args.value(2));
    const QString fault = CheckPieceSet(set);
    // An empty text from CheckPieceSet() means no fault was found; otherwise the text is printed
    // after the file name.
    return fault.isEmpty() || fail(args.value(2) + ": " + fault);
}

bool makeUi(const QStringList& args) {
    const QString out = option(args, "--out");
    if (out.isEmpty()) return fail("ui needs --out");
    QString error;
    if (!WriteUiArt(out, &error)) return fail(error);
    const QString mockup = option(args, "--mockup");
    return mockup.isEmpty() || savePng(MainWindowMockup(), mockup);
}

bool makeSkins(const QStringList& args) {
    const QString out = option(args, "--out");
    if (out.isEmpty()) return fail("skins needs --out");
    const QString preview = option(args, "--preview");
    for (const QString& name : SkinNames()) {
        QString error;
        // Stops at the first skin that fails; skins already written stay.
        if (!WriteSkin(name, out, &error)) return fail(error);
        // Previews all go straight into the preview folder, with the skin's name in lower case.
        if (!preview.isEmpty() &&
            !savePng(SkinPreview(name), preview + "/skin-" + name.toLower() + ".png"))
            return false;
    }
    return true;
}

// The desktop's icon theme wants the icon at each of its usual sizes, as SIZExSIZE/varnock.png.
bool makeIcons(const QStringList& args) {
    const QString out = option(args, "--out");
    if (out.isEmpty()) return fail("icons needs --out");
    // Both %2 marks are replaced by the one size, so 16 gives OUT/16x16/varnock.png. Each size is
    // drawn afresh, not scaled from a larger icon.
    for (const int size : {16, 32, 48, 128, 256})
        if (!savePng(AppIcon(size), QStringLiteral("%1/%2x%2/varnock.png").arg(out).arg(size)))
            return false;
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv); // text needs the font database
    const QStringList args = app.arguments();
    // Empty when no command is given, which matches no branch below and ends in usage().
    const QString command = args.value(1);
    bool ok;
    if (command == "pieces")
        ok = makePieces(args);
    else if (command == "preview")
        ok = makePreview(args);
    else if (command == "ui")
        ok = makeUi(args);
    else if (command == "skins")
        ok = makeSkins(args);
    else if (command == "icons")
        ok = makeIcons(args);
    else if (command == "check")
        ok = check(args);
    else
        return usage();
    return ok ? 0 : 1;
}
