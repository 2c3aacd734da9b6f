// Learners of a class as trainers are: each joins with the class code
// through the trainer's own joining and hands its verdicts to an outbox of
// its own, which the trainer's sender empties. Ends once every outbox is
// empty. The verdicts come from a plan file, one a line:
//   name|code|right|answer|expected|at|exam_id|points|seconds
// or are generated: --generate LEARNERS DAYS writes such a plan of a class
// over a month (fixed seed) instead of sending.
#include "classroom/qt/classroom_link.h"
#include "classroom/qt/join_request.h"
#include "platform/text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

namespace {

struct TLearner {
    QString Name;
    std::vector<TClassVerdict> Verdicts;
    std::unique_ptr<TJoinRequest> Join;
    std::unique_ptr<TClassroomLink> Link;
};

TClassVerdict FromPlan(const QStringList& f) {
    TClassVerdict v;
    v.Id = NewVerdictId();
    v.Edition = "math";
    v.Code = f[1].toStdString();
    v.Grammar = "Gra\\" + v.Code + "\\t1.gra";
    v.Right = f[2] == QStringLiteral("1");
    v.Answer = platform::FromUtf8(f[3].toStdString());
    v.Expected = platform::FromUtf8(f[4].toStdString());
    v.At = f[5].isEmpty() ? VerdictTime() : f[5].toStdString();
    v.ExamId = f[6].toStdString();
    v.Mode = v.ExamId.empty() ? kTrainingMode : kExamMode;
    v.Points = f[7].toInt();
    v.Seconds = f[8].toInt();
    return v;
}

int Fail(const QString& message) {
    std::fprintf(stderr, "class_learners: %s\n", qPrintable(message));
    return 1;
}

// A class of a month: every learner trains most school days on a few codes,
// each with a skill of its own, and sits a mock exam on Fridays.
void Generate(int learners, int days) {
    static const char* const kNames[] = {
        "Алиса Андреева", "Борис Белов",    "Вера Волкова",   "Глеб Гусев",      "Дарья Данилова", "Егор Ершов",
        "Женя Жукова",    "Зоя Зайцева",    "Иван Ильин",     "Кира Козлова",    "Лев Лебедев",    "Мира Морозова",
        "Никита Новиков", "Оля Орлова",     "Павел Попов",    "Рита Романова",   "Семён Соколов",  "Таня Тихонова",
        "Ульяна Уткина",  "Фёдор Фролов",   "Юля Юдина",      "Яков Яковлев",    "Арина Абрамова", "Денис Дроздов",
        "Полина Павлова", "Максим Мельников"};
    std::mt19937 random(20270103);
    std::uniform_real_distribution<double> unit(0, 1);
    const QDateTime start = QDateTime(QDate(2026, 12, 3), QTime(9, 0), Qt::UTC);
    const int codeCount = 19;
    QTextStream out(stdout);
    for (int l = 0; l < learners; ++l) {
        const QString name = QString::fromUtf8(kNames[l % 26]) + (l < 26 ? QString() : QStringLiteral(" %1").arg(l / 26 + 1));
        const double skill = 0.35 + 0.6 * unit(random);
        for (int d = 0; d < days; ++d) {
            const QDateTime day = start.addDays(d);
            if (day.date().dayOfWeek() > 5 || unit(random) < 0.15) continue;
            const bool exam = day.date().dayOfWeek() == 5;
            const int tasks = exam ? codeCount : 4 + static_cast<int>(unit(random) * 8);
            const QString examId = exam ? QStringLiteral("exam-%1-%2").arg(l).arg(d) : QString();
            for (int t = 0; t < tasks; ++t) {
                const int code = exam ? t : static_cast<int>(unit(random) * codeCount);
                // Later codes are harder; the class gets better over the month.
                const double chance = skill - 0.025 * code + 0.004 * d;
                const bool right = unit(random) < chance;
                const int expected = 10 + code * 3;
                const int wrong = expected + (unit(random) < 0.6 ? 1 : -static_cast<int>(1 + unit(random) * 3));
                const QDateTime at = day.addSecs(t * 150 + static_cast<int>(unit(random) * 100));
                out << name << '|' << QStringLiteral("B%1").arg(code + 1, 2, 10, QLatin1Char('0')) << '|' << (right ? 1 : 0) << '|'
                    << (right ? expected : wrong) << '|' << expected << '|' << at.toString(Qt::ISODate) << '|' << examId << '|'
                    << (exam && right ? 1 + code / 12 : 0) << '|' << 40 + static_cast<int>(unit(random) * 200) << '\n';
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("address:port"), QStringLiteral("ADDRESS"));
    const QCommandLineOption code(QStringLiteral("code"), QStringLiteral("class code"), QStringLiteral("CODE"));
    const QCommandLineOption plan(QStringLiteral("plan"), QStringLiteral("plan file"), QStringLiteral("FILE"));
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("the learners' data folders"), QStringLiteral("DIR"));
    const QCommandLineOption generate(QStringLiteral("generate"), QStringLiteral("LEARNERS,DAYS"), QStringLiteral("N,D"));
    parser.addOptions({server, code, plan, folder, generate});
    parser.process(application);
    if (parser.isSet(generate)) {
        const QStringList n = parser.value(generate).split(QLatin1Char(','));
        Generate(n.value(0).toInt(), n.value(1).toInt());
        return 0;
    }

    QFile file(parser.value(plan));
    if (!file.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("no plan file"));
    std::map<QString, TLearner> learners;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 9) return Fail(QStringLiteral("plan line: ") + line);
        learners[fields[0]].Verdicts.push_back(FromPlan(fields));
    }
    int waiting = static_cast<int>(learners.size());
    int failed = 0;
    int index = 0;
    for (auto& [key, learner] : learners) {
        const QString name = key; // a copy: a structured binding cannot be captured everywhere
        // Each learner's outbox in a folder of its own, as on its own machine.
        const QString own = parser.value(folder) + QStringLiteral("/learner-%1").arg(index++);
        QDir().mkpath(own);
        learner.Link = std::make_unique<TClassroomLink>(own);
        learner.Join = std::make_unique<TJoinRequest>();
        TLearner* l = &learner;
        const auto done = [&waiting, &application] {
            if (--waiting == 0) application.quit();
        };
        QObject::connect(learner.Join.get(), &TJoinRequest::Failed, [&failed, done, name](const QString& message) {
            std::fprintf(stderr, "class_learners: %s: %s\n", qPrintable(name), qPrintable(message));
            ++failed;
            done();
        });
        QObject::connect(learner.Join.get(), &TJoinRequest::Joined, [l, name, &parser, &server, &code, done](const QString& token, const QString& className) {
            l->Link->Configure({parser.value(server), name, parser.value(code), token, className});
            QObject::connect(l->Link.get(), &TClassroomLink::StatusChanged, [l, done] {
                if (l->Link->Waiting() == 0 && !l->Verdicts.empty()) {
                    l->Verdicts.clear();
                    done();
                }
            });
            for (const TClassVerdict& v : l->Verdicts) l->Link->Add(v);
        });
        learner.Join->Start(parser.value(server), parser.value(code), name);
    }
    if (waiting > 0) application.exec();
    return failed ? 1 : 0;
}
