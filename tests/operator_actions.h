#pragma once
// Everything the operator can do to a running console, as a table of
// actions that a test can run one by one, or at random.

#include "contest_fixture.h"

#include <QRandomGenerator>
#include <functional>

namespace testing {

struct OperatorAction {
    QString name;
    // Does what the operator would; does nothing where the control it needs
    // is disabled or hidden, as the operator could not use it either.
    std::function<void(Console&, QRandomGenerator&)> run;
};

// Every action: each button of the screen, question and scoring panels,
// picks in both lists, typing into the score box, and the settings panel.
const QList<OperatorAction>& operator_actions();

}  // namespace testing
