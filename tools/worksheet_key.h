#pragma once
#include "tools/worksheet.h"
#include "tools/worksheet_pages.h"

#include <QString>
#include <vector>

// The answer key of all variants as one table on new pages: a row a task,
// a column a variant, as many variants side by side as their longest word
// allows.
void AddKeyTable(std::vector<TPaperBlock>& blocks, const std::vector<TPaperVariant>& variants, const QString& edition,
                 int pageWidth);
