#pragma once
#include <QString>
#include <optional>
#include <string>

#include "classroom/classroom_store.h"

// Sets the teacher's password on the first start (from the file, else asked
// twice on the terminal without echo) and whenever a file is given.
// False after printing why the server cannot start.
bool EnsureTeacherPassword(IClassroomStore& store, const QString& passwordFile);
