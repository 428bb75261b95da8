#pragma once
// Broken contest folders, as operators assemble them by hand: each damage
// turns a copy of the demo contest into one kind of broken folder.

#include "contest_fixture.h"

#include <QRandomGenerator>
#include <functional>

namespace testing {

struct FolderDamage {
    QString name;
    std::function<void(ContestFolder&)> apply;
};

QList<FolderDamage> folder_damages();

// The order in which the operator actions (indices into operator_actions())
// run on a broken folder: every action in turn, three rounds, then a
// stretch at random.
QList<int> broken_folder_action_order(QRandomGenerator& random);

}  // namespace testing
