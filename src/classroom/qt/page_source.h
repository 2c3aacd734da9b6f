#pragma once
#include <QString>

#include "classroom/classroom_api.h"

// The teacher's page: the files built into the server (":/page/"), or a
// folder's when one is given, for working on the page.
TPageSource BuiltInPage();
TPageSource FolderPage(const QString& folder);
