// The start-up guard holds Qt's messages, from whichever thread they come, and passes every one on
// when released.
#include "platform/display_guard.h"

#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Atomic because a Qt message handler runs on whichever thread logs, so increments may arrive from
// several threads at once.
std::atomic<int> passedOn = 0;

void countPassedOn(QtMsgType, const QMessageLogContext&, const QString&) { ++passedOn; }

}  // namespace

class TestDisplayGuard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void holdsMessagesFromOtherThreads() {
        const QtMessageHandler testHandler = qInstallMessageHandler(countPassedOn);
        // Declared before the guard and so destroyed after it: the earlier handler comes back once
        // the guard is gone, even when a failed QCOMPARE returns early.
        const auto restore = qScopeGuard([testHandler] { qInstallMessageHandler(testHandler); });
        constexpr int kThreads = 8;
        constexpr int kMessages = 2000;
        passedOn = 0;
        zvenar::ui::DisplayGuard guard;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([] {
                for (int k = 0; k < kMessages; ++k) {
                    qWarning("message %d", k);
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        // The writers are joined, so the count can no longer move: 0 while held, then 8 x 2000 =
        // 16000 after release, with none lost or doubled.
        QCOMPARE(passedOn.load(), 0);
        guard.release();
        QCOMPARE(passedOn.load(), kThreads * kMessages);
    }
};

QTEST_APPLESS_MAIN(TestDisplayGuard)
#include "test_display_guard.moc"
