#include "print_servers.h"

#include "print/qt/cups_printer_device.h"
#include "print/qt/form_for_print.h"
#include "print/qt/my_printer.h"
#include "platform/text.h"

#include <QtTest>

namespace {

std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += platform::Cp("Строка номер ") + std::to_string(i) + "\r\n";
    return text;
}

// The CUPS printers with the queue read and the pauses seen by the test.
class TWatchedPrinter : public TPrinterDevice {
public:
    explicit TWatchedPrinter(TCupsPrinterDevice& cups) : Cups(cups) {}

    QStringList Printers() const override { return Cups.Printers(); }
    bool ChoosePrinter(QWidget* parent) override { return Cups.ChoosePrinter(parent); }
    QSize PageSize() const override { return Cups.PageSize(); }
    bool PrintDocument(const QString& title, const TPageDrawing& draw) override {
        Log << QStringLiteral("page after %1").arg(LastCount);
        return Cups.PrintDocument(title, draw);
    }
    int PendingJobs() override { return LastCount = Cups.PendingJobs(); }
    void Pause(int milliseconds) override {
        Log << QStringLiteral("pause");
        if (OnPause) OnPause();
        Cups.Pause(milliseconds);
    }
    QString ChoosePdfFile(QWidget* parent) override { return Cups.ChoosePdfFile(parent); }

    std::function<void()> OnPause;
    QStringList Log;

private:
    TCupsPrinterDevice& Cups;
    int LastCount = -1;
};

} // namespace

// The printers as a private CUPS server and servers that never serve show
// them: each test starts its server on loopback and stops it after.
class TCupsQueueTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        Device.reset();
        Cups.reset();
        qunsetenv("CUPS_SERVER");
    }

    void pagesGoToTheQueue() {
        TCupsPrinterDevice& device = StartQueue();
        QCOMPARE(device.Printers(), QStringList{TPrivateCups::kQueue});
        TMyPrinter printer(nullptr, &device, Pictures);
        printer.Print(Lines(150));
        QTRY_COMPARE_WITH_TIMEOUT(Cups->AllJobs(), 3, 30000);
    }

    // A stopped queue fills up: the fourth page waits until the queue is
    // let go, and no page ever goes with more than two jobs ahead of it.
    void fullQueueHoldsThePage() {
        TWatchedPrinter device(StartQueue());
        QVERIFY(Cups->Run(QStringLiteral("cupsdisable"), {TPrivateCups::kQueue}));
        device.OnPause = [&] {
            if (device.Log.count(QStringLiteral("pause")) == 1)
                QVERIFY(Cups->Run(QStringLiteral("cupsenable"), {TPrivateCups::kQueue}));
        };
        TMyPrinter printer(nullptr, &device, Pictures);
        printer.Print(Lines(300));
        QCOMPARE(device.Log.mid(0, 4),
                 QStringList({"page after 0", "page after 1", "page after 2", "pause"}));
        for (const QString& entry : device.Log)
            QVERIFY2(entry == QStringLiteral("pause") || entry.back().digitValue() <= TMyPrinter::kBusyJobs,
                     qPrintable(device.Log.join(QStringLiteral(", "))));
        const int pages = static_cast<int>(device.Log.size() - device.Log.count(QStringLiteral("pause")));
        QVERIFY(pages >= 5);
        QTRY_COMPARE_WITH_TIMEOUT(Cups->AllJobs(), pages, 30000);
    }

    void refusedPageIsReported() {
        TCupsPrinterDevice& device = StartQueue();
        QVERIFY(Cups->Run(QStringLiteral("cupsreject"), {TPrivateCups::kQueue}));
        TMyPrinter printer(nullptr, &device, Pictures);
        try {
            printer.Print(Lines(3));
            QFAIL("a refused page counted as printed");
        } catch (const MyPrinterError& error) {
            QCOMPARE(error.Message(), platform::Cp("Принтер не принял страницу."));
        }
    }

    // A server that drops or never answers: the questions come back empty
    // while the server still holds the question unanswered.
    void muteServerGivesNoPrinters_data() { TMuteServer::AddRows(); }
    void muteServerGivesNoPrinters() {
        const auto server = TMuteServer::StartForRow();
        TCupsPrinterDevice device;
        QVERIFY(device.Printers().isEmpty());
        QCOMPARE(device.PendingJobs(), 0);
        // The question reached the server (its thread may take it a moment later).
        QTRY_VERIFY_WITH_TIMEOUT(server->Accepted() >= 1, 30000);
        if (server->Mode == TMuteServer::NeverAnswers) QTRY_VERIFY_WITH_TIMEOUT(server->Waiting() >= 1, 30000);
        bool answered = false;
        device.AskPrinters([&](const QStringList& names) { answered = names.isEmpty(); });
        QVERIFY(!answered);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
    }

private:
    // The private server with its queue, and the printers sending there.
    TCupsPrinterDevice& StartQueue() {
        Cups = std::make_unique<TPrivateCups>();
        if (!Cups->Failure().isEmpty()) qFatal("%s", qPrintable(Cups->Failure()));
        qputenv("CUPS_SERVER", Cups->Socket().toUtf8());
        Device = std::make_unique<TCupsPrinterDevice>();
        Device->UsePrinter(TPrivateCups::kQueue);
        return *Device;
    }

    std::unique_ptr<TPrivateCups> Cups;
    std::unique_ptr<TCupsPrinterDevice> Device;
    TFormForPrint Pictures;
};

QTEST_MAIN(TCupsQueueTest)
#include "cups_queue_test.moc"
