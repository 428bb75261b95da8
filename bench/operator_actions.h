#pragma once
// The operator actions the benchmark times: one row each. An action is
// prepared (not timed), then done the way the operator does it (timed,
// together with the repaint it causes), then checked.

#include <QList>
#include <QString>
#include <functional>

namespace bench {

class ConsoleDriver;

struct OperatorAction {
    // As the table prints it: what the operator does.
    QString name;
    // Brings the console to where the action starts, e.g. the screen from
    // which a screen button switches away. `run` counts from 0, so that
    // repeated runs can pick different items.
    std::function<void(ConsoleDriver&, int run)> prepare;
    // The operator's click or pick.
    std::function<void(ConsoleDriver&, int run)> act;
    // What is wrong after the action, or the empty text when it did what it should.
    std::function<QString(ConsoleDriver&)> check;
};

// Every action, in the order of the table.
QList<OperatorAction> operator_actions();

}  // namespace bench
