// Every catalogue complete for the sources as they are now: the catalogues
// are brought up to date into a folder of the test's own by the script the
// developers run (tools/i18n/update-translations.sh), and every entry must be
// translated, with the same placeholders and a keyboard accelerator where the
// English text has one.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct TEntry {
    QString Context, Source, Type;
    QStringList Forms; // the translation, or its plural forms
};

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
        const std::vector<TEntry> entries = EntriesOf(QDir(fresh.path()).filePath(name));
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
        for (const TEntry& e : entries) {
            // Texts no longer in the sources are kept, not built in.
            if (e.Type == u"vanished" || e.Type == u"obsolete") continue;
            const std::string where = (e.Context + " \"" + e.Source + "\"").toStdString();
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
