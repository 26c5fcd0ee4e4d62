#pragma once

#include "common/RowOutcome.h"

#include <QString>

// One row of the input list as it is kept between sessions: the book's path, where
// it last stood in a run, what its status column said, the whole reason of a
// failure and the DjVu file it gave.
struct ListRow {
    QString path;
    RowOutcome outcome = RowOutcome::None;
    QString status;
    QString details;
    QString result;

    bool hasResult() const
    {
        return !result.isEmpty() && (outcome == RowOutcome::Done || outcome == RowOutcome::Skipped);
    }
    bool operator==(const ListRow &other) const = default;
};
