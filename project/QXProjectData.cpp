#include "project/QXProjectData.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "app/Log.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/xml/Document.h"

QXProjectData::QXProjectData(std::string path, ObjectCreator creator)
    : XmlProjectData(std::move(creator)), path_(std::move(path))
{
}

QXProjectData::~QXProjectData() = default;

bool QXProjectData::LoadDocument(xml::Document& document, bool required)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::u8path(path_), error)) {
        std::string text = TranslateString("ctxProjectIssue", "Unable to open project file: %1");
        throw zr::Exception(FormatArg(text, path_));
    }
    return document.LoadFromFile(path_, required);
}

void QXProjectData::OnDocumentLoaded(const xml::Document& document)
{
    zr::GlobalLog().WriteLevel(zr::kLogInfo)
        << FormatArgs(TranslateString("ctxProject", "Opening project %1 (%2)"), {path_, document.GetRuntimeVersion()})
        << std::endl;
}

void QXProjectData::Save(const ObjectDB& db, const Settings& settings)
{
    xml::Document document(path_);
    WriteProjectToXml(db, settings, document);
    document.SaveToFile(path_, true);
}
