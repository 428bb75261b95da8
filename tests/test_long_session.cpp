// A long session: thousands of random operator actions on the demo contest.
// After every action that may write the roster, the file must equal a model
// of the expected scores; the console must not crash, and the memory it
// holds must not grow once it has warmed up.

#include "contest_fixture.h"
#include "operator_actions.h"

#include "console/contest_state.h"
#include "platform/text_area.h"

#include <QLineEdit>
#include <QTest>
#include <climits>
#include <malloc.h>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes its allocator hands out now.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace testing;
using console::state;

namespace {

const QString kRoster = QStringLiteral("\\data\\选手.txt");

// The heap the process holds at this moment.
qint64 heap_in_use()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

// The roster as a score change should leave it: the player's line as the
// console writes it (the four fields and the score the file holds) is
// replaced, at the start of every line that is that line or continues it
// with "#", by the line with the new score; all else stays.
QByteArray replaced(const QByteArray& roster, const QByteArray& old_line, const QByteArray& new_line)
{
    QList<QByteArray> parts = roster.split('\n');
    for (QByteArray& part : parts) {
        const bool cr = part.endsWith('\r');
        const QByteArray line = cr ? part.chopped(1) : part;
        if (line == old_line || line.startsWith(old_line + '#'))
            part = new_line + line.mid(old_line.size()) + (cr ? "\r" : "");
    }
    return parts.join('\n');
}

QByteArray player_line(int score)
{
    return state.player_number + '#' + state.player_name + '#' + state.player_unit + '#'
           + state.player_photo + '#' + QByteArray::number(score);
}

// A whole number as the manual score takes it: blanks, an optional sign,
// digits, blanks, within 32 bits.
std::optional<int> whole_number(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qlonglong value = t.toLongLong(&ok);
    if (!ok || t.isEmpty())
        return std::nullopt;
    for (int i = (t.startsWith('-') || t.startsWith('+')) ? 1 : 0; i < t.size(); ++i)
        if (!t[i].isDigit() || t[i].unicode() > '9')
            return std::nullopt;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

}  // namespace

class LongSessionTest : public QObject {
    Q_OBJECT

private slots:
    void ten_thousand_random_actions()
    {
        const int actions_to_run = qEnvironmentVariableIntValue("LONG_SESSION_ACTIONS") > 0
                                       ? qEnvironmentVariableIntValue("LONG_SESSION_ACTIONS")
                                       : 10000;
        ContestFolder folder;
        Console console(folder);
        QVERIFY(folder.fakes().messages.isEmpty());
        auto& c = console.c();
        QRandomGenerator random(20261214);
        const auto& actions = operator_actions();

        QByteArray expected = folder.read(kRoster);
        qint64 warm_heap = 0;
        int score_changes = 0;
        for (int n = 0; n < actions_to_run; ++n) {
            const OperatorAction& action = actions[int(random.bounded(actions.size()))];

            // What the action should do to the roster, worked out beforehand.
            std::optional<QByteArray> after;
            if (action.name == "按钮15") {
                const qint64 score = qint64(state.player_score)
                                     + (state.score_add_mode == 1 ? 1 : -1) * qint64(state.question_points);
                if (score >= INT_MIN && score <= INT_MAX)
                    after = replaced(expected, player_line(state.stored_player_score), player_line(int(score)));
                else
                    after = expected;
            } else if (action.name == "按钮13") {
                const auto score = whole_number(c.编辑框分数->text());
                after = score ? replaced(expected, player_line(state.stored_player_score), player_line(*score))
                              : expected;
            } else if (action.name == "按钮保存选手") {
                auto* box = find<platform::TextArea>(&console.window(), "编辑框选手");
                if (box->isVisible())
                    after = box->text_bytes().value_or(expected);
            }

            action.run(console, random);

            if (after) {
                if (*after != expected)
                    ++score_changes;
                expected = *after;
            }
            if (after || action.name == "按钮保存基本设置" || action.name == "按钮保存题库") {
                const QByteArray stored = folder.read(kRoster);
                QVERIFY2(stored == expected,
                         qPrintable(QStringLiteral("after action %1 (%2) the roster differs from the model")
                                        .arg(n).arg(action.name)));
            }
            if (n % 200 == 0)
                console.window().repaint();
            if (n == actions_to_run / 5)
                warm_heap = heap_in_use();
        }
        qInfo("%d actions, %d of them changed the roster", actions_to_run, score_changes);
        QVERIFY(score_changes > actions_to_run / 50);
        // No growth once warm, beyond what caches may still take.
        const qint64 growth = heap_in_use() - warm_heap;
        QVERIFY2(growth < 8 * 1024 * 1024,
                 qPrintable(QStringLiteral("the heap grew by %1 KiB").arg(growth / 1024)));
    }
};

QTEST_MAIN(LongSessionTest)
#include "test_long_session.moc"
