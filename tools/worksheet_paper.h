#pragma once
#include <functional>
#include <string>
#include "tools/worksheet.h"

#include <QString>
#include <vector>

struct TPaperOptions {
    QString Edition; // the catalogue's edition title
    int Minutes = 0; // the exam's time; 0 for a sheet of topics
    bool Solutions = false;
    bool FixedDate = false; // the same variants give the same file
    // Told what a text could not show (a picture that does not load).
    std::function<void(const std::string&)> Report;
};

// The variants as exam papers, then the answer key of all variants in one
// table and, when asked, the worked solutions, into one PDF file written
// whole or not at all. Throws MyPrinterError, or the layout's errors.
void WritePaper(const std::vector<TPaperVariant>& variants, const TPaperOptions& options, const QString& file);
