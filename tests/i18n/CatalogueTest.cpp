// Every catalogue the build compiles complete for the sources as they are
// now: the script the developers run (tools/i18n/update-translations.sh)
// brings a copy of each up to date in a folder of the test's own, and the copy
// must hold what the committed catalogue holds (no text of the sources
// missing, none gone from them still kept). Every entry of the committed one
// must be translated, with the same placeholders and a keyboard accelerator
// where the English text has one.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace {

struct TEntry {
    QString Context, Source, Type;
    QStringList Forms; // the translation, or its plural forms
};

std::string Described(const TEntry& e) {
    return (e.Context + " \"" + e.Source + "\" -> \"" + e.Forms.join('|') + "\"" +
            (e.Type.isEmpty() ? QString() : " (" + e.Type + ")"))
        .toStdString();
}

// The entries as sorted lines, for a comparison that names each difference.
std::set<std::string> Lines(const std::vector<TEntry>& entries) {
    std::set<std::string> lines;
    for (const TEntry& e : entries)
        lines.insert(Described(e));
    return lines;
}

std::vector<std::string> Missing(const std::set<std::string>& from,
                                 const std::set<std::string>& in) {
    std::vector<std::string> missing;
    std::set_difference(from.begin(), from.end(), in.begin(), in.end(),
                        std::back_inserter(missing));
    return missing;
}

std::vector<TEntry> EntriesOf(const QString& file) {
    std::vector<TEntry> entries;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&f);
    QString context;
    TEntry e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            e = TEntry{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            e.Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            e.Type = xml.attributes().value("type").toString();
            QString text;
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    e.Forms << xml.readElementText();
                if (xml.atEnd()) break;
            }
            if (e.Forms.isEmpty()) e.Forms << text;
            entries.push_back(e);
        }
    }
    EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// "&Options" has an accelerator, "Cut && Paste" has none.
bool HasAccelerator(const QString& text) {
    static const QRegularExpression accelerator(QStringLiteral("(^|[^&])&[^&\\s]"));
    return accelerator.match(text).hasMatch();
}

TEST(Catalogue, EveryTextOfTheSourcesIsTranslatedInEveryCatalogue) {
    QTemporaryDir fresh;
    ASSERT_TRUE(fresh.isValid());
    QProcess update;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUPDATE", VARNOCK_LUPDATE);
    update.setProcessEnvironment(env);
    update.start("bash", {QStringLiteral(VARNOCK_SOURCE_DIR "/tools/i18n/update-translations.sh"),
                          "--into", fresh.path()});
    ASSERT_TRUE(update.waitForFinished(90000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();

    const QStringList catalogues = QDir(fresh.path()).entryList({"*.ts"}, QDir::Files);
    ASSERT_FALSE(catalogues.isEmpty());
    for (const QString& name : catalogues) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<TEntry> fresh_ = EntriesOf(QDir(fresh.path()).filePath(name));
        const std::vector<TEntry> entries =
            EntriesOf(QStringLiteral(VARNOCK_SOURCE_DIR "/resources/translations/") + name);
        // The sources were read: texts of the main windows are there.
        const auto has = [&entries](const char* context, const char* source) {
            return std::any_of(entries.begin(), entries.end(), [&](const TEntry& e) {
                return e.Context == QLatin1String(context) && e.Source == QLatin1String(source);
            });
        };
        EXPECT_TRUE(has("TfrmOptions", "PC Plays Black"));
        EXPECT_TRUE(has("TfrmMain", "New Game"));
        EXPECT_TRUE(has("Narration", "%1 %2 to %3"));
        EXPECT_TRUE(has("ErrorText", "Cannot read \"%1\": %2"));
        // The committed catalogue is what the sources make of it: an entry
        // only the fresh copy has is a text of the code the build lacks (or
        // one the build would not compile); one only the committed has, a
        // text the code no longer has.
        EXPECT_EQ(Missing(Lines(fresh_), Lines(entries)), std::vector<std::string>{})
            << "run tools/i18n/update-translations.sh --prune and translate";
        EXPECT_EQ(Missing(Lines(entries), Lines(fresh_)), std::vector<std::string>{})
            << "run tools/i18n/update-translations.sh --prune";
        for (const TEntry& e : entries) {
            const std::string where = (e.Context + " \"" + e.Source + "\"").toStdString();
            // Unfinished, vanished or obsolete entries are not built in.
            EXPECT_TRUE(e.Type.isEmpty()) << where << " is " << e.Type.toStdString();
            for (const QString& form : e.Forms) {
                const std::string shown = where + " -> \"" + form.toStdString() + "\"";
                EXPECT_FALSE(form.trimmed().isEmpty()) << where << " has no translation";
                EXPECT_EQ(Placeholders(form), Placeholders(e.Source)) << shown;
                EXPECT_EQ(HasAccelerator(form), HasAccelerator(e.Source)) << shown;
            }
        }
    }
}

} // namespace
