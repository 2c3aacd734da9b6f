/*
 * Checks that, after the Russian standard texts are installed, Qt's own translation lookup returns
 * them for dialog strings.
 */
#include "mainwin/standard_texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtTest>

class StandardTextsTest : public QObject {
    Q_OBJECT

private slots:
    void fileDialogButtonsSpeakRussian() {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
        if (!QFileInfo::exists(file)) QSKIP("the toolkit's Russian texts are not installed");
        QVERIFY(InstallRussianStandardTexts(*QCoreApplication::instance()));
        // Where no translation is found, translate returns the English source text, so a missing
        // entry fails the comparison.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Отмена"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QString::fromUtf8("&Имя файла:"));
    }
};

QTEST_MAIN(StandardTextsTest)
#include "standard_texts_test.moc"
