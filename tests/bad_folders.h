#pragma once
// Broken contest folders, as operators assemble them by hand: each damage
// turns a copy of the demo contest into one kind of broken folder.

#include "contest_fixture.h"

#include <functional>

namespace testing {

struct FolderDamage {
    QString name;
    std::function<void(ContestFolder&)> apply;
};

QList<FolderDamage> folder_damages();

}  // namespace testing
