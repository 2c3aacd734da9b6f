#pragma once
#include <QImage>
#include <string>

// A figure of the content drawn from its readable source (figure_source.h).
// Throws TError "line N: ..." for a source that does not read.
QImage DrawFigure(const std::string& utf8Source);
