/*
 * Makes two interchangeable sources of page files, each a lambda from a path to bytes and a
 * content type, or to nothing. Files are read at each call, so an edited page in a folder shows
 * without a restart.
 */
#include "classroom/qt/page_source.h"

#include <QFile>
#include <memory>

TPageSource BuiltInPage() {
    return [](const std::string& path) -> std::optional<TPageFile> {
        // Resource paths have no "..": anything odd is simply absent.
        QFile file(QStringLiteral(":/page/") + QString::fromStdString(path));
        if (path.find("..") != std::string::npos || !file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return TPageFile{ContentTypeFor(path), file.readAll().toStdString()};
    };
}

TPageSource FolderPage(const QString& folder) {
    // Shared, so that copies of the lambda use one folder object that outlives this call.
    auto served = std::make_shared<TServedFolder>(folder.toStdString());
    return [served](const std::string& path) -> std::optional<TPageFile> {
        const auto file = served->Resolve(path);
        auto bytes = file ? ReadWholeFile(*file) : std::nullopt;
        if (!bytes)
            return std::nullopt;
        return TPageFile{ContentTypeFor(path), std::move(*bytes)};
    };
}
